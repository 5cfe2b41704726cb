#include "platform/counter_os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace os {

namespace {
QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/kelbo-boss.desktop");
}

// A program path as one quoted argument of a desktop entry's Exec key: inside the quotes
// ", `, $ and \ take a backslash, and the entry's own string rules double every backslash.
QString execArgument(const QString &path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}
// The signal handler only writes a byte; the UI thread reads it and does the work.
int g_endPipe[2] = {-1, -1};

void onEndSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_endPipe[0], &byte, 1);
}
} // namespace

bool opensAtLogon()
{
    return QFile::exists(entryPath());
}

bool setOpensAtLogon(bool on)
{
    const QString path = entryPath();
    if (!on)
        return !QFile::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=켈보마트 사장님\nExec=") +
        execArgument(QCoreApplication::applicationFilePath()) +
        QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    file.write(entry.toUtf8());
    return file.commit();
}

bool registerRestart()
{
    // Nothing on Linux starts a desktop program again after a crash.
    return false;
}

SessionEnd sessionEndMessage(const char *, const void *)
{
    // A shut-down asks by SIGTERM (watchEndRequests).
    return SessionEnd::none;
}

void watchEndRequests(std::function<void()> ask)
{
    if (g_endPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_endPipe) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(g_endPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [ask = std::move(ask)] {
        char byte = 0;
        if (::read(g_endPipe[1], &byte, 1) == 1)
            ask();
    });
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

void allowForeground(std::int64_t) {}

} // namespace os
