#include "promotions/promo_writes.h"

#include "models/promo_push.h"
#include "services/boss_api.h"

QCoro::Task<bool> pushWentOut(DiveVoz &api, QString title)
{
    const PromoPush overview = co_await api.promoPushOverview();
    if (!overview.sentToday)
        co_return false;
    // The log may show the title behind the customers' ad mark.
    for (const PromoPushLog &log : overview.history)
        if (log.title.trimmed().endsWith(title))
            co_return true;
    co_return false;
}
