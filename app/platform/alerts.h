#pragma once

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QString>

// The ways the computer can get the owner's attention: the tray icon, desktop
// notifications, the window, the chime, the voice, and keeping the computer
// awake. The watcher drives them; SystemAlerts is the real one and tests use a
// recording fake.
//
// Implementations may throw from any call; the watcher swallows every failure
// and goes on with the next step of the alert.
class Alerts : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Alerts() override = default;
    Q_DISABLE_COPY_MOVE(Alerts)

    // The application's name as notifications and the tray show it.
    virtual void setAppName(const QString &name) { Q_UNUSED(name) }
    // Shows the tray icon; false when the desktop has no tray.
    virtual bool showTray() = 0;
    virtual void hideTray() = 0;
    virtual void setTrayTip(const QString &text) = 0;
    // A desktop notification; false when none could be shown (no tray or
    // notification service), so the caller can show the notice in the window.
    virtual bool notify(const QString &title, const QString &body) = 0;
    // Shows the main window (restored when minimised), raises it and gives it the focus.
    virtual void bringToFront() = 0;

    // Whether sound can be heard now: an output device exists and the system
    // has not muted it or turned it down to zero (where it can tell).
    virtual bool audioOutput() = 0;
    // Readies the chime so the first ring starts at once; releaseSound() frees it.
    virtual void prepareSound() = 0;
    virtual void releaseSound() = 0;
    // Plays the chime once from the start; volume 0.0 to 1.0 as the owner sees it.
    virtual void playChime(double volume) = 0;
    virtual void stopChime() = 0;

    // Chooses the voice; true when the engine has one for the locale's language.
    virtual QCoro::Task<bool> setVoiceLocale(QLocale locale) = 0;
    // Speech rate, 0.0 slowest to 1.0 fastest, 0.5 the voice's normal pace.
    virtual QCoro::Task<bool> setVoiceRate(double rate) = 0;
    // Not waited for: speaking must never hold up an alert.
    virtual void say(const QString &text, double volume) = 0;
    virtual void stopSpeech() = 0;

    // Keeps the computer from sleeping while on (a session is open).
    virtual void keepAwake(bool on) = 0;

Q_SIGNALS:
    // A left click on the tray icon.
    void trayClicked();
    // Output devices came or went: ask audioOutput() again.
    void audioOutputsChanged();
};
