#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;

// One running copy per user. The first start holds a lock in the user's own folder and
// listens on a local socket only that user can reach; a later start hands over to it (the
// running copy brings its window to the front) and ends before it starts anything. A lock
// left behind by a copy that crashed is taken over.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    // `folder`: the user's app-data folder; the lock lives in it and the socket's name
    // follows from it, so each user (and each test folder) has their own.
    explicit SingleInstance(QString folder, QObject *parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    // True when this process is now the running copy (it listens for later starts); false
    // when another copy runs. A folder that cannot hold the lock lets this copy run.
    bool claim();
    // Asks the running copy to come to the front. False when it did not answer in time.
    bool handOver(std::chrono::milliseconds patience = std::chrono::seconds(3));
    // After claim(): the copy before this one ended without letting go of the lock (it
    // crashed, was killed or the power went), and the process id it had.
    bool previousEndedUncleanly() const { return m_unclean; }
    qint64 previousPid() const { return m_previousPid; }
    // Lets go of the lock and the socket: the application ends cleanly.
    void release();

    QString lockPath() const { return m_lockPath; }
    QString socketName() const { return m_socketName; }

Q_SIGNALS:
    // A later start asked this copy to come to the front.
    void activationRequested();

private:
    // Where the socket lives: a folder of the user's (elsewhere), or nothing for the
    // system's namespace of pipes (Windows). One file per system.
    static QString socketFolder();

    QString m_lockPath;
    QString m_socketName;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    bool m_unclean = false;
    qint64 m_previousPid = 0;
};
