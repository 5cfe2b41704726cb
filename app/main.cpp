#include "core/log.h"
#include "platform/counter_os.h"
#include "platform/single_instance.h"
#include "root_app.h"
#include "theme.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelbo"));
    QApplication::setApplicationName(QStringLiteral("kelbo-boss"));
    QApplication::setApplicationVersion(QStringLiteral(BOSS_VERSION));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (BossLog::installFileSink(data + QStringLiteral("/logs")).isEmpty())
        qCWarning(lcUi) << "no log file: the folder cannot be written";

    // One copy per user: a second start (a desktop icon, the start-up folder, the taskbar)
    // brings the running copy forward and ends before it polls, rings or touches the login.
    SingleInstance instance(data);
    if (!instance.claim()) {
        if (instance.handOver())
            qCInfo(lcStart) << "already running: handed over to the running copy";
        else
            qCWarning(lcStart) << "already running, but the running copy did not answer";
        return 0;
    }
    if (instance.previousEndedUncleanly())
        qCWarning(lcStart).nospace() << "the last run (process " << instance.previousPid()
                                     << ") ended without closing: started again";
    // Back after a crash, and after an installer closed it for an update.
    os::registerRestart();
    // Whatever ends the application from here on ends it cleanly, the system's end of
    // the session included (the process may go before main() returns).
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::release);

    Zede::apply(app);

    // Every service is built here once and freed, in reverse, before the QApplication.
    AppRoot root;
    QObject::connect(&instance, &SingleInstance::activationRequested, &app,
                     [&root] { root.bringToFront(); });
    // A shut-down's request by signal (Linux) ends it cleanly too.
    os::watchEndRequests([&root] { root.endBySystem(); });
    root.start();
    return QApplication::exec();
}
