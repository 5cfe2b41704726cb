// Customers' orders: the list, one order, its status, packing and courier.
#include "services/boss_api_calls.h"

#include "core/log.h"

#include <QJsonArray>

#include <climits>

using namespace Qt::StringLiterals;
using namespace boss_calls;

// Reads and changes customers' orders, mostly through fetch(), which throws on any status but 200
// and hands the body to the reader given with the call. setStatus() and setPicked() return what
// the answer holds, so a caller takes over that state instead of assuming its own request was
// applied as sent. Only the list names a cached copy; single orders, status changes and ticks are
// not stored by these calls. courierSpot() goes to send() directly, because having no position is
// a normal result there and not a failure.
QCoro::Task<OrderPage> DiveVoz::orders()
{
    // The two nullopt values stand for json and upload, so that the last value lands in cacheAs.
    // langQuery() must hold at least one pair for first() to be valid.
    return fetch<OrderPage>({"GET",
                             u"/marts/me/orders"_s,
                             {{u"limit"_s, u"200"_s}, langQuery().first()},
                             std::nullopt,
                             std::nullopt,
                             u"orders"_s},
                            [](const QByteArray &body) { return OrderPage::fromBody(body); });
}

QCoro::Task<RazeVered> DiveVoz::order(qint64 id)
{
    return fetch<RazeVered>({"GET", idPath(u"/marts/me/orders"_s, id), langQuery()},
                            readRecord<RazeVered>);
}

QCoro::Task<RazeVered> DiveVoz::receiptOrder(qint64 id)
{
    return fetch<RazeVered>({"GET", idPath(u"/marts/me/orders"_s, id), {{u"lang"_s, u"ko"_s}}},
                            readRecord<RazeVered>);
}

QCoro::Task<RazeVered> DiveVoz::setStatus(RazeVered order, OrderStatus status, QString reason)
{
    // Only the id is taken from the order passed in; changes made to its other fields do not reach
    // the server here.
    return fetch<RazeVered>({"PATCH",
                             idPath(u"/marts/me/orders"_s, order.id),
                             {},
                             toJsonText({{u"status"_s, status.wire()}, {u"reason"_s, reason}})},
                            readRecord<RazeVered>);
}

QCoro::Task<std::set<int>> DiveVoz::setPicked(qint64 orderId, std::set<int> picked)
{
    // The whole set is sent, not the difference: ticks 0 and 2 go out as [0,2], and an empty set
    // as [], which clears the packing.
    QJsonArray positions;
    for (int p : picked) // std::set iterates in ascending order
        positions.append(p);
    return fetch<std::set<int>>({"PUT",
                                 idPath(u"/marts/me/orders"_s, orderId, u"/picked"_s),
                                 {},
                                 toJsonText({{u"picked"_s, positions}})},
                                [](const QByteArray &body) {
                                    // The ticks the server kept: an answer without them, or with a
                                    // position that is not a line number, is unreadable, never
                                    // "nothing packed".
                                    const QJsonValue picked = objectOf(body).value("picked"_L1);
                                    if (!picked.isArray())
                                        throw unreadable();
                                    std::set<int> result;
                                    for (const QJsonValue &v : picked.toArray()) {
                                        const std::optional<qint64> n = json::toInteger(v);
                                        // The upper bound must be checked before the cast:
                                        // 2147483648 would not fit an int and could turn into a
                                        // negative position.
                                        if (!n || *n < 0 || *n > INT_MAX)
                                            throw unreadable();
                                        result.insert(int(*n));
                                    }
                                    return result;
                                });
}

QCoro::Task<std::optional<CourierSpot>> DiveVoz::courierSpot(qint64 orderId)
{
    Call call{"GET", idPath(u"/marts/me/orders"_s, orderId, u"/spot"_s)};
    try {
        // With send() a status such as 404 comes back as a value; sendOk() would throw on it.
        const Response r = co_await send(std::move(call));
        if (r.status != 200)
            co_return std::nullopt;
        const QJsonObject body = _json(r.body);
        const QJsonValue lat = body.value("lat"_L1);
        const QJsonValue lng = body.value("lng"_L1);
        if (body.value("live"_L1) != QJsonValue(true) || !lat.isDouble() || !lng.isDouble())
            co_return std::nullopt;
        const CourierSpot spot{lat.toDouble(), lng.toDouble()};
        co_return spot;
    } catch (...) {
        // Asked again on the next map refresh: debug only.
        qCDebug(lcApi) << "courier position not read:" << BossLog::currentError();
        co_return std::nullopt;
    }
}
