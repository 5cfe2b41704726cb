#pragma once

#include "api_context.h"

#include <QHash>

#include <optional>

// The store's customer orders: /marts/me/orders...
class OrdersController final
{
public:
    explicit OrdersController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

    // A customer places an order now; the given keys override the generated ones.
    Order placeOrder(const QJsonObject &overrides);
    // Changes any order field, bypassing the status rules; nullopt for an unknown id.
    std::optional<Order> patchOrder(qint64 id, const QJsonObject &fields);
    void clearOrders();

private:
    Reply listOrders(const ApiRequest &request) const;
    Reply watch(const ApiRequest &request) const;
    Reply getOrder(const ApiRequest &request, qint64 id) const;
    Reply setStatus(const ApiRequest &request, qint64 id);
    Reply setPicked(const ApiRequest &request, qint64 id);
    Reply spot(qint64 id);

    ApiContext &m_ctx;
    // Encoded order lists by page and language, for one state of the database: every client
    // asks for the same page every few seconds, and encoding it is most of the server's work.
    mutable QHash<QString, Reply> m_lists;
    mutable qint64 m_listsAt = -1;
};
