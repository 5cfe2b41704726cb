#include "await_task.h"
#include "platform/secret_store.h"
#include "stand_in_server.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The built application itself, started as a store owner would start it (twice, after a
// crash), against the stand-in server in a profile of its own: its own home, preferences,
// runtime and data folders. The saved login lives in the credential store, so this runs
// where a Secret Service answers (the test script starts one in a private session bus).
class CounterTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<StandInServer> m_server;
    std::unique_ptr<KeychainSecretStore> m_keychain;

    QString dataDir() const { return m_home.filePath(u"share/Kelbo/kelbo-boss"_s); }
    QString log() const
    {
        QFile file(dataDir() + u"/logs/boss.log"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    int logCount(const QString &text) const { return int(log().count(text)); }

    void launch(QProcess &process)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, m_home.path());
        env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        env.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"share"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, m_home.filePath(u"runtime"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(BOSS_APP_PATH), {});
        QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));
    }

    // Requests in the server's journal with this method and path (and query, if given).
    int requests(const QByteArray &method, const QString &path, const QString &query = {})
    {
        int n = 0;
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject r = v.toObject();
            if (r.value("method"_L1).toString().toLatin1() == method &&
                r.value("path"_L1).toString() == path &&
                (query.isNull() || r.value("query"_L1).toString() == query))
                ++n;
        }
        return n;
    }

    void stop(QProcess &process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(m_home.filePath(u"runtime"_s)));
        QFile::setPermissions(m_home.filePath(u"runtime"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
        // The application's own entry in the credential store: never a user's real login.
        m_keychain = std::make_unique<KeychainSecretStore>(u"kelbo-boss"_s);
        if (awaitTask(m_keychain->read(u"boss.token"_s)))
            QSKIP("this credential store already holds a login of the application; run the "
                  "test in a private session (scripts/test)");
        if (!awaitTask(m_keychain->write(u"boss.token"_s, m_server->loginToken())))
            QSKIP("no credential store on this machine");
        QSettings prefs(m_home.filePath(u"config/Kelbo/kelbo-boss.conf"_s), QSettings::IniFormat);
        prefs.setValue(u"api.base_url"_s, m_server->baseUrl().toString());
        prefs.sync();
        // An order exists: the first poll asks since=0, every later one since its id.
        m_server->addOrder();
    }

    void cleanupTestCase()
    {
        if (m_keychain)
            awaitTask(m_keychain->remove(u"boss.token"_s));
    }

    void secondLaunchHandsOverToTheRunningCopy()
    {
        QProcess first;
        launch(first);
        QTRY_COMPARE_WITH_TIMEOUT(requests("GET", u"/marts/me/orders/watch"_s, u"since=0"_s), 1,
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(requests("POST", u"/marts/me/refresh"_s), 1, 10000);
        QCOMPARE(logCount(u"session started"_s), 1);
        QVERIFY(!log().contains(u"ended without closing"_s)); // a first run: nothing left behind

        // The running copy has been open all morning: an old lock is still its lock.
        QFile lock(dataDir() + u"/kelbo-boss.lock"_s);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-4 * 3600),
                                 QFileDevice::FileModificationTime));
        lock.close();

        QProcess second;
        launch(second);
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(logCount(u"another start was handed over"_s), 1);
        QCOMPARE(logCount(u"already running: handed over to the running copy"_s), 1);

        // One copy polls and is signed in: the second neither polled, refreshed the token
        // (which would have ended the first copy's session) nor touched the saved login.
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(requests("GET", u"/marts/me/orders/watch"_s, u"since=0"_s), 1);
        QCOMPARE(requests("POST", u"/marts/me/refresh"_s), 1);
        QCOMPARE(logCount(u"session started"_s), 1);
        QVERIFY(!log().contains(u"the server refused the session"_s));
        const std::optional<QString> saved = awaitTask(m_keychain->read(u"boss.token"_s));
        QVERIFY(saved && !saved->isEmpty());
        QCOMPARE(m_server->request("GET", u"/marts/me"_s, {}, saved->toUtf8()).status, 200);

        // The first session set the program to open when the computer starts.
        QFile entry(m_home.filePath(u"config/autostart/kelbo-boss.desktop"_s));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray exec = "Exec=\"" + QByteArray(BOSS_APP_PATH) + "\"\n";
        QVERIFY(entry.readAll().contains(exec));
        stop(first);
    }

    void aCrashedCopyIsTakenOverAndLogged()
    {
        m_server->clearJournal();
        const int startsBefore = logCount(u"session started"_s);
        QProcess crashed;
        launch(crashed);
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"session started"_s), startsBefore + 1, 20000);
        const qint64 crashedPid = crashed.processId();
        crashed.kill(); // no clean end: the lock and the socket stay behind
        QVERIFY(crashed.waitForFinished(10000));
        QVERIFY(QFile::exists(dataDir() + u"/kelbo-boss.lock"_s));

        QProcess again;
        launch(again);
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(u"(process "_s + QString::number(crashedPid) +
                                                u") ended without closing: started again"_s),
                                 20000);
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"session started"_s), startsBefore + 2, 20000);
        QCOMPARE(again.state(), QProcess::Running);

        // The socket left by the crashed copy was replaced: a later start reaches this one.
        const int handedOver = logCount(u"another start was handed over"_s);
        QProcess later;
        launch(later);
        QVERIFY(later.waitForFinished(15000));
        QTRY_COMPARE(logCount(u"another start was handed over"_s), handedOver + 1);
        QCOMPARE(again.state(), QProcess::Running);
        stop(again);
    }

    // A shut-down asks by signal: the copy ends at once, signed in, without asking the owner
    // about the open session, and the next start finds a clean end.
    void aShutDownEndsItCleanlyWithoutAQuestion()
    {
        const int startsBefore = logCount(u"session started"_s);
        QProcess running;
        launch(running);
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"session started"_s), startsBefore + 1, 20000);
        const int uncleanBefore = logCount(u"ended without closing"_s);
        running.terminate();
        QVERIFY(running.waitForFinished(10000));
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
        QVERIFY(log().contains(u"the system asks the application to end"_s));
        QVERIFY(!QFile::exists(dataDir() + u"/kelbo-boss.lock"_s));

        QProcess next;
        launch(next);
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"session started"_s), startsBefore + 2, 20000);
        QCOMPARE(logCount(u"ended without closing"_s), uncleanBefore);
        const std::optional<QString> saved = awaitTask(m_keychain->read(u"boss.token"_s));
        QVERIFY(saved && !saved->isEmpty());
        next.terminate();
        QVERIFY(next.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(CounterTest)
#include "counter_test.moc"
