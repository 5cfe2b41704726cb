#pragma once

// What the operation files of DiveVoz share: fetch() and the readers of answers. Each
// operation describes its request and how to read the answer; the waiting lives in
// send()/fetch() only.

#include "services/boss_api.h"

#include "core/app_language.h"
#include "models/json_read.h"

#include <QStringBuilder>

#include <functional>

namespace boss_calls {

using Rows = QList<QJsonObject>;

inline const QStringList kItemsKey{QStringLiteral("items")};

// prefix/id followed by suffix: "/marts/me/products/7/photo".
QString idPath(const QString &prefix, qint64 id, const QString &suffix = {});
// A query of one number.
QList<std::pair<QString, QString>> one(const QString &key, qint64 value);

ApiError unreadable();

// A success whose body is not a JSON object is unreadable, never a record of defaults.
QJsonObject objectOf(const QByteArray &body);
// A list answer without its list is unreadable, never an empty list.
void requireList(const QByteArray &body, const QStringList &keys);

QJsonObject readObject(const QByteArray &body);
QJsonObject readItem(const QByteArray &body);
QJsonObject readItemKey(const QByteArray &body);
QJsonObject readOne(const QByteArray &body);
void readNothing(const QByteArray &body);
std::function<Rows(const QByteArray &)> readRows(const QStringList &keys);
// A model record read by its fromJson() from an answer that must be an object.
template <typename T> T readRecord(const QByteArray &body)
{
    return T::fromJson(objectOf(body));
}

} // namespace boss_calls

template <typename T>
QCoro::Task<T> DiveVoz::fetch(Call call, std::function<T(const QByteArray &)> read)
{
    const QString cacheAs = call.cacheAs;
    const Response r = co_await sendOk(std::move(call));
    // Only a readable answer is saved, and only for the session that asked: an answer
    // arriving after a logout must not put the account's data back on disk.
    const auto keep = [&] {
        if (!cacheAs.isEmpty() && isCurrent(r.token))
            _cache(cacheAs, r.body);
    };
    try {
        if constexpr (std::is_void_v<T>) {
            read(r.body);
            keep();
            co_return;
        } else {
            T value = read(r.body);
            keep();
            co_return value;
        }
    } catch (const ModelParseError &) {
        throw boss_calls::unreadable();
    }
}
