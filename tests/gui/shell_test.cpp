#include "core/app_language.h"
#include "platform/secret_store.h"
#include "promotions/flyer_section.h"
#include "promotions/promotions_screen.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "shell/shell.h"
#include "shell/shell_rail.h"
#include "stats/stats_analysis.h"
#include "stats/stats_screen.h"
#include "theme.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/reloadable.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "fake_launcher.h"
#include "gui_helpers.h"
#include "recording_alerts.h"
#include "signed_in.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// A screen that counts what the shell asks of it.
class CountingScreen final : public QWidget, public Reloadable
{
public:
    // The line edit is a child of the screen, so it goes with it. It gives the F5 test something
    // inside a screen that can hold the focus and send keys from there.
    CountingScreen() : field(new QLineEdit(this)) {}
    // Only counts. It leaves `at` and `busy` alone, so a test can make the screen stale or busy
    // and it stays that way until the test says otherwise.
    void reload() override { ++reloads; }
    QDateTime loadedAt() const override { return at; }
    bool loading() const override { return busy; }

    QLineEdit *field;
    int reloads = 0;
    // A default QDateTime is invalid, which to the shell means that nothing has been loaded yet.
    QDateTime at;
    bool busy = false;
};
} // namespace

// Members are destroyed in reverse order, so the launcher, which the updater holds by pointer, and
// the alerts and clock, which the watcher uses, are declared before them and outlive them.
class ShellTest : public QObject
{
    Q_OBJECT

    SignedIn m_signed;
    RecordingAlerts m_alerts;
    // The watcher's time, read through lambdas that capture `this`. Adding seconds here moves the
    // watcher ahead without waiting.
    QDateTime m_clock;
    std::unique_ptr<Watcher> m_watcher;
    FakeLauncher m_launcher;
    std::unique_ptr<Updater> m_updater;
    AlertHistory m_history;
    QTemporaryDir m_downloads;

    // Opens a shell on the current services with the window already shown. The shell is given the
    // watcher and the updater themselves, so a test that calls restartProfile() lets go of its
    // shell first. Tests that need an unshown window or a history of their own build the shell by
    // hand instead.
    std::unique_ptr<Shell> makeShell()
    {
        auto shell = std::make_unique<Shell>(Shell::Services{m_signed.api(), *m_watcher,
                                                             m_signed.profile().prefs(), m_history,
                                                             *m_updater, m_launcher, nullptr});
        shell->resize(1280, 760);
        shell->show();
        return shell;
    }

    // The client, watcher and updater on the profile's current preferences (again after
    // a restart: the old preferences object is gone).
    void makeServices()
    {
        // The old watcher is stopped, and the stop awaited, while it still exists. Destroying it
        // comes after that.
        if (m_watcher)
            awaitTask(m_watcher->stop());
        m_watcher.reset();
        if (!m_signed.signIn())
            return;
        m_clock = QDateTime::currentDateTime();
        Watcher::Timing timing;
        // Short times let a test hear several rings in a fraction of a second.
        timing.ring = 60ms;
        timing.speechDelay = 10ms;
        m_alerts.setAudio(true);
        m_alerts.clear();
        // The alerts are recorded instead of played, and the wall clock is the test's own, so a
        // poll sees only the time the test has set.
        m_watcher = std::make_unique<Watcher>(m_signed.api(), m_signed.profile().prefs(), m_alerts,
                                              nullptr, timing, [this] { return m_clock; });
        // Elapsed time comes from the same m_clock as the wall time, so one addSecs() moves both
        // by the same amount. Were they separate, a test could move the date and leave the watcher
        // thinking no time had passed.
        m_watcher->setTicks(
            [this] { return m_clock.toMSecsSinceEpoch(); }); // the test's clock only goes forward
        m_updater = std::make_unique<Updater>();
        m_updater->setBaseUrl(m_signed.server().baseUrl());
        m_updater->setPreferences(&m_signed.profile().prefs());
        m_updater->setLauncher(&m_launcher);
        // The version that releases are compared with: 0.2.0 or 0.3.0 from the server is an
        // update, while the 0.1.0 that init() announces is not.
        m_updater->setRunningVersion(u"0.1.0"_s);
        m_updater->setDownloadFolder(m_downloads.path());
    }

    // Plays a restart of the app on the same profile: what was saved is there again, but through a
    // new preferences object, with a new watcher and updater.
    void restartProfile()
    {
        // The stop has to come before restart(), because the watcher was built on the preferences
        // object that restart() replaces. makeServices() stops it too, but by then that object is
        // gone.
        if (m_watcher)
            awaitTask(m_watcher->stop());
        m_signed.profile().restart();
        makeServices();
    }

    void release(const QJsonObject &how)
    {
        m_signed.server().control("POST", u"/_control/release"_s, how);
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        QVERIFY(m_signed.start());
    }

    // Puts the shared state back to a known start. A failing QVERIFY or QCOMPARE returns from a
    // test at once, so the last lines of a test cannot be relied on to tidy up.
    void init()
    {
        // The expected texts are mostly Korean literals, and the tests that run in several
        // languages switch this application-wide setting.
        AppLanguage::instance().setLanguage(u"ko"_s);
        m_signed.server().clearOrders(); // the orders screen reports what the server holds
        // Emptied before makeServices(), so that a fold or a sound setting saved by an earlier
        // test does not reach the new services.
        for (const QString &key : m_signed.profile().prefs().keys())
            m_signed.profile().prefs().remove(key);
        makeServices();
        m_launcher.opened.clear();
        // The same version as the running one, so no update bar takes up room unless a test
        // announces a newer release.
        release({{"version", "0.1.0"}});
    }

    // By now the test's shell, a local of the test function, is gone, so nothing shows the watcher
    // any more when it is stopped and destroyed.
    void cleanup()
    {
        awaitTask(m_watcher->stop());
        m_watcher.reset();
    }

    // One failed poll turns the bar red and one good poll turns it back, with the count of pending
    // orders shown again afterwards.
    void offlineTurnsTheBarRedAndBack()
    {
        for (int i = 0; i < 3; ++i)
            m_signed.server().addOrder();
        awaitTask(m_watcher->start());
        auto shell = makeShell();
        shell->onLive(3);
        auto *bar = child(shell.get(), u"topBar"_s);
        auto *chip = child<QLabel>(shell.get(), u"pendingChip"_s);
        QCOMPARE(chip->text(), u"처리할 주문 3"_s);

        // Only the next request to the watch path is refused. The poll after it gets through with
        // nothing to undo.
        m_signed.server().failNext(
            1, {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/orders/watch"}});
        // The watcher reads m_clock, so the gap since the last good answer is made here without
        // waiting. The second poll needs no such step: one good answer ends the outage at once.
        m_clock = m_clock.addSecs(31);
        awaitTask(m_watcher->pollNow());
        QVERIFY(m_watcher->offline());
        QCOMPARE(bar->property("offline").toBool(), true);
        QCOMPARE(Zede::surfaceOf(bar), Zede::color::red);
        QCOMPARE(chip->text(), u"새 주문을 못 받고 있어요"_s);

        awaitTask(m_watcher->pollNow());
        QVERIFY(!m_watcher->offline());
        QCOMPARE(bar->property("offline").toBool(), false);
        QCOMPARE(Zede::surfaceOf(bar), Zede::color::white);
        QCOMPARE(chip->text(), u"처리할 주문 3"_s);
    }

    // Without desktop notifications the arrival shows in the window, over no button: not
    // over the detail's reject and accept buttons the owner is reaching for.
    void arrivalNoticeCoversNoButton_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"ko", "en", "th"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // Compares the notice's rectangle with that of each visible button, all in the shell's
    // coordinates, once for each language because the length of the texts changes the layout.
    void arrivalNoticeCoversNoButton()
    {
        QFETCH(QString, language);
        AppLanguage::instance().setLanguage(language);
        // With neither notifications nor a tray, the window is the only place left to announce an
        // order.
        m_alerts.notifications = false;
        m_alerts.tray = false;
        // The recording alerts outlive this test and makeServices() does not set these two flags,
        // so they are put back even when a check fails and returns early.
        const auto restore = qScopeGuard([this] {
            m_alerts.notifications = true;
            m_alerts.tray = true;
        });
        // This order exists before the watcher starts and only serves to open a detail with its
        // buttons. The one added later is the arrival, which is why the notice speaks of 1 new
        // order and not 2.
        m_signed.server().addOrder();
        awaitTask(m_watcher->start());
        auto shell = makeShell();
        // The smallest window leaves the least free room for the notice.
        shell->resize(1000, 640);
        auto *reject = child<QPushButton>(shell.get(), u"cancelButton"_s);
        QTRY_VERIFY(reject->isVisible());

        m_signed.server().addOrder();
        awaitTask(m_watcher->pollNow());
        SnackBar *notice = SnackBar::current(shell.get());
        QVERIFY(notice);
        QVERIFY(notice->text().startsWith(ui("새 주문 {p0}건", {1})));
        // mapTo() turns the notice's top left corner into shell coordinates. Geometry taken from
        // different parents could not be compared directly.
        const QRect covered(notice->mapTo(shell.get(), QPoint()), notice->size());
        QVERIFY(shell->rect().contains(covered));
        for (QAbstractButton *button : shell->findChildren<QAbstractButton *>()) {
            // The notice's own buttons lie inside it by design, and a hidden button cannot be
            // covered.
            if (!button->isVisible() || notice->isAncestorOf(button))
                continue;
            const QRect at(button->mapTo(shell.get(), QPoint()), button->size());
            QVERIFY2(!at.intersects(covered),
                     qPrintable(button->objectName() + u" '"_s + button->text() + u"' under "_s +
                                notice->text()));
        }
        notice->dismiss();
    }

    // Feeds the shell its numbers directly through onLive() and onToday(), so the chip, the badge
    // and the totals are checked without orders on the server.
    void pendingChipBadgeAndFoldedTooltip()
    {
        auto shell = makeShell();
        auto *chip = child<QLabel>(shell.get(), u"pendingChip"_s);
        auto *orders = child<QAbstractButton>(shell.get(), u"railItem0"_s);
        QCOMPARE(chip->text(), u"밀린 주문 없음"_s);
        shell->onLive(3);
        QCOMPARE(chip->text(), u"처리할 주문 3"_s);
        QCOMPARE(Zede::surfaceOf(chip), Zede::color::red);
        QVERIFY(orders->toolTip().isEmpty()); // unfolded: the label is shown
        shell->toggleFold();
        // Folded, the rail has no room for the label, so the tooltip carries both the label and
        // the count. An entry with nothing to count has its label alone.
        QCOMPARE(orders->toolTip(), u"주문 · 처리할 주문 3"_s);
        QCOMPARE(child<QAbstractButton>(shell.get(), u"railItem1"_s)->toolTip(), u"통계"_s);
        shell->onToday(12, 1234500);
        QCOMPARE(child<QLabel>(shell.get(), u"todayAmount"_s)->text(), u"1,234,500원"_s);
        QCOMPARE(child<QLabel>(shell.get(), u"todayCount"_s)->text(), u"12건"_s);
    }

    // The first frame has the orders screen only; the other six come after it, one per turn
    // of the event loop, and an entry chosen before its turn is built at once.
    void otherScreensComeAfterTheFirstFrameOnePerTurn()
    {
        // Built by hand and not shown, since makeShell() would show it and the state before the
        // first frame could not be checked.
        auto shell = std::make_unique<Shell>(Shell::Services{m_signed.api(), *m_watcher,
                                                             m_signed.profile().prefs(), m_history,
                                                             *m_updater, m_launcher, nullptr});
        shell->resize(1280, 760);
        QVERIFY(shell->screen(0));
        // A turn of the event loop alone must not start the building; it waits for the window to
        // paint.
        QCoreApplication::processEvents();
        for (int i = 1; i < Shell::kEntries; ++i)
            QVERIFY2(!shell->screen(i), qPrintable(Shell::label(i))); // nothing painted yet
        shell->show();
        QDeadlineTimer deadline(5000);
        // Steps the loop by hand and stops as soon as the second screen exists. QTRY_VERIFY would
        // let more turns go by between its checks, and the next screen could be there before its
        // absence is tested.
        while (!shell->screen(1) && !deadline.hasExpired())
            QCoreApplication::processEvents();
        QVERIFY(shell->screen(1));
        QVERIFY(!shell->screen(2));
        QCoreApplication::processEvents();
        QVERIFY(shell->screen(2));
        QVERIFY(!shell->screen(3));

        auto *settingsItem = child<QAbstractButton>(shell.get(), u"railItem6"_s);
        // The settings are last in line and screens 3 to 5 are still unbuilt, so this click jumps
        // the queue.
        QTest::mouseClick(settingsItem, Qt::LeftButton, {}, settingsItem->rect().center());
        QVERIFY(shell->screen(Shell::kSettingsEntry));
        QVERIFY(shell->screen(Shell::kSettingsEntry)->isVisible());
        QCOMPARE(shell->index(), Shell::kSettingsEntry);
        // Entry 5 is the last one still due. Once it exists, the loop below can use every screen,
        // and it shows that building the others in the background did not take the window away
        // from the settings.
        QTRY_VERIFY(shell->screen(5));
        for (int i = 0; i < Shell::kEntries; ++i)
            QCOMPARE(shell->screen(i)->isVisible(), i == Shell::kSettingsEntry);
    }

    // Each rail entry opens the screen its menu row names, under the row's label.
    void railEntriesOpenTheirScreens()
    {
        const QStringList labels{u"주문"_s, u"통계"_s,     u"상품"_s, u"발주"_s,
                                 u"쿠폰"_s, u"프로모션"_s, u"설정"_s};
        const QStringList screens{u"ordersScreen"_s,     u"statsScreen"_s,   u"productsScreen"_s,
                                  u"purchasingScreen"_s, u"couponsScreen"_s, u"promotionsScreen"_s,
                                  u"settingsScreen"_s};
        auto shell = makeShell();
        // Goes backwards, so that entries are asked for against their building order, and so that
        // the click on entry 0, shown from the start, comes last and is a real change.
        for (int i = Shell::kEntries - 1; i >= 0; --i) {
            auto *item = child<QAbstractButton>(shell.get(), u"railItem%1"_s.arg(i));
            QCOMPARE(item->text(), labels[i]);
            QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
            QCOMPARE(shell->index(), i);
            QTRY_VERIFY(shell->screen(i)->isVisible());
            QCOMPARE(shell->screen(i)->objectName(), screens[i]);
        }
    }

    // The inner block destroys the first shell before the profile restarts. The second one has to
    // find the fold in the saved preferences.
    void foldSurvivesARestart()
    {
        {
            auto shell = makeShell();
            QVERIFY(!shell->railFolded());
            shell->toggleFold();
            // Folding may take a few turns to reach its final width, so this waits. After the
            // restart the width is compared without waiting: a remembered fold is there from the
            // start.
            QTRY_COMPARE(child(shell.get(), u"rail"_s)->width(), 68);
        }
        restartProfile();
        auto shell = std::make_unique<Shell>(Shell::Services{m_signed.api(), *m_watcher,
                                                             m_signed.profile().prefs(), m_history,
                                                             *m_updater, m_launcher, nullptr});
        shell->show();
        QVERIFY(shell->railFolded());
        QCOMPARE(child(shell.get(), u"rail"_s)->width(), 68);
    }

    void clockFollowsTheMinute()
    {
        auto shell = makeShell();
        QDateTime now(QDate(2026, 12, 15), QTime(9, 59, 50));
        shell->setNow([&now] { return now; });
        shell->setClockInterval(20ms);
        // 09:59:50 plus 15 seconds is 10:00:05, and the label drops the seconds. The short
        // interval set above makes the shell read the time again within milliseconds.
        now = now.addSecs(15);
        QTRY_COMPARE(child<QLabel>(shell.get(), u"clock"_s)->text(), u"10:00"_s);
    }

    // Pins down when the shell calls reload(): on a plain F5, and on returning to a screen whose
    // content is more than five minutes old or missing, unless a load is already running.
    void f5AndShownAgainReloadTheShownScreen()
    {
        auto shell = makeShell();
        QDateTime now(QDate(2026, 12, 15), QTime(9, 0));
        shell->setNow([&now] { return now; });
        auto *screen = new CountingScreen;
        screen->at = now;
        // Replaces the coupons screen with the counting one, so that no real load blurs the
        // counts.
        shell->setScreen(4, screen);
        shell->select(4);
        QCOMPARE(screen->reloads, 0); // fresh: shown without asking

        // F5 from a field of the screen (which does not take it) and from the rail.
        screen->field->setFocus();
        QTest::keyClick(screen->field, Qt::Key_F5);
        QCOMPARE(screen->reloads, 1);
        QTest::keyClick(child(shell.get(), u"rail"_s), Qt::Key_F5);
        QCOMPARE(screen->reloads, 2);
        // F5 counts only without modifiers.
        QTest::keyClick(screen->field, Qt::Key_F5, Qt::ControlModifier);
        QCOMPARE(screen->reloads, 2);

        // Shown again: within five minutes as it was, after them asked again.
        shell->select(0);
        // Content from 09:00:00 looked at again at 09:05:00 is exactly five minutes old and still
        // fresh. The extra second further down makes it 09:05:01, and that is reloaded.
        now = now.addSecs(5 * 60);
        shell->select(4);
        QCOMPARE(screen->reloads, 2);
        shell->select(0);
        now = now.addSecs(1);
        shell->select(4);
        QCOMPARE(screen->reloads, 3);
        // The content is still stale here, because the counting screen never moves its own time.
        // Only the missing change of entry keeps the count at 3.
        shell->select(4); // choosing the shown entry again is no "shown again"
        QCOMPARE(screen->reloads, 3);
        // Nothing shown yet (the first load failed): asked again whenever shown again.
        screen->at = {};
        shell->select(0);
        shell->select(4);
        QCOMPARE(screen->reloads, 4);
        // A load under way (the first, just started) is not started again.
        screen->busy = true;
        // An hour on and with no load time, the screen is due on both grounds, so only its busy
        // state can hold the reload back.
        now = now.addSecs(3600);
        shell->select(0);
        shell->select(4);
        QCOMPARE(screen->reloads, 4);
    }

    // Every store screen, walked in the shell as an owner meets it over a day: the first load
    // fails (the error pane, or purchasing's banner), its retry brings the content, a reload
    // on showing it again fails (the content stays under a dated bar), after a restart
    // without a connection a saved copy says it is one, shown again after five minutes it is
    // asked again, F5 asks again, and within five minutes showing it asks nothing.
    void storeScreensStayFresh_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("page");         // the screen's load page
        QTest::addColumn<QString>("path");         // what its load asks first
        QTest::addColumn<QString>("notRefreshed"); // the bar after a failed reload at 09:06
        QTest::addColumn<QString>("savedCopy");    // how the bar starts for a saved copy
        // The retry the owner meets after the first load failed, and the dated bar (empty: the
        // page's own). The promotions' push card works without its overview, so what a failed
        // first load leaves visible there is the flyer section's banner and bar.
        QTest::addColumn<QString>("retryName");
        QTest::addColumn<QString>("barName");
        const QString kept = u"새로 불러오지 못했어요 · 09:00에 받은 내용이에요"_s;
        // The orders bar tells the age, 6 minutes being 09:06 less 09:00, where the other screens
        // share the text that names the time of the content. An empty saved copy text, as in the
        // next row, ends the test before its restart step.
        QTest::newRow("orders") << 0 << u"ordersLoadPage"_s << u"/marts/me/orders"_s
                                << u"주문 목록을 새로 받지 못했어요 · 6분 전 받은 주문입니다"_s
                                << u"인터넷이 안 잡혀요 · "_s << u"retryButton"_s << QString();
        QTest::newRow("stats") << 1 << u"statsLoadPage"_s << u"/marts/me/stats/overview"_s << kept
                               << QString() << u"retryButton"_s << QString();
        QTest::newRow("products") << 2 << u"productsLoadPage"_s << u"/marts/me/products"_s << kept
                                  << u"저장해 둔 내용이에요 · "_s << u"retryButton"_s << QString();
        QTest::newRow("purchasing") << 3 << u"purchasingLoadPage"_s << u"/supply/mart/orders"_s
                                    << kept << QString() << u"loadBarRetry"_s << QString();
        QTest::newRow("coupons") << 4 << u"couponsLoadPage"_s << u"/marts/me/coupons"_s << kept
                                 << QString() << u"retryButton"_s << QString();
        QTest::newRow("promotions") << 5 << u"promotionsLoadPage"_s << u"/marts/me/flyers"_s << kept
                                    << QString() << u"flyerBannerRetry"_s << u"flyerLoadBar"_s;
        QTest::newRow("settings") << 6 << u"settingsLoadPage"_s << u"/marts/me/settings"_s << kept
                                  << QString() << u"retryButton"_s << QString();
    }

    // The day runs on a fixed timetable: first load and retry at 09:00, a failed reload at 09:06,
    // a good one at 09:12, a quiet return and then F5 at 09:14. The bar texts in the data rows
    // depend on these times, so moving a step means changing them too.
    void storeScreensStayFresh()
    {
        QFETCH(int, entry);
        QFETCH(QString, page);
        QFETCH(QString, path);
        QFETCH(QString, notRefreshed);
        QFETCH(QString, savedCopy);
        QFETCH(QString, retryName);
        QFETCH(QString, barName);
        // Failures that were ordered but not used up would hit the next test, as the server is
        // shared. This drops them on each way out, the early return included.
        const auto cleanUp =
            qScopeGuard([this] { m_signed.server().control("DELETE", u"/_control/fail"_s); });
        m_signed.server().addOrder(); // a list worth keeping a copy of
        QDateTime now(QDate::currentDate(), QTime(9, 0));
        // Refuses the next `count` requests for this row's path and lets all others through, so
        // what the shell and the other screens ask does not use up the failure.
        const auto fail = [&](const QString &mode, int count) {
            m_signed.server().failNext(count,
                                       {{u"mode"_s, mode}, {u"status"_s, 503}, {u"path"_s, path}});
        };
        // The entry to step aside to, so that coming back counts as showing the screen again. The
        // orders row cannot use itself and takes the statistics.
        const auto other = entry == 0 ? 1 : 0;

        // Ordered before the shell exists, because the orders screen is built together with the
        // shell and its first request must already meet the failure.
        fail(u"status"_s, 1);
        auto shell = makeShell();
        shell->setNow([&now] { return now; });
        shell->select(entry);
        QWidget *screen = shell->screen(entry);
        // A cast across from QWidget to the interface. It gives null when the screen does not
        // implement Reloadable, hence the check that follows.
        auto *reloadable = dynamic_cast<Reloadable *>(screen);
        QVERIFY(reloadable);
        auto *loadPage = child<LoadPage>(screen, page);
        // Takes the screen and page as arguments because both are replaced when the shell is
        // opened a second time.
        const auto barOf = [&barName](QWidget *screen, LoadPage *loadPage) {
            return barName.isEmpty() ? loadPage->bar() : child<LoadBar>(screen, barName);
        };
        LoadBar *bar = barOf(screen, loadPage);
        // First load failed: the error pane, or a banner with its retry.
        QTRY_VERIFY_WITH_TIMEOUT(!reloadable->loading(), 10000);
        auto *retry = child<QPushButton>(screen, retryName);
        QVERIFY2(retry->isVisible(), "the first load failed without a word");
        QVERIFY(!reloadable->loadedAt().isValid());

        // Its retry, clicked where it is drawn: the content, no bar.
        QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
        // Equality with `now` also shows that the screen dates its content by the clock given to
        // the shell and not by the system's.
        QTRY_VERIFY_WITH_TIMEOUT(!reloadable->loading() && reloadable->loadedAt() == now, 10000);
        // A store with nothing of this kind on the server is a successful load too.
        QVERIFY(loadPage->shows() == LoadPage::Shows::content ||
                loadPage->shows() == LoadPage::Shows::empty);
        QCOMPARE(bar->text(), QString());

        // Shown again six minutes later, the reload fails: the content stays, dated.
        fail(u"status"_s, 1);
        shell->select(other);
        now = now.addSecs(6 * 60);
        shell->select(entry);
        QTRY_VERIFY_WITH_TIMEOUT(!reloadable->loading() && !bar->text().isEmpty(), 10000);
        QVERIFY(loadPage->shows() != LoadPage::Shows::error);
        QCOMPARE(bar->text(), notRefreshed);
        // The failed attempt at 09:06 must not count as a load. If it did, the content would pass
        // for fresh and the next return, at 09:12, would not ask again.
        QCOMPARE(reloadable->loadedAt(), QDateTime(QDate::currentDate(), QTime(9, 0)));

        // Shown again after five more minutes: asked again, fresh.
        shell->select(other);
        now = now.addSecs(6 * 60);
        shell->select(entry);
        QTRY_VERIFY_WITH_TIMEOUT(!reloadable->loading() && reloadable->loadedAt() == now, 10000);
        QCOMPARE(bar->text(), QString());

        // Within five minutes showing it asks nothing; F5 asks at once.
        const QDateTime fresh = now;
        shell->select(other);
        now = now.addSecs(2 * 60);
        shell->select(entry);
        // Checked straight after select(), with no turn of the event loop in between: a reload
        // would already show as loading.
        QVERIFY(!reloadable->loading());
        QCOMPARE(reloadable->loadedAt(), fresh);
        QTest::keyClick(child(shell.get(), u"rail"_s), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!reloadable->loading() && reloadable->loadedAt() == now, 10000);

        if (savedCopy.isEmpty())
            return;
        // A restart without a connection: the saved copy, saying it is one and from when.
        shell.reset();
        // Only the shell is rebuilt, so the copy has to come from something that outlives it.
        // Several requests are cut and not just one, so that a repeated attempt at the same path
        // does not get through.
        fail(u"cut"_s, 5);
        shell = makeShell();
        shell->setNow([&now] { return now; });
        shell->select(entry);
        // The screen, its interface and its bar are looked up again, as the earlier ones were
        // destroyed with the first shell.
        screen = shell->screen(entry);
        reloadable = dynamic_cast<Reloadable *>(screen);
        bar = barOf(screen, child<LoadPage>(screen, page));
        QTRY_VERIFY_WITH_TIMEOUT(!reloadable->loading(), 10000);
        // A valid time is what sets the saved copy apart from the failed first load above, which
        // had none.
        QVERIFY(reloadable->loadedAt().isValid());
        QVERIFY2(bar->text().startsWith(savedCopy), qPrintable(bar->text()));
    }

    void soundOffStopsTheRinging()
    {
        // So many repeats, 60 ms apart, last close to six seconds. The ringing cannot run out by
        // itself during the test and be taken for the button's work.
        m_watcher->repeat = 99;
        awaitTask(m_watcher->start());
        auto shell = makeShell();
        m_signed.server().addOrder();
        awaitTask(m_watcher->pollNow());
        QTRY_VERIFY(m_alerts.count(u"playChime"_s) >= 2); // ringing every 60 ms
        QTest::mouseClick(child<QPushButton>(shell.get(), u"soundButton"_s), Qt::LeftButton);
        QVERIFY(!m_watcher->sound);
        QTRY_VERIFY(m_alerts.count(u"stopChime"_s) >= 1);
        // Counted after the stop has been recorded. The 200 ms that follow would have room for
        // three more rings if the repeating had gone on.
        const int rang = m_alerts.count(u"playChime"_s);
        QTest::qWait(200);
        QCOMPARE(m_alerts.count(u"playChime"_s), rang);
        QCOMPARE(child<QPushButton>(shell.get(), u"soundButton"_s)->text(), u"소리 끔"_s);
        shell.reset();
        restartProfile();
        // The fallback is true, so false can only come from what the button saved.
        QCOMPARE(m_signed.profile().prefs().flag(u"watch.sound"_s, true), false);
    }

    // Declining an update is remembered for that version alone: 0.2.0 stays away, even in another
    // window, and 0.2.1 is offered.
    void skippedUpdateIsNotOfferedAgain()
    {
        release({{"version", "0.2.0"}, {"notes", "주문 알림을 다듬었어요."}});
        auto shell = makeShell();
        auto *bar = child(shell.get(), u"updateBar"_s);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(child<QLabel>(shell.get(), u"updateText"_s)->text(),
                 u"새 판이 나왔어요 (v0.2.0) · 주문 알림을 다듬었어요."_s);
        QTest::mouseClick(child<QPushButton>(shell.get(), u"updateLater"_s), Qt::LeftButton);
        QVERIFY(!bar->isVisible());

        // A second window on the same updater and preferences. Awaiting lookForUpdate() makes sure
        // that the missing offer is an answer and not a check still under way.
        auto again = makeShell();
        awaitTask(again->lookForUpdate());
        QVERIFY(!again->offeredUpdate());

        release({{"version", "0.2.1"}, {"notes", ""}});
        awaitTask(again->lookForUpdate());
        QVERIFY(again->offeredUpdate());
        // Without notes there is nothing to quote, so the bar names the running and the new
        // version instead.
        QCOMPARE(child<QLabel>(again.get(), u"updateText"_s)->text(),
                 u"새 판이 나왔어요 — v0.1.0(1) → v0.2.1"_s);
    }

    // The release itself is announced normally and only its file answers 404, so the offer appears
    // and the failure comes after the click.
    void failedDownloadShowsWhyAndOpensTheBrowser()
    {
        release({{"version", "0.3.0"}, {"download_status", 404}});
        auto shell = makeShell();
        QTRY_VERIFY(shell->offeredUpdate());
        // Copied before the click, so the later comparison does not depend on what the shell keeps
        // of the offer once the download has failed.
        const QString url = shell->offeredUpdate()->url;
        auto *get = child<QPushButton>(shell.get(), u"updateGet"_s);
        QTest::mouseClick(get, Qt::LeftButton);
        QTRY_VERIFY(!shell->downloading());
        // Both buttons are back after the failure, so the owner can try again or put it off.
        QVERIFY(get->isVisible());
        QVERIFY(child<QPushButton>(shell.get(), u"updateLater"_s)->isVisible());
        auto *snack = SnackBar::current(shell.get());
        QVERIFY(snack);
        QCOMPARE(snack->text(), u"다운로드 실패(404)"_s);
        // The browser is opened once, at the offered address, and no program is started, as there
        // is no downloaded file to run.
        QCOMPARE(m_launcher.opened, QList<QUrl>{QUrl(url)});
        QVERIFY(m_launcher.started.isEmpty());
    }

    void railLabelsAreNotCut_data()
    {
        QTest::addColumn<QString>("language");
        // Thai is left out: its width here depends on the fallback font the machine has.
        for (const char *code : {"ko", "en", "vi", "zh"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void railLabelsAreNotCut()
    {
        QFETCH(QString, language);
        AppLanguage::instance().setLanguage(language);
        auto shell = makeShell();
        shell->onLive(12); // the orders entry keeps room for its badge
        // Whether a label is shortened depends on the width the row really gets, so the window has
        // to be up before it is read.
        QVERIFY(QTest::qWaitForWindowExposed(shell.get()));
        for (int i = 0; i < Shell::kEntries; ++i) {
            auto *item = child<RailItem>(shell.get(), u"railItem%1"_s.arg(i));
            // shownText() is the label as fitted to the row. It differs from the full label as
            // soon as something had to be cut.
            QCOMPARE(item->shownText(), Shell::label(i));
        }
        // Where the label and the badge fit side by side the badge is at the row's end.
        if (language == u"ko" || language == u"en")
            QVERIFY(child<RailItem>(shell.get(), u"railItem0"_s)->badgeAtEnd());
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    void shortWindowRailNeedsNoScrollBar_data()
    {
        QTest::addColumn<bool>("folded");
        QTest::newRow("folded") << true;
        QTest::newRow("unfolded") << false;
    }
    // When height runs short the rail's entries become compact instead of bringing up a scroll
    // bar, folded or not.
    void shortWindowRailNeedsNoScrollBar()
    {
        QFETCH(bool, folded);
        // The newer release brings up the update bar, whose height is taken from the rail.
        // Together with the smallest window this is the tightest case.
        release({{"version", "0.2.0"}, {"notes", "주문 알림을 다듬었어요."}});
        // Set before the shell is built, which takes its fold from the preferences.
        m_signed.profile().prefs().set(u"rail_folded"_s, folded);
        auto shell = makeShell();
        shell->resize(1000, 640); // the window's smallest size
        QTRY_VERIFY(child(shell.get(), u"updateBar"_s)->isVisible());
        auto *scroll = child<QScrollArea>(shell.get(), u"railScroll"_s);
        QTRY_COMPARE(scroll->height(), 640 - 66 - 1 - child(shell.get(), u"updateBar"_s)->height());
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(child<ShellRail>(shell.get(), u"rail"_s)->compact());
        // A tall window keeps the entries at their full height.
        shell->resize(1280, 900);
        // Being compact follows the height at hand and is undone when the window grows.
        QTRY_VERIFY(!child<ShellRail>(shell.get(), u"rail"_s)->compact());
        QCOMPARE(child(shell.get(), u"railItem0"_s)->height(), RailItem::kHeight);
    }

    void updateBarKeepsItsHeightWhileDownloading()
    {
        release({{"version", "0.2.0"}, {"notes", "주문 알림을 다듬었어요."}});
        auto shell = makeShell();
        auto *bar = child(shell.get(), u"updateBar"_s);
        QTRY_VERIFY(bar->isVisible());
        auto *content = child(shell.get(), u"railItem0"_s);
        const int height = bar->height();
        // The first rail entry serves as a marker: if the bar grew or shrank, everything under it
        // would move, and this point with it.
        const QPoint below = content->mapTo(shell.get(), QPoint());
        for (double progress : {0.0, 0.4}) {
            // Puts the bar into its downloading state directly, so the test holds it at the very
            // start and at 40 percent without a real download racing ahead.
            shell->setUpdateState(shell->offeredUpdate(), true, progress);
            QTRY_VERIFY(child(shell.get(), u"updateProgressText"_s)->isVisible());
            QCOMPARE(bar->height(), height);
            QCOMPARE(content->mapTo(shell.get(), QPoint()), below);
        }
    }

    // The rail's sound state and the top bar's button both show the watcher's setting, whichever
    // control changed it.
    void everySoundControlShowsOneState()
    {
        auto shell = makeShell();
        auto *rail = child<SoundState>(shell.get(), u"soundState"_s);
        auto *button = child<QPushButton>(shell.get(), u"soundButton"_s);
        QVERIFY(rail->on());
        // The settings screen changes the preference and saves it.
        m_watcher->sound = false;
        // The change is made on the watcher, past both controls, so they agree afterwards only if
        // they follow the watcher and not just their own clicks.
        awaitTask(m_watcher->savePrefs());
        QVERIFY(!rail->on());
        QCOMPARE(rail->text(), u"소리 꺼짐"_s);
        QCOMPARE(button->text(), u"소리 끔"_s);
        // And back from the rail's own control.
        QTest::mouseClick(rail, Qt::LeftButton);
        QVERIFY(m_watcher->sound);
        QCOMPARE(button->text(), u"소리 켬"_s);
        QCOMPARE(rail->text(), u"소리 켜짐"_s);
    }

    // Names and notes that come from outside may contain markup. It has to appear letter by
    // letter, so the labels must not leave the choice of format to Qt, which takes such text for
    // rich text.
    void outsideTextIsPlain()
    {
        // The name is written to the saved preferences first, and restore() then makes the client
        // take it up from there.
        m_signed.profile().prefs().set(u"boss.mart_name"_s, u"<b>행복</b>마트"_s);
        awaitTask(m_signed.api().restore());
        release({{"version", "0.2.0"}, {"notes", "<i>고침</i>"}});
        // A history of its own, because m_history is not emptied between tests and the next one
        // counts its entries. It is declared before the shell and so outlives it.
        AlertHistory history;
        auto shell = std::make_unique<Shell>(Shell::Services{m_signed.api(), *m_watcher,
                                                             m_signed.profile().prefs(), history,
                                                             *m_updater, m_launcher, nullptr});
        shell->show();
        QTRY_VERIFY(shell->offeredUpdate());
        QCOMPARE(child<QLabel>(shell.get(), u"martName"_s)->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLabel>(shell.get(), u"updateText"_s)->textFormat(), Qt::PlainText);
        // A tooltip has no text format to set and Qt decides from the string whether it is rich
        // text. So the check is on what would be shown, not on the raw string.
        QCOMPARE(shownToolTip(child<QLabel>(shell.get(), u"updateText"_s)->toolTip()),
                 u"<i>고침</i>"_s);
        history.addArrival({7}, QDateTime::currentDateTime());
        QTest::mouseClick(child<QAbstractButton>(shell.get(), u"bellButton"_s), Qt::LeftButton);
        QWidget *popup = nullptr;
        // The assignment inside the check is intended: the search is repeated until the popup
        // exists, and the pointer is kept for the lines below.
        QTRY_VERIFY((popup = shell->findChild<QWidget *>(u"historyPopup"_s)));
        for (auto *label : popup->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        popup->close();
    }

    void historyRecordsArrivalsAndOutages()
    {
        auto shell = makeShell();
        m_history.addConnection(true, QDateTime::currentDateTime());
        m_history.addArrival({41, 42}, QDateTime::currentDateTime());
        // The newest entry comes first, so the arrival stands before the outage although it was
        // added after it.
        QCOMPARE(m_history.entries().first().kind, AlertHistory::Arrival);
        QCOMPARE(m_history.unseen(), 2);
        QTest::mouseClick(child<QAbstractButton>(shell.get(), u"bellButton"_s), Qt::LeftButton);
        QWidget *popup = nullptr;
        QTRY_VERIFY((popup = shell->findChild<QWidget *>(u"historyPopup"_s)));
        QStringList texts;
        for (auto *label : popup->findChildren<QLabel *>(u"historyText"_s))
            texts << label->text();
        // Two orders that arrive together make one row, so with the outage there are two rows, not
        // three.
        QCOMPARE(texts.size(), 2);
        // Order ids are padded with zeros to eight digits, 41 becoming O-00000041.
        QVERIFY(texts[0].contains(u"O-00000041, O-00000042"_s));
        QCOMPARE(texts[1], u"인터넷이 끊겼어요"_s);
        // Opening the popup is what marks the entries as seen.
        QCOMPARE(m_history.unseen(), 0);
        popup->close();
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
