#pragma once

#include "api_context.h"

#include <QJsonObject>

#include <optional>

// Purchasing from suppliers: /supply/mart/...
class PurchasingController final
{
public:
    explicit PurchasingController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

    // For the demo and the tests: an invitation code still open for a supplier the store
    // is not linked to (made now when none is), or "" when every supplier is linked.
    QString openInvitation();
    // A new invitation code of a supplier, valid for the given seconds (negative: already
    // expired); "" for an unknown supplier.
    QString addInvitation(qint64 supplierId, qint64 validSeconds);
    // What the supplier does with a purchase order: its status set directly (accepted,
    // shipped, delivered, cancel_requested, rejected, …); nullopt for an unknown id.
    std::optional<QJsonObject> setSupplyStatus(qint64 id, const QString &status);

private:
    Reply suppliers() const;
    Reply joinSupplier(const ApiRequest &request);
    Reply supplierProducts(qint64 supplierId) const;
    Reply supplyOrders(const ApiRequest &request) const;
    Reply supplyOrder(qint64 id) const;
    Reply placeSupplyOrder(const ApiRequest &request);
    Reply cancelSupplyOrder(qint64 id);
    Reply receiveSupplyOrder(const ApiRequest &request, qint64 id);

    ApiContext &m_ctx;
};
