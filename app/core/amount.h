#pragma once

#include <QString>

// "#,###": a number grouped by thousands with commas, whatever the owner's language.
QString groupedNumber(qint64 value);

// An amount of won as the owner's language writes it ("12,000원", "12,000 won").
QString won(qint64 amount);

// The same for an amount the server sent as a real number: rounded to the won,
// bounded, and 0 for a value that is no number.
QString wonRounded(double amount);
