#include "platform/single_instance.h"

#include "core/log.h"
#include "platform/counter_os.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {
const QByteArray kShow = "show\n"_ba;

// What is left of the deadline, at least 1 ms and at most `most`.
int waitMs(const QDeadlineTimer &deadline, qint64 most)
{
    return int(qBound(qint64(1), deadline.remainingTime(), most));
}

QString socketNameFor(const QString &folder, const QString &socketFolder)
{
    // Named after the user's folder: another user's copy on the same computer has its own.
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString name = u"kelbo-boss-"_s + QString::fromLatin1(hash);
    return socketFolder.isEmpty() ? name : socketFolder + u'/' + name;
}
} // namespace

SingleInstance::SingleInstance(QString folder, QObject *parent)
    : QObject(parent), m_lockPath(QDir(folder).filePath(u"kelbo-boss.lock"_s)),
      m_socketName(socketNameFor(folder, socketFolder())), m_lock(m_lockPath)
{
    // A running copy holds its lock all day: only a lock whose process is gone is stale,
    // never one that is merely old (age is Qt's rule for locks it cannot check).
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::claim()
{
    if (!QDir().mkpath(QFileInfo(m_lockPath).absolutePath())) {
        qCWarning(lcStart) << "no lock folder: other starts cannot be told apart";
        return true;
    }
    // A clean end removes the lock; one still there was left by a copy that did not end so.
    const bool leftBehind = QFileInfo::exists(m_lockPath);
    qint64 pid = 0;
    QString host, app;
    if (leftBehind)
        m_lock.getLockInfo(&pid, &host, &app);
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError)
            return false;
        qCWarning(lcStart) << "the lock cannot be written: other starts cannot be told apart";
        return true;
    }
    m_unclean = leftBehind;
    m_previousPid = leftBehind ? pid : 0;

    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kShow.trimmed())) {
                    qCInfo(lcStart) << "another start was handed over: window to the front";
                    Q_EMIT activationRequested();
                }
            });
        }
    });
    // A socket file left by a crashed copy is ours to replace: we hold the lock.
    QLocalServer::removeServer(m_socketName);
    if (!m_server->listen(m_socketName))
        qCWarning(lcStart) << "later starts cannot reach this copy:" << m_server->errorString();
    return true;
}

bool SingleInstance::handOver(std::chrono::milliseconds patience)
{
    qint64 pid = 0;
    QString host, app;
    // The running copy may take the foreground from this one, which the owner just started.
    if (m_lock.getLockInfo(&pid, &host, &app))
        os::allowForeground(pid);
    // The running copy may have taken the lock an instant ago and not listen yet.
    const QDeadlineTimer deadline(patience);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(waitMs(deadline, 500))) {
            socket.write(kShow);
            const bool sent = socket.waitForBytesWritten(waitMs(deadline, 2000));
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(500);
            if (sent)
                return true;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

void SingleInstance::release()
{
    if (m_server) {
        m_server->close();
        m_server.reset();
    }
    if (m_lock.isLocked())
        m_lock.unlock();
}

#include "moc_single_instance.cpp"
