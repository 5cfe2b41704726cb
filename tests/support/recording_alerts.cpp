/*
 * Logs the alert calls of the code under test and answers them from values the test sets.
 * Overrides pass through record(), which notes the call and then throws if its name is in failing;
 * only after that does an override answer or change state. audioOutput() is the exception and
 * leaves no entry.
 */
#include "recording_alerts.h"

#include <QCoroSignal>
#include <QTest>

#include <stdexcept>

RecordingAlerts::RecordingAlerts()
{
    m_clock.start();
}

void RecordingAlerts::record(const QString &op, const QString &text, double volume)
{
    // Appended before the throw, so a call scripted to fail still shows up in calls.
    calls.append({op, text, volume, m_clock.elapsed()});
    if (failing.contains(op))
        throw std::runtime_error(op.toStdString() + " failed (scripted)");
}

void RecordingAlerts::setAudio(bool present)
{
    // Changed before the signal, so a slot that asks audioOutput() gets the new state.
    m_audio = present;
    Q_EMIT audioOutputsChanged();
}

QStringList RecordingAlerts::ops() const
{
    QStringList out;
    for (const Call &c : calls)
        out << c.op;
    return out;
}

QList<RecordingAlerts::Call> RecordingAlerts::callsOf(const QString &op) const
{
    QList<Call> out;
    for (const Call &c : calls) {
        if (c.op == op)
            out << c;
    }
    return out;
}

QString RecordingAlerts::lastText(const QString &op) const
{
    const QList<Call> of = callsOf(op);
    // Empty both when op was never called and when its last call carried no text.
    return of.isEmpty() ? QString() : of.last().text;
}

void RecordingAlerts::setAppName(const QString &name)
{
    record(QStringLiteral("setAppName"), name);
}

bool RecordingAlerts::showTray()
{
    record(QStringLiteral("showTray"));
    return tray;
}

void RecordingAlerts::hideTray()
{
    record(QStringLiteral("hideTray"));
}

void RecordingAlerts::setTrayTip(const QString &text)
{
    record(QStringLiteral("setTrayTip"), text);
}

bool RecordingAlerts::notify(const QString &title, const QString &body)
{
    record(QStringLiteral("notify"), title + u'|' + body);
    return notifications;
}

void RecordingAlerts::bringToFront()
{
    record(QStringLiteral("bringToFront"));
}

bool RecordingAlerts::audioOutput()
{
    return m_audio;
}

void RecordingAlerts::prepareSound()
{
    record(QStringLiteral("prepareSound"));
}

void RecordingAlerts::releaseSound()
{
    record(QStringLiteral("releaseSound"));
}

void RecordingAlerts::playChime(double volume)
{
    // qFail() marks the running test as failed and by default returns, so the call is still
    // recorded.
    if (!m_audio)
        QTest::qFail("playChime called with no audio output", __FILE__, __LINE__);
    record(QStringLiteral("playChime"), {}, volume);
}

void RecordingAlerts::stopChime()
{
    record(QStringLiteral("stopChime"));
}

QCoro::Task<bool> RecordingAlerts::setVoiceLocale(QLocale locale)
{
    // Recorded before any wait. As this is a coroutine, a scripted throw reaches the caller when
    // it awaits the task.
    record(QStringLiteral("setVoiceLocale"), locale.name());
    if (voiceHeld)
        co_await qCoro(this, &RecordingAlerts::voiceReleased);
    // Looked up after the wait, so changes a test makes to voices while the call is held still
    // count.
    co_return voices.contains(locale.name());
}

QCoro::Task<bool> RecordingAlerts::setVoiceRate(double rate)
{
    record(QStringLiteral("setVoiceRate"), QString::number(rate));
    co_return rateAccepted;
}

void RecordingAlerts::say(const QString &text, double volume)
{
    if (!m_audio)
        QTest::qFail("say called with no audio output", __FILE__, __LINE__);
    record(QStringLiteral("say"), text, volume);
}

void RecordingAlerts::stopSpeech()
{
    record(QStringLiteral("stopSpeech"));
}

void RecordingAlerts::keepAwake(bool on)
{
    // The two directions have separate names, so a test can count them or make just one fail. On a
    // throw m_awake keeps its old value.
    record(on ? QStringLiteral("keepAwake") : QStringLiteral("letSleep"));
    m_awake = on;
}
