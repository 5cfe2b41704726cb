/*
 * Formats won amounts by grouping the digits the English way, then filling them into the
 * translated pattern.
 */
#include "core/amount.h"

#include "core/app_language.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString groupedNumber(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

QString won(qint64 amount)
{
    return ui("{p0}원", {groupedNumber(amount)});
}

QString wonRounded(double amount)
{
    // Bounded before llround, whose result is unspecified for a value outside the integer range;
    // infinity becomes 0 too.
    const double bounded = std::isfinite(amount) ? std::clamp(amount, -9.0e15, 9.0e15) : 0.0;
    return won(qint64(std::llround(bounded)));
}
