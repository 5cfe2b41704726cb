// Purchasing from suppliers through the supplier service.
#include "services/boss_api_calls.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace boss_calls;

namespace {
const QStringList kSupplierKeys{u"items"_s, u"suppliers"_s, u"rows"_s, u"data"_s};
const QStringList kProductKeys{u"items"_s, u"products"_s, u"rows"_s, u"data"_s};
const QStringList kOrderKeys{u"items"_s, u"orders"_s, u"rows"_s, u"data"_s};

// A list of records under the first of keys, each read by its model's reader; an answer
// without the list is unreadable, never an empty list.
template <typename T> std::function<QList<T>(const QByteArray &)> readList(QStringList keys)
{
    return [keys = std::move(keys)](const QByteArray &body) {
        QList<T> out;
        for (const QJsonObject &row : readRows(keys)(body))
            out.append(T::fromJson(row));
        return out;
    };
}

// One order, from the object the raw reader finds in the answer.
std::function<SupplyOrder(const QByteArray &)> readOrder(QJsonObject (*raw)(const QByteArray &))
{
    return [raw](const QByteArray &body) { return SupplyOrder::fromJson(raw(body)); };
}

// The refusals of the join whose status says which case it is, in the owner's words;
// a 409 (used, or already linked) keeps the server's. Empty: not one of them.
QString joinRefusal(int status)
{
    if (status == 404)
        return ui("초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요.");
    if (status == 410)
        return ui("기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요.");
    return {};
}
} // namespace

QCoro::Task<QList<Supplier>> DiveVoz::supplySuppliers()
{
    return fetch<QList<Supplier>>({"GET", u"/supply/mart/suppliers"_s},
                                  readList<Supplier>(kSupplierKeys));
}

QCoro::Task<void> DiveVoz::supplyJoin(QString code)
{
    Call join{"POST", u"/supply/mart/join"_s, {}, toJsonText({{u"code"_s, code}})};
    std::optional<ApiError> refused;
    try {
        co_await fetch<void>(std::move(join), readNothing);
    } catch (const ApiError &e) {
        if (e.kind() != ApiError::Refused || joinRefusal(e.status()).isEmpty())
            throw;
        refused = e;
    }
    if (refused)
        throw ApiError(ApiError::Refused, joinRefusal(refused->status()), refused->status());
}

QCoro::Task<QList<SupplyProduct>> DiveVoz::supplyProducts(qint64 supplierId)
{
    return fetch<QList<SupplyProduct>>(
        {"GET", idPath(u"/supply/mart/suppliers"_s, supplierId, u"/products"_s)},
        readList<SupplyProduct>(kProductKeys));
}

QCoro::Task<SupplyOrderPage> DiveVoz::supplyOrders(qint64 beforeId)
{
    return fetch<SupplyOrderPage>(
        {"GET", u"/supply/mart/orders"_s, beforeId > 0 ? one(u"before_id"_s, beforeId) : Query()},
        [](const QByteArray &body) {
            requireList(body, kOrderKeys);
            SupplyOrderPage page;
            for (const QJsonObject &row : _rowsFrom(body, kOrderKeys))
                page.items.append(SupplyOrder::fromJson(row));
            page.hasMore = !page.items.isEmpty();
            if (page.hasMore)
                page.nextBeforeId = page.items.last().id;
            return page;
        });
}

QCoro::Task<SupplyOrder> DiveVoz::supplyOrder(qint64 id)
{
    return fetch<SupplyOrder>({"GET", idPath(u"/supply/mart/orders"_s, id)}, readOrder(readOne));
}

QCoro::Task<SupplyOrder> DiveVoz::placeSupplyOrder(QList<std::pair<qint64, double>> quantities,
                                                   QString memo, qint64 supplierId)
{
    QJsonArray items;
    for (const auto &[productId, qty] : quantities) {
        if (qty > 0)
            items.append(QJsonObject{{u"product_id"_s, productId}, {u"qty"_s, qty}});
    }
    JsonFields fields{{u"supplier_id"_s, supplierId}, {u"items"_s, items}};
    if (!memo.isEmpty())
        fields.append({u"memo"_s, memo});
    return fetch<SupplyOrder>({"POST", u"/supply/mart/orders"_s, {}, toJsonText(fields)},
                              readOrder(readOne));
}

QCoro::Task<SupplyOrder> DiveVoz::cancelSupplyOrder(qint64 id)
{
    // The answer says which it became: cancelled, or a request the supplier decides on.
    return fetch<SupplyOrder>({"POST", idPath(u"/supply/mart/orders"_s, id, u"/cancel"_s)},
                              readOrder(readItem));
}

QCoro::Task<SupplyOrder> DiveVoz::receiveSupplyOrder(qint64 id)
{
    // This client confirms the order as sent: no per-line quantities, no scanned codes.
    return fetch<SupplyOrder>(
        {"POST",
         idPath(u"/supply/mart/orders"_s, id, u"/receive"_s),
         {},
         toJsonText({{u"items"_s, QJsonArray()}, {u"codes"_s, QJsonArray()}})},
        readOrder(readOne));
}
