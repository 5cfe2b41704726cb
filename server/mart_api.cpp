/*
 * Wires the API together: the controllers are built over the shared context, then add their
 * handlers to the router, which is ready once the constructor returns.
 */
#include "mart_api.h"

MartApi::MartApi(Store &store, const ServerOptions &options)
    : m_ctx(store, options), m_session(m_ctx), m_account(m_ctx), m_orders(m_ctx), m_products(m_ctx),
      m_promotions(m_ctx), m_stats(m_ctx), m_purchasing(m_ctx), m_media(m_ctx), m_release(m_ctx)
{
    m_session.route(m_router);
    m_account.route(m_router);
    m_orders.route(m_router);
    m_products.route(m_router);
    m_promotions.route(m_router);
    m_stats.route(m_router);
    m_purchasing.route(m_router);
    m_media.route(m_router);
    m_release.route(m_router);
}
