/*
 * Formats won amounts for display and reads typed ones back, both by way of 64-bit whole numbers.
 */
#include "core/amount.h"

#include "core/app_language.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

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
    // llround gives no defined result for NaN or infinity; 9.0e15 lies below 2^53, where a double
    // holds whole numbers exactly.
    const double bounded = std::isfinite(amount) ? std::clamp(amount, -9.0e15, 9.0e15) : 0.0;
    return won(qint64(std::llround(bounded)));
}

std::optional<qint64> typedDigits(QStringView text)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    std::optional<qint64> n;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        const int digit = c.unicode() - u'0';
        const qint64 sofar = n.value_or(0);
        // Checked before multiplying: after 922337203685477580 a 7 fits, an 8 does not.
        if (sofar > (max - digit) / 10)
            return std::nullopt;
        n = sofar * 10 + digit;
    }
    return n;
}

qint64 digitsNumber(QStringView text)
{
    return typedDigits(text).value_or(0);
}
