#pragma once

#include "services/alert_history.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "shell/shell.h"

#include "fake_launcher.h"
#include "recording_alerts.h"
#include "signed_in.h"

#include <QDateTime>

#include <memory>

// What a shell under test is built from beside the signed-in client: alerts that record, a
// watcher on the test's clock, and an updater that asks the stand-in server and starts
// installers through a fake launcher. The shell's window is the test's own.
struct ShellParts
{
    RecordingAlerts alerts;
    FakeLauncher launcher;
    AlertHistory history;
    std::unique_ptr<Watcher> watcher;
    std::unique_ptr<Updater> updater;

    Watcher &watch(
        SignedIn &s, Watcher::Clock clock = [] { return QDateTime::currentDateTime(); })
    {
        watcher = std::make_unique<Watcher>(s.api(), s.profile().prefs(), alerts, nullptr,
                                            Watcher::Timing{}, std::move(clock));
        return *watcher;
    }

    // A fresh updater running version 0.1.0, so the server's releases are newer.
    Updater &update(SignedIn &s)
    {
        updater = std::make_unique<Updater>();
        updater->setBaseUrl(s.server().baseUrl());
        updater->setPreferences(&s.profile().prefs());
        updater->setLauncher(&launcher);
        updater->setRunningVersion(QStringLiteral("0.1.0"));
        return *updater;
    }

    Shell::Services services(SignedIn &s)
    {
        return {s.api(), *watcher, s.profile().prefs(), history, *updater, launcher, nullptr};
    }
};
