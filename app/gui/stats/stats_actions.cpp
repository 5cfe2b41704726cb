#include "stats/stats_actions.h"

#include "core/log.h"
#include "services/boss_api.h"

#include <QPointer>

StatsActions::StatsActions(DiveVoz &api, BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_overview(now), m_year(now), m_days(now),
      m_month(now().date().month())
{
}

void StatsActions::setMonth(int month)
{
    m_month = month;
    Q_EMIT changed();
}

QDateTime StatsActions::loadedAt() const
{
    if (!m_overview.hasValue() || !m_year.hasValue())
        return {};
    return std::min(m_overview.loadedAt(), m_year.loadedAt());
}

QCoro::Task<void> StatsActions::loadOverview(int period)
{
    QPointer<StatsActions> self(this);
    m_period = period;
    const auto ticket = m_overview.begin();
    Q_EMIT changed();
    std::optional<Overview> answer;
    std::optional<LoadFailure> failure;
    try {
        auto asking = m_api.overview(period);
        answer = co_await asking;
    } catch (...) {
        failure = LoadFailure::current();
    }
    // An answer to an older request (another period since) is dropped.
    if (!self || !(failure ? m_overview.fail(ticket, *failure)
                           : m_overview.succeed(ticket, std::move(*answer))))
        co_return;
    if (failure)
        qCWarning(lcStats, "the overview did not load: %s", qUtf8Printable(failure->text));
    Q_EMIT changed();
    Q_EMIT overviewSettled();
}

QCoro::Task<void> StatsActions::loadYear(int year)
{
    QPointer<StatsActions> self(this);
    m_askedYear = year;
    const auto ticket = m_year.begin();
    Q_EMIT changed();
    std::optional<OrderStats> answer;
    std::optional<LoadFailure> failure;
    try {
        auto asking = m_api.stats(year);
        answer = co_await asking;
    } catch (...) {
        failure = LoadFailure::current();
    }
    if (!self ||
        !(failure ? m_year.fail(ticket, *failure) : m_year.succeed(ticket, std::move(*answer))))
        co_return;
    if (failure) {
        qCWarning(lcStats, "the year did not load: %s", qUtf8Printable(failure->text));
        Q_EMIT changed();
        Q_EMIT yearSettled();
        co_return;
    }
    if (!m_year.value()->months.isEmpty())
        m_month = m_year.value()->months.last().month;
    Q_EMIT changed();
    Q_EMIT yearSettled();
    co_await loadDays();
}

QCoro::Task<void> StatsActions::loadDays()
{
    if (!m_year.hasValue())
        co_return;
    QPointer<StatsActions> self(this);
    const auto ticket = m_days.begin();
    Q_EMIT changed();
    std::optional<MonthDays> answer;
    std::optional<LoadFailure> failure;
    try {
        auto asking = m_api.statsDays(m_year.value()->year, m_month);
        answer = co_await asking;
    } catch (...) {
        failure = LoadFailure::current();
    }
    if (!self ||
        !(failure ? m_days.fail(ticket, *failure) : m_days.succeed(ticket, std::move(*answer))))
        co_return;
    Q_EMIT changed();
    if (failure) {
        qCWarning(lcStats, "the days did not load: %s", qUtf8Printable(failure->text));
        Q_EMIT daysFailed(failure->text);
    }
    Q_EMIT daysSettled();
}
