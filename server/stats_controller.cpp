// Sales statistics, summed from the orders themselves.

#include "stats_controller.h"

#include "api_util.h"
#include "stats.h"
#include "store.h"

using namespace api;

namespace {

// Years the statistics can hold; 0 asks for the current one.
constexpr qint64 FirstYear = 2000;
constexpr qint64 LastYear = 2100;

// Both year routes share this 400. The text takes its bounds from the two constants, so changing
// the range changes the message too, and it names the month even where only the year was asked
// for.
Reply badYearOrMonth()
{
    return Reply::detail(
        400, QStringLiteral("연도는 %1~%2, 월은 1~12로 보내 주세요.").arg(FirstYear).arg(LastYear));
}

} // namespace

void StatsController::route(Router &router)
{
    router.add("GET", QStringLiteral("/marts/me/stats"),
               m_ctx.authed([this](const ApiRequest &r, auto) {
                   const auto year = queryWhole(r, QStringLiteral("year"), 0);
                   // The empty optional is tested before it is dereferenced. 0 passes as the
                   // current year, while 1999 or 2101 is answered 400.
                   if (!year || (*year != 0 && (*year < FirstYear || *year > LastYear)))
                       return badYearOrMonth();
                   return Reply::json(yearStats(m_ctx.store.allOrders(), int(*year), seoulNow()));
               }));
    router.add("GET", QStringLiteral("/marts/me/stats/days"),
               m_ctx.authed([this](const ApiRequest &r, auto) {
                   // Read once, so the default year and month come from the same Seoul day even
                   // when the request arrives at midnight.
                   const QDate today = seoulNow().date();
                   const auto year = queryWhole(r, QStringLiteral("year"), today.year());
                   const auto month = queryWhole(r, QStringLiteral("month"), today.month());
                   // Unlike the yearly route, a year of 0 is refused here; leaving the year out is
                   // what selects the current one.
                   if (!year || !month || *month < 1 || *month > 12 || *year < FirstYear ||
                       *year > LastYear)
                       return badYearOrMonth();
                   return Reply::json(monthDays(m_ctx.store.allOrders(), int(*year), int(*month)));
               }));
    router.add(
        "GET", QStringLiteral("/marts/me/stats/overview"),
        m_ctx.authed([this](const ApiRequest &r, auto) {
            const auto days = queryWhole(r, QStringLiteral("days"), 30);
            // The range is checked before the narrowing to int below.
            if (!days || *days < 0 || *days > 3660)
                return Reply::detail(
                    400, QStringLiteral("기간(days)은 0(전체)부터 3660일까지 보내 주세요."));
            // toObject gives an empty object when the stored value is not one, and the overview
            // then counts no coupon discounts.
            return Reply::json(overview(
                m_ctx.store.allOrders(), int(*days), seoulNow(),
                couponDiscounts(m_ctx.store.document(QStringLiteral("coupon_uses")).toObject())));
        }));
}
