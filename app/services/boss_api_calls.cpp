// Reading answers, for the operation files.
#include "services/boss_api_calls.h"

#include <QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace boss_calls {

QString idPath(const QString &prefix, qint64 id, const QString &suffix)
{
    // The slash before the id is added here, so prefix must not end in one, while a suffix must
    // bring its own.
    return prefix % u'/' % QString::number(id) % suffix;
}

QList<std::pair<QString, QString>> one(const QString &key, qint64 value)
{
    return {{key, QString::number(value)}};
}

ApiError unreadable()
{
    return ApiError(ApiError::Unreadable, ui("서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요."));
}

QJsonObject objectOf(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // An empty body and a top-level array both end here too. fetch() catches this exception and
    // throws unreadable() in its place.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw ModelParseError(u"(body)"_s);
    return doc.object();
}

void requireList(const QByteArray &body, const QStringList &keys)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isArray())
        return;
    // For a body that did not parse, object() is empty, so every key below misses and the body is
    // refused.
    const QJsonObject o = doc.object();
    // One key holding an array is enough, and the array may be empty: {"items": []} passes,
    // {"items": null} throws.
    if (std::none_of(keys.cbegin(), keys.cend(),
                     [&o](const QString &key) { return o.value(key).isArray(); }))
        throw ModelParseError(keys.value(0));
}

QJsonObject readObject(const QByteArray &body)
{
    return objectOf(body);
}
QJsonObject readItem(const QByteArray &body)
{
    return DiveVoz::_item(objectOf(body));
}
QJsonObject readItemKey(const QByteArray &body)
{
    // An object without "item" gives an empty object here; just a body that is no object at all
    // throws.
    return objectOf(body).value("item"_L1).toObject();
}
QJsonObject readOne(const QByteArray &body)
{
    // Called for its check alone: it throws before _oneFrom() sees a body that is not an object.
    objectOf(body);
    return DiveVoz::_oneFrom(body);
}
// The body is ignored, so the status checked in sendOk() alone decides success.
void readNothing(const QByteArray &) {}

std::function<Rows(const QByteArray &)> readRows(const QStringList &keys)
{
    // keys is captured by value because the reader runs when the answer arrives, after readRows()
    // has returned.
    return [keys](const QByteArray &body) {
        requireList(body, keys);
        return DiveVoz::_rowsFrom(body, keys);
    };
}

} // namespace boss_calls
