#pragma once

#include "core/clock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class Alerts;
class AutoPrinter;
class DiveVoz;
class Preferences;
class QNetworkReply;

// Every period the watcher keeps, injectable so tests run in milliseconds.
struct WatchTiming
{
    std::chrono::milliseconds poll{5000};
    std::chrono::milliseconds giveUp{15000};       // one poll's whole request
    std::chrono::milliseconds offlineAfter{30000}; // without an answer
    std::chrono::milliseconds ring{10000};
    std::chrono::milliseconds speechDelay{1400};
};

// Keeps the store from missing an order: polls the server for new orders while a
// session exists, announces arrivals (window, notification, tray, sound, voice),
// and notices when the server cannot be reached.
class Watcher final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 live READ live NOTIFY liveChanged)
    Q_PROPERTY(qint64 arrivals READ arrivals NOTIFY arrivalsChanged)
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
    Q_PROPERTY(bool audible READ audible NOTIFY audibleChanged)

public:
    // The application's watcher, built by the composition root (or a test) and
    // installed for the life of that object.
    static Watcher &i();
    static void install(Watcher *watcher);

    using Timing = WatchTiming;
    using Clock = BossClock::Wall;
    // The outage rule runs on ticks: a wall clock set back must not delay the red
    // bar and the spoken warning.
    using Ticks = BossClock::Ticks;

    // `printer` may be null (no automatic printing); `clock` defaults to the system's.
    Watcher(DiveVoz &api, Preferences &prefs, Alerts &alerts, AutoPrinter *printer = nullptr,
            Timing timing = {}, Clock clock = {}, QObject *parent = nullptr);
    ~Watcher() override;
    Q_DISABLE_COPY_MOVE(Watcher)

    void setPrinter(AutoPrinter *printer) { m_printer = printer; }
    // What a refused poll asks for: by default DiveVoz::refresh(); the session puts its
    // own, which sends one refresh at a time.
    void setRenewSession(std::function<void()> renew) { m_renew = std::move(renew); }
    // Replaces the monotonic clock (tests); by default a steady clock.
    void setTicks(Ticks ticks);

    // Alert preferences ("watch.*"); callers change them and then call savePrefs(),
    // which tells every view through prefsChanged().
    bool sound = true;
    double volume = 1.0;
    int repeat = 5;
    bool pop = true;
    bool speak = true;

    qint64 live() const { return m_live; }
    qint64 arrivals() const { return m_arrivals; }
    bool offline() const { return m_offline; }
    // False while the computer cannot play sound (no output device, muted output).
    bool audible() const { return m_audible; }
    // The newest order id the server reported; sent as "since" on the next poll.
    qint64 latestId() const { return m_latestId; }

    QCoro::Task<void> start();
    QCoro::Task<void> stop();
    QCoro::Task<void> quiet();
    QCoro::Task<void> savePrefs();
    // Turns the new-order sound on or off: off silences a ringing alert at once; saved.
    QCoro::Task<void> setSound(bool on);
    QCoro::Task<void> testSound();
    void testVoice();
    // One poll now, as the timer makes it; nothing while another poll runs.
    QCoro::Task<void> pollNow();

Q_SIGNALS:
    void liveChanged(qint64 live);
    void arrivalsChanged(qint64 arrivals);
    void offlineChanged(bool offline);
    void audibleChanged(bool audible);
    // The alert preferences (sound, volume, repeat, pop, speak) were loaded, changed or saved.
    void prefsChanged();
    // One entry of the alert history: new orders arrived (their ids).
    void arrived(const QList<qint64> &ids, const QDateTime &at);
    // Another entry of the alert history: the connection was lost or came back.
    void connectionChanged(bool offline, const QDateTime &at);
    // An arrival's notification when the desktop could not show it (no tray):
    // the window shows it instead.
    void notice(const QString &title, const QString &body);
    // A new order's receipt was not printed by itself: the owner must reprint it.
    // `reason` is the owner's words for what went wrong.
    void printFailed(qint64 orderId, const QString &reason);

private:
    struct Answer
    {
        int status = 0;
        QByteArray body;
        qint64 since = 0; // the "since" the poll was sent with
    };

    void loadPrefs();
    QCoro::Task<void> prepareVoice();
    QCoro::Task<bool> voiceLanguage();
    QCoro::Task<void> tick(bool first);
    QCoro::Task<Answer> fetch();
    void answered(const Answer &answer, bool first);
    void alert(const QList<qint64> &ids);
    void ringOnce();
    void say(const QString &text);
    void miss();
    void setTrayTip(qint64 count);
    void printNew(const QList<qint64> &ids);
    QCoro::Task<void> drainPrints();
    void voiceReady(bool ready);
    bool refreshAudible();
    void setLive(qint64 live);
    void setOffline(bool offline);
    QDateTime now() const;

    static Watcher *s_instance;

    DiveVoz &m_api;
    Preferences &m_prefs;
    Alerts &m_alerts;
    AutoPrinter *m_printer;
    Timing m_timing;
    Clock m_clock;
    Ticks m_ticks;
    std::function<void()> m_renew;

    qint64 m_latestId = 0;
    bool m_busy = false;
    quint64 m_busyOf =
        0; // the session whose poll is running; one of an older session does not block
    qint64 m_lastOk = 0; // m_ticks() at the last answer
    int m_ringsLeft = 0;
    bool m_ttsReady = false;
    bool m_voicePrepared = false;
    bool m_voicePreparing = false;
    // An alert's sentence that came before the engine was ready, and when (m_ticks()).
    QString m_waitingSentence;
    qint64 m_waitingSince = 0;
    bool m_trayShown = false;
    QString m_tip;              // the tooltip last set
    QList<qint64> m_printQueue; // orders to print by themselves, in order of arrival
    bool m_printing = false;
    bool m_offlineSaid = false;
    bool m_running = false;
    quint64 m_session = 0; // raised by every start and stop; a poll of an older one is dropped
    QPointer<QNetworkReply> m_reply;
    QTimer m_pollTimer;
    QTimer m_ringTimer;
    QTimer m_speechTimer;
    QString m_sentence; // spoken when m_speechTimer fires
    QMetaObject::Connection m_languageHook;
    QMetaObject::Connection m_trayHook;

    qint64 m_live = 0;
    qint64 m_arrivals = 0;
    bool m_offline = false;
    bool m_audible = true;
};
