// The purchasing screen against the stand-in server, offscreen: paging, composing and
// sending, the buttons each status allows, cancel and receipt, linking, failures.
#include "core/amount.h"
#include "core/app_language.h"
#include "purchasing/purchasing_actions.h"
#include "purchasing/purchasing_dialogs.h"
#include "purchasing/purchasing_screen.h"
#include "purchasing/supply_widgets.h"
#include "services/boss_api.h"
#include "shell/shell_rail.h"
#include "shell/shell_top_bar.h"
#include "widgets/load_page.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include "await_task.h"
#include "canned_http.h"
#include "gui_helpers.h"
#include "signed_in.h"
#include "stand_in_server.h"
#include "theme.h"
#include "write_faults.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintEngine>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What a widget paints as text, in painting order: the rows as the owner sees them.
class TextRecorder final : public QPaintDevice
{
public:
    // The size handed in here becomes the width and height that metric() reports, so a list paints
    // exactly the rows that fit the real widget. The engine receives the recorder's address and
    // writes its finds into texts.
    explicit TextRecorder(QSize size) : m_engine(this), m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // QPainter asks these before it draws. Logical and physical resolution are both 96, so
        // fonts are laid out without an extra scale. The scaled pixel ratio has to be
        // devicePixelRatioFScale(), Qt's fixed-point form of 1.0; a plain 1 would be read as a
        // ratio close to zero.
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine final : public QPaintEngine
    {
    public:
        // AllFeatures tells QPainter that the engine can do everything itself, so text reaches
        // drawTextItem as text and is not turned into other primitives first.
        explicit Engine(TextRecorder *owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        // The one drawing call that leaves a trace. Shapes and pixmaps go to the empty overrides
        // above, so two recordings compare equal when their texts and the order of the texts
        // agree, whatever the colours or positions are.
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            m_owner->texts << item.text();
        }
        Type type() const override { return User; }

    private:
        TextRecorder *m_owner;
    };

    // Mutable because QPaintDevice::paintEngine() is const yet has to hand out a pointer through
    // which the painter changes the engine.
    mutable Engine m_engine;
    QSize m_size;
};

// Renders the widget with its children into a recorder of the same size. Rows scrolled out of a
// list's viewport are not painted, so they are absent from the result;
// longOrderOpensWithoutAWidgetPerLine relies on that.
QStringList paintedTexts(QWidget *widget)
{
    TextRecorder recorder(widget->size());
    widget->render(&recorder);
    return recorder.texts;
}

} // namespace

// Runs the screen against a server and checks three views of the same facts: what the widgets
// show, what the screen's own lists hold, and what the server received or now stores. init() gives
// a test its session, makeScreen() builds the screen on m_api, and cleanup() tears both down.
// Faults are armed with failNext() or ArmedWriteFault at the moment when the next matching request
// is the one meant to suffer.
class PurchasingTest : public QObject
{
    Q_OBJECT

    SignedIn m_in;
    // Both pointers are borrowed from m_in and valid between init() and cleanup(). After
    // connectTo(), m_api points into m_canned instead.
    StandInServer *m_server = nullptr;
    DiveVoz *m_api = nullptr;
    std::unique_ptr<DiveVoz> m_canned; // a client of another peer
    // A QPointer, so it turns null when the screen is deleted and the delete in makeScreen() and
    // in cleanup() can run with no screen there.
    QPointer<PurchasingScreen> m_screen;

    // Has to run before makeScreen(), because the screen is built on *m_api and keeps working with
    // the client it was given. The profile and secrets stay those of the signed-in session; just
    // the base address differs.
    void connectTo(const QUrl &base)
    {
        m_canned = std::make_unique<DiveVoz>(m_in.profile().prefs(), m_in.secrets(), base);
        DiveVoz::install(m_canned.get());
        m_api = m_canned.get();
    }

    // Replaces the previous screen, so widget pointers taken from that one are dead afterwards and
    // must be looked up again. Tests that care about time pass a lambda over a local variable and
    // move the clock by changing it.
    PurchasingScreen *makeScreen(BossClock::Wall now = BossClock::wallNow)
    {
        delete m_screen;
        m_screen = new PurchasingScreen({*m_api, std::move(now)});
        m_screen->resize(1000, 760);
        m_screen->show();
        // Waits for the load to end, not to succeed: a fault armed beforehand leaves a screen with
        // a failed first load, which theListsStayFresh uses. It stops with qFatal because QVERIFY
        // expands to a plain return, which does not compile in a function that returns a value.
        if (!QTest::qWaitFor([&] { return !m_screen->loading(); }, 10000))
            qFatal("the first load did not end");
        return m_screen;
    }

    // The bodies the server received on one method and path.
    QList<QJsonObject> bodies(const QString &method, const QString &path)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject r = v.toObject();
            // The path is compared whole and without the query, which the journal keeps in a field
            // of its own. A request with no body still adds an entry, an empty object, so the size
            // of the result counts requests for GET as well.
            if (r.value("method"_L1).toString() == method && r.value("path"_L1).toString() == path)
                out << QJsonDocument::fromJson(r.value("body"_L1).toString().toUtf8()).object();
        }
        return out;
    }

    // Changes the order on the server behind the screen's back; the screen keeps its old copy
    // until something loads again. A failing QCOMPARE here marks the test as failed but returns
    // from this helper alone, so the caller runs on.
    void setStatus(qint64 id, const QString &status)
    {
        QCOMPARE(
            m_server
                ->control("PATCH", u"/_control/supply/orders/%1"_s.arg(id), {{"status", status}})
                .status,
            200);
    }

    // The newest order of the seeded history in a category.
    SupplyOrder seeded(const QString &key)
    {
        // Searches the orders the screen has loaded, so makeScreen() must have run. They are
        // sorted newest first, which makes the first match the newest. The key is the category
        // from statusKey(), not the server's raw word: "cancel_requested" has the key
        // "cancel_req".
        for (const SupplyOrder &o : m_screen->orders())
            if (o.statusKey() == key)
                return o;
        qFatal("no seeded order %s", qPrintable(key));
    }

    // Clicks a control in the middle of where it is drawn.
    static void press(QWidget *control)
    {
        // A real mouse event, unlike click(): a disabled button swallows it as it would for the
        // owner. The visibility check guards against sending events to a control that nobody could
        // hit.
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }

    // The orders as the history paints them.
    static const QList<SupplyOrder> &paintedOrders(PurchasingScreen *screen)
    {
        return qobject_cast<SupplyOrderListModel *>(
                   child<QListView>(screen, u"supplyHistory"_s)->model())
            ->orders();
    }
    static QString paintedStatus(PurchasingScreen *screen, qint64 id)
    {
        // Reads the model behind the list view rather than screen->orders(), so a reload that
        // updates the screen's data but not the view is noticed. An order that is not listed
        // yields an empty string, which equals no expected status.
        for (const SupplyOrder &o : paintedOrders(screen))
            if (o.id == id)
                return o.statusKey();
        return {};
    }

    // An invitation of the stand-in's third supplier.
    QString invite(qint64 validSeconds)
    {
        // A negative number of seconds gives a code that has already run out; 3600 gives one that
        // stays valid for the length of a test.
        return m_server
            ->control("POST", u"/_control/supply/invites"_s,
                      {{"supplier_id", 3}, {"valid_seconds", validSeconds}})
            .json()
            .value("code"_L1)
            .toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected texts below are Korean literals and the expected queries carry lang=ko, so
        // the language is pinned before the first test. cancelButtonFitsItsText changes it and
        // cleanup() sets it back.
        AppLanguage::instance().setInstallTranslators(false);
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    void init()
    {
        // The server and the client come from the session, so it must be started before their
        // addresses are taken. Clearing the journal last keeps requests made while signing in out
        // of the counts that the tests compare.
        QVERIFY(m_in.start());
        m_server = &m_in.server();
        m_api = &m_in.api();
        m_server->clearJournal();
    }

    void cleanup()
    {
        // The order matters: open dialogs go first, then the screen, and after that the client it
        // refers to is uninstalled and destroyed, and the session stopped. Turned round, a widget
        // could still reach for a client that is gone. The short wait at the end runs the event
        // loop so that deferred deletions happen before the next test.
        AppLanguage::instance().setLanguage(u"ko"_s);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        delete m_screen;
        DiveVoz::install(nullptr);
        m_canned.reset();
        m_in.stop();
        m_api = nullptr;
        m_server = nullptr;
        QTest::qWait(20);
    }

    // A history card opens its own order wherever it is clicked inside its painted card, at
    // the usual window sizes.
    void historyCardsAnswerWherePainted_data()
    {
        QTest::addColumn<QSize>("window");
        for (const QSize &w : {QSize(1000, 640), QSize(1280, 820), QSize(1920, 1080)})
            QTest::newRow(qPrintable(u"%1x%2"_s.arg(w.width()).arg(w.height()))) << w;
    }

    void historyCardsAnswerWherePainted()
    {
        QFETCH(QSize, window);
        PurchasingScreen *screen = makeScreen();
        // The sizes in the table are those of the whole window. The screen gets what the side rail
        // and the top bar leave, so a 1280 by 820 window gives it 1280 - kWide by 820 - kHeight.
        screen->resize(window.width() - ShellRail::kWide, window.height() - ShellTopBar::kHeight);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the new width
        auto *list = child<QListView>(screen, u"supplyHistory"_s);
        // Three cards are looked for below, so the third row needs a height before the picture is
        // taken.
        QTRY_VERIFY(list->visualRect(list->model()->index(2, 0)).height() > 0); // laid out
        const QImage shot = list->viewport()->grab().toImage();
        // Cards: runs of lines that differ from the gap colour near the right end.
        const QRgb gap = shot.pixel(shot.width() - 1, shot.height() - 1) & 0xFFFFFF;
        // A column 8 pixels in from the right edge. It is scanned for cards and is also one of the
        // two places clicked, since the far end of a card is where a click area narrower than the
        // painting would show. The positions serve as viewport coordinates, which needs a picture
        // with one pixel per logical pixel.
        const int x = shot.width() - 8;
        QList<QRect> cards;
        int top = -1;
        // y runs one step past the last line, where "in" is false, so a card cut off by the bottom
        // edge is still closed and counted. The scan stops at three cards.
        for (int y = 0; y <= shot.height() && cards.size() < 3; ++y) {
            const bool in = y < shot.height() && (shot.pixel(x, y) & 0xFFFFFF) != gap;
            if (in && top < 0)
                top = y;
            if (!in && top >= 0) {
                // Runs of 20 lines or fewer are dropped. A run from y = 10 to y = 25 is 15 high
                // and is ignored; one from 10 to 90 becomes a card 80 high.
                if (y - top > 20)
                    cards << QRect(0, top, shot.width(), y - top);
                top = -1;
            }
        }
        QCOMPARE(cards.size(), 3);
        for (int i = 0; i < cards.size(); ++i) {
            for (const QPoint &at : {QPoint(x, cards[i].center().y()), cards[i].center()}) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QPointer<SupplyDetailDialog> open =
                    openDialog<SupplyDetailDialog>(u"supplyDetail"_s);
                QVERIFY(open);
                // The list has not been scrolled, so the i-th card found from the top belongs to
                // the i-th order.
                QCOMPARE(open->order().id, screen->orders().at(i).id);
                open->close();
                // The next click must not find the previous dialog, which openDialog() looks up by
                // name. The QPointer goes null on deletion, so both a hidden and a deleted dialog
                // satisfy the wait.
                QTRY_VERIFY(!open || !open->isVisible()); // closed, and deleted on close
            }
        }
    }

    // "더 보기" appears after each non-empty page and goes after the first empty one. Older
    // pages leave the lists' date alone: the first page still ages toward a reload.
    void historyPagesUntilAnEmptyPage()
    {
        // The lambda below captures this variable by reference, so adding seconds to it moves the
        // screen's clock.
        QDateTime now(QDate::currentDate(), QTime(9, 0));
        PurchasingScreen *screen = makeScreen([&now] { return now; });
        const QDateTime received = now;
        QCOMPARE(screen->suppliers().size(), 2);
        QCOMPARE(screen->orders().size(), 20);
        auto *more = child<QPushButton>(screen, u"supplyMore"_s);
        QVERIFY(screen->moreToLoad() && more->isVisible());
        int pages = 1;
        while (more->isVisible()) {
            const qsizetype before = screen->orders().size();
            more->click();
            // No event loop runs between the click and these checks, so the busy state has to be
            // set by the click itself. That is what keeps a quick second click from asking for the
            // same page twice.
            QVERIFY(screen->loadingMore());
            QCOMPARE(more->text(), u"불러오는 중…"_s);
            QVERIFY(!more->isEnabled());
            // The clock moves while the page is on its way. If an older page stamped the lists
            // with its own arrival, loadedAt() would differ from "received" at the end.
            now = now.addSecs(60);
            QTRY_VERIFY(!screen->loadingMore());
            // A page that brought rows leaves the button; one that brought none removes it. The
            // limit of 10 in the loop ends the test if the button would stay for good.
            QCOMPARE(screen->moreToLoad(), screen->orders().size() > before);
            QVERIFY(++pages < 10);
        }
        QCOMPARE(screen->loadedAt(), received);
        // Counted from 1 for the first load: the first press brings the rest and makes it 2, the
        // second press brings nothing, makes it 3 and hides the button.
        QCOMPARE(pages, 3); // 20, the rest, then an empty page
        const QList<QJsonObject> asks = bodies(u"GET"_s, u"/supply/mart/orders"_s);
        QCOMPARE(asks.size(), 3);
        const QJsonArray journal = m_server->journal();
        QStringList queries;
        for (const QJsonValue &v : journal)
            if (v[u"path"].toString() == u"/supply/mart/orders")
                queries << v[u"query"].toString();
        const QList<SupplyOrder> &orders = screen->orders();
        // The cursor is the id of the last order held: the 20th (index 19) after the first page,
        // then the last of the full list. The empty page added nothing, so orders.last() is still
        // the id that was sent for it.
        QCOMPARE(queries,
                 (QStringList{u"lang=ko"_s, u"before_id=%1&lang=ko"_s.arg(orders.at(19).id),
                              u"before_id=%1&lang=ko"_s.arg(orders.last().id)}));
        // Strictly falling ids rule out an order that appears twice where two pages meet.
        for (qsizetype i = 1; i < orders.size(); ++i)
            QVERIFY(orders[i].id < orders[i - 1].id);
        QCOMPARE(child<QListView>(screen, u"supplyHistory"_s)->model()->rowCount(), orders.size());

        // A failed page says why and keeps the list and the button.
        screen = makeScreen();
        // Armed after makeScreen(), because the first load asks for the same path and would use up
        // the single failure.
        m_server->failNext(1,
                           {{"mode", "status"}, {"status", 500}, {"path", "/supply/mart/orders"}});
        child<QPushButton>(screen, u"supplyMore"_s)->click();
        QTRY_VERIFY(!screen->loadingMore());
        QCOMPARE(snackText(screen), u"서버가 잠깐 쉬고 있어요(500)."_s);
        QCOMPARE(screen->orders().size(), 20);
        QVERIFY(screen->moreToLoad());
    }

    // A reload that brings as many orders as before (a full page) still shows them: the
    // rows painted and the order a click opens are the new ones, so a cancel never goes to
    // the order under the one the owner saw.
    void reloadRepaintsTheHistory()
    {
        PurchasingScreen *screen = makeScreen();
        auto *history = child<QListView>(screen, u"supplyHistory"_s);
        const qint64 newestBefore = screen->orders().first().id;
        const QStringList paintedBefore = paintedTexts(history);
        // Two changes made outside the screen: one listed order gets another status, and a new
        // order is placed through the client. With a full page of 20 the new one pushes the oldest
        // off the end, so the row count stays 20 and cannot reveal that the rows have changed.
        setStatus(seeded(u"placed"_s).id, u"cancelled"_s);
        const Supplier supplier = screen->suppliers().first();
        const QList<SupplyProduct> products = awaitTask(m_api->supplyProducts(supplier.id));
        awaitTask(m_api->placeSupplyOrder({{products.first().id, 1}}, {}, supplier.id));
        awaitTask(screen->loadAll());
        QCOMPARE(screen->orders().size(), 20);
        QVERIFY(screen->orders().first().id > newestBefore);

        // Painted as a list made afresh from the screen's orders paints them.
        SupplyOrderListModel model;
        // The reference for the comparison: the same orders, delegate and size in a view that has
        // no earlier state. Frame and scroll bar are switched off to give it the same viewport as
        // the history. The model is declared before the view and so outlives it.
        model.setOrders(screen->orders());
        QListView fresh;
        fresh.setModel(&model);
        fresh.setItemDelegate(new SupplyOrderDelegate(&model, &fresh));
        fresh.setFrameShape(QFrame::NoFrame);
        fresh.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fresh.setUniformItemSizes(true);
        fresh.resize(history->size());
        const QStringList painted = paintedTexts(history);
        // Without this check, a history that still painted the old rows might go unnoticed if the
        // reference happened to match them.
        QVERIFY(painted != paintedBefore);
        QCOMPARE(painted, paintedTexts(&fresh));

        // The top row opens the order drawn there: the one just placed.
        QTest::mouseClick(history->viewport(), Qt::LeftButton, {},
                          QPoint(history->width() / 2, 20));
        SupplyDetailDialog *detail = openDialog<SupplyDetailDialog>(u"supplyDetail"_s);
        QVERIFY(detail);
        // The id comes from the dialog, which shows the order the click resolved to. It must be
        // the newest one, not the order that stood in the top row before the reload.
        QCOMPARE(detail->order().id, screen->orders().first().id);
    }

    // An order of thousands of lines opens with a handful of widgets, not one per line,
    // and its rows are painted as they come into view.
    void longOrderOpensWithoutAWidgetPerLine()
    {
        PurchasingScreen *screen = makeScreen();
        SupplyOrder big;
        big.id = 9'999'999; // unknown to the server: the listed copy stays
        big.supplierName = u"한빛식자재"_s;
        big.status = u"placed"_s;
        for (int i = 0; i < 5000; ++i)
            big.lines.append(
                {u"품목 %1"_s.arg(i), 2, i == 1 ? std::optional(1.0) : std::nullopt, 1000});
        QPointer<SupplyDetailDialog> detail = screen->detail(big);
        auto *lines = child<QListView>(detail, u"detailLines"_s);
        QTRY_VERIFY(!child(detail, u"detailNoLines"_s)->isVisible() && lines->isVisible());
        QCOMPARE(lines->model()->rowCount(), 5000);
        // findChildren searches the whole tree below the dialog, so the limit covers the buttons,
        // labels and internals of the list as well. One widget per line would put the count above
        // 5000.
        QVERIFY2(detail->findChildren<QWidget *>().size() < 100,
                 QByteArray::number(detail->findChildren<QWidget *>().size()).constData());
        const QStringList top = paintedTexts(lines);
        for (const QString &text : {u"품목 0"_s, u"2개"_s, u"2,000원"_s, u"2 → 받음 1"_s})
            QVERIFY2(top.contains(text), qPrintable(top.join(u" | "_s)));
        // The last row is outside the viewport and must not have been painted yet; after scrolling
        // to the bottom it must be.
        QVERIFY(!top.contains(u"품목 4999"_s));
        lines->scrollToBottom();
        QVERIFY(paintedTexts(lines).contains(u"품목 4999"_s));
    }

    // Only quantities above 0 go out, the memo only when something is left of it.
    void composeSendsWhatWasPicked_data()
    {
        QTest::addColumn<QString>("memo");
        // QJsonObject::value() returns Undefined for an absent key, so one comparison against this
        // column covers both the trimmed memo and the left-out one, and tells a left-out memo from
        // an empty string.
        QTest::addColumn<QJsonValue>("sentMemo"); // undefined: no memo key
        QTest::newRow("blank memo left out") << u"   "_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("memo trimmed")
            << u"  오전 중 부탁드려요 "_s << QJsonValue(u"오전 중 부탁드려요"_s);
    }
    void composeSendsWhatWasPicked()
    {
        QFETCH(QString, memo);
        QFETCH(QJsonValue, sentMemo);
        PurchasingScreen *screen = makeScreen();
        QPointer<SupplyComposeDialog> compose = screen->compose(screen->suppliers().first());
        // The product list arrives after the dialog has opened; the product rows used below exist
        // once it is there.
        QTRY_VERIFY(!compose->products().isEmpty());
        auto *send = child<QPushButton>(compose, u"composeSend"_s);
        QVERIFY(!send->isEnabled());
        QCOMPARE(send->text(), u"발주 넣기 (0)"_s);

        QWidget *first = child(compose, u"composeProduct0"_s);
        QWidget *second = child(compose, u"composeProduct1"_s);
        auto *plus1 = child<QAbstractButton>(first, u"plus"_s);
        plus1->click();
        plus1->click();
        child<QAbstractButton>(second, u"plus"_s)->click();
        auto *minus2 = child<QAbstractButton>(second, u"minus"_s);
        // The second product goes from 0 to 1 and back. It has to drop out of the count and of the
        // items sent, and its minus button has to stop at 0.
        minus2->click(); // back to 0: out of the order
        QVERIFY(!minus2->isEnabled());
        QCOMPARE(child<TintedLabel>(second, u"qty"_s)->text(), u"0"_s);
        QCOMPARE(child<TintedLabel>(first, u"qty"_s)->text(), u"2"_s);
        // The number on the button counts products, not pieces: two of the first product and none
        // of the second make 1.
        QCOMPARE(send->text(), u"발주 넣기 (1)"_s);
        QVERIFY(send->isEnabled());
        const SupplyProduct p = compose->products().first();
        QCOMPARE(child<QLabel>(compose, u"composeTotal"_s)->text(), wonRounded(2 * p.price));

        child<QLineEdit>(compose, u"composeMemo"_s)->setText(memo);
        send->click();
        QTRY_VERIFY(!compose); // closed and gone
        QTRY_COMPARE(snackText(screen), u"발주했어요."_s);
        QTRY_VERIFY(!screen->loading());
        const QList<QJsonObject> sent = bodies(u"POST"_s, u"/supply/mart/orders"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("supplier_id"_L1).toInteger(), screen->suppliers().first().id);
        // The whole array is compared, so a second entry with a quantity of 0 would fail here.
        QCOMPARE(sent[0].value("items"_L1).toArray(),
                 (QJsonArray{QJsonObject{{"product_id", p.id}, {"qty", 2}}}));
        QCOMPARE(sent[0].value("memo"_L1), sentMemo);
        QCOMPARE(screen->orders().first().statusKey(), u"placed"_s);
        QCOMPARE(screen->orders().first().total, 2 * p.price);
    }

    void composeFailureKeepsTheOrder()
    {
        PurchasingScreen *screen = makeScreen();
        QPointer<SupplyComposeDialog> compose = screen->compose(screen->suppliers().first());
        QTRY_VERIFY(!compose->products().isEmpty());
        child<QAbstractButton>(child(compose, u"composeProduct0"_s), u"plus"_s)->click();
        child<QLineEdit>(compose, u"composeMemo"_s)->setText(u"문 앞"_s);
        // The answer carries a text of its own in "detail", and the owner must see that text
        // rather than a general one for the status. The history was loaded before this point, so
        // the one failure is left for the POST.
        m_server->failNext(1, {{"mode", "status"},
                               {"status", 409},
                               {"detail", "품절된 상품이 있어요: 식용유 18L"},
                               {"path", "/supply/mart/orders"}});
        child<QPushButton>(compose, u"composeSend"_s)->click();
        // Checked straight after the click, before events run: the dialog has to count as sending
        // from the press itself.
        QVERIFY(compose->sending());
        QCOMPARE(child<QPushButton>(compose, u"composeSend"_s)->text(), u"보내는 중…"_s);
        QTRY_VERIFY(!compose->sending());
        QVERIFY(compose->isVisible());
        QCOMPARE(snackText(compose), u"품절된 상품이 있어요: 식용유 18L"_s);
        // The dialog is still the owner's draft after a refusal: picked products, memo and an
        // enabled button, so that pressing again is enough.
        QCOMPARE(compose->cart().picked(), 1);
        QCOMPARE(child<QLineEdit>(compose, u"composeMemo"_s)->text(), u"문 앞"_s);
        QVERIFY(child<QPushButton>(compose, u"composeSend"_s)->isEnabled());

        // A failed product list shows its text in place of the list.
        compose->close();
        m_server->failNext(1, {{"mode", "status"},
                               {"status", 404},
                               {"detail", "연결된 공급사가 아니에요."},
                               {"path", "/supply/mart/suppliers/"}});
        compose = screen->compose(screen->suppliers().first());
        QTRY_COMPARE(child<TintedLabel>(compose, u"composeMessage"_s)->text(),
                     u"연결된 공급사가 아니에요."_s);
    }

    // An order whose answer is lost is looked up on the fresh first page: it went out once, and
    // the owner is told so; when the page cannot be read either, a second press looks first.
    void composeWithALostAnswer_data()
    {
        // The rows fill the columns faults, timeoutMs and firstSnack. An empty firstSnack stands
        // for the case in which the first press already settles the matter.
        addLostCreateRows(
            u"/supply/mart/orders"_s,
            u"발주가 들어갔는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 들어가지 않아요."_s);
    }

    void composeWithALostAnswer()
    {
        QFETCH(QJsonArray, faults);
        QFETCH(int, timeoutMs);
        QFETCH(QString, firstSnack);
        PurchasingScreen *screen = makeScreen();
        // Asks the server through the client, not the screen, how many orders on its newest page
        // carry this memo. It has to be 0 before sending, or the 1 at the end would prove nothing.
        const auto withThisMemo = [this] {
            int n = 0;
            for (const SupplyOrder &row : awaitTask(m_api->supplyOrders()).items)
                n += row.memo == u"문 앞 한 번";
            return n;
        };
        QCOMPARE(withThisMemo(), 0);
        QPointer<SupplyComposeDialog> compose = screen->compose(screen->suppliers().first());
        QTRY_VERIFY(!compose->products().isEmpty());
        child<QAbstractButton>(child(compose, u"composeProduct0"_s), u"plus"_s)->click();
        child<QLineEdit>(compose, u"composeMemo"_s)->setText(u"문 앞 한 번"_s);
        // Shortened after the screen and the products have loaded, so the tight limit affects the
        // order and what follows it. A value of 0 keeps the client's usual limits.
        if (timeoutMs > 0)
            m_api->setTimeouts(std::chrono::milliseconds(timeoutMs), std::chrono::seconds(45));
        for (const QJsonValue &fault : faults)
            m_server->failNext(1, fault.toObject());
        child<QPushButton>(compose, u"composeSend"_s)->click();
        // In these rows the lookup failed too. The dialog stays open with its cart and says it
        // could not tell. Once the remaining faults are deleted, the second press has to find the
        // order already on the server instead of sending it again.
        if (!firstSnack.isEmpty()) {
            QTRY_VERIFY(!compose->sending());
            QVERIFY(compose->isVisible());
            QCOMPARE(snackText(compose), firstSnack);
            QCOMPARE(compose->cart().picked(), 1);
            m_server->request("DELETE", u"/_control/fail"_s); // the network is back
            child<QPushButton>(compose, u"composeSend"_s)->click();
        }
        QTRY_VERIFY(!compose); // closed: it went out
        QTRY_COMPARE(snackText(screen), u"발주했어요."_s);
        // Put back before the list is asked for once more, so that this request does not run into
        // the short limit.
        m_api->setTimeouts(std::chrono::seconds(12), std::chrono::seconds(45));
        // One POST over both presses and one stored order: the first shows that nothing was
        // resent, the second that the order did arrive.
        QCOMPARE(bodies(u"POST"_s, u"/supply/mart/orders"_s).size(), 1);
        QCOMPARE(withThisMemo(), 1);
    }

    void buttonsPerStatus_data()
    {
        // The raw status word goes to the server; the two other columns give what the dialog must
        // offer. A placed order can be cancelled outright, an accepted one can just be asked
        // about, and from shipped on there is no cancel button.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("cancelText"); // empty: no cancel button
        QTest::addColumn<bool>("receive");
        QTest::newRow("placed") << u"placed"_s << u"발주 취소"_s << false;
        QTest::newRow("accepted") << u"accepted"_s << u"취소 요청"_s << true;
        QTest::newRow("shipped") << u"shipped"_s << QString() << true;
        QTest::newRow("delivered") << u"delivered"_s << QString() << true;
        QTest::newRow("received") << u"received"_s << QString() << false;
        QTest::newRow("cancelled") << u"cancelled"_s << QString() << false;
        QTest::newRow("rejected") << u"rejected"_s << QString() << false;
        QTest::newRow("cancel requested") << u"cancel_requested"_s << QString() << false;
        // A word the app does not know still lets the owner book the goods in, but offers no
        // cancelling.
        QTest::newRow("unknown: other") << u"ready"_s << QString() << true;
    }
    void buttonsPerStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, cancelText);
        QFETCH(bool, receive);
        PurchasingScreen *screen = makeScreen();
        const SupplyOrder listed = screen->orders().first();
        setStatus(listed.id, status);
        // Opened from the listed copy ("placed"); the fresh copy decides the buttons.
        QPointer<SupplyDetailDialog> detail = screen->detail(listed);
        // Waits until the dialog has replaced the listed copy with the server's. Looking at the
        // buttons earlier would test the stale status.
        QTRY_COMPARE(detail->order().status, status);
        QCOMPARE(child<SupplyPill>(detail, u"detailPill"_s)->text(), detail->order().statusLabel());
        auto *cancel = child<QPushButton>(detail, u"detailCancel"_s);
        QCOMPARE(cancel->isVisible(), !cancelText.isEmpty());
        if (!cancelText.isEmpty())
            QCOMPARE(cancel->text(), cancelText);
        QCOMPARE(child<QPushButton>(detail, u"detailReceive"_s)->isVisible(), receive);
    }

    // The outlined cancel button paints in its own font: its width must follow the text of
    // every language ("Yêu cầu hủy" was cut to "Yêu cầu h…").
    void cancelButtonFitsItsText_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"ko", "en", "vi", "zh", "th"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void cancelButtonFitsItsText()
    {
        QFETCH(QString, language);
        // Set before the screen is built, so the dialog is created and sized in this language.
        AppLanguage::instance().setLanguage(language);
        PurchasingScreen *screen = makeScreen();
        QPointer<SupplyDetailDialog> detail = screen->detail(seeded(u"accepted"_s));
        auto *cancel = child<QPushButton>(detail, u"detailCancel"_s);
        QTRY_VERIFY(cancel->isVisible());
        // Measures the text in the bold 18 font and adds 32 pixels of room for the sides: a text
        // 90 pixels wide needs a button of at least 122.
        const int need =
            QFontMetrics(Zede::font(18, Zede::Bold)).horizontalAdvance(cancel->text()) + 32;
        QVERIFY2(cancel->width() >= need,
                 qPrintable(u"%1 px for %2 px of text"_s.arg(cancel->width()).arg(need)));
    }

    void cancelAndReceive()
    {
        PurchasingScreen *screen = makeScreen();
        QString asked;
        QPointer<SupplyDetailDialog> detail = screen->detail(seeded(u"accepted"_s));
        const qint64 acceptedId = detail->order().id;
        // Armed before the press, because the press is what opens the question. The text of the
        // question ends up in "asked", which shows that an accepted order is asked about with the
        // wording for a request.
        answerConfirmLater(u"confirmYes"_s, &asked);
        child<QPushButton>(detail, u"detailCancel"_s)->click();
        QTRY_VERIFY(!detail);
        QCOMPARE(asked, u"취소를 요청할까요?"_s);
        QTRY_COMPARE(snackText(screen), u"취소를 요청했어요. 공급사가 받아들이면 취소돼요."_s);
        QTRY_VERIFY(!screen->loading());
        // The comparison runs if the order is still on the loaded page; an order no longer listed
        // passes without a check.
        for (const SupplyOrder &o : screen->orders())
            if (o.id == acceptedId)
                QCOMPARE(o.statusKey(), u"cancel_req"_s);

        // Saying no changes nothing.
        detail = screen->detail(seeded(u"delivered"_s));
        answerConfirmLater(u"confirmNo"_s, &asked);
        child<QPushButton>(detail, u"detailReceive"_s)->click();
        QTRY_COMPARE(asked, u"다 받았어요?"_s);
        // Gives a request sent by mistake time to reach the journal before the count of 0 is
        // taken.
        QTest::qWait(50);
        QVERIFY(detail->isVisible());
        QCOMPARE(
            bodies(u"POST"_s, u"/supply/mart/orders/%1/receive"_s.arg(detail->order().id)).size(),
            0);

        // A refused receipt leaves the dialog open with its buttons.
        m_server->failNext(1,
                           {{"mode", "status"}, {"status", 500}, {"path", "/supply/mart/orders/"}});
        answerConfirmLater(u"confirmYes"_s, &asked);
        child<QPushButton>(detail, u"detailReceive"_s)->click();
        QTRY_COMPARE(snackText(detail), u"서버가 잠깐 쉬고 있어요(500)."_s);
        QVERIFY(detail->isVisible() && !detail->busy());
        QVERIFY(child<QPushButton>(detail, u"detailReceive"_s)->isEnabled());

        answerConfirmLater(u"confirmYes"_s, &asked);
        // Copied before the press: the dialog, and its order with it, is gone after a successful
        // receipt.
        const qint64 deliveredId = detail->order().id;
        child<QPushButton>(detail, u"detailReceive"_s)->click();
        QTRY_COMPARE(snackText(screen), u"입고했어요."_s);
        QTRY_VERIFY(!screen->loading());
        const QList<QJsonObject> sent =
            bodies(u"POST"_s, u"/supply/mart/orders/%1/receive"_s.arg(deliveredId));
        // The refused attempt is in the journal too, so the last body is the one that went
        // through. Both arrays are sent empty rather than left out.
        QCOMPARE(sent.last(), (QJsonObject{{"items", QJsonArray()}, {"codes", QJsonArray()}}));
        for (const SupplyOrder &o : screen->orders())
            if (o.id == deliveredId)
                QCOMPARE(o.statusKey(), u"received"_s);
    }

    // The listed copy says placed, the supplier accepted meanwhile: the server records a cancel
    // request, and the owner hears that, not that it was cancelled. A refused step brings the
    // server's status and its buttons.
    void cancelTellsWhatTheServerRecorded()
    {
        PurchasingScreen *screen = makeScreen();
        const SupplyOrder listed = seeded(u"placed"_s);
        // The server moves on while the test still holds the copy that says placed. The dialog is
        // then opened with that old copy, so the message afterwards has to come from the server's
        // answer and not from the status the dialog started with.
        QCOMPARE(m_server
                     ->control("PATCH", u"/_control/supply/orders/%1"_s.arg(listed.id),
                               {{"status", "accepted"}})
                     .status,
                 200);
        QPointer<SupplyDetailDialog> detail = screen->detail(listed);
        QString asked;
        answerConfirmLater(u"confirmYes"_s, &asked);
        child<QPushButton>(detail, u"detailCancel"_s)->click();
        QTRY_VERIFY(!detail);
        QTRY_COMPARE(snackText(screen), u"취소를 요청했어요. 공급사가 받아들이면 취소돼요."_s);

        const SupplyOrder shipped = seeded(u"accepted"_s);
        detail = screen->detail(shipped);
        // The dialog must have its fresh copy before the order is shipped. Were the status changed
        // earlier, the refresh would bring "shipped" and hide the cancel button, and there would
        // be no refusal to test.
        QTRY_VERIFY(!detail->busy());
        m_server->control("PATCH", u"/_control/supply/orders/%1"_s.arg(shipped.id),
                          {{"status", "shipped"}});
        answerConfirmLater(u"confirmYes"_s, &asked);
        child<QPushButton>(detail, u"detailCancel"_s)->click();
        QTRY_COMPARE(snackText(detail), u"이미 처리된 발주라 취소할 수 없어요."_s);
        // The refusal alone does not change the dialog's copy; this waits for the server's status
        // to arrive, after which the cancel button has to be gone.
        QTRY_COMPARE(detail->order().statusKey(), u"shipped"_s);
        QVERIFY(!child<QPushButton>(detail, u"detailCancel"_s)->isVisible());
    }

    void linkingASupplier()
    {
        PurchasingScreen *screen = makeScreen();
        const auto invite = [&](qint64 validSeconds) {
            return m_server
                ->control("POST", u"/_control/supply/invites"_s,
                          {{"supplier_id", 3}, {"valid_seconds", validSeconds}})
                .json()
                .value("code"_L1)
                .toString();
        };
        QPointer<SupplyJoinDialog> join = screen->join();
        auto *code = child<QLineEdit>(join, u"supplyCode"_s);
        auto *error = child<TintedLabel>(join, u"supplyJoinError"_s);
        // An empty code does nothing.
        code->setText(u"   "_s);
        // Awaiting the task lets a request sent by mistake finish, so the count of 0 is taken
        // after the fact and not too early.
        awaitTask(join->link());
        QCOMPARE(bodies(u"POST"_s, u"/supply/mart/join"_s).size(), 0);

        // Valid for -60 seconds, so it ran out a minute before it was made. Unknown and expired
        // codes must lead to different texts, since the owner has to do something different in
        // either case.
        const QString expired = invite(-60);
        const QStringList tries{u"WRNG-CODE"_s, expired};
        const QStringList messages{u"초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요."_s,
                                   u"기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요."_s};
        for (int i = 0; i < tries.size(); ++i) {
            code->setText(tries[i]);
            awaitTask(join->link());
            QVERIFY(join->isVisible());
            QCOMPARE(error->text(), messages[i]);
            QVERIFY(error->isVisible());
            QCOMPARE(code->text(), tries[i]); // kept to be corrected
        }

        const QString good = invite(3600);
        // Typed in lower case to show that the case of a code does not matter. The Return key is
        // used instead of the button, so both ways into link() get covered across these tests.
        code->setText(good.toLower());
        bool linked = false;
        connect(join, &SupplyJoinDialog::linked, this, [&linked] { linked = true; });
        QTest::keyClick(code, Qt::Key_Return);
        QTRY_VERIFY(!join);
        QVERIFY(linked);
        QTRY_COMPARE(snackText(screen), u"공급사와 연결했어요."_s);
        // The new supplier appears without a manual reload: two seeded ones plus the third, which
        // the invitation belongs to.
        QTRY_COMPARE(screen->suppliers().size(), 3);

        // The same code again: the server's message.
        join = screen->join();
        child<QLineEdit>(join, u"supplyCode"_s)->setText(good);
        awaitTask(join->link());
        QCOMPARE(child<TintedLabel>(join, u"supplyJoinError"_s)->text(),
                 u"이미 쓴 초대 코드예요. 공급사에 새 코드를 받아 주세요."_s);
    }

    // Every write of the screen against each bad day at the counter: one request per owner
    // action reaches the server, the screen shows what the server holds, the owner is told.
    void purchasingWrites_data()
    {
        QTest::addColumn<WriteFault>("fault");
        // The write's name becomes the part of the row's tag before the colon, and
        // purchasingWrites reads it back from there. A name with a colon of its own would be cut
        // short.
        for (const QString &write :
             {u"join"_s, u"place"_s, u"cancel"_s, u"cancel request"_s, u"receive"_s})
            addWriteFaultRows(write);
    }

    void purchasingWrites()
    {
        QFETCH(WriteFault, fault);
        const QString write = QString::fromUtf8(QTest::currentDataTag()).section(u':', 0, 0);
        // Two faults end in a refusal, and then nothing may have changed. Under the remaining ones
        // the write has to succeed in the end, even when the answer got lost or the dialog was
        // closed.
        const bool refused = fault == WriteFault::Refused409 || fault == WriteFault::Refused500;
        const QString refusal = fault == WriteFault::Refused409 ? refusal409() : refusal500();
        PurchasingScreen *screen = makeScreen();
        // A dialog is closed while its request is still under way.
        const auto slowWhenClosing = [&](const QString &path) {
            // The 400 ms delay holds the POST open long enough for the close press to land while
            // it is still under way; a quick answer could close the dialog first.
            if (fault == WriteFault::DialogClosed)
                m_server->failNext(
                    1, {{"mode", "delay"}, {"delay_ms", 400}, {"path", path}, {"method", "POST"}});
        };

        if (write == u"join") {
            const QString code = invite(3600);
            QPointer<SupplyJoinDialog> join = screen->join();
            QTRY_VERIFY(join->isVisible());
            auto *field = child<QLineEdit>(join, u"supplyCode"_s);
            field->setText(code);
            const QString path = u"/supply/mart/join"_s;
            // Created after the screen has loaded and the dialog is open, so that those requests
            // are past before the fault is armed.
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "POST");
            slowWhenClosing(path);
            press(child<QPushButton>(join, u"supplyJoinLink"_s));
            // The second and third attempts come by keyboard and by button, since both can start a
            // join. The POST count further down has to stay at 1.
            if (fault == WriteFault::DoublePress) {
                QTest::keyClick(field, Qt::Key_Return);
                press(child<QPushButton>(join, u"supplyJoinLink"_s));
            }
            if (fault == WriteFault::DialogClosed)
                press(child<QPushButton>(join, u"supplyJoinCancel"_s));
            if (refused) {
                QTRY_COMPARE(child<TintedLabel>(join, u"supplyJoinError"_s)->text(), refusal);
                QVERIFY(join->isVisible());
                QCOMPARE(field->text(), code);
            } else {
                QTRY_COMPARE(snackText(screen), u"공급사와 연결했어요."_s);
                QTRY_VERIFY(!join);
            }
            QTRY_VERIFY(!screen->loading() && !screen->actions().joining());
            QCOMPARE(bodies(u"POST"_s, path).size(), 1);
            // Asks the server first and the screen second. The two counts catch different
            // mistakes: a link that was not stored, and a stored link that the screen does not
            // show.
            QCOMPARE(awaitTask(m_api->supplySuppliers()).size(), refused ? 2 : 3);
            QTRY_COMPARE(screen->suppliers().size(), refused ? 2 : 3);
            // Cards are numbered from 0, so supplierCard2 is the third supplier and exists just
            // when the join went through.
            QCOMPARE(screen->findChild<QWidget *>(u"supplierCard2"_s) != nullptr, !refused);
            return;
        }

        if (write == u"place") {
            // The row's tag is part of the memo, so the counts below find this row's order alone
            // and not the seeded ones.
            const QString memo = u"표 "_s + QString::fromUtf8(QTest::currentDataTag());
            const auto withMemo = [&memo](const QList<SupplyOrder> &orders) {
                return std::count_if(orders.cbegin(), orders.cend(),
                                     [&memo](const SupplyOrder &o) { return o.memo == memo; });
            };
            QPointer<SupplyComposeDialog> compose = screen->compose(screen->suppliers().first());
            QTRY_VERIFY(!compose->products().isEmpty());
            press(child<QAbstractButton>(child(compose, u"composeProduct0"_s), u"plus"_s));
            child<QLineEdit>(compose, u"composeMemo"_s)->setText(memo);
            const QString path = u"/supply/mart/orders"_s;
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "POST");
            slowWhenClosing(path);
            auto *send = child<QPushButton>(compose, u"composeSend"_s);
            press(send);
            if (fault == WriteFault::DoublePress)
                press(send);
            if (fault == WriteFault::DialogClosed)
                press(child<QPushButton>(compose, u"dialogClose"_s));
            if (refused) {
                QTRY_VERIFY(!compose->sending());
                QVERIFY(compose->isVisible());
                QCOMPARE(snackText(compose), refusal);
                QCOMPARE(compose->cart().picked(), 1);
                QCOMPARE(child<QLineEdit>(compose, u"composeMemo"_s)->text(), memo);
            } else {
                QTRY_COMPARE(snackText(screen), u"발주했어요."_s);
                QTRY_VERIFY(!compose);
            }
            QTRY_VERIFY(!screen->loading() && !screen->actions().placing());
            QCOMPARE(bodies(u"POST"_s, path).size(), 1);
            // The server's own list first, then the rows in the history view. A refused order must
            // be in neither, a successful one must be in both exactly once.
            QCOMPARE(withMemo(awaitTask(m_api->supplyOrders()).items), refused ? 0 : 1);
            QTRY_COMPARE(withMemo(paintedOrders(screen)), refused ? 0 : 1);
            return;
        }

        // The steps on one order: from the status listed to the one the step leaves.
        const bool receipt = write == u"receive";
        const bool request = write == u"cancel request";
        // For "cancel request" the step leads from "accepted" to "cancel_req", for "cancel" from
        // "placed" to "cancelled", and for "receive" from "delivered" to "received". These are
        // category keys, as statusKey() returns them.
        const QString from = receipt ? u"delivered"_s : request ? u"accepted"_s : u"placed"_s;
        const QString to = receipt ? u"received"_s : request ? u"cancel_req"_s : u"cancelled"_s;
        const QString said = receipt ? u"입고했어요."_s
                             : request ? u"취소를 요청했어요. 공급사가 받아들이면 취소돼요."_s
                                       : u"취소했어요."_s;
        const SupplyOrder target = seeded(from);
        QPointer<SupplyDetailDialog> detail = screen->detail(target);
        // Opening the dialog starts a refresh of the order. Waiting for it settles the status and
        // the buttons before the fault is armed and the button pressed.
        QTRY_VERIFY(detail->isVisible() && !detail->refreshing());
        const QString path =
            u"/supply/mart/orders/%1/%2"_s.arg(target.id).arg(receipt ? u"receive" : u"cancel");
        ArmedWriteFault armed(*m_server, *m_api, fault, path, "POST");
        slowWhenClosing(path);
        auto *button = child<QPushButton>(detail, receipt ? u"detailReceive"_s : u"detailCancel"_s);
        QString asked;
        answerConfirmLater(u"confirmYes"_s, &asked);
        press(button);
        if (fault == WriteFault::DoublePress) {
            press(button); // the confirmation is open: no second one
            const QWidgetList windows = QApplication::topLevelWidgets();
            QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                                   [](QWidget *w) {
                                       return w->isVisible() && w->objectName() == u"confirmDialog";
                                   }),
                     1);
            // Waits until the confirmed step shows: the button is disabled while the request runs,
            // or the dialog is already hidden or deleted. If the dialog is still there, a third
            // press goes to its button and must not cause another request.
            QTRY_VERIFY(!detail || !button->isEnabled() || detail->isHidden());
            if (detail && detail->isVisible())
                press(button);
        }
        if (fault == WriteFault::DialogClosed) {
            // Closing has to wait for this, because the request starts after the confirmation is
            // answered. Closed earlier, the dialog would go away with nothing sent.
            QTRY_VERIFY(screen->actions().stepping(target.id));
            press(child<QPushButton>(detail, u"dialogClose"_s));
        }
        if (refused) {
            QTRY_COMPARE(snackText(detail), refusal);
            QVERIFY(detail->isVisible());
            QCOMPARE(detail->order().statusKey(), from);
            QVERIFY(button->isVisible() && button->isEnabled());
        } else {
            QTRY_COMPARE(snackText(screen), said);
            QTRY_VERIFY(!detail);
        }
        QTRY_VERIFY(!screen->loading() && !screen->actions().stepping(target.id));
        QCOMPARE(bodies(u"POST"_s, path).size(), 1);
        // "to" is checked on the server and then in the painted history, which follows after a
        // reload; hence the plain comparison here and the waiting one below.
        QCOMPARE(awaitTask(m_api->supplyOrder(target.id)).statusKey(), refused ? from : to);
        QTRY_COMPARE(paintedStatus(screen, target.id), refused ? from : to);
    }

    // The lists are the server's all day: a failed first load shows the banner over empty
    // sections, a reload shows what the supplier changed, and a failed reload keeps the lists
    // with the time they were received.
    void theListsStayFresh()
    {
        // A fixed time of day, because the banner at the end of the test names a clock time.
        QDateTime now(QDate(2027, 1, 1), QTime(9, 0));
        // Armed before makeScreen(), so that it hits the first load.
        m_server->failNext(
            1, {{"mode", "status"}, {"status", 503}, {"path", "/supply/mart/suppliers"}});
        PurchasingScreen *screen = makeScreen([&now] { return now; });
        auto *page = child<LoadPage>(screen, u"purchasingLoadPage"_s);
        QCOMPARE(page->shows(), LoadPage::Shows::content);
        QCOMPARE(page->bar()->text(),
                 u"지금은 불러오지 못했어요. 인터넷을 확인하고 다시 열어 주세요."_s);
        QVERIFY(child(screen, u"suppliersEmpty"_s)->isVisible());
        // Nothing has been received yet, so there is no time to show. An invalid time here keeps
        // the banner from claiming that older content is on screen.
        QVERIFY(!screen->loadedAt().isValid());
        auto *retry = child<QPushButton>(page->bar(), u"loadBarRetry"_s);
        QCOMPARE(retry->text(), u"다시 불러오기"_s);
        press(retry);
        QTRY_COMPARE(screen->suppliers().size(), 2);
        QVERIFY(page->bar()->isHidden());
        QCOMPARE(screen->loadedAt(), now);

        // The supplier ships meanwhile; the next reload (F5, or shown again later) shows it.
        const SupplyOrder placed = seeded(u"placed"_s);
        setStatus(placed.id, u"shipped"_s);
        // 09:00 plus 6 minutes: the reload that succeeds is stamped 09:06. The failed one comes 10
        // minutes later, at 09:16, and the banner must still say 09:06, the age of what is shown.
        now = now.addSecs(6 * 60);
        screen->reload();
        QTRY_COMPARE(paintedStatus(screen, placed.id), u"shipped"_s);
        QCOMPARE(screen->loadedAt(), now);

        // A failed reload keeps the lists and says since when.
        m_server->failNext(1,
                           {{"mode", "status"}, {"status", 500}, {"path", "/supply/mart/orders"}});
        now = now.addSecs(10 * 60);
        screen->reload();
        QTRY_VERIFY(screen->loadFailed());
        QCOMPARE(page->shows(), LoadPage::Shows::content);
        QCOMPARE(page->bar()->text(), u"새로 불러오지 못했어요 · 09:06에 받은 내용이에요"_s);
        QCOMPARE(screen->orders().size(), 20);
        QCOMPARE(paintedStatus(screen, placed.id), u"shipped"_s);
    }

    // A join whose answer is lost and whose check fails too says it could not tell; the next
    // press looks first and finds the link, so the code is not sent again (it would be refused
    // as used).
    void joinWithALostAnswerThatCannotBeChecked()
    {
        PurchasingScreen *screen = makeScreen();
        QPointer<SupplyJoinDialog> join = screen->join();
        child<QLineEdit>(join, u"supplyCode"_s)->setText(invite(3600));
        const QString path = u"/supply/mart/join"_s;
        {
            ArmedWriteFault late(*m_server, *m_api, WriteFault::LateAfterTimeout, path, "POST");
            press(child<QPushButton>(join, u"supplyJoinLink"_s));
            // The POST has to have reached the server before the cut is armed, so that the cut
            // falls on the check that follows the timeout. The link exists on the server by then,
            // though the app does not know it.
            QTRY_COMPARE(bodies(u"POST"_s, path).size(), 1);
            m_server->failNext(
                1, {{"mode", "cut"}, {"path", "/supply/mart/suppliers"}, {"method", "GET"}});
            QTRY_VERIFY(!screen->actions().joining());
        }
        QCOMPARE(child<TintedLabel>(join, u"supplyJoinError"_s)->text(),
                 u"연결됐는지 확인하지 못했어요. 인터넷이 되면 다시 눌러 주세요. 두 번 연결되지 "
                 u"않아요."_s);
        QVERIFY(join->isVisible());
        // Outside the block, so the fault object is gone and the check can get through. It finds
        // the supplier linked, and the POST count stays at 1.
        press(child<QPushButton>(join, u"supplyJoinLink"_s));
        QTRY_VERIFY(!join);
        QTRY_COMPARE(snackText(screen), u"공급사와 연결했어요."_s);
        QCOMPARE(bodies(u"POST"_s, path).size(), 1);
        QTRY_COMPARE(screen->suppliers().size(), 3);
    }

    // A dialog closed while its request is out still tells a refusal, in the screen's snack
    // bar, and nothing changes.
    void closedDialogsTellTheRefusal_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("join") << u"join"_s;
        QTest::newRow("compose") << u"compose"_s;
    }
    void closedDialogsTellTheRefusal()
    {
        QFETCH(QString, dialog);
        PurchasingScreen *screen = makeScreen();
        // Taken from the server before the attempt. The same newest id afterwards shows that no
        // order was stored.
        const qint64 newestBefore = awaitTask(m_api->supplyOrders()).items.first().id;
        QPointer<QDialog> open;
        if (dialog == u"join") {
            auto *join = screen->join();
            child<QLineEdit>(join, u"supplyCode"_s)->setText(invite(3600));
            ArmedWriteFault refused(*m_server, *m_api, WriteFault::Refused500,
                                    u"/supply/mart/join"_s, "POST");
            open = join;
            press(child<QPushButton>(join, u"supplyJoinLink"_s));
            press(child<QPushButton>(join, u"supplyJoinCancel"_s)); // the request is out
        } else {
            auto *compose = screen->compose(screen->suppliers().first());
            open = compose;
            QTRY_VERIFY(!compose->products().isEmpty());
            press(child<QAbstractButton>(child(compose, u"composeProduct0"_s), u"plus"_s));
            ArmedWriteFault refused(*m_server, *m_api, WriteFault::Refused500,
                                    u"/supply/mart/orders"_s, "POST");
            press(child<QPushButton>(compose, u"composeSend"_s));
            QVERIFY(compose->sending());
            press(child<QPushButton>(compose, u"dialogClose"_s));
        }
        QTRY_VERIFY(!open);
        // The dialog that would have shown the refusal no longer exists, so the text has to turn
        // up on the screen itself.
        QTRY_COMPARE(snackText(screen), refusal500());
        QCOMPARE(awaitTask(m_api->supplySuppliers()).size(), 2);
        QCOMPARE(awaitTask(m_api->supplyOrders()).items.first().id, newestBefore);
        QCOMPARE(screen->suppliers().size(), 2);
    }

    void failedLoadShowsTheBannerAndKeepsTheLists()
    {
        PurchasingScreen *screen = makeScreen();
        auto *banner = child<LoadPage>(screen, u"purchasingLoadPage"_s)->bar();
        QVERIFY(!banner->isVisible());
        // Armed after the first load, so there are lists to keep: the two suppliers and 20 orders
        // must survive the failed reload.
        m_server->failNext(
            1, {{"mode", "status"}, {"status", 503}, {"path", "/supply/mart/suppliers"}});
        awaitTask(screen->loadAll());
        QVERIFY(screen->loadFailed());
        QVERIFY(banner->isVisible());
        QCOMPARE(screen->suppliers().size(), 2);
        QCOMPARE(screen->orders().size(), 20);
        // The single failure is used up by now, so pressing retry gets a normal answer and has to
        // clear both the flag and the banner.
        child<QPushButton>(banner, u"loadBarRetry"_s)->click();
        QTRY_VERIFY(!screen->loading());
        QVERIFY(!screen->loadFailed() && !banner->isVisible());
    }

    // Every key renamed, numbers as text, an unknown status, a supplier without a name.
    void oddAnswersShowSensibly()
    {
        CannedHttp canned;
        // Before makeScreen(), so that the screen is built on this client and not on the
        // session's.
        connectTo(canned.baseUrl());
        // One body carries both lists, so the suppliers and the orders can be read from the same
        // answer. The bare 3 among the suppliers is no object and has to be skipped, which leaves
        // two.
        canned.setJson(
            R"({"suppliers": [{"sid": "7", "biz_name": "바다수산", "level": "일반"}, {"lid": 8}, 3],
                           "orders": [{"oid": "12", "vendor_name": "", "supplier": {"company": "한빛"}, "state": "on_hold",
                                       "when": "어제", "sum": "1,200", "order_lines": [{"title": "간장", "count": "2"}]},
                                      {"order_id": 11, "total_price": "abc", "status": null}]})");
        PurchasingScreen *screen = makeScreen();
        QVERIFY(!screen->loadFailed());
        QCOMPARE(screen->suppliers().size(), 2);
        QCOMPARE(child<QLabel>(child(screen, u"supplierCard0"_s), u"supplierName"_s)->text(),
                 u"바다수산"_s);
        QCOMPARE(child<QLabel>(child(screen, u"supplierCard1"_s), u"supplierName"_s)->text(),
                 u"공급사"_s);
        QCOMPARE(screen->orders().size(), 2);
        const SupplyOrder odd = screen->orders().first();
        // The order's own "vendor_name" is empty, so the name comes from the nested "supplier"
        // object.
        QCOMPARE(odd.supplierName, u"한빛"_s);
        QCOMPARE(odd.statusKey(), u"other"_s);
        // An unknown status falls into the category "other" but keeps the server's word as its
        // label, so the owner still sees something to ask about.
        QCOMPARE(odd.statusLabel(), u"on_hold"_s);
        // The amount arrives as the text "1,200"; the separator is dropped and 1200 remains.
        QCOMPARE(odd.total, 1200.0);
        // The second order has no lines to name it by, so its title falls back to the number, here
        // 11. Its total "abc" and its null status must not keep it out of the list.
        QCOMPARE(SupplyOrderDelegate::titleOf(screen->orders().last()), u"발주 #11"_s);
        // The rows paint without trouble.
        child<QListView>(screen, u"supplyHistory"_s)->grab();
    }
};

// Supplies main() with a QApplication and runs the slots with init() and cleanup() around them.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(PurchasingTest)
#include "purchasing_test.moc"
