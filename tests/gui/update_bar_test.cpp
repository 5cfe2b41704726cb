// The shell's update bar after failures: when the browser may help and when it must not,
// a cancelled download, and an install that never closed the application.
#include "core/app_language.h"
#include "services/boss_api.h"
#include "shell/shell.h"

#include "await_task.h"
#include "gui_helpers.h"
#include "shell_parts.h"

#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Announces an installer, sends a part of it and then nothing more.
class StallingPeer final : public QObject
{
public:
    // Port 0 asks the system for a free port, which url() reads back, so parallel runs don't fight
    // over a fixed one.
    StallingPeer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // The blank line ends the request's headers. The answer then declares 100000 bytes
                // and sends 1000, so the client goes on waiting for the other 99000 and the
                // download stays open until it is cancelled.
                if (socket->readAll().contains("\r\n\r\n"))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" +
                                  QByteArray(1000, 'x'));
            });
        });
    }
    QString url() const { return u"http://127.0.0.1:%1/setup.exe"_s.arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

} // namespace

// Each test sets the release on the fake server first and then builds a shell, which meets that
// offer. The results are read from the snack text, the bar's buttons and what the fake launcher
// recorded.
class UpdateBarTest : public QObject
{
    Q_OBJECT

    SignedIn m_s;
    ShellParts m_parts;
    QTemporaryDir m_downloads;

    // Nothing here calls lookForUpdate(): the shown shell has to find the offer by itself, within
    // 5 seconds.
    std::unique_ptr<Shell> offeringShell()
    {
        auto shell = std::make_unique<Shell>(m_parts.services(m_s));
        shell->resize(1280, 760);
        shell->show();
        if (!QTest::qWaitFor([&] { return shell->offeredUpdate().has_value(); }, 5000))
            qWarning("no update offered");
        return shell;
    }

    void release(const QJsonObject &how)
    {
        m_s.server().control("POST", u"/_control/release"_s, how);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected messages below are the Korean source texts, so the language is fixed and no
        // translators are installed.
        AppLanguage::instance().setInstallTranslators(false);
        AppLanguage::instance().setLanguage(u"ko"_s);
        QVERIFY(m_s.start());
        m_parts.watch(m_s);
    }
    void cleanupTestCase()
    {
        // The stop is awaited here, while the session and the parts it was set up with still
        // exist.
        if (m_parts.watcher)
            awaitTask(m_parts.watcher->stop());
    }

    void init()
    {
        // A fresh launcher empties the opened and started lists and drops a startSucceeds = false
        // left by an earlier row.
        m_parts.launcher = FakeLauncher();
        m_parts.update(m_s).setDownloadFolder(m_downloads.path());
    }

    void failuresOpenTheBrowserOnlyWhenItHelps_data()
    {
        QTest::addColumn<QJsonObject>("latest");
        QTest::addColumn<bool>("startSucceeds");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("browser");
        // In this row and the next the launcher would succeed, so the failure can only come from
        // the download or its check.
        QTest::newRow("download refused")
            << QJsonObject{{u"version"_s, u"0.3.0"_s}, {u"download_status"_s, 404}} << true
            << u"다운로드 실패(404)"_s << true;
        // The browser would only fetch the same file that failed the check, so it must stay
        // closed.
        QTest::newRow("file fails its check")
            << QJsonObject{{u"version"_s, u"0.3.0"_s}, {u"sha256"_s, QString(64, u'0')}} << true
            << u"받은 설치 파일이 확인되지 않아 설치하지 않았어요. 고객센터에 알려 주세요."_s
            << false;
        // A cancel at the system's "allow changes?" prompt fails the start: try again, no browser.
        QTest::newRow("installer start cancelled")
            << QJsonObject{{u"version"_s, u"0.3.0"_s}} << false
            << u"설치를 시작하지 못했어요. 다시 하려면 「받기」를 눌러 주세요."_s << false;
    }
    void failuresOpenTheBrowserOnlyWhenItHelps()
    {
        QFETCH(QJsonObject, latest);
        QFETCH(bool, startSucceeds);
        QFETCH(QString, message);
        QFETCH(bool, browser);
        release(latest);
        m_parts.launcher.startSucceeds = startSucceeds;
        auto shell = offeringShell();
        // Copied before the click, so the comparison below doesn't depend on what the shell does
        // with its offer.
        const QString url = shell->offeredUpdate()->url;
        QTest::mouseClick(child<QPushButton>(shell.get(), u"updateGet"_s), Qt::LeftButton);
        // All three failures end with downloading() false. This relies on the click setting it at
        // once; otherwise the wait would pass before anything had started.
        QTRY_VERIFY(!shell->downloading());
        QCOMPARE(snackText(shell.get()), message);
        QCOMPARE(m_parts.launcher.opened, browser ? QList<QUrl>{QUrl(url)} : QList<QUrl>());
        // The offer stays for another try.
        QVERIFY(child<QPushButton>(shell.get(), u"updateGet"_s)->isVisible());
    }

    void unsafeOfferIsNeverShown()
    {
        release({{"version", "0.3.0"}, {"url", "file:///C:/Windows/System32/calc.exe"}});
        auto shell = std::make_unique<Shell>(m_parts.services(m_s));
        // Awaiting the lookup makes the missing offer meaningful: it is checked after the answer,
        // not before. offeringShell() would just wait out its 5 seconds.
        awaitTask(shell->lookForUpdate());
        QVERIFY(!shell->offeredUpdate());
        QVERIFY(m_parts.launcher.opened.isEmpty());
    }

    void downloadCanBeCancelled()
    {
        // Declared before the shell, so it is destroyed after it and the connection lasts as long
        // as the shell may use it.
        StallingPeer peer;
        release({{"version", "0.3.0"}, {"url", peer.url()}});
        auto shell = offeringShell();
        QTest::mouseClick(child<QPushButton>(shell.get(), u"updateGet"_s), Qt::LeftButton);
        QTRY_VERIFY(child<QWidget>(shell.get(), u"updateProgressText"_s)->isVisible());
        auto *cancel = child<QPushButton>(shell.get(), u"updateCancel"_s);
        QVERIFY(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!shell->downloading());
        QCOMPARE(snackText(shell.get()), u"새 판 받기를 멈췄어요."_s);
        QVERIFY(m_parts.launcher.opened.isEmpty());
        // The 1000 bytes that did arrive must not be started as an installer.
        QVERIFY(m_parts.launcher.started.isEmpty());
        QVERIFY(!cancel->isVisible());
        QVERIFY(child<QPushButton>(shell.get(), u"updateGet"_s)->isVisible());
    }

    void installThatNeverClosesTheAppFreesTheBar()
    {
        release({{"version", "0.3.0"}});
        auto shell = offeringShell();
        // Shortens the wait for the application to be closed. The checks from installing() to the
        // hidden cancel button have to run within these 150 ms.
        shell->setInstallWait(150ms);
        QTest::mouseClick(child<QPushButton>(shell.get(), u"updateGet"_s), Qt::LeftButton);
        QTRY_VERIFY(shell->installing());
        QCOMPARE(m_parts.launcher.started.size(), 1);
        // downloading() stays true through the install, which keeps the bar busy although the file
        // has already arrived.
        QVERIFY(shell->downloading());
        QVERIFY(!child<QPushButton>(shell.get(), u"updateCancel"_s)->isVisible());
        // Still running after the wait: the installer was cancelled or stopped.
        QTRY_VERIFY(!shell->downloading());
        QVERIFY(!shell->installing());
        QCOMPARE(snackText(shell.get()),
                 u"설치가 끝나지 않았어요. 다시 하려면 「받기」를 눌러 주세요."_s);
        QVERIFY(child<QPushButton>(shell.get(), u"updateGet"_s)->isVisible());
        QVERIFY(m_parts.launcher.opened.isEmpty());
    }
};

// QTEST_MAIN creates the application object before the test object, so the members above are built
// with one in place.
QTEST_MAIN(UpdateBarTest)
#include "update_bar_test.moc"
