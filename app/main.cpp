#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "platform/preferences.h"
#include "root_app.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/log.h"
#include "services/watcher.h"
#include "theme.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelbo"));
    QApplication::setApplicationName(QStringLiteral("kelbo-boss"));
    QApplication::setApplicationVersion(QStringLiteral(BOSS_VERSION));
    BossLog::installFileSink(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs"));
    Zede::apply(app);

    DesktopLauncher launcher;
    Launcher::install(&launcher);
    QtFileDialogs fileDialogs;
    FileDialogs::install(&fileDialogs);

    // The alert history records from the first poll on, whatever screen is shown.
    AlertHistory &history = AlertHistory::i();
    QObject::connect(&Watcher::i(), &Watcher::arrived, &history, &AlertHistory::addArrival);
    QObject::connect(&Watcher::i(), &Watcher::connectionChanged, &history, &AlertHistory::addConnection);

    StartupOptions options;
    options.onSessionStarted = [] { Watcher::i().start(); };
    startApplication(DiveVoz::i(), options);
    return QApplication::exec();
}
