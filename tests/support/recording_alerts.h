#pragma once

#include "platform/alerts.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QStringList>

// Alerts that record every call with the time it came (ms since the fake was
// made). Knobs stand in for the computer: a tray or none, an audio output or
// none, the voices the engine has, calls that throw. A chime or a sentence
// sent while there is no audio output fails the running test, as the real
// engines would hang or crash there.
class RecordingAlerts final : public Alerts
{
    Q_OBJECT

public:
    struct Call
    {
        QString op;   // "showTray", "notify", "playChime", "say", …
        QString text; // tooltip, "title|body", sentence or locale name
        double volume = -1;
        qint64 atMs = 0;
    };

    RecordingAlerts();

    // The computer.
    bool tray = true;
    bool notifications = true;
    QStringList voices{QStringLiteral("ko_KR"), QStringLiteral("en_US")};
    bool rateAccepted = true;
    // The engine is still starting: voice calls wait until releaseVoice().
    bool voiceHeld = false;
    void releaseVoice()
    {
        voiceHeld = false;
        Q_EMIT voiceReleased();
    }
    // Operations (by name) that throw when called.
    QSet<QString> failing;

    // Plugs in or pulls out the only audio output.
    void setAudio(bool present);
    void clickTray() { Q_EMIT trayClicked(); }

    QList<Call> calls;
    QStringList ops() const;
    QList<Call> callsOf(const QString &op) const;
    int count(const QString &op) const { return int(callsOf(op).size()); }
    QString lastText(const QString &op) const;
    void clear() { calls.clear(); }
    bool awake() const { return m_awake; }

    void setAppName(const QString &name) override;
    bool showTray() override;
    void hideTray() override;
    void setTrayTip(const QString &text) override;
    bool notify(const QString &title, const QString &body) override;
    void bringToFront() override;
    bool audioOutput() override;
    void prepareSound() override;
    void releaseSound() override;
    void playChime(double volume) override;
    void stopChime() override;
    QCoro::Task<bool> setVoiceLocale(QLocale locale) override;
    QCoro::Task<bool> setVoiceRate(double rate) override;
    void say(const QString &text, double volume) override;
    void stopSpeech() override;
    void keepAwake(bool on) override;

Q_SIGNALS:
    void voiceReleased();

private:
    void record(const QString &op, const QString &text = {}, double volume = -1);

    QElapsedTimer m_clock;
    bool m_audio = true;
    bool m_awake = false;
};
