#pragma once

#include "platform/alerts.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <memory>

class QSystemTrayIcon;
class SoundPlayer;
class Speech;
namespace os {
class SleepBlock;
}

// The real alerts: Qt's tray icon and its balloon messages, the application
// window, the chime through Qt Multimedia, speech through Qt TextToSpeech on a
// thread of its own, and the system's sleep inhibitor. Needs a QApplication.
class SystemAlerts final : public Alerts
{
    Q_OBJECT

public:
    explicit SystemAlerts(QObject *parent = nullptr);
    ~SystemAlerts() override;

    // The window to bring forward; by default the application's root window.
    void setWindow(QWidget *window) { m_window = window; }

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

    SoundPlayer *sound() const { return m_sound; }
    Speech *speech() const { return m_speech; }

    // Lets go of the tray, the audio stream, the speech thread and the sleep
    // inhibitor while the application still exists; later calls do nothing.
    void shutdown();

private:
    QWidget *window() const;

    QPointer<QWidget> m_window;
    const QIcon &icon();
    QIcon m_icon; // read on first use
    std::unique_ptr<QSystemTrayIcon> m_tray;
    QString m_tip;
    QString m_appName;
    SoundPlayer *m_sound;
    Speech *m_speech;
    std::unique_ptr<os::SleepBlock> m_awake;
};
