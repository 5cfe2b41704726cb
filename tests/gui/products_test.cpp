// The products screen and its dialogs against the stand-in server, offscreen.
#include "catalogue/product_dialog.h"
#include "catalogue/product_row.h"
#include "catalogue/products_screen.h"
#include "catalogue/sale_dialog.h"
#include "core/app_language.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "shell/shell_rail.h"
#include "shell/shell_top_bar.h"
#include "theme.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include "await_task.h"
#include "busy_pool.h"
#include "gui_helpers.h"
#include "recording_file_dialogs.h"
#include "signed_in.h"
#include "stand_in_server.h"
#include "write_faults.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Types text (Hangul included) into a field as an input method would.
void type(QLineEdit *field, const QString &text)
{
    // Selecting the old text first makes insert() replace it, so "2500" typed over "4480" leaves
    // "2500". Without the selection the new digits would land at the cursor. The focus matters as
    // well: a later click elsewhere saves a price because it takes the focus away from this field.
    field->setFocus();
    field->selectAll();
    field->insert(text);
}

// The bounding box of the pixels of exactly this colour inside `area`: where a filled shape
// of the colour was painted (its anti-aliased edge aside).
QRect colourBox(const QImage &image, const QRect &area, const QColor &colour)
{
    // The box starts null and grows by one pixel at a time, so a colour that does not occur gives
    // a null rectangle. The switch test relies on that to see that the green is gone.
    QRect box;
    const QRgb want = colour.rgb();
    // Clipping to the picture keeps pixel() within its valid range. If nothing is left, bottom()
    // lies above top() and the loops do not run. QRect's right() and bottom() are the last pixels
    // inside, hence the <= in both loops.
    const QRect in = area.intersected(image.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The visible dialogs of this type and name.
template <typename T> QList<T *> shownDialogs(const QString &name)
{
    // Dialogs are windows of their own even when they have a parent, so they are found among the
    // top-level widgets and not by searching the screen's children. A closed dialog that is not
    // deleted yet may still be listed, which is why visibility is tested too.
    QList<T *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<T *>(w); d && d->isVisible() && d->objectName() == name)
            out << d;
    return out;
}

// These are sizes of the whole window. makeScreenIn() takes the shell's menu and top bar off
// before it sizes the screen.
const QList<QSize> kWindows{{1000, 640}, {1280, 820}, {1920, 1080}};

// Gives names such as "1280x820" for data rows, so a failed run tells which window it was.
QString sizeName(const QSize &s)
{
    return u"%1x%2"_s.arg(s.width()).arg(s.height());
}

} // namespace

// Drives the real screen and dialogs with clicks and keys, then compares up to three views of the
// outcome: what the widgets show, which requests the server journalled, and which products the
// server holds. One server serves the whole run. init() empties its products, faults and journal
// before each test function and each data row, so a test must create the products it needs before
// it opens a screen.
class ProductsTest : public QObject
{
    Q_OBJECT

    SignedIn m_in;
    // Stands in for the system's file dialogs. A test queues a path with answer() before it
    // triggers a pick or a save, and reads back from opens and saves what was asked for.
    RecordingFileDialogs m_dialogs;
    // Holds the pictures and the exported list of all the tests. QTemporaryDir removes the
    // directory with its content when the test object goes.
    QTemporaryDir m_dir;

    // Returns once the first load has ended, whether it worked or failed, so a caller that expects
    // a failure can go straight to failed(). qFatal() is used because QVERIFY contains a plain
    // return and cannot stand in a function that returns a value.
    std::unique_ptr<ProductsScreen> makeScreen()
    {
        auto screen = std::make_unique<ProductsScreen>(m_in.api());
        screen->resize(1280, 760);
        screen->show();
        // Keyboard focus belongs to the active window. Without this the hasFocus() checks and the
        // saves that follow a loss of focus would depend on which window happened to be active.
        QApplication::setActiveWindow(screen.get());
        if (!QTest::qWaitFor([&] { return !screen->loading(); }, 10000))
            qFatal("the first load did not end");
        return screen;
    }

    // The screen as it sits in a window of this size: beside the shell's open menu and under
    // its top bar.
    std::unique_ptr<ProductsScreen> makeScreenIn(const QSize &window)
    {
        auto screen = makeScreen();
        // The sizes in the tests are those of the outer window, so a 1280x820 window gives the
        // screen 1280 less the menu's width and 820 less the bar's height. The new width reaches
        // the list through its layouts, so row positions may be read only after the wait below.
        screen->resize(window.width() - ShellRail::kWide, window.height() - ShellTopBar::kHeight);
        // The list takes the screen's whole width once the layouts have run.
        if (!QTest::qWaitFor([&] { return screen->list()->width() == screen->width(); }, 5000))
            qFatal("the list did not take the new width");
        return screen;
    }

    // The list as the owner sees it, and where that paint put the parts of a product's row.
    std::pair<QImage, ProductRow::Parts> painted(ProductsScreen &screen, qint64 id)
    {
        // The grab has to come first: it paints the rows at once, and paintedParts() reports where
        // that paint put them. The rectangles are in viewport coordinates, the same that clickAt()
        // and colourBox() use. A row scrolled out of view has no parts, and the run stops there.
        const QImage shot = screen.list()->viewport()->grab().toImage();
        const auto parts = screen.rows()->paintedParts(id);
        if (!parts)
            qFatal("the row of product %lld was not painted", id);
        return {shot, *parts};
    }

    // A double click as a mouse makes it: press, release, the second press reported as a
    // double click, release (QTest::mouseDClick sends no releases).
    static void doubleClick(QWidget *widget, const QPoint &at)
    {
        // The first click is complete, so the button or switch has already acted when the second
        // press arrives. By default a widget treats a double click event as another press, which
        // makes the second pair a real second attempt.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(widget, &second);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    void clickAt(ProductsScreen &screen, const QPoint &at)
    {
        QTest::mouseClick(screen.list()->viewport(), Qt::LeftButton, {}, at);
    }

    // Writes straight to the server and not through the screen, so a screen that is already open
    // learns of the sale only by loading again. A price of 0 ends the sale, which is how
    // freshAllDay() uses it.
    void putOnSale(qint64 id, qint64 price)
    {
        m_in.server().request(
            "PUT", u"/marts/me/products/%1/sale"_s.arg(id),
            u"{\"price\": %1, \"start\": \"\", \"end\": \"\"}"_s.arg(price).toUtf8(),
            m_in.api().token().toUtf8());
    }

    // Creates a product on the server and returns the id it was given, or 0 if the answer holds
    // none. The entries of `more` go in last and replace defaults of the same name, so {"size":
    // "2L"} overrides "1개". Call it before the screen loads, or reload afterwards.
    qint64 add(const QString &name, qint64 price, const QJsonObject &more = {})
    {
        QJsonObject body{{u"name"_s, name}, {u"price"_s, price}, {u"size"_s, u"1개"_s}};
        for (auto it = more.begin(); it != more.end(); ++it)
            body.insert(it.key(), it.value());
        const auto answer = m_in.server().request(
            "POST", u"/marts/me/products"_s, QJsonDocument(body).toJson(QJsonDocument::Compact),
            m_in.api().token().toUtf8());
        return answer.json().value(u"item"_s).toObject().value(u"id"_s).toInteger();
    }

    // The bodies of the requests with this method whose path starts so (or is exactly it).
    QList<QJsonObject> sent(const QString &method, const QString &path, bool exact = false)
    {
        // The result follows the order of the journal, so first() and last() mean the earliest and
        // the latest request. A request without a body still adds an empty object, which keeps
        // size() equal to the number of requests. The prefix "/marts/me/products" also matches a
        // photo upload below it, so counts of plain adds need `exact`.
        QList<QJsonObject> out;
        for (const QJsonValue &v : m_in.server().journal()) {
            const QJsonObject r = v.toObject();
            const QString at = r.value(u"path"_s).toString();
            if (r.value(u"method"_s).toString() == method &&
                (exact ? at == path : at.startsWith(path)))
                out << QJsonDocument::fromJson(r.value(u"body"_s).toString().toUtf8()).object();
        }
        return out;
    }

    // Returns a copy, so a value kept by a test does not follow later changes in the list; ask
    // again after each action. Callers that write find(...)->price rely on the product being
    // listed.
    std::optional<MartProduct> find(ProductsScreen &screen, qint64 id)
    {
        for (const MartProduct &p : screen.products())
            if (p.id == id)
                return p;
        return std::nullopt;
    }

    // Writes a plain red 60x60 picture and returns its path. The same name gives the same path
    // again, so a test can delete the file and later put it back. The colour matters to
    // pickedPhotoIsReadByAWorker(), which looks for red in the photo box.
    QString pngFile(const QString &name)
    {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        // The server has to run before anything else here, since init() signs in to it and resets
        // its state for each test.
        QVERIFY(m_in.start());
        FileDialogs::install(&m_dialogs);
    }

    void init()
    {
        // Some tests switch the language and put it back in their last line. A failed check
        // returns before that line, so the reset here keeps one failure from spreading to the
        // tests that compare Korean texts.
        AppLanguage::instance().setLanguage(u"ko"_s);
        QVERIFY(m_in.signIn()); // a fresh client for each test
        QCOMPARE(m_in.server().control("DELETE", u"/_control/products"_s).status, 200);
        // A test may arm more faults than it uses up: clicksWhileEditingActOnce() asks for four
        // slow answers and sends two saves at most. Left in place, the rest would hit the next
        // test's requests.
        m_in.server().request("DELETE", u"/_control/fail"_s);
        // Cleared last, so that the sign-in and the resets above do not count among the requests
        // of the test.
        m_in.server().clearJournal();
        m_dialogs.opens.clear();
        m_dialogs.saves.clear();
    }

    // Runs the event loop for a moment so that deferred deletions and late callbacks of the
    // finished test are handled before the next init() resets the server.
    void cleanup() { QTest::qWait(20); }

    void searchAndHeader()
    {
        // One of the three products is sold out, which gives the "3개 · 품절 1" expected below.
        add(u"신라면"_s, 4480, {{u"in_stock"_s, false}});
        add(u"서울 우유"_s, 2980);
        add(u"비빔면"_s, 4280);
        auto screen = makeScreen();
        auto *header = screen->findChild<PaneHeader *>();
        QCOMPARE(header->subtitle(), u"3개 · 품절 1 · 값을 눌러 바로 고칩니다"_s);

        // These are the initial consonants of 신라면. 서울 우유 begins with ㅅ too but goes on with ㅇ, and
        // 비빔면 starts with ㅂ, so one product is left.
        type(screen->searchField(), u"ㅅㄹㅁ"_s);
        QCOMPARE(screen->shown().size(), 1);
        QCOMPARE(screen->shown().first().name, u"신라면"_s);
        // The count is of all products, not the shown ones.
        QCOMPARE(header->subtitle(), u"3개 · 품절 1 · 값을 눌러 바로 고칩니다"_s);

        // The blank in front is deliberate: the message for an empty result must quote the search
        // as it was typed, blank included.
        type(screen->searchField(), u" 김치 찌개"_s);
        QVERIFY(screen->shown().isEmpty());
        auto *empty = screen->findChild<EmptyState *>(u"productsEmpty"_s);
        QVERIFY(empty->isVisible());
        QStringList texts;
        for (auto *label : empty->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains(u"' 김치 찌개' 로 찾은 상품이 없어요."_s),
                 qPrintable(texts.join(u" | "_s)));
        // The export writes the shown rows, so with none shown its button is off.
        QVERIFY(!screen->findChild<QPushButton *>(u"productsExport"_s)->isEnabled());

        // Esc clears the search; Ctrl+F comes back to it.
        QTest::keyClick(screen->searchField(), Qt::Key_Escape);
        QCOMPARE(screen->searchField()->text(), QString());
        QCOMPARE(screen->shown().size(), 3);
        // Takes the focus off the search field first; otherwise the check after Ctrl+F would pass
        // without the shortcut doing anything.
        screen->setFocus();
        QTest::keyClick(screen.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(screen->searchField()->hasFocus());
    }

    // sentPrices lists the prices expected in PATCH requests. An empty list means the screen
    // settled the matter itself, and one entry means exactly one request. listPrice is what the
    // row shows afterwards, and an empty message means that no snack bar text appears.
    void priceEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QList<qint64>>("sentPrices");
        QTest::addColumn<bool>("stillEditing");
        QTest::addColumn<qint64>("listPrice");
        QTest::addColumn<QString>("message");

        // The grouping comma and the unit are dropped, so "12,000원" is sent as 12000.
        QTest::newRow("grouped with unit") << u"12,000원"_s << false << QList<qint64>{12000}
                                           << false << qint64(12000) << QString();
        QTest::newRow("letters only") << u"abc"_s << false << QList<qint64>{} << true
                                      << qint64(4480) << u"값을 숫자로 적어 주세요."_s;
        QTest::newRow("zero") << u"0"_s << false << QList<qint64>{} << true << qint64(4480)
                              << u"값을 숫자로 적어 주세요."_s;
        // "4,480" reads as the price the product already has, so the editor closes and nothing is
        // sent.
        QTest::newRow("same price")
            << u"4,480"_s << false << QList<qint64>{} << false << qint64(4480) << QString();
        // Here a request does go out. The row must return to 4480, the editor must stay open, and
        // the message is the text the server sent with its refusal.
        QTest::newRow("server refuses") << u"5000"_s << true << QList<qint64>{5000} << true
                                        << qint64(4480) << u"잠시 뒤 다시 해 주세요."_s;
    }

    void priceEdit()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fail);
        QFETCH(QList<qint64>, sentPrices);
        QFETCH(bool, stillEditing);
        QFETCH(qint64, listPrice);
        QFETCH(QString, message);

        const qint64 id = add(u"신라면"_s, 4480);
        auto screen = makeScreen();
        screen->resize(1083, 700); // beside the shell's menu
        // Lets the layouts take the new size before row positions are read; a rectangle from the
        // old width would put the click beside the price.
        QTest::qWait(50);
        m_in.server().clearJournal();
        // The fault names no path, so it is armed after the first load has ended, when the next
        // request expected is the save of the price.
        if (fail)
            m_in.server().failNext(
                1, {{"mode", "status"}, {"status", 500}, {"detail", "잠시 뒤 다시 해 주세요."}});

        // A click on the price opens the editor with the plain digits, all selected.
        const QRect item = screen->list()->visualRect(screen->list()->model()->index(0, 0));
        // layout() works out the parts of a row from its rectangle and product without painting.
        // The click therefore also checks that the list's own hit test agrees with that geometry.
        QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, {},
                          ProductRow::layout(item, *find(*screen, id)).price.center());
        QCOMPARE(screen->editingId(), std::optional<qint64>(id));
        QLineEdit *editor = screen->priceEditor();
        QCOMPARE(editor->text(), u"4480"_s);
        // The editor sits over the row's price, clear of the switch beside it.
        const ProductRow::Parts parts = ProductRow::layout(item, *find(*screen, id));
        QWidget *box = editor->parentWidget();
        // Takes in the editor's frame and any child that reaches beyond it, then moves the result
        // by the frame's position so that it can be compared with the row's parts in the list's
        // coordinates.
        const QRect over = box->childrenRect().united(box->rect()).translated(box->pos());
        QVERIFY2(over.right() < parts.toggle.left() && over.intersects(parts.price),
                 qPrintable(u"editor %1,%2 %3 wide; price %4..%5; switch from %6"_s.arg(over.left())
                                .arg(over.top())
                                .arg(over.width())
                                .arg(parts.price.left())
                                .arg(parts.price.right())
                                .arg(parts.toggle.left())));
        QCOMPARE(editor->selectedText(), u"4480"_s);

        type(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // A save runs while the event loop turns, so the checks wait for it to end. For input
        // refused on the spot there is nothing to wait for.
        QTRY_VERIFY(!screen->savingPrice());

        QList<qint64> prices;
        for (const QJsonObject &body : sent(u"PATCH"_s, u"/marts/me/products/"_s))
            prices << body.value(u"price"_s).toInteger();
        // Comparing whole lists checks the number of saves together with their values: {12000}
        // fails on a missing request, on a second one and on a wrong price.
        QCOMPARE(prices, sentPrices);
        QCOMPARE(screen->editingId().has_value(), stillEditing);
        if (stillEditing)
            QCOMPARE(editor->text(), typed); // nothing the owner typed is lost
        QCOMPARE(find(*screen, id)->price, listPrice);
        QCOMPARE(snackText(screen.get()), message);
    }

    // Every control of a row, clicked where it is painted at the usual window sizes, with a
    // list short enough to have no scroll bar and one long enough to scroll.
    void controlsAnswerWherePainted_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("count");
        // Three windows with two lengths of list give six rows. The length matters because a
        // scroll bar takes width from the rows and moves the controls at their right.
        for (const QSize &window : kWindows)
            for (int count : {2, 30})
                QTest::newRow(qPrintable(u"%1, %2 products"_s.arg(sizeName(window)).arg(count)))
                    << window << count;
    }

    void controlsAnswerWherePainted()
    {
        QFETCH(QSize, window);
        QFETCH(int, count);
        const qint64 id = add(u"부침 두부"_s, 5000);
        // The sale gives the product two prices, 5000 as usual and 4000 now. The last check of
        // this test needs them to differ, to see which one the editor opens with.
        putOnSale(id, 4000);
        // Counts from 1 because the product above is already one of them, so `count` is the total.
        for (int i = 1; i < count; ++i)
            add(u"상품 %1"_s.arg(i), 1000 + i);
        auto screen = makeScreenIn(window);
        QCOMPARE(screen->shown().first().id, id);
        auto [shot, parts] = painted(*screen, id);

        // The switch, found by its green track in the picture, lies where the row says.
        const QRect track = colourBox(shot, parts.box, Zede::color::brand);
        QVERIFY2(track.width() >= 40 && parts.toggle.contains(track.center()),
                 qPrintable(u"green %1,%2 %3x%4; switch recorded at %5..%6"_s.arg(track.x())
                                .arg(track.y())
                                .arg(track.width())
                                .arg(track.height())
                                .arg(parts.toggle.left())
                                .arg(parts.toggle.right())));

        // The switch: sold out, once.
        m_in.server().clearJournal();
        clickAt(*screen, track.center());
        // Checked right after the click, before the event loop waits for an answer: the switch
        // must flip on screen at once and not only after the server has replied.
        QCOMPARE(find(*screen, id)->inStock, false);
        QTRY_COMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).size(), 1);
        QCOMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).first().value(u"in_stock"_s),
                 QJsonValue(false));
        // The click must stay with the switch. An open dialog or price editor here would mean that
        // a neighbouring control took it as well.
        QVERIFY(shownDialogs<QDialog>(u"saleDialog"_s).isEmpty());
        QVERIFY(!screen->editingId());
        // Paints again and replaces the old rectangles, since the row has changed to sold out and
        // the clicks below must aim at the parts as they now stand.
        std::tie(shot, parts) = painted(*screen, id);
        QVERIFY(colourBox(shot, parts.box, Zede::color::brand).isNull()); // painted grey now

        // Each of the buttons, at its centre and just inside its left edge, opens its dialog.
        struct Button
        {
            QRect at;
            QString dialog;
        };
        for (const Button &b :
             {Button{parts.sale, u"saleDialog"_s}, Button{parts.edit, u"productDialog"_s}}) {
            // The point four pixels inside the left edge catches a clickable area that is narrower
            // than the painted button or shifted from it; the centre alone would still hit.
            for (const QPoint &at : {b.at.center(), QPoint(b.at.left() + 4, b.at.center().y())}) {
                m_in.server().clearJournal();
                clickAt(*screen, at);
                QTRY_COMPARE(shownDialogs<QDialog>(b.dialog).size(), 1);
                shownDialogs<QDialog>(b.dialog).first()->reject();
                QTRY_VERIFY(shownDialogs<QDialog>(b.dialog).isEmpty());
                // Opening and dismissing a dialog must leave no trace: no save is sent, the
                // product stays sold out and the price editor stays closed.
                QVERIFY(sent(u"PATCH"_s, u"/marts/me/products/"_s).isEmpty());
                QCOMPARE(find(*screen, id)->inStock, false);
                QVERIFY(!screen->editingId());
            }
        }

        // The price opens the editor over the painted price, clear of the switch.
        clickAt(*screen, parts.price.center());
        QCOMPARE(screen->editingId(), std::optional<qint64>(id));
        QWidget *box = screen->priceEditor()->parentWidget();
        QVERIFY(box->isVisible());
        QVERIFY2(
            box->geometry().intersects(parts.price) &&
                box->geometry().right() < parts.toggle.left(),
            qPrintable(u"editor %1..%2, price %3..%4, switch from %5"_s.arg(box->geometry().left())
                           .arg(box->geometry().right())
                           .arg(parts.price.left())
                           .arg(parts.price.right())
                           .arg(parts.toggle.left())));
        // The editor offers the usual price of 5000, not the sale price of 4000 that the product
        // sells for now.
        QCOMPARE(screen->priceEditor()->selectedText(), u"5000"_s);
    }

    // With the price editor open, a click elsewhere on the list saves the price once and
    // does its own part once.
    void clicksWhileEditingActOnce_data()
    {
        // serverPrice belongs to the first row, whose editor is open, while serverInStock belongs
        // to the row that is clicked. patches counts both saves: a valid price with a switch click
        // makes 2, letters with a switch click 1, and letters with the edit button 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("part"); // of the second row, or "own switch" of the first
        QTest::addColumn<qint64>("serverPrice");
        QTest::addColumn<bool>("serverInStock");
        QTest::addColumn<int>("patches");
        QTest::addColumn<QString>("dialog");

        QTest::newRow("new price, own switch")
            << u"2500"_s << u"own switch"_s << qint64(2500) << false << 2 << QString();
        QTest::newRow("new price, another row's switch")
            << u"2500"_s << u"switch"_s << qint64(2500) << false << 2 << QString();
        QTest::newRow("letters, another row's switch")
            << u"abc"_s << u"switch"_s << qint64(1980) << false << 1 << QString();
        QTest::newRow("new price, another row's sale")
            << u"2500"_s << u"sale"_s << qint64(2500) << true << 1 << u"saleDialog"_s;
        QTest::newRow("letters, another row's edit")
            << u"abc"_s << u"edit"_s << qint64(1980) << true << 0 << u"productDialog"_s;
    }

    void clicksWhileEditingActOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, part);
        QFETCH(qint64, serverPrice);
        QFETCH(bool, serverInStock);
        QFETCH(int, patches);
        QFETCH(QString, dialog);
        const qint64 a = add(u"두부"_s, 1980);
        // Its id is the target of all cases but "own switch". Rows are looked up by id, so the
        // order in which the list shows them does not matter.
        const qint64 b = add(u"순두부"_s, 1480);
        auto screen = makeScreenIn({1280, 820});
        // The server answers slowly, as a real one does: the release comes before the answer.
        m_in.server().failNext(
            4, {{"mode", "delay"}, {"delay_ms", 150}, {"path", "/marts/me/products/"}});
        const auto [shot, first] = painted(*screen, a);
        clickAt(*screen, first.price.center());
        QCOMPARE(screen->editingId(), std::optional<qint64>(a));
        type(screen->priceEditor(), typed);
        // Cleared after the typing and just before the click, so the journal holds what that one
        // click set off.
        m_in.server().clearJournal();

        const qint64 target = part == u"own switch"_s ? a : b;
        // Measured again with the editor open, so the click goes to where the second row is now.
        const ProductRow::Parts parts = painted(*screen, target).second;
        const QRect at = part == u"sale"_s   ? parts.sale
                         : part == u"edit"_s ? parts.edit
                                             : parts.toggle;
        clickAt(*screen, at.center());
        if (!dialog.isEmpty()) {
            // A second dialog would open on the same release as the first.
            QTRY_VERIFY(!shownDialogs<QDialog>(dialog).isEmpty());
            QCOMPARE(shownDialogs<QDialog>(dialog).size(), 1);
            shownDialogs<QDialog>(dialog).first()->reject();
        }
        // Once the server holds the outcome, every save for it has been sent.
        const auto server = [&](qint64 id) {
            for (const MartProduct &p : awaitTask(m_in.api().products()))
                if (p.id == id)
                    return p;
            return MartProduct{};
        };
        QTRY_VERIFY(!screen->savingPrice() && server(a).price == serverPrice &&
                    server(target).inStock == serverInStock);
        // Counted after the server holds the outcome. Counted earlier, a save still on its way
        // would be missed.
        QCOMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).size(), patches);
        QCOMPARE(find(*screen, a)->price, serverPrice);
        QCOMPARE(find(*screen, target)->inStock, serverInStock);
        if (typed == u"abc"_s) {
            QCOMPARE(screen->editingId(), std::optional<qint64>(a)); // refused: still open
            QCOMPARE(screen->priceEditor()->text(), typed);
        }
    }

    // A usual price at or below the running sale's is refused, in place and in the dialog.
    void usualPriceStaysAboveTheSale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // The sale runs at 4000 and the usual price is 5000. 3000 and exactly 4000 must be
        // refused, and 4500 is the one value here that lies above the sale.
        QTest::newRow("below the sale") << u"3000"_s << true;
        QTest::newRow("equal to the sale") << u"4000"_s << true;
        QTest::newRow("above the sale") << u"4500"_s << false;
    }

    void usualPriceStaysAboveTheSale()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        const qint64 id = add(u"콜라"_s, 5000);
        putOnSale(id, 4000);
        auto screen = makeScreen();
        const QString message =
            u"세일 값 4,000원보다 높게 적어 주세요. 더 내리려면 세일을 먼저 끝내 주세요."_s;
        m_in.server().clearJournal();

        screen->startEdit(id);
        type(screen->priceEditor(), typed);
        QTest::keyClick(screen->priceEditor(), Qt::Key_Return);
        QTRY_VERIFY(!screen->savingPrice());
        // A refusal is decided before anything is sent, so an empty journal and `refused` must
        // agree in both directions.
        QCOMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).isEmpty(), refused);
        QCOMPARE(snackText(screen.get()), refused ? message : QString());
        QCOMPARE(screen->editingId().has_value(), refused); // what was typed stays to correct

        // The dialog gets the product as the first half left it. In the accepted case the price is
        // already 4500, and the dialog is still expected to send its PATCH, unlike the editor in
        // the list, which sends nothing for an unchanged price.
        ProductDialog dialog(nullptr, m_in.api(), find(*screen, id));
        type(dialog.findChild<QLineEdit *>(u"productPrice"_s), typed);
        m_in.server().clearJournal();
        awaitTask(dialog.save());
        QCOMPARE(dialog.error(), refused ? message : QString());
        QCOMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).isEmpty(), refused);
    }

    // The narrowest list, in every language: a product on sale with a photo under review keeps
    // a readable name, and its labels stay clear of the photo, the price and each other.
    void narrowRowsKeepTheirName_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &l : {u"ko"_s, u"en"_s, u"zh"_s, u"th"_s, u"vi"_s})
            QTest::newRow(qPrintable(l)) << l;
    }

    void narrowRowsKeepTheirName()
    {
        QFETCH(QString, language);
        AppLanguage::instance().setLanguage(language);
        // Built by hand, since painting a row needs no server. The running sale and the photo
        // still pending are what produce the two labels expected below.
        MartProduct p;
        p.id = 1;
        p.name = u"국산콩 부침 두부"_s;
        p.size = u"300g"_s;
        p.price = 5000;
        p.priceNow = 4000;
        p.salePrice = 4000;
        p.onSale = true;
        p.photoPending = u"/uploads/products/p.png"_s;
        // 1000 is the width of the smallest window these tests use; the open menu takes its share
        // and the rest is the row.
        const int narrowest = 1000 - ShellRail::kWide;
        const QRect item(0, 0, narrowest, ProductRow::kHeight + ProductRow::kGap);
        QImage image(item.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // paint() returns the places it used, so the checks below are about the drawn row and not
        // about a separate calculation.
        const ProductRow::Parts parts = ProductRow::paint(painter, item, p, {}, false);
        painter.end();

        // Repeats the shortening of the name with an 18-size semi-bold font. The result speaks for
        // the painted row only as long as the row draws its names in that same font.
        const QFontMetrics names(Zede::font(18, Zede::SemiBold));
        const QString shown = names.elidedText(p.name, Qt::ElideRight, parts.names.width());
        QVERIFY2(shown.size() >= 5, qPrintable(shown)); // at least four letters and the "…"
        QCOMPARE(parts.pills.size(), 2);
        // Each label is compared with the photo, the price and the switch, and then joins the
        // list, so the second label is checked against the first as well.
        QList<QRect> taken{parts.thumb, parts.price, parts.toggle};
        for (const QRect &pill : parts.pills) {
            QVERIFY(parts.box.contains(pill));
            QVERIFY(pill.width() >= 40);
            for (const QRect &other : taken)
                QVERIFY2(!pill.intersects(other),
                         qPrintable(u"label %1..%2 meets %3..%4"_s.arg(pill.left())
                                        .arg(pill.right())
                                        .arg(other.left())
                                        .arg(other.right())));
            taken << pill;
        }
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    // The one cue that prices change in place is read whole in the header, wrapped if it must.
    void priceCueIsReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("window");
        for (const QString &l : {u"ko"_s, u"en"_s, u"zh"_s, u"th"_s, u"vi"_s})
            for (const QSize &window : {QSize(1000, 640), QSize(1280, 820)})
                QTest::newRow(qPrintable(l + u" "_s + sizeName(window))) << l << window;
    }

    void priceCueIsReadWhole()
    {
        QFETCH(QString, language);
        QFETCH(QSize, window);
        AppLanguage::instance().setLanguage(language);
        // Numbers 0, 5 and 10 are sold out, three of twelve. With the product on sale added after
        // them the header has 13 products to sum up, which makes its text long enough to press
        // against the width.
        for (int i = 0; i < 12; ++i)
            add(u"상품 %1"_s.arg(i), 1000 + i, {{u"in_stock"_s, i % 5 != 0}});
        putOnSale(add(u"콜라"_s, 5000), 4000);
        auto screen = makeScreenIn(window);
        // Read as the owner reads it: lines one after the other.
        const auto flat = [](QString text) { return text.remove(u'\n').remove(u' '); };
        QLabel *subtitle = nullptr;
        for (auto *label : screen->findChild<PaneHeader *>()->findChildren<QLabel *>())
            if (flat(label->text()).contains(flat(ui("값을 눌러 바로 고칩니다"))))
                subtitle = label;
        QVERIFY2(subtitle, "the cue is cut or missing");
        // Measured with the label's own font, line by line: a wrapped text is whole when each line
        // fits the width. The height and the missing "…" are checked separately, because a text
        // can fit across and still lose its last line.
        const QFontMetrics fm(subtitle->font());
        for (const QString &line : subtitle->text().split(u'\n'))
            QVERIFY2(fm.horizontalAdvance(line) <= subtitle->width(),
                     qPrintable(u"'%1' needs %2, has %3"_s.arg(line)
                                    .arg(fm.horizontalAdvance(line))
                                    .arg(subtitle->width())));
        QVERIFY(subtitle->height() >= subtitle->sizeHint().height());
        QVERIFY(!subtitle->text().contains(u'…'));
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    void clickOutsideSaves()
    {
        const qint64 id = add(u"두부"_s, 1980);
        // The size "2L" replaces the default "1개" so that the later search for "1" matches one
        // product and not both.
        add(u"우유"_s, 2980, {{u"size"_s, u"2L"_s}});
        auto screen = makeScreen();
        screen->startEdit(id);
        type(screen->priceEditor(), u"2100"_s);
        // The click moves the focus to the search field, and that loss of focus is what saves the
        // price; no Return is pressed.
        QTest::mouseClick(screen->searchField(), Qt::LeftButton);
        QTRY_COMPARE(find(*screen, id)->price, 2100);
        QVERIFY(!screen->editingId());

        // A refused price stays open while the owner searches; the search keeps the focus.
        screen->startEdit(id);
        type(screen->priceEditor(), u"abc"_s);
        QTest::mouseClick(screen->searchField(), Qt::LeftButton);
        QCOMPARE(snackText(screen.get()), u"값을 숫자로 적어 주세요."_s);
        QTest::keyClicks(screen->searchField(), u"1"_s); // "1개": 우유 goes, 두부 stays
        QCOMPARE(screen->shown().size(), 1);
        QCOMPARE(screen->searchField()->text(), u"1"_s);
        QVERIFY(screen->searchField()->hasFocus());
        // The editor is asked for anew each time instead of being kept in a variable, because the
        // search rebuilt it and an earlier pointer would refer to the old one.
        QCOMPARE(screen->priceEditor()->text(), u"abc"_s); // rebuilt with the rows, as typed
        type(screen->priceEditor(), u"2100"_s);
        QTest::keyClick(screen->priceEditor(), Qt::Key_Return); // unchanged: closes
        QVERIFY(!screen->editingId());

        // Leaving for another screen saves as well; the typed text is kept while away.
        screen->startEdit(id);
        type(screen->priceEditor(), u"2200"_s);
        // Hiding the screen is what switching to another part of the program does to it. The save
        // has to run on although nobody looks at the screen any more.
        screen->hide();
        QTRY_COMPARE(find(*screen, id)->price, 2200);
        // The save at 2100 is in the journal too, so the last request is the one that must carry
        // 2200.
        QTRY_COMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).last().value(u"price"_s),
                     QJsonValue(2200));
    }

    void soldOutSwitchRollsBackOnACutConnection()
    {
        const qint64 id = add(u"두부"_s, 1980);
        auto screen = makeScreen();
        // The path ends in a slash, so the fault is aimed at requests for a single product and not
        // at loading the list.
        m_in.server().failNext(1, {{"mode", "cut"}, {"path", "/marts/me/products/"}});
        // The returned task is kept and not awaited yet. That leaves a moment in which the new
        // state already shows while the answer is still open, and after the wait the old state
        // must be back.
        auto toggling = screen->toggle(id);
        QCOMPARE(find(*screen, id)->inStock, false); // at once
        awaitTask(std::move(toggling));
        QCOMPARE(find(*screen, id)->inStock, true);
        QCOMPARE(snackText(screen.get()), u"연결이 끊겼어요. 다시 해 주세요."_s);

        awaitTask(screen->toggle(id));
        QCOMPARE(find(*screen, id)->inStock, false);
        QCOMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).last().value(u"in_stock"_s),
                 QJsonValue(false));
    }

    // A switch click and a price on one product, whichever is refused or whose answer is lost:
    // they go one at a time, each with the other's latest value, and the row ends as the
    // server holds it.
    void priceAndSwitchOnOneProduct_data()
    {
        // An empty object means no fault. inStock is false where the switch took effect and true
        // where the server refused it.
        QTest::addColumn<QJsonObject>("switchFault"); // the first PATCH, the switch's
        QTest::addColumn<bool>("inStock");            // on the server and on screen, after
        QTest::addColumn<QString>("message");
        QTest::newRow("both saved") << QJsonObject() << false << QString();
        QTest::newRow("switch refused")
            << QJsonObject{{"mode", "status"}, {"status", 500}, {"detail", "잠시 뒤 해 주세요."}}
            << true << u"잠시 뒤 해 주세요."_s;
        // The server carries out the change and then drops the connection. The screen must find
        // out that the switch did take effect, so the product ends sold out and no error is shown.
        QTest::newRow("switch answer lost after the work")
            << QJsonObject{{"mode", "done_cut"}} << false << QString();
    }

    void priceAndSwitchOnOneProduct()
    {
        QFETCH(QJsonObject, switchFault);
        QFETCH(bool, inStock);
        QFETCH(QString, message);
        const qint64 id = add(u"신라면"_s, 4480);
        auto screen = makeScreen();
        screen->resize(1083, 700);
        QTest::qWait(50);
        m_in.server().clearJournal();
        if (!switchFault.isEmpty()) {
            // Tied to this product's path and good for one request, so it meets the switch's
            // PATCH, which is sent first, and leaves the price's PATCH alone.
            switchFault.insert(u"path"_s, u"/marts/me/products/%1"_s.arg(id));
            m_in.server().failNext(1, switchFault);
        }
        const QRect item = screen->list()->visualRect(screen->list()->model()->index(0, 0));
        QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, {},
                          ProductRow::layout(item, *find(*screen, id)).price.center());
        QLineEdit *editor = screen->priceEditor();
        QVERIFY(editor);
        type(editor, u"3980"_s);
        auto switching = screen->toggle(id); // on its way first
        QTest::keyClick(editor, Qt::Key_Return);
        awaitTask(std::move(switching));
        QTRY_VERIFY(!screen->savingPrice());

        const QList<QJsonObject> patches = sent(u"PATCH"_s, u"/marts/me/products/"_s);
        QCOMPARE(patches.size(), 2);
        QCOMPARE(patches.last().value(u"price"_s).toInteger(), 3980);
        // The price's PATCH carries the stock state too. If the switch was refused it must say
        // true again; sending the false from before the refusal would sell the product out after
        // all.
        QCOMPARE(patches.last().value(u"in_stock"_s).toBool(), inStock);
        // Read from the server anew, so the comparison does not depend on what the screen
        // believes.
        const MartProduct held = awaitTask(m_in.api().products()).first();
        QCOMPARE(held.price, 3980);
        QCOMPARE(held.inStock, inStock);
        QCOMPARE(find(*screen, id)->price, 3980);
        QCOMPARE(find(*screen, id)->inStock, inStock);
        QCOMPARE(snackText(screen.get()), message);
    }

    void loadFailures()
    {
        add(u"두부"_s, 1980);
        {
            // The block ends the screen's life, so the next one starts with nothing but the stored
            // copy.
            auto screen = makeScreen(); // stores the copy
            QCOMPARE(screen->products().size(), 1);
        }
        // Network down with nothing on screen: the stored copy, without an error.
        m_in.server().failNext(1, {{"mode", "cut"}, {"path", "/marts/me/products"}});
        {
            auto screen = makeScreen();
            QVERIFY(!screen->failed());
            QCOMPARE(screen->products().size(), 1);
        }
        // An answer that is not a product list is a failure, not an empty catalogue.
        m_in.server().failNext(1, {{"mode", "garbage"}, {"path", "/marts/me/products"}});
        {
            auto screen = makeScreen();
            QVERIFY(screen->failed());
            QVERIFY(screen->findChild<LoadError *>(u"productsError"_s)->isVisible());
        }
        // A stored copy that is empty does not hide the failure.
        QCOMPARE(m_in.server().control("DELETE", u"/_control/products"_s).status, 200);
        // Reading the emptied catalogue replaces the stored copy with an empty one. Without this
        // the copy from before, with one product, would still be there and the cut load below
        // would show it instead of failing.
        awaitTask(m_in.api().products());
        m_in.server().failNext(1, {{"mode", "cut"}, {"path", "/marts/me/products"}});
        auto screen = makeScreen();
        QVERIFY(screen->failed());
        auto *pane = screen->findChild<LoadError *>(u"productsError"_s);
        QVERIFY(pane->showsNoNetwork());
        // Retry brings the list back.
        add(u"순두부"_s, 1480);
        // Emits the pane's signal directly, which starts the same reload as its button. The fault
        // was armed for a single request, so this one gets through.
        Q_EMIT pane->retry();
        QTRY_VERIFY(!screen->failed());
        QCOMPARE(screen->products().size(), 1);
    }

    // Open all day: a saved copy says it is one and from when, a reload (F5) shows what the
    // server now holds and keeps the price being typed, a failed reload keeps the list under a
    // dated bar. The clock is the screen's own.
    void freshAllDay()
    {
        const qint64 id = add(u"두부"_s, 1980);
        putOnSale(id, 1500);
        awaitTask(m_in.api().uploadProductPhoto(id, pngFile(u"tofu.png"_s)));
        makeScreen(); // stores the copy
        const QDateTime savedAt = m_in.api().cachedProducts()->first;
        // The screen reads this variable through the function it is given, so assigning to it
        // moves the screen's time. It is declared before the screen and therefore outlives it. One
        // day separates the saved copy from this opening.
        QDateTime now = savedAt.addDays(1);
        const QJsonObject cut{{"mode", "cut"}, {"path", "/marts/me/products"}};
        m_in.server().failNext(1, cut);
        // Built here and not by makeScreen() because it needs its own clock.
        auto screen = std::make_unique<ProductsScreen>(m_in.api(), [&now] { return now; });
        screen->resize(1280, 760);
        screen->show();
        QTRY_VERIFY(!screen->loading());
        QVERIFY(!screen->failed());
        QCOMPARE(screen->products().size(), 1);
        LoadBar *bar = screen->loadPage()->bar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->text(),
                 ui("저장해 둔 내용이에요 · {p0}에 받았어요", {LoadBar::when(savedAt, now)}));
        // The load time is that of the saved copy, a day ago, and not the moment it was put on
        // screen.
        QCOMPARE(screen->loadedAt(), savedAt);

        screen->startEdit(id);
        // A price half typed: "21" is never confirmed, and it must survive both reloads below.
        type(screen->priceEditor(), u"21"_s);
        QVERIFY(find(*screen, id)->photoWaiting());
        // Returns -1 while the row has not been painted, which differs from a painted row with no
        // labels, so the waits for 2 and for 0 cannot be met by a row that is missing.
        const auto pills = [&] {
            const auto parts = screen->rows()->paintedParts(id);
            return parts ? int(parts->pills.size()) : -1;
        };
        QTRY_COMPARE(pills(), 2); // "타임세일" and "사진 확인 중"
        putOnSale(id, 0);         // the sale ends on the server, and the photo passes its review
        QCOMPARE(m_in.server()
                     .control("POST", u"/_control/products/%1/review"_s.arg(id),
                              {{u"action"_s, u"publish"_s}})
                     .status,
                 200);
        screen->reload();
        QTRY_VERIFY(!screen->loading());
        QVERIFY(!find(*screen, id)->onSale);
        QVERIFY(!find(*screen, id)->photoWaiting());
        QTRY_COMPARE(pills(), 0);
        QVERIFY(bar->isHidden());
        // The clock stands still during the reload, so the load time can be compared exactly.
        QCOMPARE(screen->loadedAt(), now);
        QCOMPARE(screen->editingId(), std::optional<qint64>(id));
        QCOMPARE(screen->priceEditor()->text(), u"21"_s);

        // Keeps the time of the good load before the clock moves on ten minutes. The bar must date
        // the list by this time and not by that of the failed attempt.
        const QDateTime received = now;
        now = now.addSecs(600);
        m_in.server().failNext(1, cut);
        screen->reload();
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(screen->loadPage()->shows(), LoadPage::Shows::content);
        QCOMPARE(screen->products().size(), 1);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->text(), ui("새로 불러오지 못했어요 · {p0}에 받은 내용이에요",
                                 {LoadBar::when(received, now)}));
        QCOMPARE(screen->priceEditor()->text(), u"21"_s);
    }

    // Every write of the catalogue crossed with the write faults: one request per owner action,
    // the screen ends as the server holds the product, and the owner reads the server's answer.
    // The in-place price and the switch open no dialog, so "dialog closed mid-save" has no row
    // for them.
    void productsWrites_data()
    {
        QTest::addColumn<WriteFault>("fault");
        // The two writes made in the list get this shorter set of faults, while the six below,
        // which go through a dialog, get the full set.
        QList<WriteFault> inPlace = allWriteFaults();
        inPlace.removeAll(WriteFault::DialogClosed);
        addWriteFaultRows(u"price"_s, inPlace);
        addWriteFaultRows(u"switch"_s, inPlace);
        for (const QString &write :
             {u"add"_s, u"edit"_s, u"delete"_s, u"photo"_s, u"sale"_s, u"end sale"_s})
            addWriteFaultRows(write);
    }

    void productsWrites()
    {
        QFETCH(WriteFault, fault);
        // The tag reads "write: fault", so the part before the colon names the write, for instance
        // "end sale". The write has no column of its own, and changing the form of the tags would
        // break this line.
        const QString write = QString::fromUtf8(QTest::currentDataTag()).section(u": "_s, 0, 0);
        const bool refused = fault == WriteFault::Refused409 || fault == WriteFault::Refused500;
        const QString refusal = fault == WriteFault::Refused409 ? refusal409() : refusal500();
        const bool twice = fault == WriteFault::DoublePress;
        const bool closing = fault == WriteFault::DialogClosed;
        const qint64 id = add(u"두부"_s, 1980);
        // Ending needs a sale that runs. It is set before the screen loads, so the sale dialog
        // opens with its button for ending.
        if (write == u"end sale"_s)
            putOnSale(id, 1500);
        auto screen = makeScreenIn({1280, 820});
        m_in.server().clearJournal();

        const QString at = u"/marts/me/products/%1"_s.arg(id);
        // PATCH on the product itself serves for price, switch and edit; the other writes replace
        // the method, the path or both. The fault is armed for this pair and the request is
        // counted by it, so a wrong pair would leave the write undisturbed.
        QByteArray method = "PATCH";
        QString path = at;
        if (write == u"add"_s)
            method = "POST", path = u"/marts/me/products"_s;
        else if (write == u"delete"_s)
            method = "DELETE";
        else if (write == u"photo"_s)
            method = "POST", path = at + u"/photo"_s;
        else if (write.contains(u"sale"_s))
            method = "PUT", path = at + u"/sale"_s;
        // What the write changes, as the server and the screen hold it.
        const auto changed = [&](const QList<MartProduct> &list) {
            const auto it = std::find_if(list.begin(), list.end(), [&](const MartProduct &p) {
                return write == u"add"_s ? p.name == u"순두부"_s : p.id == id;
            });
            if (write == u"add"_s || write == u"delete"_s)
                return (it != list.end()) == (write == u"add"_s);
            if (it == list.end())
                return false;
            if (write == u"price"_s || write == u"edit"_s)
                return it->price == 2500;
            if (write == u"switch"_s)
                return !it->inStock;
            if (write == u"photo"_s)
                return !it->photoPending.isEmpty();
            return it->onSale == (write == u"sale"_s);
        };
        // Makes sure the effect is not there beforehand; otherwise the checks at the end would
        // prove nothing.
        QVERIFY(!changed(awaitTask(m_in.api().products())));

        const auto press = [&](QWidget *button) {
            if (twice)
                doubleClick(button, button->rect().center());
            else
                QTest::mouseClick(button, Qt::LeftButton);
        };
        // Left empty until the moment of the write, so that loading the screen, opening dialogs
        // and filling them in do not use up the fault. Each branch calls arm() directly before its
        // decisive press.
        std::optional<ArmedWriteFault> armed;
        const auto arm = [&] {
            // The write is held for 300 ms so that Escape can arrive while the dialog still says
            // it is busy.
            if (closing) // slow enough to be closed under way
                m_in.server().failNext(1, {{"mode", "delay"},
                                           {"delay_ms", 300},
                                           {"path", path},
                                           {"method", QString::fromLatin1(method)}});
            armed.emplace(m_in.server(), m_in.api(), fault, path, method);
        };
        const ProductRow::Parts parts = painted(*screen, id).second;
        // A QPointer turns null when the dialog is deleted. The checks further down rely on this
        // to tell a dialog that is gone from one that stays open with a refusal.
        QPointer<QDialog> dialog;
        if (write == u"price"_s) {
            clickAt(*screen, parts.price.center());
            type(screen->priceEditor(), u"2500"_s);
            arm();
            QTest::keyClick(screen->priceEditor(), Qt::Key_Return);
            if (twice)
                QTest::keyClick(screen->priceEditor(), Qt::Key_Return);
        } else if (write == u"switch"_s) {
            arm();
            if (twice)
                doubleClick(screen->list()->viewport(), parts.toggle.center());
            else
                clickAt(*screen, parts.toggle.center());
        } else if (write.contains(u"sale"_s)) {
            clickAt(*screen, parts.sale.center());
            dialog = openDialog<SaleDialog>(u"saleDialog"_s);
            QVERIFY(dialog);
            // Ending a sale needs no price, so the field is left as the dialog filled it.
            if (write == u"sale"_s)
                type(dialog->findChild<QLineEdit *>(u"salePrice"_s), u"1500"_s);
            arm();
            press(dialog->findChild<QAbstractButton *>(write == u"sale"_s ? u"saleStart"_s
                                                                          : u"saleEnd"_s));
        } else {
            if (write == u"add"_s)
                QTest::mouseClick(screen->findChild<QPushButton *>(u"productAdd"_s),
                                  Qt::LeftButton);
            else
                clickAt(*screen, parts.edit.center());
            dialog = openDialog<ProductDialog>(u"productDialog"_s);
            QVERIFY(dialog);
            if (write == u"add"_s)
                type(dialog->findChild<QLineEdit *>(u"productName"_s), u"순두부"_s);
            // Add and edit use the same price, 2500. For photo and delete the fields stay
            // untouched, so that write is the one change made.
            if (write == u"add"_s || write == u"edit"_s)
                type(dialog->findChild<QLineEdit *>(u"productPrice"_s), u"2500"_s);
            if (write == u"photo"_s) {
                m_dialogs.answer(pngFile(u"tofu.png"_s));
                QTest::mouseClick(dialog->findChild<QPushButton *>(u"productPick"_s),
                                  Qt::LeftButton);
                // The new wording of the button shows that the picture has been read. Saving
                // before that would not include the photo.
                QTRY_COMPARE(dialog->findChild<QPushButton *>(u"productPick"_s)->text(),
                             u"다른 사진"_s);
            }
            arm();
            if (write == u"delete"_s) {
                QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"productDelete"_s),
                                  Qt::LeftButton);
                // Deleting asks first. The double press goes to the confirming button, since that
                // is the one that sends the request.
                auto *confirm = openDialog<QDialog>(u"confirmDialog"_s);
                QVERIFY(confirm);
                press(confirm->findChild<QPushButton *>(u"confirmYes"_s));
            } else {
                press(dialog->findChild<QPushButton *>(u"productSave"_s));
            }
        }
        if (closing) {
            QVERIFY(dialog && dialog->isVisible());
            // Closed while it says it is saving.
            if (auto *sale = qobject_cast<SaleDialog *>(dialog.data()))
                QTRY_VERIFY(sale->sending());
            else
                QTRY_VERIFY(qobject_cast<ProductDialog *>(dialog.data())->busy());
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        }

        // The two kinds of dialog name their error label differently. Call this only while the
        // dialog exists, as the conditions below do.
        const auto error = [&] {
            return dialog
                ->findChild<TintedLabel *>(write.contains(u"sale"_s) ? u"saleError"_s
                                                                     : u"productError"_s)
                ->text();
        };
        // The server's answer is in (a refusal reads in the open dialog), and so is the
        // list's reload that follows a dialog.
        QTRY_VERIFY_WITH_TIMEOUT(!m_in.server().journal().isEmpty() && !screen->loading() &&
                                     !screen->savingPrice() &&
                                     (!dialog || !dialog->isVisible() || !error().isEmpty()) &&
                                     (!closing || !snackText(screen.get()).isEmpty()),
                                 5000);
        if (dialog && dialog->isVisible())
            QCOMPARE(error(), refused ? refusal : QString());
        // Disarmed before the server is read, so the check itself cannot run into the fault.
        armed.reset();
        const QList<MartProduct> held = awaitTask(m_in.api().products());
        QCOMPARE(changed(held), !refused);
        // One action of the owner makes one request, double press and lost answer included. The
        // exact path keeps the photo upload apart from a plain save of the product.
        QCOMPARE(sent(QString::fromLatin1(method), path, true).size(), 1);
        if (!dialog || !dialog->isVisible())
            QTRY_COMPARE(changed(screen->products()), !refused);
        // The product is not on sale, so the current price follows the usual one: 2500 once saved,
        // 1980 after a refusal.
        if (write == u"price"_s) // the row (and the export's "지금 값") as the server answered
            QCOMPARE(find(*screen, id)->priceNow, refused ? 1980 : 2500);

        QString message;
        // The snack bar speaks when no dialog can: for writes made in the list, and for a dialog
        // closed before the answer. A dialog that stayed open shows the refusal itself and a
        // success there passes silently, so the message stays empty.
        if (refused && (!dialog || closing))
            message = refusal;
        else if (closing)
            message = write == u"delete"_s ? u"지웠어요."_s : u"저장했어요."_s;
        QTRY_COMPARE(snackText(screen.get()), message);
        if (dialog && !closing)
            QCOMPARE(dialog->isVisible(), refused); // a refusal stays to be read and retried
        if (dialog && dialog->isVisible()) {
            // The refusal may mean the product changed elsewhere: the list is asked again.
            const qsizetype loads = sent(u"GET"_s, u"/marts/me/products"_s, true).size();
            dialog->reject();
            QTRY_VERIFY(sent(u"GET"_s, u"/marts/me/products"_s, true).size() > loads);
            QTRY_VERIFY(!screen->loading());
        }
    }

    // A write built from a list loaded more than five minutes ago starts from the server's copy:
    // a change made meanwhile elsewhere (the POS import, another computer) is not put back.
    void staleListSavesOnTheServersCopy_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("minutes"); // since the list was loaded
        QTest::addColumn<bool>("kept");   // the change made elsewhere survives
        // 4 and 6 minutes lie on either side of the five-minute limit, for each of the three ways
        // to write.
        for (const QString &write : {u"switch"_s, u"price"_s, u"dialog"_s}) {
            QTest::addRow("%s, fresh list", qPrintable(write)) << write << 4 << false;
            QTest::addRow("%s, old list", qPrintable(write)) << write << 6 << true;
        }
    }

    void staleListSavesOnTheServersCopy()
    {
        QFETCH(QString, write);
        QFETCH(int, minutes);
        QFETCH(bool, kept);
        const qint64 id = add(u"두부"_s, 1980, {{u"sort"_s, 10}});
        QDateTime now = QDateTime::currentDateTime();
        auto screen = std::make_unique<ProductsScreen>(m_in.api(), [&now] { return now; });
        screen->show();
        QTRY_VERIFY(!screen->loading() && !screen->products().isEmpty());
        // Meanwhile elsewhere: the switch writes the price, the others the sort number.
        const QJsonObject elsewhere =
            write == u"switch"_s ? QJsonObject{{u"price"_s, 1500}} : QJsonObject{{u"sort"_s, 70}};
        m_in.server().request("PATCH", u"/marts/me/products/%1"_s.arg(id),
                              QJsonDocument(elsewhere).toJson(QJsonDocument::Compact),
                              m_in.api().token().toUtf8());
        // Moves the screen's clock and nothing else: 6 minutes become 360 seconds without any
        // waiting. The list is now that old in the screen's eyes.
        now = now.addSecs(minutes * 60);
        m_in.server().clearJournal();
        if (write == u"switch"_s) {
            awaitTask(screen->toggle(id));
        } else if (write == u"price"_s) {
            screen->startEdit(id);
            type(screen->priceEditor(), u"2500"_s);
            awaitTask(screen->saveEdit());
        } else {
            auto opening = screen->openProduct(id);
            auto *dialog = openDialog<ProductDialog>(u"productDialog"_s);
            QVERIFY(dialog);
            type(dialog->findChild<QLineEdit *>(u"productPrice"_s), u"2500"_s);
            awaitTask(dialog->save());
            // openProduct() ends after its dialog has closed, so waiting for it lets the list
            // catch up before the final comparison.
            awaitTask(std::move(opening));
        }
        const QJsonObject body = sent(u"PATCH"_s, u"/marts/me/products/%1"_s.arg(id)).last();
        const MartProduct held = awaitTask(m_in.api().products()).first();
        if (write == u"switch"_s) {
            QCOMPARE(body.value(u"in_stock"_s).toBool(), false);
            // A PATCH carries the product's other fields along. From the fresh list the switch
            // sends the 1980 it knows, and from the old list it must first fetch the product and
            // send the 1500 set elsewhere.
            QCOMPARE(body.value(u"price"_s).toInteger(), kept ? 1500 : 1980);
            QCOMPARE(held.price, kept ? 1500 : 1980);
        } else {
            QCOMPARE(body.value(u"price"_s).toInteger(), 2500);
            QCOMPARE(body.value(u"sort"_s).toInteger(), kept ? 70 : 10);
            QCOMPARE(held.sort, kept ? 70 : 10);
        }
        // Whatever the write was based on, the row on screen has to end with the price the server
        // holds.
        QCOMPARE(find(*screen, id)->price, held.price);
    }

    // A refused price shows the server's words and the row as the server holds it; what was
    // typed stays in the field to try again.
    void refusedPriceShowsTheServersCopy()
    {
        const qint64 id = add(u"두부"_s, 1980);
        auto screen = makeScreen();
        // Changes the stock behind the screen's back. The row can show it later only if the
        // refusal makes the screen fetch the product again.
        m_in.server().request("PATCH", u"/marts/me/products/%1"_s.arg(id), R"({"in_stock": false})",
                              m_in.token()); // elsewhere
        // Held in a local variable, so the refusal stays armed until the test ends.
        ArmedWriteFault refused(m_in.server(), m_in.api(), WriteFault::Refused409,
                                u"/marts/me/products/%1"_s.arg(id), "PATCH");
        screen->startEdit(id);
        type(screen->priceEditor(), u"2500"_s);
        awaitTask(screen->saveEdit());
        QCOMPARE(snackText(screen.get()), refusal409());
        QCOMPARE(find(*screen, id)->inStock, false);
        QCOMPARE(find(*screen, id)->price, 1980);
        QCOMPARE(screen->priceEditor()->text(), u"2500"_s);
    }

    void productDialogValidation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("error");
        // Both fields are wrong here, and the message must be the one about the name, so the name
        // is checked before the price.
        QTest::newRow("no name, name first")
            << u"  "_s << u"abc"_s << u"상품 이름을 적어 주세요."_s;
        QTest::newRow("letters for price")
            << u"두부"_s << u"abc"_s << u"값을 숫자로 적어 주세요."_s;
        QTest::newRow("zero price") << u"두부"_s << u"0원"_s << u"값을 숫자로 적어 주세요."_s;
    }

    void productDialogValidation()
    {
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, error);
        // Without a product the dialog works as "add".
        ProductDialog dialog(nullptr, m_in.api(), std::nullopt);
        QVERIFY(!dialog.findChild<QWidget *>(u"productDelete"_s)); // a new product has no delete
        type(dialog.findChild<QLineEdit *>(u"productName"_s), name);
        type(dialog.findChild<QLineEdit *>(u"productPrice"_s), price);
        awaitTask(dialog.save());
        QCOMPARE(dialog.error(), error);
        QCOMPARE(dialog.findChild<TintedLabel *>(u"productError"_s)->text(), error);
        // Input that the dialog refuses must not reach the server at all.
        QVERIFY(sent(u"POST"_s, u"/marts/me/products"_s).isEmpty());
    }

    void addWithPhoto()
    {
        auto screen = makeScreen();
        m_dialogs.answer(pngFile(u"tofu.png"_s));
        // The task returned here lasts as long as the dialog does. It is awaited further down,
        // after the save has closed the dialog.
        auto opening = screen->openProduct(std::nullopt);
        auto *dialog = openDialog<ProductDialog>(u"productDialog"_s);
        QVERIFY(dialog);
        awaitTask(dialog->pick());
        QCOMPARE(m_dialogs.opens.size(), 1);
        QCOMPARE(m_dialogs.opens.first().first().extensions,
                 (QStringList{u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"heic"_s, u"bmp"_s}));
        QCOMPARE(dialog->findChild<QPushButton *>(u"productPick"_s)->text(), u"다른 사진"_s);
        QVERIFY(dialog->findChild<PhotoBox *>()->showsLocal());
        // The blanks around the name must be gone from what is sent, and "1,980원" must arrive as
        // the number 1980.
        type(dialog->findChild<QLineEdit *>(u"productName"_s), u" 부침 두부 "_s);
        type(dialog->findChild<QLineEdit *>(u"productSize"_s), u"300g"_s);
        type(dialog->findChild<QLineEdit *>(u"productPrice"_s), u"1,980원"_s);
        awaitTask(dialog->save());
        awaitTask(std::move(opening)); // closed, the list reloaded
        QCOMPARE(screen->products().size(), 1);
        const MartProduct added = screen->products().first();
        QCOMPARE(added.name, u"부침 두부"_s);
        QCOMPARE(added.price, 1980);
        QVERIFY(added.photoWaiting());
        // The photo upload is also a POST below this path, so the first one is taken: the product
        // is created before its photo is uploaded. For the same reason photo_url is empty in this
        // body.
        const QJsonObject body = sent(u"POST"_s, u"/marts/me/products"_s).first();
        QCOMPARE(body, (QJsonObject{{u"name"_s, u"부침 두부"_s},
                                    {u"size"_s, u"300g"_s},
                                    {u"price"_s, 1980},
                                    {u"in_stock"_s, true},
                                    {u"photo_url"_s, u""_s},
                                    {u"sort"_s, 0}}));
    }

    // A picked photo is read by a worker, never the window's thread: while every worker is
    // busy the dialog goes on, nothing is picked yet, and saving waits for the picture.
    void pickedPhotoIsReadByAWorker()
    {
        const QString file = pngFile(u"tofu.png"_s);
        ProductDialog dialog(nullptr, m_in.api(), std::nullopt);
        dialog.show();
        auto *save = dialog.findChild<QPushButton *>(u"productSave"_s);
        auto *box = dialog.findChild<PhotoBox *>();
        m_dialogs.answer(file);
        {
            // Occupies the workers until free() is called, so the reading of the picture has to
            // wait. The checks in between run on the window's thread and would come too late if
            // the dialog read the file there itself.
            BusyPool busy;
            auto picking = dialog.pick();
            QVERIFY(!dialog.pickedFile());
            QVERIFY(!save->isEnabled());
            QVERIFY(!box->showsLocal());
            busy.free();
            awaitTask(std::move(picking));
        }
        QCOMPARE(dialog.pickedFile(), std::optional<QString>(file));
        QVERIFY(save->isEnabled());
        // The red picture fills the box.
        const QImage painted = box->grab().toImage();
        QCOMPARE(painted.pixelColor(painted.rect().center()), QColor(Qt::red));
    }

    // A picture above the pixel bound is refused before it is decoded, in words the owner
    // can act on; the photo picked before stays.
    void pickedPhotoAboveThePixelBoundIsRefused()
    {
        const QString tofu = pngFile(u"tofu.png"_s);
        const QString hugeFile = m_dir.filePath(u"huge.png"_s);
        QFile huge(hugeFile);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // 8000 x 6500 makes 52,000,000 pixels, just above the 50 million that the message names.
        huge.write(blackPng(8000, 6500)); // 52 MP
        huge.close();
        ProductDialog dialog(nullptr, m_in.api(), std::nullopt);
        m_dialogs.answer(tofu);
        awaitTask(dialog.pick());
        m_dialogs.answer(hugeFile);
        awaitTask(dialog.pick());
        const QString refused = u"사진이 너무 커요(5천만 화소 넘음). 더 작은 사진을 골라 주세요."_s;
        QCOMPARE(dialog.error(), refused);
        QCOMPARE(dialog.findChild<TintedLabel *>(u"productError"_s)->text(), refused);
        QCOMPARE(dialog.pickedFile(), std::optional<QString>(tofu));
    }

    void photoUploadFailureKeepsTheProduct()
    {
        const QString file = pngFile(u"gone.png"_s);
        ProductDialog dialog(nullptr, m_in.api(), std::nullopt);
        m_dialogs.answer(file);
        awaitTask(dialog.pick());
        type(dialog.findChild<QLineEdit *>(u"productName"_s), u"두부"_s);
        type(dialog.findChild<QLineEdit *>(u"productPrice"_s), u"1980"_s);
        QFile::remove(file); // gone between pick and upload
        awaitTask(dialog.save());
        QVERIFY(!dialog.error().isEmpty());
        QVERIFY(!dialog.busy());
        // Rejected is also the result of a dialog that has not been finished, so this shows that
        // the failed save did not accept it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.findChild<QLineEdit *>(u"productName"_s)->text(), u"두부"_s);
        QCOMPARE(dialog.pickedFile(), std::optional<QString>(file));

        // The product itself is stored; a second save goes on with it instead of adding it again.
        pngFile(u"gone.png"_s);
        awaitTask(dialog.save());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Two saves, yet one add. The exact path is needed because the upload is a POST as well.
        QCOMPARE(sent(u"POST"_s, u"/marts/me/products"_s, true).size(), 1);
        QCOMPARE(awaitTask(m_in.api().products()).size(), 1);
    }

    // An add whose answer is lost: the dialog looks the product up in a fresh list and says
    // what the server holds; a press after an unknown outcome never adds a twin. The twin
    // already listed (same name, size and price) is told apart by its id.
    void addWithALostAnswer_data()
    {
        // Each entry is armed for one request, in order. With two entries the first meets the add
        // and the second meets the dialog's attempt to look the product up in the list.
        QTest::addColumn<QJsonArray>("faults");
        QTest::addColumn<int>("timeoutMs"); // 0: the usual
        QTest::addColumn<QString>("firstError");
        const QString path = u"/marts/me/products"_s;
        QTest::newRow("dropped after the work")
            << QJsonArray{QJsonObject{{"mode", "done_cut"}, {"path", path}}} << 0 << QString();
        // The server does its work but answers after 1500 ms, while the client gives up after 400
        // ms. The dialog must then find the product in the list and finish without an error.
        QTest::newRow("answered after the time-out")
            << QJsonArray{QJsonObject{{"mode", "done_late"}, {"delay_ms", 1500}, {"path", path}}}
            << 400 << QString();
        QTest::newRow("cut before the work")
            << QJsonArray{QJsonObject{{"mode", "cut"}, {"path", path}}} << 0
            << u"연결이 끊겼어요. 다시 해 주세요."_s;
        // The outcome cannot be known here: the add was carried out, its answer is lost and so is
        // the list. The dialog must say that it is unsure and must not claim either result.
        QTest::newRow("lost, and the list cannot be read")
            << QJsonArray{QJsonObject{{"mode", "done_cut"}, {"path", path}},
                          QJsonObject{{"mode", "cut"}, {"path", path}}}
            << 0 << ProductDialog::unsureText();
        QTest::newRow("refused") << QJsonArray{QJsonObject{{"mode", "status"},
                                                           {"status", 500},
                                                           {"detail", u"잠시 뒤 해 주세요."_s},
                                                           {"path", path}}}
                                 << 0 << u"잠시 뒤 해 주세요."_s;
    }

    void addWithALostAnswer()
    {
        QFETCH(QJsonArray, faults);
        QFETCH(int, timeoutMs);
        QFETCH(QString, firstError);
        const qint64 twin = add(u"두부"_s, 1980);
        if (timeoutMs > 0)
            m_in.api().setTimeouts(std::chrono::milliseconds(timeoutMs), 45s);
        // The last argument lists the ids known before the add. A product with the same name, size
        // and price counts as the new one only if its id is not among them.
        ProductDialog dialog(nullptr, m_in.api(), std::nullopt, {twin});
        type(dialog.findChild<QLineEdit *>(u"productName"_s), u"두부"_s);
        type(dialog.findChild<QLineEdit *>(u"productSize"_s), u"1개"_s);
        type(dialog.findChild<QLineEdit *>(u"productPrice"_s), u"1980"_s);
        m_in.server().clearJournal();
        for (const QJsonValue &fault : faults)
            m_in.server().failNext(1, fault.toObject());

        awaitTask(dialog.save());
        QCOMPARE(dialog.error(), firstError);
        QCOMPARE(dialog.findChild<TintedLabel *>(u"productError"_s)->text(), firstError);
        // True where the server stored the product at the first press, even though the dialog
        // could not confirm it. It decides how many adds are expected at the end.
        const bool landed = firstError.isEmpty() || firstError == ProductDialog::unsureText();
        QCOMPARE(dialog.result(),
                 int(firstError.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
        if (!firstError.isEmpty()) {
            QVERIFY(!dialog.busy());
            m_in.server().request("DELETE", u"/_control/fail"_s); // the network is back
            awaitTask(dialog.save());                             // and the owner presses again
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // Exactly one product of this press besides the twin, and one POST when it had landed.
        m_in.api().setTimeouts(12s, 45s);
        QCOMPARE(awaitTask(m_in.api().products()).size(), 2);
        // If the first press had landed, the second finds the product and sends no other add,
        // which leaves one POST. After a cut or a refusal nothing was stored, so the second press
        // has to send it again, which makes two.
        QCOMPARE(sent(u"POST"_s, u"/marts/me/products"_s, true).size(), landed ? 1 : 2);
    }

    // Closed while saving: the save goes on, and the list below reloads and tells its outcome.
    void closedDuringTheSave_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("products");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << QJsonObject{{"mode", "delay"}, {"delay_ms", 300}} << 1
                               << u"저장했어요."_s;
        QTest::newRow("refused") << QJsonObject{{"mode", "status"},
                                                {"status", 500},
                                                {"detail", "잠시 뒤 해 주세요."}}
                                 << 0 << u"잠시 뒤 해 주세요."_s;
    }

    void closedDuringTheSave()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(int, products);
        QFETCH(QString, message);
        auto screen = makeScreen();
        auto opening = screen->openProduct(std::nullopt);
        auto *dialog = openDialog<ProductDialog>(u"productDialog"_s);
        QVERIFY(dialog);
        type(dialog->findChild<QLineEdit *>(u"productName"_s), u"두부"_s);
        type(dialog->findChild<QLineEdit *>(u"productPrice"_s), u"1980"_s);
        // The path is added here so that the rows can describe just the fault. The dialog is
        // already open and the list loaded, so the next request there is the add.
        fault.insert(u"path"_s, u"/marts/me/products"_s);
        m_in.server().failNext(1, fault);
        // save() runs up to its first wait and then returns, so the dialog is already busy when
        // Escape is pressed.
        auto saving = dialog->save();
        QVERIFY(dialog->busy());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        // The save is awaited first, because the task that opened the dialog reloads the list and
        // reports once the save has its outcome.
        awaitTask(std::move(saving));
        awaitTask(std::move(opening));
        QTRY_COMPARE(snackText(screen.get()), message);
        QCOMPARE(screen->products().size(), products);
        QCOMPARE(awaitTask(m_in.api().products()).size(), products);
    }

    void editAndDelete()
    {
        const qint64 id = add(u"두부"_s, 1980, {{u"in_stock"_s, false}});
        auto screen = makeScreen();
        auto opening = screen->openProduct(id);
        auto *dialog = openDialog<ProductDialog>(u"productDialog"_s);
        QVERIFY(dialog);
        type(dialog->findChild<QLineEdit *>(u"productPrice"_s), u"2100"_s);
        awaitTask(dialog->save());
        awaitTask(std::move(opening));
        const QJsonObject body = sent(u"PATCH"_s, u"/marts/me/products/%1"_s.arg(id)).first();
        // The price was the one thing edited, so the sold-out state must go along unchanged;
        // otherwise an edit would put the product back on sale by itself.
        QCOMPARE(body.value(u"in_stock"_s), QJsonValue(false)); // kept
        QCOMPARE(find(*screen, id)->price, 2100);

        auto again = screen->openProduct(id);
        dialog = openDialog<ProductDialog>(u"productDialog"_s);
        // remove() waits for the answer to its question, so the task is kept while the test
        // presses "yes" and is awaited afterwards.
        auto removing = dialog->remove();
        auto *confirm = openDialog<QDialog>(u"confirmDialog"_s);
        QVERIFY(confirm);
        QTest::mouseClick(confirm->findChild<QPushButton *>(u"confirmYes"_s), Qt::LeftButton);
        awaitTask(std::move(removing));
        awaitTask(std::move(again));
        QVERIFY(screen->products().isEmpty());
    }

    void saleDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QJsonObject>("body");

        const QJsonObject none;
        // The sale price must be below the usual 5000. Equal is refused here and 4999, one less,
        // is accepted below.
        QTest::newRow("equal to the usual price")
            << u"5,000"_s << 3 << u"평소 값보다 싸야 해요."_s << none;
        QTest::newRow("letters only") << u"abc"_s << 3 << u"세일 값을 적어 주세요."_s << none;
        // The dialog's clock stands at 23:30:41 on 31 January 2027. Three hours later is 02:30 on
        // 1 February, and the seconds are dropped from the end that is sent.
        QTest::newRow("3 hours across the month end")
            << u"4,999원"_s << 3 << QString()
            << QJsonObject{
                   {u"price"_s, 4999}, {u"start"_s, u""_s}, {u"end"_s, u"2027-02-01T02:30"_s}};
        // Zero hours means no set end, so the end is sent empty.
        QTest::newRow("until taken down")
            << u"4000"_s << 0 << QString()
            << QJsonObject{{u"price"_s, 4000}, {u"start"_s, u""_s}, {u"end"_s, u""_s}};
    }

    void saleDialog()
    {
        QFETCH(QString, typed);
        QFETCH(int, hours);
        QFETCH(QString, error);
        QFETCH(QJsonObject, body);
        const qint64 id = add(u"콜라"_s, 5000);
        // Reads the product from the server's own answer, so the dialog works with what a list
        // would give it and not with a product built by hand.
        MartProduct product = MartProduct::fromJson(
            m_in.server()
                .request("GET", u"/marts/me/products"_s, {}, m_in.api().token().toUtf8())
                .json()[u"items"][0]
                .toObject());
        QCOMPARE(product.id, id);
        SaleDialog dialog(nullptr, m_in.api(), product,
                          [] { return QDateTime(QDate(2027, 1, 31), QTime(23, 30, 41)); });
        QVERIFY(!dialog.findChild<QWidget *>(u"saleEnd"_s)); // not on sale: nothing to take down
        // Three hours is the choice the dialog starts with, before the test picks its own.
        QCOMPARE(dialog.hours(), 3);
        dialog.choose(hours);
        type(dialog.findChild<QLineEdit *>(u"salePrice"_s), typed);
        // send(true) starts a sale and send(false) ends one, as endingASale() uses it.
        awaitTask(dialog.send(true));
        const QList<QJsonObject> bodies = sent(u"PUT"_s, u"/marts/me/products/%1/sale"_s.arg(id));
        if (!error.isEmpty()) {
            QCOMPARE(dialog.error(), error);
            QVERIFY(bodies.isEmpty());
        } else {
            QCOMPARE(bodies, QList<QJsonObject>{body});
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    void endingASale()
    {
        const qint64 id = add(u"콜라"_s, 5000);
        m_in.server().request("PUT", u"/marts/me/products/%1/sale"_s.arg(id),
                              R"({"price": 4000, "start": "", "end": ""})",
                              m_in.api().token().toUtf8());
        auto screen = makeScreen();
        QVERIFY(find(*screen, id)->onSale);
        auto opening = screen->openSale(id);
        auto *dialog = openDialog<SaleDialog>(u"saleDialog"_s);
        QVERIFY(dialog);
        // A price is typed on purpose. Ending the sale must ignore it and send 0.
        type(dialog->findChild<QLineEdit *>(u"salePrice"_s), u"3000"_s);
        awaitTask(dialog->send(false));
        awaitTask(std::move(opening));
        // The PUT that started the sale may be in the journal as well, so the last one is looked
        // at.
        QCOMPARE(sent(u"PUT"_s, u"/marts/me/products/%1/sale"_s.arg(id)).last(),
                 (QJsonObject{{u"price"_s, 0}, {u"start"_s, u""_s}, {u"end"_s, u""_s}}));
        QVERIFY(!find(*screen, id)->onSale);
    }

    void exportWritesTheShownRowsOnly()
    {
        add(u"신라면"_s, 4480);
        add(u"비빔면"_s, 4280, {{u"photo_url"_s, u"/uploads/products/b.png"_s}});
        add(u"흰우유"_s, 2980);
        auto screen = makeScreen();
        // Matches 신라면 and 비빔면 but not 흰우유, so two of the three products may appear in the file.
        type(screen->searchField(), u"면"_s);
        // The chosen name has no extension. The export adds ".csv", and the file is looked for
        // under that name below.
        const QString path = m_dir.filePath(u"상품목록"_s);
        m_dialogs.answer(path);
        awaitTask(screen->exportShown());
        QCOMPARE(m_dialogs.saves.last().suggestedName,
                 u"상품_%1.csv"_s.arg(QDate::currentDate().toString(u"yyyy-MM-dd"_s)));
        QFile file(path + u".csv"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // These three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding of the Korean text. They are skipped before the lines are split.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
        // The heading and two products. A line break after the last row would make a fourth, empty
        // entry, so the file must end without one.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(
            lines.at(0),
            u"번호,상품 이름,중량·개수,평소 값,지금 값,판매,타임세일,세일 값,세일 시작,세일 끝,사진"_s);
        // The number in front depends on the server, so the comparison starts at the comma after
        // it. Without a sale the current price repeats the usual one and the four sale columns
        // stay empty. The last column says whether there is a photo, which the next line has
        // through its photo_url.
        QVERIFY(lines.at(1).contains(u",신라면,1개,4480,4480,판매,,,,,없음"_s));
        QVERIFY(lines.at(2).contains(u",비빔면,1개,4280,4280,판매,,,,,있음"_s));
        QCOMPARE(snackText(screen.get()), u"저장했어요 · %1.csv"_s.arg(path));
    }
};

// Makes the application object and runs the slots above. The class with Q_OBJECT is defined in a
// .cpp, so the generated .moc has to be included after it; without that include the program would
// not link.
QTEST_MAIN(ProductsTest)
#include "products_test.moc"
