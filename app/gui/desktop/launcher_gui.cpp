/*
 * Passes detached program starts and URL opening straight to Qt and returns Qt's success flag
 * unchanged.
 */
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QProcess>

bool DesktopLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopLauncher::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
