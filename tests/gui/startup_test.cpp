#include "await_task.h"
#include "core/app_language.h"
#include "core/signal_wait.h"
#include "fake_launcher.h"
#include "gui_helpers.h"
#include "platform/secret_store.h"
#include "root_app.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/session.h"
#include "services/updater.h"
#include "shell/login_screen.h"
#include "shell/shell.h"

#include "recording_alerts.h"
#include "services/watcher.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QCoroTask>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// A load that hangs until `until` goes (at the test's end, so that its frames end too).
QCoro::Task<void> hangs(QTimer *until)
{
    // Nothing starts the timer the test passes in, so only its destruction resumes this coroutine.
    // Without that end the suspended frame would stay behind.
    co_await signalOrGone(until, &QTimer::timeout, WhenGone::GoneNow);
}
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    // Made once in initTestCase() and shared by the tests, which is why init() clears its journal.
    std::unique_ptr<StandInServer> m_server;
    std::unique_ptr<MemorySecretStore> m_secrets;
    std::unique_ptr<DiveVoz> m_api;
    // Becomes null by itself when the window is deleted, so a test may delete the window and
    // cleanup() can still delete m_root: deleting null does nothing.
    QPointer<ZudeRivivevAva> m_root;
    RecordingAlerts m_alerts;
    std::unique_ptr<Watcher> m_watcher;
    std::unique_ptr<Session> m_session;
    AlertHistory m_history;
    FakeLauncher m_launcher;
    std::unique_ptr<Updater> m_updater;
    // How often start-up or a login reported a started session since init().
    int m_started = 0;

    // Needs the objects from init(), since it passes them on by reference. The session callback
    // and the screen area are overwritten whatever the caller set; a language loader from the
    // caller is kept.
    ZudeRivivevAva *start(StartupOptions options = {})
    {
        options.onSessionStarted = [this] { ++m_started; };
        if (!options.loadLanguage)
            options.loadLanguage = [] { return AppLanguage::instance().load(); };
        options.screenArea = QRect(0, 0, 1920, 1040); // a full-HD screen with a taskbar
        m_root = awaitTask(startApplication(
            {*m_api, *m_session, *m_watcher, m_profile.prefs(), m_history, *m_updater, m_launcher},
            options));
        return m_root;
    }

    // Keeps the journal's order and its duplicates, so a comparison with a one-element list also
    // proves that the call was sent only once.
    QStringList requestedPaths()
    {
        QStringList paths;
        for (const QJsonValue &r : m_server->journal()) {
            // The shell's update check and the screens' own loads are their own business.
            const QString path = r.toObject().value("path"_L1).toString();
            // "/marts/me" is compared whole: as a prefix it would also swallow
            // "/marts/me/refresh", which the saved-token tests look for. The others are prefixes,
            // so that longer paths below them are dropped too.
            const bool screenLoad =
                path == u"/marts/me" || path.startsWith(u"/marts/me/orders") ||
                path.startsWith(u"/marts/me/settings") || path.startsWith(u"/marts/me/products") ||
                path.startsWith(u"/marts/map") || path.startsWith(u"/marts/photo-thumb") ||
                path.startsWith(u"/marts/me/coupons") || path.startsWith(u"/marts/me/promo-push") ||
                path.startsWith(u"/marts/me/flyers") || path.startsWith(u"/supply/") ||
                path.startsWith(u"/marts/me/stats");
            if (path != u"/marts/app/latest" && !screenLoad)
                paths << path;
        }
        return paths;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Closing the window is under test: the test's own event loops must go on.
        QApplication::setQuitOnLastWindowClosed(false);
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
    }

    void init()
    {
        // AppLanguage is one instance for the whole process, and a test here leaves it on English.
        AppLanguage::instance().setLanguage(u"ko"_s);
        // Comes after setLanguage(), so nothing stored under this key, by that call or by an
        // earlier test, is left when start() loads the language.
        m_profile.prefs().remove(u"boss.language"_s);
        m_secrets = std::make_unique<MemorySecretStore>();
        m_api = std::make_unique<DiveVoz>(m_profile.prefs(), *m_secrets, m_server->baseUrl());
        DiveVoz::install(m_api.get());
        m_watcher = std::make_unique<Watcher>(*m_api, m_profile.prefs(), m_alerts);
        Watcher::install(m_watcher.get());
        m_session = std::make_unique<Session>(Session::Parts{*m_api, *m_watcher});
        m_updater = std::make_unique<Updater>();
        m_updater->setBaseUrl(m_server->baseUrl());
        m_updater->setPreferences(&m_profile.prefs());
        m_updater->setLauncher(&m_launcher);
        m_started = 0;
        m_server->clearJournal();
    }

    void cleanup()
    {
        // The window goes first, because it was started with references to the session, watcher,
        // API and updater that are destroyed below.
        delete m_root;
        m_session.reset();
        m_updater.reset();
        // Uninstalled before it is destroyed, so that the global pointer never refers to a dead
        // watcher.
        Watcher::install(nullptr);
        m_watcher.reset();
        m_api.reset();
    }

    void noSessionOpensLoginAndSendsNothing()
    {
        ZudeRivivevAva *root = start();
        QCOMPARE(root->size(), QSize(1280, 820));
        QCOMPARE(root->minimumSize(), QSize(1000, 640));
        QCOMPARE(root->palette().color(QPalette::Window), QColor(0xF4, 0xF4, 0xF6));
        QVERIFY(qobject_cast<LoginScreen *>(root->currentPage()));
        QTRY_COMPARE(root->windowTitle(),
                     u"켈보로드 - 마트 사장님   v"_s + QStringLiteral(BOSS_VERSION));
        // That nothing was sent can only be checked after giving a late request time to arrive.
        QTest::qWait(50);
        QCOMPARE(m_started, 0);
        QVERIFY(requestedPaths().isEmpty());
    }

    void rejectedSavedTokenEndsOnLogin()
    {
        awaitTask(m_secrets->write(u"boss.token"_s, u"stale-token"_s));
        m_profile.prefs().set(u"boss.mart_name"_s, u"행복마트"_s);
        ZudeRivivevAva *root = start();
        // The shell opens on the saved token before the server has judged it, so a session counts
        // as started. Only the refused refresh then brings the login page.
        QVERIFY(qobject_cast<Shell *>(root->currentPage()));
        QCOMPARE(m_started, 1);
        QTRY_VERIFY(qobject_cast<LoginScreen *>(root->currentPage()));
        // One page means that login replaced the shell and was not stacked on top of it.
        QCOMPARE(root->pageCount(), 1);
        QCOMPARE(requestedPaths(), QStringList{u"/marts/me/refresh"_s});
        QVERIFY(!m_api->hasSession());
        QVERIFY(!m_profile.prefs().contains(u"boss.mart_name"_s));
    }

    void savedSessionOpensTheShell()
    {
        const QString first = m_server->loginToken();
        awaitTask(m_secrets->write(u"boss.token"_s, first));
        m_profile.prefs().set(u"boss.mart_name"_s, u"행복마트"_s);
        // Drops whatever fetching the token left in the journal, so that only start-up's own calls
        // are compared.
        m_server->clearJournal();
        ZudeRivivevAva *root = start();
        auto *shell = qobject_cast<Shell *>(root->currentPage());
        QVERIFY(shell);
        QCOMPARE(shell->findChild<QLabel *>(u"martName"_s)->text(), u"행복마트"_s);
        QTRY_COMPARE(requestedPaths(), QStringList{u"/marts/me/refresh"_s});
        QTRY_VERIFY(m_api->token() != first);
        QCOMPARE(awaitTask(m_secrets->read(u"boss.token"_s)).value_or(QString()), m_api->token());
        // The same pointer as before: the new token did not rebuild the page.
        QCOMPARE(qobject_cast<Shell *>(root->currentPage()), shell);
    }

    // The close question, or its absence, and the first visible dialog meanwhile.
    static QDialog *shownDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    void closingAsksOnlyWithASessionAndNeverWhenTheSystemEnds()
    {
        // Without a session there are no alerts to lose: it closes at once.
        ZudeRivivevAva *root = start();
        QVERIFY(qobject_cast<LoginScreen *>(root->currentPage()));
        QVERIFY(root->close());
        QVERIFY(!root->isVisible());
        QVERIFY(!shownDialog());
        // start() overwrites m_root, so the first window has to be deleted here or nothing would
        // own it.
        delete m_root;

        awaitTask(m_secrets->write(u"boss.token"_s, m_server->loginToken()));
        root = start();
        QVERIFY(qobject_cast<Shell *>(root->currentPage()));
        // close() returns false because the window refuses the event; the question may appear only
        // later, hence the wait for it.
        QVERIFY(!root->close());
        QTRY_VERIFY(shownDialog());
        QDialog *dialog = shownDialog();
        QCOMPARE(dialog->objectName(), u"confirmDialog"_s);
        QCOMPARE(child<QLabel>(dialog, u"confirmTitle"_s)->text(),
                 u"창을 닫으면 새 주문을 알려 드릴 수 없어요. 닫을까요?"_s);
        auto *keep = child<QPushButton>(dialog, u"confirmNo"_s);
        QCOMPARE(keep->text(), u"계속 켜 두기"_s);
        QCOMPARE(child<QPushButton>(dialog, u"confirmYes"_s)->text(), u"닫기"_s);
        // Enter keeps it open: the safe answer is the default.
        QVERIFY(keep->isDefault());
        QApplication::setActiveWindow(dialog);
        QCOMPARE(dialog->focusWidget(), keep);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!shownDialog());
        QVERIFY(root->isVisible());
        QVERIFY(m_session->active());

        // A second close box click while asking asks once.
        QVERIFY(!root->close());
        QVERIFY(!root->close());
        QTRY_VERIFY(shownDialog());
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            shown += qobject_cast<QDialog *>(w) && w->isVisible();
        QCOMPARE(shown, 1);
        dialog = shownDialog();
        // Looked up again, since this is a new question and the earlier pointers belong to the one
        // already answered.
        keep = child<QPushButton>(dialog, u"confirmNo"_s);
        QTest::mouseClick(keep, Qt::LeftButton, {}, keep->rect().center());
        QTRY_VERIFY(!shownDialog());
        QVERIFY(root->isVisible());

        QVERIFY(!root->close());
        QTRY_VERIFY(shownDialog());
        auto *close = child<QPushButton>(shownDialog(), u"confirmYes"_s);
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        QTRY_VERIFY(!root->isVisible());
        QVERIFY(!shownDialog());

        // Shut-down, log-off, an installer: no question, whatever the session.
        root->show();
        root->setSystemEnding(true);
        QVERIFY(root->close());
        QVERIFY(!root->isVisible());
        QVERIFY(!shownDialog());
        // Called off: the close box asks again.
        root->show();
        root->setSystemEnding(false);
        QVERIFY(!root->close());
        QTRY_VERIFY(shownDialog());
        // Answers the last question, so that no open dialog is left for the next test.
        child<QPushButton>(shownDialog(), u"confirmNo"_s)->click();
        QTRY_VERIFY(!shownDialog());
    }

    // The frame used below takes 8 + 8 = 16 pixels of width and 32 + 8 = 40 of height. The
    // expected size is the smaller of 1280x820 and what remains: 1366x728 leaves 1350x688, which
    // gives 1280x688.
    void startSizeFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1040) << QSize(1280, 820);
        QTest::newRow("1366x768 with a taskbar") << QRect(0, 0, 1366, 728) << QSize(1280, 688);
        QTest::newRow("1080p at 150 %") << QRect(0, 0, 1280, 688) << QSize(1264, 648);
        // An area with a negative top; its height fits exactly, 860 - 40 = 820.
        QTest::newRow("second screen above") << QRect(1920, -900, 1440, 860) << QSize(1280, 820);
        QTest::newRow("smaller than the minimum") << QRect(0, 0, 800, 560) << QSize(784, 520);
    }
    void startSizeFitsTheScreen()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        const QMargins frame(8, 32, 8, 8);
        const StartGeometry g =
            startGeometry(ZudeRivivevAva::startSize, ZudeRivivevAva::minimumStartSize, area, frame);
        QCOMPARE(g.size, size);
        // Grows the client size back to the whole window: 1280x820 becomes 1296x860.
        const QRect outer(g.framePos, g.size.grownBy(frame));
        QVERIFY2(area.contains(outer), qPrintable(u"%1,%2 %3x%4"_s.arg(outer.x())
                                                      .arg(outer.y())
                                                      .arg(outer.width())
                                                      .arg(outer.height())));
        // The minimum may shrink below 1000x640. On the 800x560 screen it has to, as the window
        // itself is only 784x520.
        QVERIFY(g.minimum.width() <= 1000 && g.minimum.height() <= 640);
        QVERIFY(g.size.width() >= g.minimum.width() && g.size.height() >= g.minimum.height());
        // Centred where there is room.
        QVERIFY(qAbs((outer.left() - area.left()) - (area.right() - outer.right())) <= 1);
        // One pixel of difference is allowed because an odd remainder cannot be halved. On full HD
        // the 860 high window leaves 180 pixels, 90 above and 90 below.
        QVERIFY(qAbs((outer.top() - area.top()) - (area.bottom() - outer.bottom())) <= 1);
    }

    void hangingLanguageLoadIsBounded()
    {
        StartupOptions options;
        options.languageBound = 150ms;
        QTimer never; // never started
        options.loadLanguage = [&never] { return hangs(&never); };
        QElapsedTimer clock;
        clock.start();
        ZudeRivivevAva *root = start(options);
        QVERIFY(root);
        // Shows that start-up really waited for the load; the 10 ms below the bound allow for a
        // timer that fires slightly early.
        QVERIFY(clock.elapsed() >= 140);
        QVERIFY(root->isVisible());
        QCOMPARE(AppLanguage::instance().code(), u"ko"_s);
    }

    void loginReplacesEveryPage()
    {
        ZudeRivivevAva *root = start();
        auto *login = qobject_cast<LoginScreen *>(root->currentPage());
        QVERIFY(login);
        auto *id = login->findChild<QLineEdit *>(u"loginId"_s);
        auto *pw = login->findChild<QLineEdit *>(u"loginPassword"_s);
        auto *button = login->findChild<QPushButton *>(u"loginButton"_s);
        // The login must succeed in spite of the spaces around the id.
        id->setText(u"  "_s + m_server->loginId() + u" "_s);
        pw->setText(m_server->password());
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton); // a second click while busy sends nothing
        QTRY_VERIFY(qobject_cast<Shell *>(root->currentPage()));
        QCOMPARE(root->pageCount(), 1);
        QCOMPARE(m_started, 1);
        QCOMPARE(requestedPaths(), QStringList{u"/marts/auth/login"_s});
        QVERIFY(m_api->hasSession());
    }

    void languageChangeKeepsPagesAndRetranslates()
    {
        ZudeRivivevAva *root = start();
        auto *login = qobject_cast<LoginScreen *>(root->currentPage());
        auto *button = login->findChild<QPushButton *>(u"loginButton"_s);
        QCOMPARE(button->text(), u"로그인"_s);
        AppLanguage::instance().setLanguage(u"en"_s);
        QTRY_COMPARE(button->text(), ui("로그인"));
        // Needed beside the line above: if ui() handed back the Korean source text, that
        // comparison would pass without any translation.
        QVERIFY(button->text() != u"로그인"_s);
        QCOMPARE(root->currentPage(), login);
    }

    void clickOutsideClearsTheCursor()
    {
        ZudeRivivevAva *root = start();
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root));
        auto *login = qobject_cast<LoginScreen *>(root->currentPage());
        auto *id = login->findChild<QLineEdit *>(u"loginId"_s);
        QTRY_VERIFY(id->hasFocus());
        // A point in the page's corner, away from the input fields.
        QTest::mouseClick(login, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!id->hasFocus());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
