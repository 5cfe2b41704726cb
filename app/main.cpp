/*
 * Brings the process up in a fixed order: application identity, log file, style, services, then
 * the event loop, whose exit code becomes that of the process.
 */
#include "core/log.h"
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
    // The organization and application names form part of this path, so they must be set first.
    const QString logs = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                         QStringLiteral("/logs");
    if (BossLog::installFileSink(logs).isEmpty())
        qCWarning(lcUi) << "no log file: the folder cannot be written";
    Zede::apply(app);

    // Every service is built here once and freed, in reverse, before the QApplication.
    AppRoot root;
    root.start();
    return QApplication::exec();
}
