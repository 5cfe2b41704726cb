#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <stdexcept>

// A server record whose shape cannot be read (a text where a number belongs,
// a non-list where a list belongs). The whole record is refused.
class ModelParseError : public std::runtime_error
{
public:
    explicit ModelParseError(const QString &key)
        : std::runtime_error("unreadable field: " + key.toStdString()), m_key(key)
    {
    }
    QString key() const { return m_key; }

private:
    QString m_key;
};

// Readers shared by the models. "Missing" means the key is absent or null.
namespace json {

// The text form of any value: numbers in decimal, missing as "".
QString text(const QJsonObject &o, QLatin1StringView key);
QString textOf(const QJsonValue &v);
// Any JSON number, reals truncated toward zero; a missing key gives the fallback,
// any other type throws ModelParseError.
qint64 integer(const QJsonObject &o, QLatin1StringView key, qint64 fallback = 0);
std::optional<double> real(const QJsonObject &o, QLatin1StringView key);
// True only for the JSON boolean true.
bool isTrue(const QJsonObject &o, QLatin1StringView key);
// An array, empty when missing; any other type throws ModelParseError.
QJsonArray array(const QJsonObject &o, QLatin1StringView key);
// Truncates a JSON number; std::nullopt for anything else.
std::optional<qint64> toInteger(const QJsonValue &v);
// A real toward zero, saturated at the ends of qint64; NaN gives 0.
qint64 truncateReal(double d);
// A real that is no whole number, in its shortest exact decimal form.
QString numberText(double d);
// The body as a JSON object; std::nullopt when it is not one.
std::optional<QJsonObject> qtObject(const QByteArray &body);

// ISO 8601 date or date-time ("T" or a blank between, fractions and a zone
// accepted), in local time; std::nullopt when it does not parse.
std::optional<QDateTime> parseIsoTime(QStringView text);
std::optional<QDateTime> time(const QJsonObject &o, QLatin1StringView key);

} // namespace json
