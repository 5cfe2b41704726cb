/*
 * Turns QJsonObject fields and ISO time texts into plain values. An absent or null key gives an
 * empty value or the caller's fallback; a wrong JSON type throws ModelParseError from integer(),
 * real() and array(), while text() and isTrue() accept it. Whole numbers are read as qint64 first
 * and go through double only when that fails, so long ids keep every digit. Times with a zone go
 * from parseIsoTime() through utcMsecs() to localFromUtc(), which keeps a table of offsets per
 * thread.
 */
#include "models/json_read.h"

#include <QHash>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <limits>

namespace json {

namespace {
bool missing(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

// Reads exactly `count` digits at `pos`; -1 when they are not all digits.
int digits(QStringView s, qsizetype pos, int count)
{
    if (pos + count > s.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = s[pos + i];
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
// Local time for an instant. Asking the C library for the local offset costs
// microseconds, and an order list holds a thousand times, so offsets are kept per
// quarter hour (zone changes fall on quarter hours) and the value carries its offset.
QDateTime localFromUtc(qint64 msecs)
{
    constexpr qint64 quarter = 15 * 60 * 1000;
    thread_local QHash<qint64, int> offsets;
    // Division rounds toward zero, so instants before 1970 are shifted first to round down: -1 ms
    // gives (-1 - 900000 + 1) / 900000 = -1, the quarter that contains it, and not 0.
    const qint64 bucket = msecs >= 0 ? msecs / quarter : (msecs - quarter + 1) / quarter;
    auto it = offsets.constFind(bucket);
    if (it == offsets.constEnd()) {
        // Emptied before the insert, since clearing afterwards would leave the iterator dangling.
        if (offsets.size() > 4096)
            offsets.clear();
        it = offsets.insert(bucket,
                            QDateTime::fromMSecsSinceEpoch(bucket * quarter).offsetFromUtc());
    }
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, *it);
}

// Milliseconds since 1970 in UTC for a wall clock that runs offsetSeconds ahead of UTC. 1970-01-02
// 09:00 at +09:00 gives 86400000 + 32400000 - 32400000 = 86400000, which is midnight UTC.
qint64 utcMsecs(QDate date, QTime clock, int offsetSeconds)
{
    constexpr qint64 unixEpochJulianDay = 2440588;
    return (date.toJulianDay() - unixEpochJulianDay) * 86400000LL + clock.msecsSinceStartOfDay() -
           offsetSeconds * 1000LL;
}
} // namespace

qint64 truncateReal(double d)
{
    if (std::isnan(d))
        return 0;
    // Casting a double outside the qint64 range is undefined, so the cast below runs only inside
    // it; this limit lies a little under 2^63, about 9.22e18.
    constexpr double limit = 9.2e18;
    if (d >= limit)
        return std::numeric_limits<qint64>::max();
    if (d <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

QString numberText(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

std::optional<QJsonObject> qtObject(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

QString textOf(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // The smallest qint64 also stands for "no exact whole number", so the comparison with d
        // tells a real -2^63 from a failure. 3.0 prints as 3; 2.5 fails both tests and goes to
        // numberText().
        const qint64 n = v.toInteger(std::numeric_limits<qint64>::min());
        if (n != std::numeric_limits<qint64>::min() || d == double(n))
            return QString::number(n);
        return numberText(d);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

QString text(const QJsonObject &o, QLatin1StringView key)
{
    return textOf(o.value(key));
}

std::optional<qint64> toInteger(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const qint64 sentinel = std::numeric_limits<qint64>::min();
    // Fails for fractions and for numbers past 64 bits, which then go through truncateReal(): 2.9
    // gives 2 and 1e30 the largest qint64. A genuine smallest qint64 goes that way too and comes
    // out unchanged.
    const qint64 n = v.toInteger(sentinel);
    if (n != sentinel)
        return n;
    return truncateReal(v.toDouble());
}

qint64 integer(const QJsonObject &o, QLatin1StringView key, qint64 fallback)
{
    const QJsonValue v = o.value(key);
    if (missing(v))
        return fallback;
    if (auto n = toInteger(v))
        return *n;
    throw ModelParseError(key);
}

std::optional<double> real(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (missing(v))
        return std::nullopt;
    if (!v.isDouble())
        throw ModelParseError(key);
    return v.toDouble();
}

bool isTrue(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    return v.isBool() && v.toBool();
}

QJsonArray array(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (missing(v))
        return {};
    if (!v.isArray())
        throw ModelParseError(key);
    return v.toArray();
}

std::optional<QDateTime> parseIsoTime(QStringView s)
{
    s = s.trimmed();
    const int year = digits(s, 0, 4);
    // The size test comes before s[4] and s[7], so a short text such as "2024" is refused and not
    // read past its end.
    if (year < 0 || s.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return std::nullopt;
    const int month = digits(s, 5, 2);
    const int day = digits(s, 8, 2);
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    if (s.size() == 10)
        return QDateTime(date, QTime(0, 0));

    if (s[10] != u'T' && s[10] != u't' && s[10] != u' ')
        return std::nullopt;
    qsizetype pos = 11;
    const int hour = digits(s, pos, 2);
    if (hour < 0 || pos + 2 >= s.size() || s[pos + 2] != u':')
        return std::nullopt;
    const int minute = digits(s, pos + 3, 2);
    if (minute < 0)
        return std::nullopt;
    pos += 5;
    int second = 0;
    int msec = 0;
    if (pos < s.size() && s[pos] == u':') {
        second = digits(s, pos + 1, 2);
        if (second < 0)
            return std::nullopt;
        pos += 3;
        if (pos < s.size() && (s[pos] == u'.' || s[pos] == u',')) {
            ++pos;
            int scale = 100;
            const qsizetype start = pos;
            while (pos < s.size() && s[pos].isDigit()) {
                // The weight falls 100, 10, 1, 0, so .5 gives 500 ms, and digits past the third
                // are read but add nothing: .1239 gives 123.
                msec += scale * s[pos].digitValue();
                scale /= 10;
                ++pos;
            }
            if (pos == start)
                return std::nullopt;
        }
    }
    // QTime has no second 60, so a leap second is held at 59; hour 24 or second 61 makes the clock
    // invalid and the text is refused.
    const QTime clock(hour, minute, second == 60 ? 59 : second, msec);
    if (!clock.isValid())
        return std::nullopt;

    if (pos == s.size())
        return QDateTime(date, clock); // no zone: already local time
    if (s[pos] == u'Z' || s[pos] == u'z') {
        if (pos + 1 != s.size())
            return std::nullopt;
        return localFromUtc(utcMsecs(date, clock, 0));
    }
    if (s[pos] != u'+' && s[pos] != u'-')
        return std::nullopt;
    const int sign = s[pos] == u'-' ? -1 : 1;
    const int offHours = digits(s, pos + 1, 2);
    if (offHours < 0)
        return std::nullopt;
    // Accepts +09, +0900 and +09:00; minutes, when given, must end the text.
    qsizetype rest = pos + 3;
    if (rest < s.size() && s[rest] == u':')
        ++rest;
    int offMinutes = 0;
    if (rest < s.size()) {
        offMinutes = digits(s, rest, 2);
        if (offMinutes < 0 || rest + 2 != s.size())
            return std::nullopt;
    }
    const int offset = sign * (offHours * 3600 + offMinutes * 60);
    return localFromUtc(utcMsecs(date, clock, offset));
}

std::optional<QDateTime> time(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (missing(v))
        return std::nullopt;
    // A present value that is no readable time gives std::nullopt and does not throw, unlike
    // integer() or real().
    return parseIsoTime(textOf(v));
}

} // namespace json
