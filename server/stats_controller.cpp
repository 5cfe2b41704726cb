// Sales statistics, summed from the orders themselves.

#include "stats_controller.h"

#include "api_util.h"
#include "stats.h"
#include "store.h"

using namespace api;

void StatsController::route(Router &router)
{
    // Without a year, 0 is passed on and yearStats() takes it as the current one. Like the two
    // routes below, this reads all orders again on each request, so no totals need updating when
    // an order changes.
    router.add("GET", QStringLiteral("/marts/me/stats"),
               m_ctx.authed([this](const ApiRequest &r, auto) {
                   return Reply::json(yearStats(m_ctx.store.allOrders(),
                                                int(queryNumber(r, QStringLiteral("year"), 0)),
                                                seoulNow()));
               }));
    router.add("GET", QStringLiteral("/marts/me/stats/days"),
               m_ctx.authed([this](const ApiRequest &r, auto) {
                   // The defaults follow the Seoul calendar, the same one by which monthDays()
                   // places orders.
                   const QDate today = seoulNow().date();
                   const int year = int(queryNumber(r, QStringLiteral("year"), today.year()));
                   const int month = int(queryNumber(r, QStringLiteral("month"), today.month()));
                   // Checked before monthDays(), which would answer a month such as 13 with an
                   // empty list instead of an error.
                   if (month < 1 || month > 12 || year < 2000 || year > 2100)
                       return Reply::detail(400, QStringLiteral("연도와 월을 확인해 주세요."));
                   return Reply::json(monthDays(m_ctx.store.allOrders(), year, month));
               }));
    router.add(
        "GET", QStringLiteral("/marts/me/stats/overview"),
        m_ctx.authed([this](const ApiRequest &r, auto) {
            const int days = int(queryNumber(r, QStringLiteral("days"), 30));
            // 0 is let through because overview() takes it as all time; a negative number has no
            // meaning there.
            if (days < 0 || days > 3660)
                return Reply::detail(400, QStringLiteral("기간(days)을 확인해 주세요."));
            return Reply::json(overview(
                m_ctx.store.allOrders(), days, seoulNow(),
                couponDiscounts(m_ctx.store.document(QStringLiteral("coupon_uses")).toObject())));
        }));
}
