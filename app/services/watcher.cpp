#include "services/watcher.h"
#include "services/watcher_guarded.h"

#include "core/app_language.h"
#include "core/log.h"
#include "core/preferences.h"
#include "platform/alerts.h"
#include "services/auto_printer.h"
#include "services/boss_api.h"
#include "services/reply_wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kSoundKey = u"watch.sound"_s;
const QString kVolumeKey = u"watch.volume"_s;
const QString kRepeatKey = u"watch.repeat"_s;
const QString kPopKey = u"watch.pop"_s;
const QString kSpeakKey = u"watch.speak"_s;

// A watch answer is a few numbers; anything this big is not one.
constexpr qint64 kMaxAnswerBytes = 1 << 20;

// A JSON number that is a whole number in range, else nothing.
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15)
        return std::nullopt;
    return qint64(d);
}

} // namespace

Watcher *Watcher::s_instance = nullptr;

void Watcher::install(Watcher *watcher)
{
    s_instance = watcher;
}

Watcher::Watcher(DiveVoz &api, Preferences &prefs, Alerts &alerts, AutoPrinter *printer,
                 Timing timing, Clock clock, QObject *parent)
    : QObject(parent), m_api(api), m_prefs(prefs), m_alerts(alerts), m_printer(printer),
      m_timing(timing), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
    setTicks({});

    // The poll's period bounds how late an order is noticed: keep it exact.
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { tick(false); });
    m_ringTimer.setSingleShot(true);
    m_ringTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_ringTimer, &QTimer::timeout, this, &Watcher::ringOnce);
    m_speechTimer.setSingleShot(true);
    m_speechTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_speechTimer, &QTimer::timeout, this, [this] { say(m_sentence); });
    connect(&m_alerts, &Alerts::audioOutputsChanged, this, &Watcher::refreshAudible);
    refreshAudible();
}

Watcher::~Watcher()
{
    ++m_session;
    m_running = false;
    // Ends a poll in flight now, while the members it touches still exist.
    if (m_reply)
        m_reply->abort();
    if (s_instance == this)
        s_instance = nullptr;
}

QDateTime Watcher::now() const
{
    return m_clock();
}

void Watcher::setTicks(Ticks ticks)
{
    if (!ticks)
        ticks = BossClock::steadyTicks();
    m_ticks = std::move(ticks);
    m_lastOk = m_ticks();
}

void Watcher::loadPrefs()
{
    try {
        sound = m_prefs.flag(kSoundKey, sound);
        const double v = m_prefs.real(kVolumeKey, volume);
        volume = std::isfinite(v) ? qBound(0.0, v, 1.0) : volume;
        // Fewer than one ring would make an arrival silent.
        repeat = int(std::clamp<qint64>(m_prefs.integer(kRepeatKey, repeat), 1, 99));
        pop = m_prefs.flag(kPopKey, pop);
        speak = m_prefs.flag(kSpeakKey, speak);
    } catch (...) {
        qCWarning(lcWatcher) << "alert preferences not read:" << BossLog::currentError();
    }
    Q_EMIT prefsChanged();
}

QCoro::Task<void> Watcher::savePrefs()
{
    // The views follow the values at once, whether or not the store takes them.
    Q_EMIT prefsChanged();
    try {
        m_prefs.set(kSoundKey, sound);
        m_prefs.set(kVolumeKey, volume);
        m_prefs.set(kRepeatKey, repeat);
        m_prefs.set(kPopKey, pop);
        m_prefs.set(kSpeakKey, speak);
        // The process may end without a goodbye (power cut at the counter).
        m_prefs.sync();
    } catch (...) {
        qCWarning(lcWatcher) << "alert preferences not saved:" << BossLog::currentError();
    }
    co_return;
}

QCoro::Task<void> Watcher::setSound(bool on)
{
    sound = on;
    if (!on)
        co_await quiet();
    co_await savePrefs();
}

QCoro::Task<void> Watcher::start()
{
    QPointer<Watcher> self(this);
    const quint64 session = ++m_session;
    m_running = true;
    // A poll of an earlier session must not hold up this one's baseline.
    if (m_reply)
        m_reply->abort();
    loadPrefs();
    // The 30 seconds count from the start of this session, not from the process's.
    m_lastOk = m_ticks();

    if (m_printer) {
        try {
            co_await m_printer->load();
        } catch (...) {
            qCWarning(lcWatcher) << "the printer settings were not read:"
                                 << BossLog::currentError();
        }
        if (!self || session != m_session)
            co_return;
    }

    // The engine takes seconds to come up: the first poll does not wait for it.
    if (!m_voicePrepared) {
        m_voicePrepared = true;
        m_voicePreparing = true;
        prepareVoice();
    } else if (m_ttsReady) {
        voiceLanguage(); // the language may have changed while logged out
    }

    disconnect(m_languageHook);
    m_languageHook = connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] {
        voiceLanguage();
        setTrayTip(m_live);
    });

    disconnect(m_trayHook);
    guarded([&] { m_alerts.setAppName(ui("켈보마트 사장님")); });
    bool tray = false;
    guarded([&] { tray = m_alerts.showTray(); });
    m_trayShown = tray;
    m_tip.clear();
    if (tray) {
        m_trayHook = connect(&m_alerts, &Alerts::trayClicked, this,
                             [this] { guarded([&] { m_alerts.bringToFront(); }); });
        setTrayTip(0);
    }

    guarded([&] { m_alerts.keepAwake(true); });
    guarded([&] { m_alerts.prepareSound(); });
    refreshAudible();

    co_await tick(true);
    if (!self || session != m_session)
        co_return;
    m_pollTimer.start(m_timing.poll);
}

QCoro::Task<void> Watcher::stop()
{
    ++m_session;
    m_running = false;
    if (m_reply)
        m_reply->abort();
    m_pollTimer.stop();
    m_ringTimer.stop();
    m_speechTimer.stop();
    m_ringsLeft = 0;
    m_waitingSentence.clear();
    m_printQueue.clear();
    m_trayShown = false;
    disconnect(m_trayHook);
    disconnect(m_languageHook);
    guarded([&] { m_alerts.stopSpeech(); });
    guarded([&] { m_alerts.stopChime(); });
    guarded([&] { m_alerts.hideTray(); });
    guarded([&] { m_alerts.releaseSound(); });
    guarded([&] { m_alerts.keepAwake(false); });
    co_return;
}

QCoro::Task<void> Watcher::pollNow()
{
    return tick(false);
}

QCoro::Task<void> Watcher::tick(bool first)
{
    // A poll left over from before a stop() does not hold up this session's polls.
    if (!m_running || !m_api.hasSession() || (m_busy && m_busyOf == m_session))
        co_return;
    QPointer<Watcher> self(this);
    const quint64 session = m_session;
    m_busy = true;
    m_busyOf = session;
    // A device may have come or gone, or the volume been turned down, since the last poll.
    refreshAudible();

    std::optional<Answer> answer;
    try {
        Answer got = co_await fetch();
        answer = std::move(got);
    } catch (...) {
        // A miss (counted towards the offline rule); every 5 s while offline, so debug only.
        qCDebug(lcWatcher) << "the new-order poll failed:" << BossLog::currentError();
    }
    if (!self)
        co_return;
    if (session == m_session) {
        try {
            if (answer)
                answered(*answer, first);
            else
                miss();
        } catch (...) {
            qCWarning(lcWatcher) << "the new-order answer was not handled:"
                                 << BossLog::currentError();
        }
    }
    if (m_busyOf == session)
        m_busy = false;
}

QCoro::Task<Watcher::Answer> Watcher::fetch()
{
    // The wait below may end after this watcher is gone (QCoro resumes it through a
    // queued call): after it, `this` is touched only through `self`.
    QPointer<Watcher> self(this);
    const qint64 since = m_latestId;
    const QNetworkRequest request =
        m_api.request(u"/marts/me/orders/watch"_s, {{u"since"_s, QString::number(since)}});
    // The bearer token never travels in plain text beyond this machine.
    if (!DiveVoz::isAllowedBaseUrl(request.url()))
        throw std::runtime_error("base URL not allowed");

    QNetworkReply *raw = m_api.network()->get(request);
    const ReplyOwner owner(raw);
    m_reply = raw;

    // The transfer timeout only measures silence; this bounds the whole request.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, raw, [raw] { raw->abort(); });
    connect(raw, &QNetworkReply::downloadProgress, raw, [raw](qint64 received, qint64) {
        if (received > kMaxAnswerBytes)
            raw->abort();
    });
    deadline.start(m_timing.giveUp);
    const bool finished = co_await replyFinished(raw);
    if (!self)
        throw std::runtime_error("watcher gone");
    if (!finished)
        throw std::runtime_error("client gone");
    deadline.stop();
    if (m_reply == raw)
        m_reply = nullptr;

    const QNetworkReply::NetworkError error = raw->error();
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::NoError)
        co_return Answer{status.toInt(), raw->readAll(), since};
    // 4xx and 5xx come as errors with a status: the server did answer. A 2xx with an
    // error is a damaged answer: a miss.
    if (int(error) >= 201 && status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        co_return Answer{status.toInt(), QByteArray(), since};
    throw std::runtime_error("no answer");
}

void Watcher::answered(const Answer &answer, bool first)
{
    const quint64 session = m_session;
    if (answer.status == 401 || answer.status == 403) {
        // The server is there; the session is what needs mending.
        m_lastOk = m_ticks();
        if (m_renew)
            m_renew();
        else
            m_api.refresh();
        return;
    }
    if (answer.status != 200) {
        miss();
        return;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        miss();
        return;
    }
    const QJsonObject body = doc.object();

    const bool wasOffline = m_offline;
    m_lastOk = m_ticks();
    setOffline(false);
    if (wasOffline) {
        m_offlineSaid = false;
        say(ui("인터넷이 다시 연결됐습니다."));
    }

    // An order is announced once: ids at or below the "since" of this poll, or already
    // seen in this answer, are dropped, and the known id never goes back (a malformed or
    // older answer would otherwise make the next poll announce the store's history again).
    QList<qint64> ids;
    for (const QJsonValue &v : body.value("new_ids"_L1).toArray()) {
        const auto id = wholeNumber(v);
        if (id && *id > qMax(answer.since, m_latestId) && !ids.contains(*id))
            ids.append(*id);
    }
    if (const auto latest = wholeNumber(body.value("latest_id"_L1)); latest && *latest > m_latestId)
        m_latestId = *latest;
    for (const qint64 id : std::as_const(ids))
        m_latestId = qMax(m_latestId, id);
    setLive(qMax<qint64>(0, wholeNumber(body.value("live"_L1)).value_or(0)));
    // The first poll after start only sets the baseline.
    if (first || ids.isEmpty()) {
        // The tooltip shows what is pending now, not what was at the last arrival.
        if (m_trayShown)
            setTrayTip(m_live);
        return;
    }

    ++m_arrivals;
    Q_EMIT arrivalsChanged(m_arrivals);
    Q_EMIT arrived(ids, now());
    if (session != m_session) // a listener stopped the watcher
        return;
    bool print = false;
    guarded([&] { print = m_printer && m_printer->enabled(); });
    if (print)
        printNew(ids);
    alert(ids);
}

void Watcher::miss()
{
    if (m_ticks() - m_lastOk < m_timing.offlineAfter.count())
        return;
    const bool was = m_offline;
    setOffline(true);
    if (!was && !m_offlineSaid) {
        m_offlineSaid = true;
        say(ui("인터넷이 끊겼습니다. 새 주문을 받지 못하고 있습니다."));
    }
}

QCoro::Task<void> Watcher::drainPrints()
{
    QPointer<Watcher> self(this);
    AutoPrinter *printer = m_printer;
    DiveVoz &api = m_api;
    m_printing = true;
    while (self && !m_printQueue.isEmpty() && printer) {
        const qint64 id = m_printQueue.takeFirst();
        try {
            const RazeVered order = co_await api.receiptOrder(id);
            if (!self)
                co_return;
            const QString mart = api.martName();
            co_await printer->print(order, mart);
        } catch (...) {
            // One order that cannot be fetched or printed does not stop the next, but the
            // owner hears of it: that receipt is missing from the pile.
            QString reason;
            try {
                throw;
            } catch (const ApiError &e) {
                reason = e.message();
            } catch (...) {
                reason = ui("프린터가 답하지 않았어요. 프린터 전원과 연결을 확인해 주세요.");
            }
            qCWarning(lcPrinter) << "automatic print: order" << id
                                 << "was not printed:" << BossLog::currentError();
            if (self)
                Q_EMIT printFailed(id, reason);
        }
    }
    if (self)
        m_printing = false;
}

void Watcher::printNew(const QList<qint64> &ids)
{
    // Every order is printed, one after another; none is dropped for being one too many.
    m_printQueue.append(ids);
    if (!m_printing)
        drainPrints();
}

void Watcher::setLive(qint64 live)
{
    if (live == m_live)
        return;
    m_live = live;
    Q_EMIT liveChanged(live);
}

void Watcher::setOffline(bool offline)
{
    if (offline == m_offline)
        return;
    m_offline = offline;
    Q_EMIT offlineChanged(offline);
    Q_EMIT connectionChanged(offline, now());
}
