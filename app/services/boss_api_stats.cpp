// The sales statistics.
#include "services/boss_api_calls.h"

using namespace Qt::StringLiterals;
using namespace boss_calls;

QCoro::Task<OrderStats> DiveVoz::stats(int year)
{
    // The year is not checked here. A field of the wrong type makes fromJson() throw, which
    // fetch() reports as unreadable.
    return fetch<OrderStats>({"GET", u"/marts/me/stats"_s, one(u"year"_s, year)},
                             readRecord<OrderStats>);
}

QCoro::Task<MonthDays> DiveVoz::statsDays(int year, int month)
{
    // Two pairs are needed, so one() does not fit. The month goes out as passed: 3 is sent as
    // month=3, without a leading zero.
    return fetch<MonthDays>(
        {"GET",
         u"/marts/me/stats/days"_s,
         {{u"year"_s, QString::number(year)}, {u"month"_s, QString::number(month)}}},
        readRecord<MonthDays>);
}

QCoro::Task<Overview> DiveVoz::overview(int days)
{
    // days is a count, not a date: 30 is sent as days=30.
    return fetch<Overview>({"GET", u"/marts/me/stats/overview"_s, one(u"days"_s, days)},
                           readRecord<Overview>);
}
