#pragma once

#include <QString>

#include <optional>

// "#,###": a number grouped by thousands with commas, whatever the owner's language.
QString groupedNumber(qint64 value);

// An amount of won as the owner's language writes it ("12,000원", "12,000 won").
QString won(qint64 amount);

// The same for an amount the server sent as a real number: rounded to the won,
// bounded, and 0 for a value that is no number.
QString wonRounded(double amount);

// The number rule of every amount and count field: only the digits 0 to 9 of what was typed
// count, read as a whole number. digitsNumber: no digits, or too many for 64 bits, is 0;
// typedDigits: none then, so a form can tell an empty field from a typed 0.
qint64 digitsNumber(QStringView text);
std::optional<qint64> typedDigits(QStringView text);
