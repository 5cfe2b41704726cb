// The watcher's announcements: the window, notification and tray, the series of rings and
// the spoken sentence, and the voice they are spoken in.
#include "services/watcher.h"
#include "services/watcher_guarded.h"

#include "core/app_language.h"
#include "platform/alerts.h"

#include <QHash>
#include <QLocale>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A sentence waits this long for a speech engine still starting; later it is stale.
constexpr qint64 kSentenceWaitMs = 30000;
// 0.5 is the voice's normal pace; a little slower is clearer over the counter's noise.
constexpr double kSpeechRate = 0.45;

QLocale voiceLocale(const QString &code)
{
    static const QHash<QString, QString> voices{{u"ko"_s, u"ko_KR"_s},
                                                {u"en"_s, u"en_US"_s},
                                                {u"vi"_s, u"vi_VN"_s},
                                                {u"zh"_s, u"zh_CN"_s},
                                                {u"th"_s, u"th_TH"_s}};
    return QLocale(voices.value(code, u"ko_KR"_s));
}

} // namespace

QCoro::Task<void> Watcher::quiet()
{
    m_ringsLeft = 0;
    m_ringTimer.stop();
    // The sentence of an arrival still waiting to be spoken belongs to it too.
    m_speechTimer.stop();
    m_waitingSentence.clear();
    guarded([&] { m_alerts.stopChime(); });
    guarded([&] { m_alerts.stopSpeech(); });
    co_return;
}

QCoro::Task<void> Watcher::testSound()
{
    if (refreshAudible())
        guarded([&] { m_alerts.playChime(volume); });
    co_return;
}

void Watcher::testVoice()
{
    say(ui("새 주문이 들어왔습니다. 소리가 들리면 잘 되고 있는 거예요."));
}

QCoro::Task<void> Watcher::prepareVoice()
{
    QPointer<Watcher> self(this);
    const bool language = co_await voiceLanguage();
    if (!self)
        co_return;
    bool rate = false;
    try {
        const bool accepted = co_await m_alerts.setVoiceRate(kSpeechRate);
        rate = accepted;
    } catch (...) {
        qCWarning(lcWatcher) << "speech rate not set:" << BossLog::currentError();
    }
    if (!self)
        co_return;
    voiceReady(language && rate);
}

void Watcher::voiceReady(bool ready)
{
    m_ttsReady = ready;
    m_voicePreparing = false;
    const QString waiting = std::exchange(m_waitingSentence, QString());
    if (!waiting.isEmpty() && m_ticks() - m_waitingSince <= kSentenceWaitMs)
        say(waiting);
}

QCoro::Task<bool> Watcher::voiceLanguage()
{
    QPointer<Watcher> self(this);
    const QLocale korean(u"ko_KR"_s);
    const QLocale wanted = voiceLocale(AppLanguage::instance().code());
    bool ok = false;
    try {
        const bool accepted = co_await m_alerts.setVoiceLocale(wanted);
        ok = accepted;
    } catch (...) {
        qCWarning(lcWatcher) << "voice language not set:" << BossLog::currentError();
    }
    if (!self)
        co_return false;
    if (!ok && wanted != korean) {
        try {
            const bool accepted = co_await m_alerts.setVoiceLocale(korean);
            ok = accepted;
        } catch (...) {
            qCWarning(lcWatcher) << "Korean voice not set:" << BossLog::currentError();
        }
    }
    co_return ok;
}

void Watcher::alert(const QList<qint64> &ids)
{
    const qsizetype n = ids.size();
    if (pop)
        guarded([&] { m_alerts.bringToFront(); });

    const QString title = ui("새 주문 {p0}건", {n});
    const QString body = ui("켈보마트 사장님에서 확인해 주세요.");
    bool shown = false;
    guarded([&] { shown = m_alerts.notify(title, body); });
    if (!shown)
        Q_EMIT notice(title, body);

    setTrayTip(m_live);

    // A new arrival while ringing starts the count again.
    m_ringsLeft = sound ? qBound(1, repeat, 99) : 0;
    ringOnce();

    m_sentence = n == 1 ? ui("새 주문이 들어왔습니다.") : ui("새 주문 {p0}건이 들어왔습니다.", {n});
    m_speechTimer.start(m_timing.speechDelay);
}

void Watcher::ringOnce()
{
    m_ringTimer.stop();
    if (m_ringsLeft <= 0)
        return;
    --m_ringsLeft;
    // Without an output the ring is skipped but the series goes on, so a
    // speaker plugged in meanwhile still gets the remaining rings.
    if (refreshAudible())
        guarded([&] { m_alerts.playChime(volume); });
    if (m_ringsLeft > 0)
        m_ringTimer.start(m_timing.ring);
}

void Watcher::say(const QString &text)
{
    if (!sound || !speak)
        return;
    if (!m_ttsReady) {
        // The engine takes seconds to come up: the newest sentence waits for it.
        if (m_voicePreparing) {
            m_waitingSentence = text;
            m_waitingSince = m_ticks();
        }
        return;
    }
    if (!refreshAudible())
        return;
    guarded([&] { m_alerts.say(text, volume); });
}

void Watcher::setTrayTip(qint64 count)
{
    const QString tip =
        count < 1 ? ui("켈보마트 사장님") : ui("켈보마트 사장님 · 처리할 주문 {p0}건", {count});
    if (tip == m_tip)
        return;
    m_tip = tip;
    guarded([&] { m_alerts.setTrayTip(tip); });
}

bool Watcher::refreshAudible()
{
    bool now = false;
    guarded([&] { now = m_alerts.audioOutput(); });
    if (now != m_audible) {
        m_audible = now;
        Q_EMIT audibleChanged(now);
    }
    return now;
}
