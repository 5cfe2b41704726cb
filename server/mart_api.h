/*
 * Owns the API as one object. A request enters through handle() and the router passes it to the
 * controller that registered the path. The accessors let other code work on the same state without
 * a request, as main does when its timer places demo orders.
 */
#pragma once

#include "account_controller.h"
#include "api_context.h"
#include "exchange.h"
#include "media_controller.h"
#include "options.h"
#include "orders_controller.h"
#include "products_controller.h"
#include "promotions_controller.h"
#include "purchasing_controller.h"
#include "release_controller.h"
#include "router.h"
#include "session_controller.h"
#include "stats_controller.h"

class Store;

// The marketplace's store-owner API (/marts/... and /supply/mart/...): one controller per
// resource, sharing the database and helpers through one ApiContext, behind one router.
class MartApi final
{
public:
    MartApi(Store &store, const ServerOptions &options);
    MartApi(const MartApi &) = delete;
    MartApi &operator=(const MartApi &) = delete;

    Reply handle(const ApiRequest &request) const { return m_router.dispatch(request); }

    ApiContext &context() { return m_ctx; }
    SessionController &session() { return m_session; }
    AccountController &account() { return m_account; }
    OrdersController &orders() { return m_orders; }
    ProductsController &products() { return m_products; }
    PromotionsController &promotions() { return m_promotions; }
    PurchasingController &purchasing() { return m_purchasing; }
    ReleaseController &release() { return m_release; }

private:
    // Members are built in this order and destroyed in reverse. The context comes first because
    // the controllers are built from it; the router comes last so that its handlers are gone
    // before the controllers they call.
    ApiContext m_ctx;
    SessionController m_session;
    AccountController m_account;
    OrdersController m_orders;
    ProductsController m_products;
    PromotionsController m_promotions;
    StatsController m_stats;
    PurchasingController m_purchasing;
    MediaController m_media;
    ReleaseController m_release;
    Router m_router;
};
