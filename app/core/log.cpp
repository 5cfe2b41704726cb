/*
 * Defines the logging categories and copies Qt's messages into a rotating file. installFileSink
 * opens the file and puts handler in Qt's message path; handler then writes each message with its
 * time, level and category, rotates the file once it is too large and hands the message on to the
 * handler that was there before. One Sink holds the file, its limit and that earlier handler, and
 * its mutex guards the file across threads.
 */
#include "core/log.h"

#include "core/api_error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <exception>

Q_LOGGING_CATEGORY(lcApi, "boss.api")
Q_LOGGING_CATEGORY(lcWatcher, "boss.watcher")
Q_LOGGING_CATEGORY(lcAlerts, "boss.alerts")
Q_LOGGING_CATEGORY(lcPrinter, "boss.printer")
Q_LOGGING_CATEGORY(lcDevices, "boss.devices")
Q_LOGGING_CATEGORY(lcUpdate, "boss.update")
Q_LOGGING_CATEGORY(lcSession, "boss.session")
Q_LOGGING_CATEGORY(lcUi, "boss.ui")
Q_LOGGING_CATEGORY(lcStart, "boss.start")
Q_LOGGING_CATEGORY(lcOrders, "boss.ui.orders")
Q_LOGGING_CATEGORY(lcCatalogue, "boss.ui.catalogue")
Q_LOGGING_CATEGORY(lcCoupons, "boss.ui.coupons")
Q_LOGGING_CATEGORY(lcPromotions, "boss.ui.promotions")
Q_LOGGING_CATEGORY(lcPurchasing, "boss.ui.purchasing")
Q_LOGGING_CATEGORY(lcStats, "boss.ui.stats")
Q_LOGGING_CATEGORY(lcSettings, "boss.ui.settings")

namespace {

// Counts the rotated files; boss.log comes on top, so up to four exist.
constexpr int kKeptFiles = 3;

struct Sink
{
    QMutex mutex;
    QFile file;
    QString dir;
    qint64 maxBytes = 0;
    QtMessageHandler previous = nullptr;
    bool installed = false;
};

Sink &sink()
{
    // Leaked on purpose: messages may still come while static objects are destroyed.
    static auto *s = new Sink;
    return *s;
}

QString logPath(const QString &dir, int n)
{
    return n == 0 ? QDir(dir).filePath(QStringLiteral("boss.log"))
                  : QDir(dir).filePath(QStringLiteral("boss.%1.log").arg(n));
}

// The caller must hold the mutex. Works from the oldest down, since QFile::rename does not
// overwrite: boss.3.log is removed, 2 becomes 3, 1 becomes 2, boss.log becomes 1.
void rotate(Sink &s)
{
    s.file.close();
    QFile::remove(logPath(s.dir, kKeptFiles));
    for (int n = kKeptFiles - 1; n >= 0; --n)
        QFile::rename(logPath(s.dir, n), logPath(s.dir, n + 1));
    s.file.setFileName(logPath(s.dir, 0));
    s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "?";
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Sink &s = sink();
    {
        // Released before the previous handler runs, so its output does not hold up other threads'
        // writes.
        QMutexLocker lock(&s.mutex);
        if (s.file.isOpen()) {
            const QByteArray line =
                QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                levelName(type) + ' ' + (context.category ? context.category : "default") + ": " +
                message.toUtf8() + '\n';
            s.file.write(line);
            // A fatal message ends the program after the handler, so nothing may wait in the
            // buffer.
            s.file.flush();
            if (s.file.size() > s.maxBytes)
                rotate(s);
        }
    }
    if (s.previous)
        s.previous(type, context, message);
}

} // namespace

namespace BossLog {

QString installFileSink(const QString &dir, qint64 maxBytes)
{
    Sink &s = sink();
    QMutexLocker lock(&s.mutex);
    if (!QDir().mkpath(dir))
        return {};
    s.file.close();
    s.dir = dir;
    // Without a floor, a limit of 0 would rotate after each message.
    s.maxBytes = qMax<qint64>(maxBytes, 4096);
    s.file.setFileName(logPath(dir, 0));
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return {};
    // Hooked in once: a second time, previous would be handler itself, which would then call
    // itself without end.
    if (!s.installed) {
        s.previous = qInstallMessageHandler(handler);
        s.installed = true;
    }
    return s.file.fileName();
}

void removeFileSink()
{
    Sink &s = sink();
    QMutexLocker lock(&s.mutex);
    // handler stays installed; with the file closed it only passes messages on.
    s.file.close();
}

QString currentError()
{
    try {
        throw;
    } catch (const ApiError &e) {
        return e.logText();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

} // namespace BossLog
