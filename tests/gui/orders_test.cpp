// The orders screen and the order detail against the stand-in server, offscreen.
#include "core/app_language.h"
#include "orders/order_detail.h"
#include "orders/order_map.h"
#include "orders/order_row.h"
#include "orders/orders_screen.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "services/config.h"
#include "services/watcher.h"
#include "shell/shell_rail.h"
#include "shell/shell_top_bar.h"
#include "stats/stats_analysis.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "fake_launcher.h"
#include "gui_helpers.h"
#include "recording_alerts.h"
#include "signed_in.h"
#include "stand_in_server.h"
#include "test_profile.h"
#include "write_faults.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Filter = OrdersScreen::Filter;

// Builds order lines numbered from 0, with a quantity of 1 and prices that climb by 1000. So
// items(3) costs 1000, 2000 and 3000, 6000 in all, and the index in a line's name matches the
// index used by "picked" and by the pick boxes.
QJsonArray items(int lines)
{
    QJsonArray out;
    for (int i = 0; i < lines; ++i)
        out.append(
            QJsonObject{{"name", u"상품 %1"_s.arg(i)}, {"qty", 1}, {"price", 1000 * (i + 1)}});
    return out;
}

// Writes the time with its UTC offset. Qt::ISODate leaves the offset out for a plain local time,
// and the reader would then have to assume a zone, which near midnight could move an order to
// another day.
QString iso(const QDateTime &at)
{
    return at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate);
}

// The order cards as painted, top to bottom: runs of lines that are not the page's colour
// near the list's right end, each as wide as its painted middle line reaches.
QList<QRect> paintedCards(const QImage &shot)
{
    // The mask drops the alpha byte on both sides of the comparison, so only red, green and blue
    // decide what counts as page.
    const QRgb page = Zede::color::page.rgb() & 0xFFFFFF;
    const auto isPage = [&](int x, int y) { return (shot.pixel(x, y) & 0xFFFFFF) == page; };
    // One column is probed for the tops and bottoms of cards. It has to cross the cards and stay
    // left of the gap at their right side; if the gap grows, the probe moves with it because it is
    // measured from OrderRow's own constant.
    const int x = shot.width() - OrderRow::kHorizontalGap - 6;
    QList<QRect> cards;
    int top = -1;
    // The loop runs one step past the last line on purpose. At y == height `in` is false, so a
    // card that touches the bottom edge is still closed and added.
    for (int y = 0; y <= shot.height(); ++y) {
        const bool in = y < shot.height() && !isPage(x, y);
        if (in && top < 0)
            top = y;
        if (!in && top >= 0) {
            const int mid = (top + y - 1) / 2;
            int left = 0, right = shot.width() - 1;
            while (left < right && isPage(left, mid))
                ++left;
            while (right > left && isPage(right, mid))
                --right;
            // QRect built from two points includes both corners, hence y - 1, the last painted
            // line.
            cards << QRect(QPoint(left, top), QPoint(right, y - 1));
            top = -1;
        }
    }
    return cards;
}

} // namespace

class OrdersTest : public QObject
{
    Q_OBJECT

    SignedIn m_signed;
    // Not owned: it points into m_signed and is set once, in initTestCase().
    StandInServer *m_server = nullptr;
    // Not owned either. init() points it at the client of the latest sign-in, so a pointer kept
    // from an earlier case must not be used.
    DiveVoz *m_api = nullptr;
    RecordingAlerts m_alerts;
    // The watcher's wall clock, and also the source of its ticks. It stands still unless a case
    // moves it.
    QDateTime m_clock;
    std::unique_ptr<Watcher> m_watcher;
    FakeLauncher m_launcher;
    // The live count last reported by a screen. -1 means that no screen has reported since init(),
    // which a true count of 0 could not show.
    qint64 m_live = -1;
    // Count and amount of today's orders as last reported, with -1 again for nothing reported yet.
    std::pair<qint64, qint64> m_today{-1, -1};

    // Builds a screen, shows it and returns it once its first load has ended, whether that load
    // succeeded or failed. Without an argument it uses the case's own client; a client passed in
    // must outlive the screen. The watcher is the shared one in both cases.
    std::unique_ptr<OrdersScreen> makeScreen(DiveVoz *api = nullptr)
    {
        auto screen = std::make_unique<OrdersScreen>(
            OrdersScreen::Services{api ? *api : *m_api, *m_watcher, m_launcher, nullptr},
            [this](qint64 live) { m_live = live; },
            [this](qint64 count, qint64 amount) {
                m_today = {count, amount};
            });
        screen->resize(1200, 800);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // qFatal instead of QVERIFY, because the QtTest check macros leave with a bare return and
        // so cannot stand in a method that returns a value.
        if (!QTest::qWaitFor([&] { return !screen->loading(); }, 10000))
            qFatal("the first load did not end");
        return screen;
    }

    // Puts an order straight on the server and returns its id, or 0 when the answer carries none.
    // A screen that is already open learns of it only with its next load.
    qint64 add(const QJsonObject &fields = {})
    {
        return m_server->addOrder(fields).value(u"id"_s).toInteger();
    }

    // Asks the server directly, past the client and the screen, so a case can tell what is really
    // stored from what the screen merely shows. An answer without a status gives an empty string,
    // which matches no expected status.
    QString statusOf(qint64 id)
    {
        const auto answer =
            m_server->request("GET", u"/marts/me/orders/%1"_s.arg(id), {}, m_api->token().toUtf8());
        return answer.json().value(u"status"_s).toString();
    }

    // The status changes the server received.
    QList<QJsonObject> statusChanges()
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject r = v.toObject();
            // Ticks go out as PUT to a path that starts the same way, so the method is what keeps
            // them out of this list.
            if (r.value(u"method"_s).toString() == u"PATCH"_s &&
                r.value(u"path"_s).toString().startsWith(u"/marts/me/orders/"_s))
                out << QJsonDocument::fromJson(r.value(u"body"_s).toString().toUtf8()).object();
        }
        return out;
    }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Answers the next confirmation by its button ("confirmYes" or "confirmNo") and
    // returns its body text.
    QString answerConfirm(const QString &button)
    {
        // The dialog has to be open already. Where a case awaits a call that asks a question, this
        // runs from a zero timer queued beforehand, so that it gets its turn while the call is
        // waiting for the answer.
        QDialog *dialog = openDialog<QDialog>(u"confirmDialog"_s);
        if (!dialog)
            return u"<no dialog>"_s;
        auto *body = dialog->findChild<QLabel *>(u"confirmBody"_s);
        // Title and body are read before the click, since the dialog may be gone after it. They
        // come back joined as "title | body", which lets one comparison check both.
        const QString title = dialog->findChild<QLabel *>(u"confirmTitle"_s)->text();
        const QString text = title + u" | "_s + (body ? body->text() : QString());
        click(child<QPushButton>(dialog, button));
        return text;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        QVERIFY(m_signed.start());
        m_server = &m_signed.server();
    }

    void init()
    {
        // Set again for every case because offlineBarFollowsTheWatcher() leaves English behind,
        // and most of the expected texts here are Korean.
        AppLanguage::instance().setLanguage(u"ko"_s);
        // Cases compare exact list sizes and request counts, so orders and requests of the
        // previous case would break them.
        m_server->clearOrders();
        m_server->clearJournal();
        // A fresh client each time, installed: map and thumbnail addresses use its base.
        QVERIFY(m_signed.signIn());
        m_api = &m_signed.api();
        m_clock = QDateTime::currentDateTime();
        Watcher::Timing timing;
        // Short steps keep the ringing cases quick: at 40 ms between chimes a second one is due
        // almost at once, and a wait of 150 ms covers more than three of them.
        timing.ring = 40ms;
        timing.speechDelay = 10ms;
        m_alerts.setAudio(true);
        m_alerts.clear();
        // Built after the sign-in, because it works on the client that sign-in has just made. Its
        // wall clock reads m_clock, so a case moves the watcher's time by changing that field.
        m_watcher = std::make_unique<Watcher>(*m_api, m_signed.profile().prefs(), m_alerts, nullptr,
                                              timing, [this] { return m_clock; });
        m_watcher->setTicks(
            [this] { return m_clock.toMSecsSinceEpoch(); }); // the test's clock only goes forward
        m_launcher.opened.clear();
        m_launcher.openSucceeds = true;
        m_live = -1;
        m_today = {-1, -1};
    }

    void cleanup()
    {
        // The stop is awaited before the watcher is destroyed, so no poll or ring of this case is
        // still running when the next init() replaces the client.
        awaitTask(m_watcher->stop());
        m_watcher.reset();
        QTest::qWait(20); // let dialogs scheduled for deletion go
    }

    // --- orders screen ---

    void arrivalRingsOnceAndAcceptingStopsIt()
    {
        // A finished order gives the first load something to select that is neither new nor live.
        // That is why the live count is still 1 after the arrival below.
        add({{"status", "done"}});
        awaitTask(m_watcher->start()); // the baseline poll announces nothing
        auto screen = makeScreen();
        QCOMPARE(m_alerts.count(u"playChime"_s), 0);
        // A finished order stays selected through reloads; the owner looks at the list.
        screen->setFilter(Filter::isNew);
        // Nothing may be selected at this point, otherwise the check after the arrival would not
        // show that the new order was picked by itself.
        QVERIFY(!screen->selectedId());

        const qint64 id = add({{"items", items(2)}});
        awaitTask(m_watcher->pollNow());
        QCOMPARE(m_watcher->arrivals(), 1);
        QTRY_COMPARE(screen->selectedId(), std::optional<qint64>(id));
        // A single chime could be the announcement alone; the second proves that it repeats.
        QTRY_VERIFY(m_alerts.count(u"playChime"_s) >= 2); // still ringing
        // The same order is still waiting on the server, so this poll sees it again. The arrival
        // count must stay at 1.
        awaitTask(m_watcher->pollNow());
        QCOMPARE(m_watcher->arrivals(), 1); // announced once
        QCOMPARE(m_live, 1);

        click(child<QPushButton>(screen.get(), u"mainAction"_s)); // "주문 접수": no question
        QTRY_COMPARE(statusOf(id), u"accepted"_s);
        QTRY_COMPARE(screen->orders().first().status, OrderStatus(OrderStatus::accepted));
        QVERIFY(m_alerts.count(u"stopChime"_s) >= 1);
        // The count is taken after the stop and compared 150 ms later, long enough for three more
        // chimes at the 40 ms step if the ringing had gone on.
        const int rang = m_alerts.count(u"playChime"_s);
        QTest::qWait(150);
        QCOMPARE(m_alerts.count(u"playChime"_s), rang);
        QVERIFY(!screen->selectedId()); // packing now: it left "새 주문"
        QCOMPARE(screen->count(Filter::working), 1);
        QVERIFY(!screen->detail()->busy());
    }

    void selectionFollowsLoadsAndSegments()
    {
        // Four orders, oldest first: a, b and a third are new, the fourth is being packed. The
        // list shows the newest on top, so the first row and the order selected at the start are
        // different ones.
        const qint64 a = add();
        const qint64 b = add();
        add();
        const qint64 packing = add({{"status", "accepted"}});
        auto screen = makeScreen();
        QCOMPARE(screen->selectedId(), std::optional<qint64>(a)); // the oldest waiting order
        QCOMPARE(screen->count(Filter::isNew), 3);
        QCOMPARE(screen->shown().first().id, packing); // newest first, all four live

        // orders() is newest first, so last() is a. The change goes through the client and not the
        // pane, so the screen hears of it only from the load that follows.
        awaitTask(m_api->setStatus(screen->orders().last(), OrderStatus::accepted, {}));
        awaitTask(screen->load());
        QCOMPARE(screen->selectedId(), std::optional<qint64>(a)); // still shown under "전체"
        // Under this filter a is no longer shown, so the selection has to move. It goes to b, the
        // oldest order still waiting, and not to the top row.
        screen->setFilter(Filter::isNew);
        QCOMPARE(screen->selectedId(), std::optional<qint64>(b)); // a left the segment
        QCOMPARE(screen->detail()->order()->id, b);

        screen->setFilter(Filter::delivering); // nobody is on the way
        QVERIFY(!screen->selectedId());
        QVERIFY(!screen->detail()->order());
        QVERIFY(child(screen.get(), u"ordersEmpty"_s)->isVisible());
        QVERIFY(child(screen.get(), u"detailEmpty"_s)->isVisible());

        // With nothing selected, a load that brings an order into the current segment selects it.
        const qint64 away = add({{"status", "delivering"}});
        QTest::keyClick(screen.get(), Qt::Key_F5);
        QTRY_COMPARE(screen->selectedId(), std::optional<qint64>(away));
    }

    // An order card answers wherever it is painted, at the usual window sizes, and the order
    // chosen opens at its head; a reload of the same order keeps the owner's place.
    void cardsAnswerWherePaintedAndOpenAtTheHead_data()
    {
        QTest::addColumn<QSize>("window");
        // Common window sizes from small to full HD. The row's tag, such as "1000x640", says in
        // the output which size failed.
        for (const QSize &w : {QSize(1000, 640), QSize(1280, 820), QSize(1920, 1080)})
            QTest::newRow(qPrintable(u"%1x%2"_s.arg(w.width()).arg(w.height()))) << w;
    }

    void cardsAnswerWherePaintedAndOpenAtTheHead()
    {
        QFETCH(QSize, window);
        const qint64 a = add({{"items", items(30)}});
        const qint64 b = add({{"items", items(30)}});
        auto screen = makeScreen();
        // The screen fills the window less the rail at the side and the bar on top, so both are
        // subtracted to give it the size it would have inside the shell.
        screen->resize(window.width() - ShellRail::kWide, window.height() - ShellTopBar::kHeight);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the new width
        QCOMPARE(screen->selectedId(), std::optional<qint64>(a));
        QScrollBar *bar = child<QScrollArea>(screen.get(), u"detailScroll"_s)->verticalScrollBar();
        // Thirty lines must overflow the pane. Without a scroll range the later checks for
        // position 0 would hold whatever the code did.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());

        auto *list = child<QListView>(screen.get(), u"ordersList"_s);
        // The cards are taken from the pixels and not from the view's own geometry, so a card
        // painted in one place and clickable in another is caught.
        const QList<QRect> cards = paintedCards(list->viewport()->grab().toImage());
        QCOMPARE(cards.size(), 2);
        // Card n from the top belongs to row n of shown(). This holds because the count was just
        // checked: two orders, two painted cards. An id that is not listed gives an empty
        // rectangle.
        const auto cardOf = [&](qint64 id) {
            for (int row = 0; row < screen->shown().size(); ++row)
                if (screen->shown().at(row).id == id)
                    return cards.at(row);
            return QRect();
        };
        // Just inside the right end of B's card.
        const QRect cardB = cardOf(b);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(cardB.right() - 10, cardB.center().y()));
        QCOMPARE(screen->selectedId(), std::optional<qint64>(b));
        QTRY_COMPARE(screen->detail()->order()->id, b);
        QTRY_COMPARE(bar->value(), 0);

        // The bar is moved to the end first, so keeping the place differs from jumping to the
        // head. The same order is reloaded here, whereas choosing another one resets the bar to 0.
        bar->setValue(bar->maximum());
        const int place = bar->value();
        awaitTask(screen->load());
        QCOMPARE(bar->value(), place);

        // Back to A at its card's centre, at A's head.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cardOf(a).center());
        QCOMPARE(screen->selectedId(), std::optional<qint64>(a));
        QTRY_COMPARE(bar->value(), 0);
    }

    void arrowKeysStopAtTheEnds()
    {
        // None of the three is waiting for acceptance, so the first load selects the top row.
        for (int i = 0; i < 3; ++i)
            add({{"status", "accepted"}});
        auto screen = makeScreen();
        const QList<RazeVered> list = screen->shown();
        QCOMPARE(screen->selectedId(), std::optional<qint64>(list.first().id));
        QTest::keyClick(screen.get(), Qt::Key_Up);
        QCOMPARE(screen->selectedId(), std::optional<qint64>(list.first().id));
        QTest::keyClick(screen.get(), Qt::Key_Down);
        QCOMPARE(screen->selectedId(), std::optional<qint64>(list.at(1).id));
        // One Down has already reached row 1 of rows 0 to 2. Four more would overshoot by three,
        // so wrapping round would end on another row than the last.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(screen.get(), Qt::Key_Down);
        QCOMPARE(screen->selectedId(), std::optional<qint64>(list.last().id));
        QCOMPARE(screen->detail()->order()->id, list.last().id);
        // Escape silences the alert.
        m_alerts.clear();
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QTRY_VERIFY(m_alerts.count(u"stopChime"_s) >= 1);
    }

    void todayCountsCreationDayAndLeavesOutCanceled()
    {
        // Noon keeps the orders made a minute or two later on the same date, however close to
        // midnight the test runs.
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        add({{"status", "accepted"},
             {"created_at", iso(noon)},
             {"items", items(1)},
             {"delivery_fee", 0},
             {"extra_fee", 0}});
        // The server works each total out from the lines and fees, so the orders name them all.
        const auto worth = [](qint64 price) {
            // One line with quantity 1, so with both fees at 0 the order's total equals the price
            // given.
            return QJsonArray{QJsonObject{{"name", u"상품"_s}, {"qty", 1}, {"price", price}}};
        };
        add({{"status", "done"},
             {"created_at", iso(noon.addSecs(60))},
             {"items", worth(20000)},
             {"delivery_fee", 0},
             {"extra_fee", 0}});
        // The large amount makes a mistake obvious: counting the canceled order would lift the sum
        // from 21000 to 321000.
        add({{"status", "canceled"},
             {"created_at", iso(noon.addSecs(120))},
             {"items", worth(300000)},
             {"delivery_fee", 0},
             {"extra_fee", 0}});
        // Made yesterday and finished today. It tells the two dates apart: going by the finishing
        // day would add its 4000 and count a third order.
        add({{"status", "done"},
             {"created_at", iso(noon.addDays(-1))},
             {"done_at", iso(noon)},
             {"items", worth(4000)},
             {"delivery_fee", 0},
             {"extra_fee", 0}});
        auto screen = makeScreen();
        // The screen's clock is set to 13:00 of the same date, and the load after it makes the
        // screen work out the day's figures again with that clock.
        screen->setNow([noon] { return noon.addSecs(3600); });
        awaitTask(screen->load());
        qint64 expected = 0;
        for (const RazeVered &o : screen->orders())
            if (o.createdAt.date() == noon.date() && o.status != OrderStatus::canceled)
                expected += o.total;
        // Accepted 1000 plus done 20000 make 2 orders and 21000. The loop above reaches the sum
        // from the screen's own list, and the fixed number guards against both being wrong in the
        // same way.
        QCOMPARE(m_today.first, 2);
        QCOMPARE(m_today.second, expected);
        QCOMPARE(expected, 21000);
        // Also 2, but a different pair: the done and the canceled order of today. The accepted one
        // is not finished, and yesterday's order stays out by its creation day.
        QCOMPARE(screen->count(Filter::doneToday), 2); // done and canceled today, not yesterday's
        screen->setFilter(Filter::doneToday);
        for (const RazeVered &o : screen->shown())
            QCOMPARE(o.createdAt.date(), noon.date());
    }

    void offlineStartUsesTheSavedCopy()
    {
        add();
        add({{"status", "done"}});
        makeScreen().reset(); // a good load leaves the saved copy

        // One cut is armed and the first load uses it up. The retry button therefore reaches a
        // server that answers normally.
        m_server->failNext(1, {{"mode", "cut"}, {"path", "/marts/me/orders"}});
        auto screen = makeScreen();
        QVERIFY(screen->cachedAt().has_value());
        QCOMPARE(screen->orders().size(), 2);
        QVERIFY(child(screen.get(), u"loadBar"_s)->isVisible());
        QCOMPARE(child<QLabel>(screen.get(), u"loadBarText"_s)->text(),
                 u"인터넷이 안 잡혀요 · 방금 받은 주문입니다"_s);
        click(child<QPushButton>(screen.get(), u"loadBarRetry"_s));
        QTRY_VERIFY(!screen->cachedAt());
        QVERIFY(!child(screen.get(), u"loadBar"_s)->isVisible());
    }

    void offlineStartWithoutCopyShowsTheErrorPane()
    {
        // A new profile with its own client has no saved orders to fall back on, unlike the shared
        // one. These three are declared before the screen, so they are destroyed after it.
        TestProfile fresh;
        MemorySecretStore secrets;
        DiveVoz api(fresh.prefs(), secrets, m_server->baseUrl());
        awaitTask(api.login(m_server->loginId(), m_server->password()));
        add();
        m_server->failNext(1, {{"mode", "cut"}, {"path", "/marts/me/orders"}});
        auto screen = makeScreen(&api);
        QVERIFY(screen->failed());
        auto *pane = child(screen.get(), u"ordersError"_s);
        // With neither a saved copy nor an earlier list the failure takes the whole pane, not just
        // the bar above the list.
        QVERIFY(pane->isVisible());
        click(child<QPushButton>(pane, u"retryButton"_s));
        QTRY_VERIFY(!screen->failed());
        QCOMPARE(screen->orders().size(), 1);
    }

    void failedReloadKeepsTheListAndTheDetail_data()
    {
        QTest::addColumn<QJsonObject>("failure");
        QTest::addColumn<QString>("bar");
        // Both rows end in the same age, five minutes, but the first words differ: a lost
        // connection is named as such, while a server that answers with an error is not blamed on
        // the network.
        QTest::newRow("network down") << QJsonObject{{"mode", "cut"}, {"path", "/marts/me/orders"}}
                                      << u"인터넷이 안 잡혀요 · 5분 전 받은 주문입니다"_s;
        QTest::newRow("server error")
            << QJsonObject{{"mode", "status"}, {"status", 500}, {"path", "/marts/me/orders"}}
            << u"주문 목록을 새로 받지 못했어요 · 5분 전 받은 주문입니다"_s;
    }

    void failedReloadKeepsTheListAndTheDetail()
    {
        QFETCH(QJsonObject, failure);
        QFETCH(QString, bar);
        add();
        const qint64 packing = add({{"status", "accepted"}, {"items", items(2)}});
        auto screen = makeScreen();
        QDateTime now = QDateTime::currentDateTime();
        // The clock is captured by reference, so moving `now` later moves the screen's time. The
        // load after it stamps the list with this clock and not with the real one used by the
        // first load.
        screen->setNow([&now] { return now; });
        awaitTask(screen->load());
        screen->select(packing);
        QVERIFY(!child(screen.get(), u"loadBar"_s)->isVisible());

        now = now.addSecs(5 * 60);
        m_server->failNext(1, failure);
        // The signal also comes after a load that failed, which is what lets the case wait for the
        // end of the F5 reload.
        QSignalSpy loads(screen.get(), &OrdersScreen::loaded);
        QTest::keyClick(screen.get(), Qt::Key_F5);
        QTRY_COMPARE(loads.size(), 1);
        QVERIFY(!screen->failed());
        // The time of the last good load, not of the failed attempt: `now` has moved on by 300
        // seconds, so they are taken off again. The bar's "5분 전" is this same difference.
        QCOMPARE(screen->staleSince(), std::optional<QDateTime>(now.addSecs(-5 * 60)));
        QCOMPARE(screen->orders().size(), 2);
        QVERIFY(child(screen.get(), u"ordersList"_s)->isVisible());
        QCOMPARE(screen->selectedId(), std::optional<qint64>(packing));
        QCOMPARE(screen->detail()->order()->id, packing);
        QVERIFY(child(screen.get(), u"itemsCard"_s)->isVisible());
        QVERIFY(child(screen.get(), u"loadBar"_s)->isVisible());
        QCOMPARE(child<QLabel>(screen.get(), u"loadBarText"_s)->text(), bar);

        click(child<QPushButton>(screen.get(), u"loadBarRetry"_s));
        // The retry succeeds because only one failure was armed. The bar goes and the selected
        // order stays in the pane.
        QTRY_VERIFY(!screen->staleSince());
        QVERIFY(!child(screen.get(), u"loadBar"_s)->isVisible());
        QCOMPARE(screen->detail()->order()->id, packing);
    }

    void offlineBarFollowsTheWatcher()
    {
        awaitTask(m_watcher->start());
        auto screen = makeScreen();
        auto *bar = child(screen.get(), u"offlineBar"_s);
        QVERIFY(!bar->isVisible());
        // No path is named, so the next request of any kind gets the 503. The poll right after it
        // is the one meant to, so nothing else should be sent in between.
        m_server->failNext(1, {{"mode", "status"}, {"status", 503}});
        m_clock = m_clock.addSecs(30);
        awaitTask(m_watcher->pollNow());
        QVERIFY(bar->isVisible());
        QCOMPARE(child<QLabel>(screen.get(), u"offlineTitle"_s)->text(),
                 u"새 주문을 못 받고 있어요"_s);
        // Switched to another language while the bar shows: no Korean is left on it.
        AppLanguage::instance().setLanguage(u"en"_s);
        // The event is sent by hand and sendEvent() delivers it before returning, so the texts can
        // be checked on the next line without waiting.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(screen.get(), &change);
        QCOMPARE(child<QLabel>(screen.get(), u"offlineTitle"_s)->text(),
                 u"Not receiving new orders"_s);
        // Labels and buttons are read; other children count as empty text, which passes. The range
        // U+AC00 to U+D7A3 holds the composed Hangul syllables, so one untranslated syllable fails
        // the case and the message names its widget.
        for (const QWidget *w : bar->findChildren<QWidget *>()) {
            const QString text = qobject_cast<const QLabel *>(w)
                                     ? static_cast<const QLabel *>(w)->text()
                                 : qobject_cast<const QAbstractButton *>(w)
                                     ? static_cast<const QAbstractButton *>(w)->text()
                                     : QString();
            QVERIFY2(std::none_of(
                         text.begin(), text.end(),
                         [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }),
                     qPrintable(w->objectName() + u": "_s + text));
        }
        awaitTask(m_watcher->pollNow());
        QVERIFY(!bar->isVisible());
    }

    void segmentWidths_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("flex");
        // The rows fit a sum taken times ten: 1 for a letter, 0.3 for a blank and 1.2 on top, and
        // with a badge another 1.3 plus 0.6 for a digit. "새 주문" gives 3.3 + 1.2 = 4.5, so 45; with
        // a count of 3 it is 6.4, so 64, and with 12 it is 7.0, so 70. A count of 0 has no badge.
        QTest::newRow("no badge") << u"전체"_s << qint64(0) << 32;
        QTest::newRow("blank counts 0.3") << u"새 주문"_s << qint64(0) << 45;
        QTest::newRow("one digit") << u"새 주문"_s << qint64(3) << 64;
        QTest::newRow("two digits") << u"새 주문"_s << qint64(12) << 70;
        // Two letters and three blanks make 2.9, plus 1.2 is 4.1. Cutting off the fraction of
        // 40.999… would give 40, so the result has to be rounded.
        QTest::newRow("sums that miss in binary")
            << u"a   b"_s << qint64(0) << 41; // 4.1 × 10 = 40.999…
    }

    void segmentWidths()
    {
        QFETCH(QString, label);
        QFETCH(qint64, count);
        QFETCH(int, flex);
        QCOMPARE(OrdersScreen::segFlex(label, count), flex);
    }

    // --- order detail ---

    void dispatchAsksOnlyAboutUnpackedLines()
    {
        const qint64 partly =
            add({{"status", "accepted"}, {"items", items(3)}, {"picked", QJsonArray{0}}});
        auto screen = makeScreen();
        screen->select(partly);
        m_server->clearJournal();
        // Queued before the call because confirmMove() waits for the answer. The timer fires once
        // awaitTask() runs the event loop, when the dialog is up.
        QTimer::singleShot(0, this, [this, &screen] {
            QCOMPARE(
                answerConfirm(u"confirmNo"_s),
                u"아직 안 담은 것이 있어요 | 2가지가 표가 안 되어 있습니다.\n그대로 보내시겠어요?"_s);
            Q_UNUSED(screen);
        });
        awaitTask(screen->detail()->confirmMove());
        QVERIFY(statusChanges().isEmpty());

        const qint64 none =
            add({{"status", "accepted"}, {"items", items(3)}, {"picked", QJsonArray{}}});
        // This order was added after the screen's first load, so it has to be loaded before it can
        // be selected.
        awaitTask(screen->load());
        screen->select(none);
        // No timer is queued here, so a question would be left unanswered and the move would not
        // go through.
        awaitTask(screen->detail()->confirmMove()); // nothing ticked: no question
        QCOMPARE(statusOf(none), u"delivering"_s);
    }

    void completingAsksAndNotYetSendsNothing()
    {
        const qint64 id = add({{"status", "delivering"}, {"pickup", false}});
        auto screen = makeScreen();
        screen->select(id);
        m_server->clearJournal();
        QString asked;
        QTimer::singleShot(0, this, [this, &asked] { asked = answerConfirm(u"confirmNo"_s); });
        click(child<QPushButton>(screen.get(), u"mainAction"_s));
        // Ends also when no dialog was found, since answerConfirm() then returns a marker text.
        // The comparison below turns that into a failure.
        QTRY_VERIFY(!asked.isEmpty());
        QCOMPARE(
            asked,
            u"배송 완료 처리할까요? | 문 앞에 두고 오셨나요?\n손님에게 도착 알림이 가고, 되돌릴 수 없어요."_s);
        // Gives a request sent in spite of the "no" time to reach the journal; checking at once
        // could miss it.
        QTest::qWait(50);
        QVERIFY(statusChanges().isEmpty());
        QCOMPARE(statusOf(id), u"delivering"_s);

        QTimer::singleShot(0, this, [this] { answerConfirm(u"confirmYes"_s); });
        awaitTask(screen->detail()->confirmMove());
        QCOMPARE(statusOf(id), u"done"_s);
        QCOMPARE(child<QPushButton>(screen.get(), u"mainAction"_s)->text(), u"끝난 주문이에요"_s);
        QVERIFY(!child<QPushButton>(screen.get(), u"mainAction"_s)->isEnabled());
    }

    void cancelDialogSendsTheTrimmedReason_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("sent");
        // A new order is rejected and an accepted one is canceled: the same dialog with another
        // title, and the warning only for the second. An empty reason is allowed, and the check
        // passes whether it is sent as an empty string or left out.
        QTest::newRow("reject, empty")
            << u"new"_s << QString() << u"주문을 거절할까요?"_s << false << QString();
        QTest::newRow("cancel, trimmed") << u"accepted"_s << u"  재고가 없어요 "_s
                                         << u"주문을 취소할까요?"_s << true << u"재고가 없어요"_s;
    }

    void cancelDialogSendsTheTrimmedReason()
    {
        QFETCH(QString, status);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(bool, warning);
        QFETCH(QString, sent);
        const qint64 id = add({{"status", status}});
        auto screen = makeScreen();
        screen->select(id);
        m_server->clearJournal();
        // Starts as the opposite of what is expected. If the timer's code never reaches the
        // dialog, the comparison after the call fails instead of passing by chance.
        bool sawWarning = !warning;
        QString sawTitle;
        // A QVERIFY in here leaves only the lambda, not the test method. The checks on sawTitle
        // and sawWarning below are what make sure it ran to its end.
        QTimer::singleShot(0, this, [&] {
            QDialog *dialog = openDialog<QDialog>(u"cancelDialog"_s);
            QVERIFY(dialog);
            sawTitle = child<QLabel>(dialog, u"cancelTitle"_s)->text();
            sawWarning = dialog->findChild<QLabel *>(u"cancelWarning"_s) != nullptr;
            auto *field = child<QLineEdit>(dialog, u"cancelReason"_s);
            // The field should have the focus as the dialog opens. A window that is not active may
            // hold no focus at all, so in that case the check is let go.
            QVERIFY(field->hasFocus() || QApplication::focusWidget() == field ||
                    !dialog->isActiveWindow());
            field->setText(typed);
            QTest::keyClick(field, Qt::Key_Return); // Enter answers yes
        });
        awaitTask(screen->detail()->cancel());
        QCOMPARE(sawTitle, title);
        QCOMPARE(sawWarning, warning);
        const QList<QJsonObject> sentBodies = statusChanges();
        QCOMPARE(sentBodies.size(), 1);
        QCOMPARE(sentBodies.first().value(u"status"_s).toString(), u"canceled"_s);
        QCOMPARE(sentBodies.first().value(u"reason"_s).toString(), sent);
        QTRY_COMPARE(statusOf(id), u"canceled"_s);
    }

    // The answer to a question belongs to the order it was asked about: when a reload
    // meanwhile withdrew it, finished it or put another order in the pane, nothing is sent.
    void answerActsOnlyOnTheOrderAsked_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("filter");
        // Under the filter for new orders, the withdrawn A drops out and B takes its place in the
        // pane. With all orders shown, A stays selected but is already done. The two rows cover a
        // changed order and a changed status.
        QTest::newRow("reject; withdrawn, the next one shown")
            << u"new"_s << u"canceled"_s << int(Filter::isNew);
        QTest::newRow("complete; finished elsewhere")
            << u"delivering"_s << u"done"_s << int(Filter::all);
    }

    void answerActsOnlyOnTheOrderAsked()
    {
        QFETCH(QString, status);
        QFETCH(QString, meanwhile);
        QFETCH(int, filter);
        const bool reject = status == u"new"_s;
        const qint64 a = add({{"status", status}, {"pickup", false}});
        auto screen = makeScreen();
        screen->setFilter(Filter(filter));
        screen->select(a);
        QCOMPARE(screen->detail()->order()->id, a);
        // Read before the dialog opens: in the reject row the pane shows B by the end, while the
        // message must still name A.
        const QString asked = screen->detail()->order()->no();
        m_server->clearJournal();
        qint64 b = 0;
        QTimer::singleShot(0, this, [&] {
            QDialog *dialog = openDialog<QDialog>(reject ? u"cancelDialog"_s : u"confirmDialog"_s);
            QVERIFY(dialog);
            // The change is made on the server behind the client's back, as another device would
            // do it. Then the screen reloads while the question is still open, and only after that
            // is the answer given.
            m_server->patchOrder(a, {{"status", meanwhile}});
            b = add();
            awaitTask(screen->load());
            if (reject) {
                QCOMPARE(screen->detail()->order()->id, b); // the reload put B in the pane
                auto *field = child<QLineEdit>(dialog, u"cancelReason"_s);
                field->setText(u"재고가 없어요"_s);
                QTest::keyClick(field, Qt::Key_Return);
            } else {
                QCOMPARE(screen->detail()->order()->status, OrderStatus(OrderStatus::done));
                click(child<QPushButton>(dialog, u"confirmYes"_s));
            }
        });
        if (reject)
            awaitTask(screen->detail()->cancel());
        else
            awaitTask(screen->detail()->confirmMove());
        // b is set inside the timer, so a value of 0 here means the dialog step stopped early and
        // the checks below would prove nothing.
        QVERIFY(b != 0);
        QCOMPARE(statusChanges().size(), 0);
        QCOMPARE(statusOf(b), u"new"_s);
        QCOMPARE(statusOf(a), meanwhile);
        QCOMPARE(snackText(screen.get()),
                 ui("{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.",
                    {asked}));
        QVERIFY(!screen->detail()->busy());
    }

    void refusedChangeShowsTheMessageAndReloads()
    {
        const qint64 id = add();
        auto screen = makeScreen();
        screen->select(id);
        // The failure is tied to this order's own path, so it hits the change and not the reload
        // of the list that follows. Accepting a new order asks nothing, so no answer has to be
        // prepared.
        m_server->failNext(1, {{"mode", "status"},
                               {"status", 409},
                               {"detail", "이미 다른 곳에서 처리했어요."},
                               {"path", u"/marts/me/orders/%1"_s.arg(id)}});
        QSignalSpy loads(screen.get(), &OrdersScreen::loaded);
        awaitTask(screen->detail()->confirmMove());
        // Exactly one reload after a refusal: the pane may be out of date, so it fetches the list,
        // but it does not try the change again.
        QCOMPARE(loads.size(), 1);
        QCOMPARE(snackText(screen.get()), u"이미 다른 곳에서 처리했어요."_s);
        QVERIFY(!screen->detail()->busy());
        QVERIFY(child<QPushButton>(screen.get(), u"mainAction"_s)->isEnabled());
        QCOMPARE(statusOf(id), u"new"_s);
    }

    // Every write of the pane against the faults of a bad day at the counter: the server holds
    // one change per owner action, the pane shows what the server holds and the owner reads
    // the server's words, or what it holds when the answer was lost.
    void ordersWrites_data()
    {
        QTest::addColumn<WriteFault>("fault");
        // The confirmation and the cancel dialog close on the owner's yes before anything is
        // sent (the pane then says "보내는 중…"), and accepting and ticking ask nothing: no
        // dialog is open during a save but the cancel one, which is checked gone while saving.
        QList<WriteFault> noDialog = allWriteFaults();
        noDialog.removeAll(WriteFault::DialogClosed);
        addWriteFaultRows(u"accept"_s, noDialog);
        addWriteFaultRows(u"complete"_s, noDialog);
        addWriteFaultRows(u"cancel"_s);
        addWriteFaultRows(u"tick"_s, noDialog);
    }

    void ordersWrites()
    {
        QFETCH(WriteFault, fault);
        // The tags read "write:fault", and the part before the colon picks which of the four
        // writes this row performs.
        const QString write = QString::fromLatin1(QTest::currentDataTag()).section(u':', 0, 0);
        const bool tick = write == u"tick"_s;
        // Accept goes from new to accepted, complete from delivering to done, cancel from accepted
        // to canceled. A tick works on an accepted order and leaves its status alone, so there the
        // target equals the start.
        const QString before = write == u"accept"_s     ? u"new"_s
                               : write == u"complete"_s ? u"delivering"_s
                                                        : u"accepted"_s;
        const QString target = write == u"accept"_s     ? u"accepted"_s
                               : write == u"complete"_s ? u"done"_s
                               : write == u"cancel"_s   ? u"canceled"_s
                                                        : before;
        const qint64 id = add(
            {{"status", before}, {"pickup", false}, {"items", items(3)}, {"picked", QJsonArray{}}});
        auto screen = makeScreen();
        screen->select(id);
        QCOMPARE(screen->detail()->order()->id, id);
        const QString no = screen->detail()->order()->no();
        m_server->clearJournal();
        const QString path =
            tick ? u"/marts/me/orders/%1/picked"_s.arg(id) : u"/marts/me/orders/%1"_s.arg(id);
        const bool twice = fault == WriteFault::DoublePress;
        {
            // Armed only inside this block. The waits at its end keep it alive until the write and
            // the reload are over, and the reads of the server's records below run without it.
            ArmedWriteFault armed(*m_server, *m_api, fault, path, tick ? "PUT" : "PATCH");
            QSignalSpy loads(screen.get(), &OrdersScreen::loaded);
            if (tick) {
                auto *box = child<QCheckBox>(screen.get(), u"pick1"_s);
                click(box);
                if (twice)
                    click(box); // the owner takes the tick back at once
            } else if (write == u"cancel"_s) {
                auto *button = child<QPushButton>(screen.get(), u"cancelButton"_s);
                click(button);
                if (twice)
                    click(button);
                // QPointer turns null if the dialog is deleted, so the check after the yes button
                // may look at it in either state: gone or merely hidden.
                QPointer<QDialog> dialog = openDialog<QDialog>(u"cancelDialog"_s);
                QVERIFY(dialog);
                child<QLineEdit>(dialog, u"cancelReason"_s)->setText(u"재고가 없어요"_s);
                click(child<QPushButton>(dialog, u"cancelYes"_s));
                if (fault == WriteFault::DialogClosed) {
                    // The dialog goes as the save starts; Esc then stops nothing.
                    QVERIFY(!dialog || !dialog->isVisible());
                    QTest::keyClick(screen.get(), Qt::Key_Escape);
                }
            } else {
                auto *main = child<QPushButton>(screen.get(), u"mainAction"_s);
                click(main);
                if (twice)
                    click(main);
                if (write == u"complete"_s)
                    QVERIFY(!answerConfirm(u"confirmYes"_s).startsWith(u"<no dialog>"_s));
            }
            // A write ends in a reload, a message or both, depending on the fault, so either will
            // do here. The limit of 10 seconds leaves room for the row in which the answer comes
            // only after the client's timeout.
            QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty() || !snackText(screen.get()).isEmpty(), 10000);
            QTRY_VERIFY(!screen->detail()->busy());
            QTRY_VERIFY(!screen->loading());
        }

        // The server's records: one request per owner action.
        int sent = 0;
        // Requests are matched by both path and method, so the reloads and the other reads do not
        // count. Each match adds 1, the value of a true comparison.
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject r = v.toObject();
            sent += r.value(u"path"_s).toString() == path &&
                    r.value(u"method"_s).toString() == (tick ? u"PUT"_s : u"PATCH"_s);
        }
        // Two presses on a tick box are two actions, tick and untick, so two requests are right.
        // Two presses on a button that moves the order are one action and may send only one.
        QCOMPARE(sent, tick && twice ? 2 : 1);
        const bool refused = fault == WriteFault::Refused409 || fault == WriteFault::Refused500;
        // Cutting at "/picked" gives the order's own path for the tick rows and leaves the other
        // paths as they are, so one request reads status and ticks alike.
        const QJsonObject held =
            m_server->request("GET", path.section(u"/picked"_s, 0, 0), {}, m_api->token().toUtf8())
                .json();
        const bool heldTick = held.value(u"picked"_s).toArray().contains(1);
        // Only the two refusals leave the old status. When the answer was dropped or came late the
        // server had done the work, so the new status counts although the client never heard of it
        // in time.
        QCOMPARE(held.value(u"status"_s).toString(), refused ? before : target);
        QCOMPARE(heldTick, tick && !refused && !twice);

        // The pane shows what the server holds, and its buttons follow that status.
        const RazeVered shown = *screen->detail()->order();
        QCOMPARE(shown.status.wire(), held.value(u"status"_s).toString());
        if (!shown.status.finished())
            QTRY_COMPARE(child<QCheckBox>(screen.get(), u"pick1"_s)->isChecked(), heldTick);
        auto *main = child<QPushButton>(screen.get(), u"mainAction"_s);
        if (!shown.status.finished()) {
            QCOMPARE(main->text(), shown.status.nextLabel(false).value_or(QString()));
            QVERIFY(main->isEnabled());
        } else {
            QCOMPARE(main->text(), shown.status == OrderStatus::canceled ? u"취소된 주문이에요"_s
                                                                         : u"끝난 주문이에요"_s);
        }

        // The message: the server's words, or what the server holds after a lost answer.
        QString message;
        // Refusals show the server's own words. A lost answer is reported with what the reload
        // found. For a double press or a closed dialog the message stays empty, so a snack bar
        // shown there would fail the case.
        switch (fault) {
        case WriteFault::DroppedAfterWork:
        case WriteFault::LateAfterTimeout:
            message = tick
                          ? u"답이 끊겼지만 담은 표는 서버에 들어갔어요."_s
                          : ui("답이 끊겼지만 서버에 들어갔어요 · {p0} 주문은 지금 ‘{p1}’ 상태예요",
                               {no, shown.status.label(false)});
            break;
        case WriteFault::Refused409:
            message = refusal409();
            break;
        case WriteFault::Refused500:
            message = refusal500();
            break;
        case WriteFault::DoublePress:
        case WriteFault::DialogClosed:
            break;
        }
        QCOMPARE(snackText(screen.get()), message);
    }

    // Ticks made while one is still out go together in the next request, so a slow answer
    // cannot put back an older set on the server or on screen.
    void quickTicksEndAsTheOwnerLeftThem()
    {
        const qint64 id =
            add({{"status", "accepted"}, {"items", items(3)}, {"picked", QJsonArray{}}});
        auto screen = makeScreen();
        screen->select(id);
        const QString path = u"/marts/me/orders/%1/picked"_s.arg(id);
        m_server->clearJournal();
        // Holds the first answer back for 400 ms, so the second click falls while that request is
        // still on its way.
        m_server->failNext(1, {{"mode", "delay"}, {"delay_ms", 400}, {"path", path}});
        click(child<QCheckBox>(screen.get(), u"pick0"_s));
        click(child<QCheckBox>(screen.get(), u"pick2"_s));
        QVERIFY(child<QCheckBox>(screen.get(), u"pick0"_s)->isChecked());
        QVERIFY(child<QCheckBox>(screen.get(), u"pick2"_s)->isChecked());
        // Waits for the order itself and not for the boxes: those show both ticks at once, whereas
        // order() gets {0, 2} only after the second request has been answered.
        QTRY_COMPARE_WITH_TIMEOUT(screen->detail()->order()->picked, (std::set<int>{0, 2}), 5000);
        QList<QJsonArray> sent;
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject r = v.toObject();
            if (r.value(u"path"_s).toString() == path)
                sent << QJsonDocument::fromJson(r.value(u"body"_s).toString().toUtf8())
                            .object()
                            .value(u"picked"_s)
                            .toArray();
        }
        // Checks content and sequence: first [0], then the whole set [0, 2]. A second request with
        // [2] alone would wipe out the first tick, since each request carries the full list.
        QCOMPARE(sent, (QList<QJsonArray>{QJsonArray{0}, QJsonArray{0, 2}}));
        const QJsonObject held =
            m_server->request("GET", u"/marts/me/orders/%1"_s.arg(id), {}, m_api->token().toUtf8())
                .json();
        QCOMPARE(held.value(u"picked"_s).toArray(), (QJsonArray{0, 2}));
        QVERIFY(child<QCheckBox>(screen.get(), u"pick0"_s)->isChecked());
        QVERIFY(child<QCheckBox>(screen.get(), u"pick2"_s)->isChecked());
    }

    // A reload (an arrival, F5) while the owner types a reason keeps the dialog, its text and
    // its place; the reason typed goes out.
    void reloadKeepsTheReasonBeingTyped()
    {
        const qint64 id = add({{"status", "accepted"}});
        auto screen = makeScreen();
        screen->select(id);
        m_server->clearJournal();
        click(child<QPushButton>(screen.get(), u"cancelButton"_s));
        QPointer<QDialog> dialog = openDialog<QDialog>(u"cancelDialog"_s);
        QVERIFY(dialog);
        auto *field = child<QLineEdit>(dialog, u"cancelReason"_s);
        field->insert(u"재고가"_s);
        // Position 1 is in the middle of the three letters. Filling the field again during the
        // reload would move the cursor, so the position shows that the field was left untouched.
        field->setCursorPosition(1);
        add(); // a new order comes in meanwhile
        awaitTask(screen->load());
        QCOMPARE(screen->orders().size(), 2);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(field->text(), u"재고가"_s);
        QCOMPARE(field->cursorPosition(), 1);
        // Goes to the end without selecting, so the rest is appended: "재고가" and " 없어요" make the
        // reason that is checked below.
        field->end(false);
        field->insert(u" 없어요"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(statusOf(id), u"canceled"_s);
        const QList<QJsonObject> sentBodies = statusChanges();
        QCOMPARE(sentBodies.size(), 1);
        QCOMPARE(sentBodies.first().value(u"reason"_s).toString(), u"재고가 없어요"_s);
    }

    // The pane follows the status the server answered with, even when the list cannot be
    // reloaded after it: the buttons are those of the new status.
    void buttonsFollowTheAnswerWhenTheReloadFails()
    {
        const qint64 id = add({{"pickup", false}});
        auto screen = makeScreen();
        screen->select(id);
        // Both path and method are named: the change itself is a PATCH on the single order and
        // passes, and only the read of the list after it fails.
        m_server->failNext(
            1,
            {{"mode", "status"}, {"status", 500}, {"path", "/marts/me/orders"}, {"method", "GET"}});
        click(child<QPushButton>(screen.get(), u"mainAction"_s));
        QTRY_VERIFY(!screen->detail()->busy());
        QCOMPARE(statusOf(id), u"accepted"_s);
        QVERIFY(screen->staleSince().has_value()); // the reload did fail
        QCOMPARE(screen->detail()->order()->status, OrderStatus(OrderStatus::accepted));
        QCOMPARE(child<QPushButton>(screen.get(), u"mainAction"_s)->text(), u"배송 시작"_s);
        QCOMPARE(child<QPushButton>(screen.get(), u"cancelButton"_s)->text(), u"주문 취소"_s);
        // The segment's count follows too, so the answered order is taken into the screen's list
        // and not just into the pane.
        QCOMPARE(screen->count(Filter::working), 1);
    }

    void packingShowsTheTickThenTakesItBack()
    {
        const qint64 id =
            add({{"status", "accepted"}, {"items", items(3)}, {"picked", QJsonArray{}}});
        auto screen = makeScreen();
        screen->select(id);
        m_server->failNext(1, {{"mode", "cut"}, {"path", u"/marts/me/orders/%1/picked"_s.arg(id)}});
        // The task is kept and not awaited yet, so the next two checks see the pane before the
        // server has answered.
        auto task = screen->detail()->togglePick(1);
        QVERIFY(child<QCheckBox>(screen.get(), u"pick1"_s)->isChecked()); // shown at once
        QCOMPARE(child<QLabel>(screen.get(), u"pickCount"_s)->text(), u"1/3 담음"_s);
        awaitTask(std::move(task));
        // The request was cut, so the early tick is taken back; otherwise the pane would show a
        // line as packed that the server does not know of.
        QVERIFY(!child<QCheckBox>(screen.get(), u"pick1"_s)->isChecked());
        QCOMPARE(snackText(screen.get()), u"연결이 끊겼어요. 다시 해 주세요."_s);

        // Awaited one after another, so each tick is settled before the next. After the third, the
        // counter changes from numbers to the words for all packed.
        for (int line : {0, 1, 2})
            awaitTask(screen->detail()->togglePick(line));
        QCOMPARE(child<QLabel>(screen.get(), u"pickCount"_s)->text(), u"다 담았어요"_s);
        QCOMPARE(screen->detail()->order()->picked,
                 (std::set<int>{0, 1, 2})); // the reload brought it
    }

    // While packing, each line's tick box, found in the painted items card at the usual window
    // sizes and clicked there through the window, ticks that line; a click on the line's
    // middle takes the tick back.
    void tickBoxesAnswerWherePainted_data()
    {
        QTest::addColumn<QSize>("window");
        for (const QSize &w : {QSize(1000, 640), QSize(1280, 820), QSize(1920, 1080)})
            QTest::newRow(qPrintable(u"%1x%2"_s.arg(w.width()).arg(w.height()))) << w;
    }

    void tickBoxesAnswerWherePainted()
    {
        QFETCH(QSize, window);
        const qint64 id =
            add({{"status", "accepted"}, {"items", items(3)}, {"picked", QJsonArray{}}});
        auto screen = makeScreen();
        screen->resize(window.width() - ShellRail::kWide, window.height() - ShellTopBar::kHeight);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the new width
        screen->select(id);
        QTRY_VERIFY(child<QCheckBox>(screen.get(), u"pick2"_s)->isVisible()); // built
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget *card = child(screen.get(), u"itemsCard"_s);
        const QRgb edge = Zede::color::muted.rgb() & 0xFFFFFF;
        // Clicks on the window at the mapped point instead of on the box, so Qt finds the widget
        // under the mouse itself. Something lying over the box, or a box that is clickable
        // elsewhere than painted, makes the case fail.
        const auto clickAt = [&](QWidget *in, const QPoint &at) {
            QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {},
                              in->mapTo(screen.get(), at));
        };
        for (int line = 0; line < 3; ++line) {
            QWidget *row = child(card, u"itemRow%1"_s.arg(line));
            auto *detailScroll = child<QScrollArea>(screen.get(), u"detailScroll"_s);
            // A row scrolled out of view lies outside the pane's visible part, and a click sent
            // through the window would miss it.
            detailScroll->ensureWidgetVisible(row);
            const QImage shot = row->grab().toImage();
            // Grows from empty to the smallest rectangle around all edge-coloured pixels in the
            // first 60 columns. The row is grabbed before its own tick, while the box still has
            // this edge.
            QRect box; // the unticked box's grey edge, at the line's left
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < qMin(60, shot.width()); ++x)
                    if ((shot.pixel(x, y) & 0xFFFFFF) == edge)
                        box |= QRect(x, y, 1, 1);
            // Grey found in less than 20 columns could be a stray pixel and not a box. Stopping
            // here gives a clear message instead of a click at a meaningless point.
            QVERIFY2(box.width() >= 20, qPrintable(u"no tick box on line %1"_s.arg(line)));
            clickAt(row, box.center());
            QTRY_VERIFY(child<QCheckBox>(screen.get(), u"pick%1"_s.arg(line))->isChecked());
            QTRY_COMPARE(screen->detail()->order()->picked.count(line), size_t(1));
        }
        QWidget *middle = child(card, u"itemRow1"_s);
        clickAt(middle, middle->rect().center());
        QTRY_VERIFY(!child<QCheckBox>(screen.get(), u"pick1"_s)->isChecked());
        QTRY_COMPARE(screen->detail()->order()->picked, (std::set<int>{0, 2}));
    }

    void pickupShowsNoMapNoFeeAndItsOwnLabels()
    {
        // The order does have coordinates, so the map is absent because of the pickup and not for
        // want of a place to show.
        const qint64 id =
            add({{"status", "accepted"}, {"pickup", true}, {"lat", 37.55}, {"lng", 126.92}});
        auto screen = makeScreen();
        screen->select(id);
        QVERIFY(!screen->findChild<QWidget *>(u"smallMap"_s));
        QVERIFY(!screen->findChild<QLabel *>(u"deliveryFee"_s));
        QCOMPARE(child<QLabel>(screen.get(), u"address"_s)->text(), u"직접 가지러 오세요"_s);
        QCOMPARE(child<QPushButton>(screen.get(), u"mainAction"_s)->text(), u"준비 완료"_s);
        QCOMPARE(child<QPushButton>(screen.get(), u"cancelButton"_s)->text(), u"주문 취소"_s);
    }

    void callAndDirectionsGoThroughTheLauncher()
    {
        const qint64 id = add({{"phone", "010-1234-5678"},
                               {"recipient", "김하나"},
                               {"pickup", false},
                               {"lat", 37.5},
                               {"lng", 127.0}});
        auto screen = makeScreen();
        screen->select(id);
        click(child<QPushButton>(screen.get(), u"callButton"_s));
        QCOMPARE(m_launcher.opened.last().toString(), u"tel:01012345678"_s);
        // The launcher now refuses. The pane then shows the number as the customer wrote it, with
        // dashes, so the owner can dial by hand, while the link above carries digits only.
        m_launcher.openSucceeds = false;
        screen->detail()->call();
        QCOMPARE(snackText(screen.get()), u"전화를 걸 수 없어요 · 010-1234-5678"_s);
        screen->detail()->openMap();
        QVERIFY(m_launcher.opened.last().toString().contains(u"/link/to/"_s));
        // Latitude comes before longitude, and a whole number keeps its ".0".
        QVERIFY(m_launcher.opened.last().toString().endsWith(u",37.5,127.0"_s));
        QCOMPARE(snackText(screen.get()), u"지도를 열 수 없어요."_s);
    }

    void reprintWithoutPrinterSaysSo()
    {
        add();
        auto screen = makeScreen();
        awaitTask(screen->detail()->reprint());
        QCOMPARE(snackText(screen.get()), u"Windows 에서만 영수증을 뽑을 수 있어요."_s);
    }

    void courierIsPolledOnlyWhileDelivering()
    {
        const qint64 id = add({{"status", "delivering"},
                               {"pickup", false},
                               {"lat", 37.55},
                               {"lng", 126.92},
                               {"courier_lat", 37.54},
                               {"courier_lng", 126.91}});
        const qint64 other = add({{"status", "accepted"}});
        auto screen = makeScreen();
        // Set before the order is selected, so the polling starts at the short step and the
        // changed position below arrives within the wait.
        screen->detail()->setCourierInterval(40ms);
        screen->select(id);
        QVERIFY(screen->detail()->courierPolling());
        QTRY_VERIFY(screen->detail()->spot().has_value());
        m_server->patchOrder(id, {{"courier_lat", 37.5456}, {"courier_lng", 126.9155}});
        QTRY_COMPARE(screen->detail()->spot()->lat, 37.5456);
        // The other order is not on its way, so selecting it has to stop the polling and also drop
        // the last position; otherwise the old courier would appear with the wrong order.
        screen->select(other);
        QVERIFY(!screen->detail()->courierPolling());
        QVERIFY(!screen->detail()->spot());
    }

    void courierMarkerPlacement()
    {
        const QSize shown(600, 200);
        const QSize asked(600, 200);
        // A courier exactly at the map's centre lands in the middle of the picture: half of 600
        // and half of 200.
        QCOMPARE(OrderMapView::markerAt(3, 37.5, 127.0, {37.5, 127.0}, shown, asked),
                 QPointF(300, 100));
        const auto east = OrderMapView::markerAt(3, 37.5, 127.0, {37.5, 127.001}, shown, asked);
        QVERIFY(east);
        // A thousandth of a degree to the east moves the marker 90.6 pixels right of the centre at
        // 300, to about 390.6, while its height stays at 100.
        QVERIFY(qAbs(east->x() - 300 - 90.6) < 0.05);
        QCOMPARE(east->y(), 100.0);
        QVERIFY(
            !OrderMapView::markerAt(3, 37.5, 127.0, {38.4, 127.0}, shown, asked)); // 100 km north
        // NaN compares false with everything, so a test for "outside the picture" alone would let
        // it through. It must give no marker, like a place too far away.
        QVERIFY(!OrderMapView::markerAt(
            3, 37.5, 127.0, {std::numeric_limits<double>::quiet_NaN(), 127.0}, shown, asked));
        // Shown larger than asked: the offset grows by the same factor.
        const auto scaled =
            OrderMapView::markerAt(3, 37.5, 127.0, {37.5, 127.001}, QSize(1200, 400), asked);
        // Twice the size puts the centre at 600 and doubles the offset, 2 × 90.6 = 181.2. The
        // tolerance is doubled as well.
        QVERIFY(qAbs(scaled->x() - 600 - 181.2) < 0.1);
        // The arguments fit step, lowest, highest and value. 750 goes to 800, a multiple of 100.
        // 90 lies under the lowest and becomes 120, although that is no multiple of 50, and 5000
        // stops at the highest, 1600.
        QCOMPARE(OrderMapView::snap(100, 200, 1600, 750), 800);
        QCOMPARE(OrderMapView::snap(50, 120, 700, 90), 120);
        QCOMPARE(OrderMapView::snap(100, 200, 1600, 5000), 1600);
    }

    void bigMapZoomIsBoundedAndThrottled()
    {
        const qint64 id = add({{"pickup", false}, {"lat", 37.55}, {"lng", 126.92}});
        auto screen = makeScreen();
        screen->select(id);
        // The throttle counts on the monotonic clock; the wall clock set back an hour
        // in between must not stall the wheel.
        qint64 steady = 1'000'000;
        QDateTime wall = QDateTime::currentDateTime();
        screen->detail()->setWheelClock([&steady] { return steady; });
        screen->detail()->setNow([&wall] { return wall; });
        QDialog *dialog = nullptr;
        // The dialog is handed over by the signal, so the connection has to be made before
        // openBigMap() is called.
        connect(screen->detail(), &OrderDetail::bigMapOpened, this,
                [&dialog](QDialog *d) { dialog = d; });
        screen->detail()->openBigMap();
        QVERIFY(dialog);
        screen->detail()->wheelZoom(120);
        QCOMPARE(screen->detail()->mapState().level(), 4);
        // The step between two accepted turns is 180 ms: at 179 the turn is dropped, and one more
        // millisecond lets the next one through. A dropped turn does not start the wait afresh, or
        // the turn at 180 would be dropped as well.
        steady += 179;
        screen->detail()->wheelZoom(120); // too soon
        QCOMPARE(screen->detail()->mapState().level(), 4);
        steady += 1;
        wall = wall.addSecs(-3600);
        screen->detail()->wheelZoom(-120);
        QCOMPARE(screen->detail()->mapState().level(), 3);
        steady += 100;
        wall = wall.addSecs(7200);
        screen->detail()->wheelZoom(-120); // still too soon, whatever the wall clock says
        QCOMPARE(screen->detail()->mapState().level(), 3);
        // zoom() is not throttled: the clock stands still during these calls and they still take
        // effect. Ten steps from level 3 would reach 13, so stopping at 8 shows the upper limit,
        // and there the button for zooming out is disabled.
        for (int i = 0; i < 10; ++i)
            screen->detail()->zoom(1);
        QCOMPARE(screen->detail()->mapState().level(), 8);
        QVERIFY(!child<QPushButton>(dialog, u"zoomOut"_s)->isEnabled());
        QVERIFY(child<QPushButton>(dialog, u"zoomIn"_s)->isEnabled());
        // A reload that rebuilds the card (the courier moved) leaves the open big map working.
        RazeVered moved = *screen->detail()->order();
        moved.courierLat = 37.551;
        moved.courierLng = 126.921;
        screen->detail()->setOrder(moved);
        screen->detail()->zoom(-1);
        QCOMPARE(screen->detail()->mapState().level(), 7);
        QVERIFY(child<QPushButton>(dialog, u"zoomOut"_s)->isEnabled());
        dialog->close();
    }

    void deadMapLeavesTheCard()
    {
        const qint64 id = add({{"pickup", false}, {"lat", 37.5612}, {"lng", 126.9011}});
        // Far more failures than one picture needs, so that a repeated request cannot succeed.
        m_server->failNext(50, {{"mode", "status"}, {"status", 500}, {"path", "/marts/map"}});
        auto screen = makeScreen();
        screen->select(id);
        QTRY_VERIFY(!screen->findChild<QWidget *>(u"smallMap"_s));
        QVERIFY(screen->detail()->mapState().deadMaps().contains(orderMapUrl(37.5612, 126.9011)));
        // Takes back the failures that were not used up, so they do not hit the map requests of
        // later cases.
        m_server->control("DELETE", u"/_control/fail"_s);
    }

    // Text from the server, a customer or a file is shown as it is, never as markup.
    void outsideTextIsShownLiterally()
    {
        // Holds an image tag, a bold tag and an entity. Read as markup, the tags would vanish and
        // "&amp;" would shrink to "&", so a change shows either way.
        const QString mark = u"<img src=\"/tmp/x\"><b>bold</b> &amp;"_s;
        add();
        auto screen = makeScreen();
        RazeVered open;
        open.id = 901;
        open.createdAt = QDateTime::currentDateTime();
        open.recipient = mark;
        open.phone = u"010-1234 "_s + mark;
        open.address = mark;
        open.memo = mark;
        open.lat = 37.55;
        open.lng = 126.92;
        open.items = {OrderItem{mark, QString(), mark, 1, 1000, QString()}};
        RazeVered canceled = open;
        canceled.id = 902;
        canceled.status = OrderStatus::canceled;
        canceled.cancelReason = mark;
        // The page is given to the screen directly, so the texts arrive exactly as written here
        // and do not depend on what the server would accept.
        OrderPage page;
        page.items = {open, canceled};
        screen->showPage(page);

        QList<std::pair<QLabel *, QString>> shown; // label, its raw text
        const auto label = [](QObject *parent, const QString &name) {
            return child<QLabel>(parent, name);
        };
        screen->select(open.id);
        shown << std::pair{label(screen.get(), u"recipient"_s), mark + u" · "_s + open.phone}
              << std::pair{label(screen.get(), u"address"_s), mark}
              << std::pair{label(screen.get(), u"memo"_s), u"요청 · "_s + mark}
              << std::pair{label(screen.get(), u"itemName0"_s), mark}
              << std::pair{label(screen.get(), u"itemSize0"_s), mark};
        QDialog *bigMap = nullptr;
        connect(screen->detail(), &OrderDetail::bigMapOpened, this,
                [&bigMap](QDialog *d) { bigMap = d; });
        screen->detail()->openBigMap();
        QVERIFY(bigMap);
        shown << std::pair{label(bigMap, u"bigMapTitle"_s), mark};
        m_launcher.openSucceeds = false;
        screen->detail()->call();
        QVERIFY(SnackBar::current(screen.get()));
        shown << std::pair{label(SnackBar::current(screen.get()), u"snackText"_s),
                           u"전화를 걸 수 없어요 · "_s + open.phone};
        bigMap->close();
        screen->select(canceled.id);
        shown << std::pair{label(screen.get(), u"cancelLine"_s), u"취소 · "_s + mark};

        // These widgets are built on their own with the same text. They stay alive to the end of
        // the method, which the loop below needs because it works on their labels.
        ConfirmDialog confirm(screen.get(), mark, mark, u"예"_s);
        shown << std::pair{label(&confirm, u"confirmTitle"_s), mark}
              << std::pair{label(&confirm, u"confirmBody"_s), mark};
        LoadError error(mark, false);
        shown << std::pair{label(&error, u"loadErrorText"_s), mark};
        EmptyState empty(u"receipt"_s, mark, mark);
        shown << std::pair{label(&empty, u"emptyTitle"_s), mark}
              << std::pair{label(&empty, u"emptySubtitle"_s), mark};

        for (const auto &[l, raw] : shown) {
            // The text alone would not show the difference, since text() returns the raw string
            // for rich text too. With QLabel's default format Qt guesses from the content, so the
            // format has to be set to plain.
            QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
            QCOMPARE(l->text(), raw);
        }

        // Tool tips that carry outside text read as that text, whatever markup it holds.
        QList<std::pair<QWidget *, QString>> tips; // widget, the raw text of its tip
        // A subtitle cut short carries the whole text.
        PaneHeader header;
        header.setTitle(mark);
        // Ten copies cannot fit into the width of 360 set below. The tool tip appears only when
        // the subtitle is cut short, so a shorter text would leave nothing to check.
        header.setSubtitle(mark.repeated(10));
        header.resize(360, 64);
        header.show();
        auto *subtitle = header.findChildren<QLabel *>().last();
        QTRY_VERIFY(!subtitle->toolTip().isEmpty());
        for (QLabel *l : header.findChildren<QLabel *>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
        tips << std::pair{subtitle, mark.repeated(10)};
        // The server's words on a failed statistics reload.
        PeriodLine period;
        period.set(u"최근 30일"_s, false, mark);
        tips << std::pair{&period, mark};
        // The server's words on a failed order list reload.
        m_server->failNext(
            1,
            {{"mode", "status"}, {"status", 500}, {"path", "/marts/me/orders"}, {"detail", mark}});
        awaitTask(screen->load());
        tips << std::pair{child<QLabel>(screen.get(), u"loadBarText"_s), mark};

        // Tool tips have no format setting and Qt guesses whether they are rich text. So the
        // comparison is made on the text as it would be shown and not on the string that was set.
        for (const auto &[w, raw] : tips)
            QCOMPARE(shownToolTip(w->toolTip()), raw);
    }

    // Sums and products of server figures stop at the limit instead of wrapping round.
    void hugeFiguresSaturate()
    {
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        add();
        auto screen = makeScreen();
        RazeVered big;
        big.id = 911;
        big.status = OrderStatus::accepted;
        big.createdAt = QDateTime::currentDateTime();
        big.total = top;
        // The last two numbers are quantity and price. For the first line top / 2 × 3 passes the
        // limit, and adding the quantities top / 2 and top passes it as well.
        big.items = {OrderItem{u"a"_s, QString(), QString(), top / 2, 3, QString()},
                     OrderItem{u"b"_s, QString(), QString(), top, 1, QString()}};
        RazeVered other = big;
        other.id = 912;
        OrderPage page;
        page.items = {big, other};
        screen->showPage(page);
        // Both orders carry the highest total. Added without a check, top + top would wrap round
        // to a negative sum; the count of 2 shows that both were taken in.
        QCOMPARE(m_today, (std::pair<qint64, qint64>(2, top)));
        screen->select(big.id);
        QCOMPARE(child<QLabel>(screen.get(), u"itemAmount0"_s)->text(),
                 u"9,223,372,036,854,775,807원"_s);
        QCOMPARE(screen->detail()->order()->totalQty(), top);
    }
};

// Makes the application object and runs the private slots in the order they are declared. The moc
// include after it is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(OrdersTest)
#include "orders_test.moc"
