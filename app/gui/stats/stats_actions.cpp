/*
 * Runs the screen's three requests as coroutines that share one path: settle() marks the state as
 * loading, awaits the answer and stores it or the failure. The loaders emit the closing changed()
 * themselves, so they can adjust other fields before the screen draws. A successful year leads on
 * to its days, which need both the year's value and the chosen month.
 */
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

template <class T>
QCoro::Task<bool> StatsActions::settle(Loadable<T> &state, QCoro::Task<T> &asking, const char *what)
{
    QPointer<StatsActions> self(this);
    const auto ticket = state.begin();
    Q_EMIT changed();
    std::optional<T> answer;
    std::optional<LoadFailure> failure;
    try {
        answer = co_await asking;
    } catch (...) {
        failure = LoadFailure::current();
    }
    // The self test has to come first: after the await this object may be gone, and state is one
    // of its members. A ticket that is no longer the newest makes fail() or succeed() return
    // false, and the caller then stops without emitting.
    if (!self ||
        !(failure ? state.fail(ticket, *failure) : state.succeed(ticket, std::move(*answer))))
        co_return false;
    if (failure)
        qCWarning(lcStats, "%s did not load: %s", what, qUtf8Printable(failure->text));
    co_return true;
}

QCoro::Task<void> StatsActions::loadOverview(int period)
{
    m_period = period;
    // An answer to an older request (another period since) is dropped.
    auto asking = m_api.overview(period);
    auto settling = settle(m_overview, asking, "the overview");
    if (!co_await settling)
        co_return;
    Q_EMIT changed();
    Q_EMIT overviewSettled();
}

QCoro::Task<void> StatsActions::loadYear(int year)
{
    m_askedYear = year;
    auto asking = m_api.stats(year);
    auto settling = settle(m_year, asking, "the year");
    if (!co_await settling)
        co_return;
    if (m_year.failure()) {
        Q_EMIT changed();
        Q_EMIT yearSettled();
        co_return;
    }
    // Chosen before changed() goes out, so the screen does not draw the new year with the old
    // month, and before loadDays(), which asks for m_month.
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
    auto asking = m_api.statsDays(m_year.value()->year, m_month);
    auto settling = settle(m_days, asking, "the days");
    if (!co_await settling)
        co_return;
    Q_EMIT changed();
    if (m_days.failure())
        Q_EMIT daysFailed(m_days.failure()->text);
    Q_EMIT daysSettled();
}
