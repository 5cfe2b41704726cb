#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/stats.h"

#include <QCoroTask>
#include <QObject>

class DiveVoz;

// What the statistics screen loads, without widgets: the overview of the chosen period, the
// year month by month and the chosen month's days, each one load state. The screen draws
// them on changed().
class StatsActions final : public QObject
{
    Q_OBJECT

public:
    explicit StatsActions(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                          QObject *parent = nullptr);

    const Loadable<Overview> &overview() const { return m_overview; }
    const Loadable<OrderStats> &year() const { return m_year; }
    const Loadable<MonthDays> &days() const { return m_days; }
    int period() const { return m_period; }
    // The year last asked for (0: the server's current year).
    int askedYear() const { return m_askedYear; }
    int month() const { return m_month; }
    void setMonth(int month);

    // The figures of period days (0: all time); the shown ones stay until the answer is in.
    QCoro::Task<void> loadOverview(int period);
    // A year (0: the current one); on success the newest month is chosen and its days loaded.
    QCoro::Task<void> loadYear(int year);
    QCoro::Task<void> loadDays();

    // When the oldest of the shown figures were received; null while one is missing.
    QDateTime loadedAt() const;

Q_SIGNALS:
    void changed();
    void overviewSettled();
    void yearSettled();
    // The days loaded before stay; the failure is said in a snack bar.
    void daysFailed(const QString &text);
    void daysSettled();

private:
    // Awaits asking as state's newest request; false when these actions are gone or a newer
    // request was made meanwhile (its answer is then dropped). A failure is logged.
    template <class T>
    QCoro::Task<bool> settle(Loadable<T> &state, QCoro::Task<T> &asking, const char *what);

    DiveVoz &m_api;
    Loadable<Overview> m_overview;
    Loadable<OrderStats> m_year;
    Loadable<MonthDays> m_days;
    int m_period = 30;
    int m_askedYear = 0;
    int m_month = 1;
};
