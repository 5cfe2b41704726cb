#pragma once

#include "core/clock.h"

#include "services/updater.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class Launcher;

// The update offered in the shell's update bar and its schedule: a check when the
// schedule starts and again whenever the interval has passed on a clock that only
// moves forward (a computer that slept checks soon after it wakes), the download, the
// install and the offer's return when the installer did not close the application.
// No widgets: the bar draws what this holds and shows its notices.
class UpdateOffer final : public QObject
{
    Q_OBJECT

public:
    // Milliseconds on a clock that only moves forward (tests move it by hand).
    using Ticks = BossClock::Ticks;
    using Check = std::function<QCoro::Task<std::optional<AppUpdate>>()>;

    static constexpr std::chrono::milliseconds defaultInterval{std::chrono::hours(6)};
    static constexpr std::chrono::milliseconds defaultInstallWait{std::chrono::minutes(3)};

    UpdateOffer(Updater &updater, Launcher &launcher, QObject *parent = nullptr);
    ~UpdateOffer() override;
    Q_DISABLE_COPY_MOVE(UpdateOffer)

    // Seams: the clock, the check (default: Updater::check()), the period between
    // checks and how often the clock is looked at.
    void setTicks(Ticks ticks);
    void setCheck(Check check) { m_check = std::move(check); }
    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }
    void setPollPeriod(std::chrono::milliseconds period);

    // The schedule: a check now, then one whenever the interval has passed.
    void start();
    void stop();
    bool scheduled() const { return m_running; }
    // Looks at the clock once, as the schedule's timer does.
    void tick();

    std::optional<AppUpdate> offered() const { return m_update; }
    bool downloading() const { return m_downloading; }
    bool installing() const { return m_installing; }
    double progress() const { return m_progress; }

    // One check; a check that finds nothing leaves an offer already made in place.
    QCoro::Task<void> lookNow();
    // Downloads and starts the offered installer; failures become notices.
    QCoro::Task<void> get();
    void skip();
    void cancel();
    // How long the offer stays busy after the installer started: if the application still
    // runs by then (cancelled at the system's prompt), the offer returns.
    void setInstallWait(std::chrono::milliseconds wait) { m_installWait = wait; }
    // Puts the offer in a given state (screenshots of a download in progress).
    void setState(std::optional<AppUpdate> update, bool downloading, double progress);

Q_SIGNALS:
    void changed();
    // A sentence for the owner (a snack bar), in the owner's words.
    void notice(const QString &text);

private:
    Updater &m_updater;
    Launcher &m_launcher;
    Ticks m_ticks;
    Check m_check;
    std::chrono::milliseconds m_interval{defaultInterval};
    std::chrono::milliseconds m_installWait{defaultInstallWait};
    QTimer m_poll;
    QTimer m_installWatch;
    bool m_running = false;
    qint64 m_due = 0;

    std::optional<AppUpdate> m_update;
    bool m_downloading = false;
    bool m_installing = false;
    double m_progress = 0;
};
