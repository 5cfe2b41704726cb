#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Hands things to the operating system: programs to start, addresses to open.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Starts a program that outlives this process: not waited for, not tied to it.
    // False when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Opens an address with the system's handler (web addresses in the browser, "tel:").
    virtual bool openUrl(const QUrl &url) = 0;

    // The launcher the application uses; main() installs DesktopLauncher, tests a fake.
    // Until one is installed, programs still start but addresses do not open.
    static Launcher &i();
    static void install(Launcher *launcher);
};

// QProcess and QDesktopServices. Defined in launcher_gui.cpp (app_gui: needs QtGui).
class DesktopLauncher final : public Launcher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override;
};
