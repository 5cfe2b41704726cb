#pragma once

// Small helpers shared by the handler files of MartApi.

#include "exchange.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <optional>

namespace api {

inline Reply ok()
{
    return Reply::json(QJsonObject{});
}

inline Reply item(const QJsonObject &object)
{
    return Reply::json(QJsonObject{{QStringLiteral("item"), object}});
}

inline Reply items(const QJsonArray &array)
{
    return Reply::json(QJsonObject{{QStringLiteral("items"), array}});
}

inline Reply badBody()
{
    return Reply::detail(400, QStringLiteral("요청 내용을 읽을 수 없어요."));
}

inline QString lang(const ApiRequest &request)
{
    const QString code = request.queryValue(QStringLiteral("lang"));
    return code.isEmpty() ? QStringLiteral("ko") : code;
}

// A JSON number without a fraction; nullopt for anything else.
inline std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (std::trunc(d) != d || std::abs(d) > 9e15)
        return std::nullopt;
    return qint64(d);
}

// A query parameter as a whole number, or the fallback when missing or malformed.
inline qint64 queryNumber(const ApiRequest &request, const QString &key, qint64 fallback)
{
    bool okay = false;
    const qint64 value = request.queryValue(key).toLongLong(&okay);
    return okay ? value : fallback;
}

// The client's one-line fields that set no limit of their own hold at most this many
// characters (a line edit's built-in maximum).
constexpr qsizetype LineFieldMax = 32767;

// A text value of a body, trimmed. `missing` stands in when the key is absent or null;
// nullopt when the value is no JSON string or longer than `max` characters.
inline std::optional<QString> boundedText(const QJsonValue &value, qsizetype max,
                                          const QString &missing = {})
{
    if (value.isUndefined() || value.isNull())
        return missing;
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.size() > max)
        return std::nullopt;
    return text;
}

// A query parameter as a whole number: the fallback when it is missing, nullopt when it is
// sent but no whole number (or too large for one).
inline std::optional<qint64> queryWhole(const ApiRequest &request, const QString &key,
                                        qint64 fallback)
{
    const QString text = request.queryValue(key);
    if (text.isEmpty())
        return fallback;
    bool okay = false;
    const qint64 value = text.toLongLong(&okay);
    return okay ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace api
