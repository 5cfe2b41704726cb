/*
 * Gives code under test an alert backend with no tray, sound or speech behind it: the overrides
 * ignore their arguments, and those with a result report success.
 */
#pragma once

#include "platform/alerts.h"

#include <functional>

// Alerts that do nothing but note when an alert began.
class QuietAlerts final : public Alerts
{
public:
    // Runs inside bringToFront(), before that call returns to the code under test. It may stay
    // empty.
    std::function<void()> onAlert;
    bool showTray() override { return true; }
    void hideTray() override {}
    void setTrayTip(const QString &) override {}
    bool notify(const QString &, const QString &) override { return true; }
    void bringToFront() override
    {
        if (onAlert)
            onAlert();
    }
    bool audioOutput() override { return true; }
    void prepareSound() override {}
    void releaseSound() override {}
    void playChime(double) override {}
    void stopChime() override {}
    QCoro::Task<bool> setVoiceLocale(QLocale) override { co_return true; }
    QCoro::Task<bool> setVoiceRate(double) override { co_return true; }
    void say(const QString &, double) override {}
    void stopSpeech() override {}
    void keepAwake(bool) override {}
};
