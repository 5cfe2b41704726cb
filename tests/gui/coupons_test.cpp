// The coupons screen and its editor against the stand-in server, offscreen.
#include "core/app_language.h"
#include "coupons/coupon_editor.h"
#include "coupons/coupon_row.h"
#include "coupons/coupons_screen.h"
#include "services/boss_api.h"
#include "shell/shell_rail.h"
#include "shell/shell_top_bar.h"
#include "theme.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "fake_date_picker.h"
#include "gui_helpers.h"
#include "signed_in.h"
#include "write_faults.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The bounding box of the pixels of exactly this colour inside `area`.
QRect colourBox(const QImage &image, const QRect &area, const QColor &colour)
{
    // Starts as a null rectangle, which a union ignores, so the first match sets the box. With no
    // match it stays null with width 0, and the callers' width checks fail.
    QRect box;
    // Clipped to the image, so pixel() is not asked for a point outside it.
    const QRect in = area.intersected(image.rect());
    // The mask drops the alpha byte and compares red, green and blue exactly. Blended pixels at
    // the edge of a glyph therefore do not count, and the box may be slightly smaller than the
    // drawing.
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// One signed-in session and its server serve all the tests, so each test first resets the coupons
// to a known list and clears the journal just before the action whose requests it counts. Screens
// are built per test and removed in cleanup().
class CouponsTest : public QObject
{
    Q_OBJECT

    SignedIn m_signedIn;
    FakeDatePicker m_dates;
    QDateTime m_now; // the screen's clock in the tests that move time
    // Becomes null by itself when a test deletes the screen, so cleanup() does not delete it
    // twice. The click helper and cleanup() work on this pointer, so a test that builds its own
    // screen must store it here.
    QPointer<CouponsScreen> m_screen;

    // Builds a parentless screen and runs the event loop until its first load ends, for at most
    // ten seconds. A load that ends in an error also returns normally, which the load error test
    // relies on.
    CouponsScreen *makeScreen()
    {
        m_screen = new CouponsScreen(m_signedIn.api());
        m_screen->resize(1280, 760);
        m_screen->show();
        // qFail records the failure but does not leave the test, so the caller still gets a usable
        // pointer.
        if (!QTest::qWaitFor([this] { return !m_screen->loading(); }, 10000))
            QTest::qFail("the coupons did not load", __FILE__, __LINE__);
        return m_screen;
    }
    // The requests to the coupons since the journal was cleared: "METHOD path body".
    QStringList couponCalls()
    {
        // GET requests are left out, so the lists that follow a write do not disturb the counts. A
        // request without a body keeps the space after its path, as in "DELETE /marts/me/coupons/1
        // ".
        QStringList calls;
        for (const QJsonValue &v : m_signedIn.server().journal()) {
            const QJsonObject e = v.toObject();
            if (e.value("path").toString().startsWith(u"/marts/me/coupons"_s) &&
                e.value("method").toString() != u"GET")
                calls << e.value("method").toString() + u' ' + e.value("path").toString() + u' ' +
                             e.value("body").toString();
        }
        return calls;
    }
    // A click through the window at the middle of where w is drawn.
    void clickAt(QWidget *w, QPoint at = {-1, -1})
    {
        // The point (-1, -1) stands for the centre, because a default argument cannot depend on w.
        if (at == QPoint(-1, -1))
            at = w->rect().center();
        // Sent to the window and not to w, so Qt picks the widget that receives it: one lying over
        // w would take the click. w must be inside m_screen, or mapTo has no valid answer.
        QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, {}, w->mapTo(m_screen, at));
    }
    // The rows drawn in the list, by id.
    QList<CouponRow *> paintedRows()
    {
        // findChildren also returns hidden rows, which are filtered out here. A row scrolled out
        // of view still counts, since isVisible() tells whether it is shown and not whether it is
        // within the viewport.
        QList<CouponRow *> rows;
        for (CouponRow *row : m_screen->findChildren<CouponRow *>())
            if (row->isVisible())
                rows << row;
        return rows;
    }
    // Seeded gives three coupons, 1 and 2 in use and 3 withdrawn; otherwise the list is empty. A
    // failed QCOMPARE returns from this helper only, so the calling test still runs on.
    void reset(bool seeded)
    {
        QCOMPARE(m_signedIn.server()
                     .control("POST", u"/_control/promotions/reset"_s, {{"seeded", seeded}})
                     .status,
                 200);
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        QVERIFY(m_signedIn.start());
        // The fake is installed by address, so it must outlive every use; cleanupTestCase() takes
        // it out again while the member still exists.
        DatePicker::install(&m_dates);
    }

    void cleanupTestCase()
    {
        DatePicker::install(nullptr);
        m_signedIn.stop();
    }

    // Runs after each test and each data row, also after a failed one, so what a test left half
    // done does not reach the next.
    void cleanup()
    {
        if (m_screen) {
            // The snack bar is looked up through the screen, so it has to be dismissed before the
            // screen is deleted.
            if (auto *bar = SnackBar::current(m_screen))
                bar->dismiss();
            delete m_screen;
        }
        // A fault that no request has used up would otherwise hit the next test's first load.
        m_signedIn.server().control("DELETE", u"/_control/fail"_s);
        // Tests read the questions by index from 0, so the record must start empty.
        m_dates.asked.clear();
        // Lets the event loop handle what the deletion left queued before the next test starts.
        QTest::qWait(20);
    }

    void listRowsAndHeader()
    {
        reset(true);
        CouponsScreen *screen = makeScreen();
        QCOMPARE(screen->coupons().size(), 3);
        // The subtitle counts the coupons in use first and then all of them: 2 of 3, as coupon 3
        // is withdrawn.
        QCOMPARE(child<PaneHeader>(screen, u"couponsHeader"_s)->subtitle(),
                 u"쓰는 중 2개 · 모두 3개"_s);
        // The withdrawn coupon is marked and cannot be withdrawn again.
        QWidget *withdrawn = child(screen, u"couponRow3"_s);
        QVERIFY(withdrawn->findChild<QLabel *>(u"couponWithdrawn"_s));
        QVERIFY(!withdrawn->findChild<QToolButton *>(u"couponDrop"_s));
        QWidget *active = child(screen, u"couponRow1"_s);
        QVERIFY(!active->findChild<QLabel *>(u"couponWithdrawn"_s));
        // The detail line joins the minimum order and the number of uses, here 15000 and 84.
        QCOMPARE(child<QLabel>(active, u"couponDetail"_s)->text(), u"15000원 이상 · 84장 쓰임"_s);
        QVERIFY(child(screen, u"couponsGuide"_s)->isVisible());
    }

    // A coupon row's withdraw button and its value block, found in the painted row at the usual
    // window sizes and clicked there through the window: the one asks, the other opens.
    void rowAnswersWherePainted_data()
    {
        QTest::addColumn<QSize>("window");
        // Each size becomes a row named after it, such as "1000x640", so a failure tells which
        // window it happened in.
        for (const QSize &w : {QSize(1000, 640), QSize(1280, 820), QSize(1920, 1080)})
            QTest::newRow(qPrintable(u"%1x%2"_s.arg(w.width()).arg(w.height()))) << w;
    }

    void rowAnswersWherePainted()
    {
        QFETCH(QSize, window);
        reset(true);
        CouponsScreen *screen = makeScreen();
        // The sizes are those of the whole window. The shell's rail and top bar are taken off,
        // since the screen stands here without them.
        screen->resize(window.width() - ShellRail::kWide, window.height() - ShellTopBar::kHeight);
        QApplication::setActiveWindow(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the new width
        m_signedIn.server().clearJournal();
        auto *row = child<CouponRow>(screen, u"couponRow1"_s);
        // One picture taken before any click serves both searches, so a change of colour after the
        // first click cannot move the second target. Its pixels are used as row coordinates, which
        // holds at a device pixel ratio of 1.
        const QImage shot = row->grab().toImage();
        // Hides the member of the same name: this one always takes a point, since the target is a
        // painted spot and not a widget's centre.
        const auto clickAt = [&](QWidget *in, const QPoint &at) {
            QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, in->mapTo(screen, at));
        };

        // Only the right-hand 90 pixels are searched; for a row 800 wide the left edge moves to
        // 710. Text in the same muted colour further left would otherwise stretch the box and move
        // its centre off the button.
        const QRect cross =
            colourBox(shot, shot.rect().adjusted(shot.width() - 90, 0, 0, 0), Zede::color::muted);
        // Proves that something was found before its centre is clicked.
        QVERIFY(cross.width() >= 8);
        QString seen;
        // Set up before the click, because the confirmation that it answers is opened by that
        // click.
        answerConfirmLater(u"confirmNo"_s, &seen);
        clickAt(row, cross.center());
        QTRY_COMPARE(seen, u"쿠폰을 내릴까요?"_s);
        QVERIFY(couponCalls().isEmpty());
        // The press on the button must not also count as a press on the row around it.
        QVERIFY(!child<CouponRow>(screen, u"couponRow1"_s)->selected());

        const QRect block = colourBox(shot, shot.rect(), Zede::color::brand);
        QVERIFY(block.width() >= 40);
        // The row is fetched by name again, so the check does not depend on the earlier pointer
        // surviving the first click.
        clickAt(child<CouponRow>(screen, u"couponRow1"_s), block.center());
        QTRY_VERIFY(child<CouponRow>(screen, u"couponRow1"_s)->selected());
    }

    void emptyListAndLoadError()
    {
        reset(false);
        CouponsScreen *screen = makeScreen();
        QVERIFY(child(screen, u"couponsEmpty"_s)->isVisible());
        QCOMPARE(child<PaneHeader>(screen, u"couponsHeader"_s)->subtitle(),
                 u"조건이 맞는 주문에서 손님이 바로 골라 써요"_s);
        // Deleted by hand so that the second screen makes its own first load; the guarded pointer
        // turns null and then takes the new screen.
        delete screen;

        // Armed before the screen exists, because the constructor's load is the request that has
        // to meet it. It covers one request, so the retry further down gets a real answer.
        m_signedIn.server().failNext(
            1, {{"mode", "status"}, {"status", 500}, {"path", "/marts/me/coupons"}});
        screen = makeScreen();
        auto *error = child<LoadError>(screen, u"couponsError"_s);
        QCOMPARE(error->text(), u"서버가 잠깐 쉬고 있어요(500)."_s);
        // Emits the signal directly: the point is what the screen does on a retry, not where the
        // button is drawn.
        Q_EMIT error->retry();
        // findChild returns null as long as the empty view is absent, so the wait can poll for it.
        QTRY_VERIFY(screen->findChild<QWidget *>(u"couponsEmpty"_s));
        QVERIFY(screen->error().isEmpty());
    }

    // A coupon made from a preset, edited and withdrawn; "no" sends nothing.
    void presetEditWithdraw()
    {
        reset(false);
        CouponsScreen *screen = makeScreen();
        m_signedIn.server().clearJournal();
        QTest::mouseClick(child<QPushButton>(screen, u"couponsMake"_s), Qt::LeftButton);
        QTRY_VERIFY(screen->editor());
        CouponEditor *editor = screen->editor();
        // The server refuses a last day already past, so the days count from the real today.
        const QString lastDay = QDate::currentDate().addDays(3).toString(Qt::ISODate);
        // This preset fills in 10 percent, a cap of 5000, a minimum order of 15000 and a last day
        // three days from now. The checks below read part of it from the fields, and the request
        // body shows the rest.
        QTest::mouseClick(child(editor, u"couponSample2"_s), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(editor, u"couponValue"_s)->text(), u"10"_s);
        QCOMPARE(child<QLineEdit>(editor, u"couponMaxDc"_s)->text(), u"5000"_s);
        QVERIFY(child(editor, u"couponMaxDc"_s)->isVisible());
        QCOMPARE(child<QPushButton>(editor, u"couponEndsOn"_s)->text(), lastDay);
        QCOMPARE(child<QLabel>(editor, u"couponPreviewTitle"_s)->text(), u"주말 10% 할인"_s);
        // Pressing the button again during a new coupon keeps what was typed.
        QTest::mouseClick(child<QPushButton>(screen, u"couponsMake"_s), Qt::LeftButton);
        // The same pointer means that the editor was kept and not replaced by an empty one.
        QCOMPARE(screen->editor(), editor);

        QTest::mouseClick(child<QPushButton>(editor, u"couponSave"_s), Qt::LeftButton);
        QTRY_COMPARE(screen->coupons().size(), 1);
        QVERIFY(!screen->editor());
        // The body is compared as text, so the order of the keys counts as well. arg() replaces
        // only %1: the percent sign in the title is followed by a space and stays as it is.
        QCOMPARE(
            couponCalls(),
            (QStringList{
                uR"(POST /marts/me/coupons {"title":"주말 10% 할인","kind":"percent","value":10,"max_discount":5000,"min_order":15000,"starts_on":"","ends_on":"%1","total_limit":0,"per_member_limit":1,"active":true})"_s
                    .arg(lastDay)}));
        const qint64 id = screen->coupons().first().id;

        // Edit: switching to an amount hides the cap and sends 0 for it.
        screen->edit(id);
        // The first editor closed with its save, so its pointer must not be used again.
        editor = screen->editor();
        QVERIFY(editor);
        QTest::mouseClick(child<QPushButton>(editor, u"couponKindAmount"_s), Qt::LeftButton);
        QVERIFY(!child(editor, u"couponMaxDc"_s)->isVisible());
        child<QLineEdit>(editor, u"couponValue"_s)->setText(u"2000"_s);
        // With no title the preview builds a name from the value, and the request sends the title
        // empty.
        child<QLineEdit>(editor, u"couponTitle"_s)->clear();
        QCOMPARE(child<QLabel>(editor, u"couponPreviewTitle"_s)->text(), u"2,000원 할인"_s);
        m_signedIn.server().clearJournal();
        QTest::mouseClick(child<QPushButton>(editor, u"couponSave"_s), Qt::LeftButton);
        // The editor closing and the list showing the new value are awaited separately, so the
        // test does not depend on which comes first.
        QTRY_VERIFY(!screen->editor());
        QTRY_COMPARE(screen->coupons().first().value, 2000);
        QCOMPARE(couponCalls().size(), 1);
        // Only the start of the body is compared, up to the cap: 5000 was stored, and 0 is sent
        // now that the coupon takes off an amount.
        QVERIFY(couponCalls().first().startsWith(
            u"PUT /marts/me/coupons/%1 {\"title\":\"\",\"kind\":\"amount\",\"value\":2000,\"max_discount\":0"_s
                .arg(id)));
        QCOMPARE(screen->coupons().first().title, u"2,000원 할인"_s); // the server wrote the name

        // Withdraw the coupon open in the editor: "no" sends nothing, "yes" closes the editor.
        screen->edit(id);
        m_signedIn.server().clearJournal();
        QString seen;
        // The answer is queued first because awaitTask does not return until drop() has finished,
        // and drop() waits for the confirmation.
        answerConfirmLater(u"confirmNo"_s, &seen);
        awaitTask(screen->drop(id));
        QCOMPARE(seen, u"쿠폰을 내릴까요?"_s);
        QVERIFY(couponCalls().isEmpty());
        QVERIFY(screen->editor());
        answerConfirmLater(u"confirmYes"_s, &seen);
        awaitTask(screen->drop(id));
        QCOMPARE(couponCalls(), (QStringList{u"DELETE /marts/me/coupons/%1 "_s.arg(id)}));
        QVERIFY(!screen->editor());
        // Withdrawing does not remove the coupon: it stays in the list, inactive and with its
        // mark.
        QVERIFY(!screen->coupons().first().active);
        QVERIFY(child(screen, u"couponRow%1"_s.arg(id))->findChild<QLabel *>(u"couponWithdrawn"_s));
    }

    void checksAndFailedSaveKeepWhatWasTyped()
    {
        reset(false);
        CouponsScreen *screen = makeScreen();
        // Without an id the editor opens on a new coupon.
        screen->edit();
        CouponEditor *editor = screen->editor();
        m_signedIn.server().clearJournal();
        awaitTask(editor->save());
        QCOMPARE(snackText(screen), u"얼마를 깎을지 적어 주세요."_s);
        // The two amounts are equal on purpose: 20000 off an order of 20000 is refused, so the
        // discount must be strictly below the minimum order. Both refusals so far come before
        // anything is sent.
        child<QLineEdit>(editor, u"couponValue"_s)->setText(u"20000"_s);
        child<QLineEdit>(editor, u"couponMinOrder"_s)->setText(u"20000"_s);
        awaitTask(editor->save());
        QCOMPARE(snackText(screen), u"할인액이 최소 주문 금액보다 작아야 해요."_s);
        QVERIFY(couponCalls().isEmpty());

        // 20000 off 30000 passes the editor's own checks, so this save reaches the server and
        // meets the 409.
        child<QLineEdit>(editor, u"couponMinOrder"_s)->setText(u"30000"_s);
        child<QLineEdit>(editor, u"couponTitle"_s)->setText(u"큰 장보기"_s);
        m_signedIn.server().failNext(1, {{"mode", "status"},
                                         {"status", 409},
                                         {"detail", "같은 이름의 쿠폰이 있어요."},
                                         {"path", "/marts/me/coupons"}});
        awaitTask(editor->save());
        // The server's detail is shown word for word.
        QCOMPARE(snackText(screen), u"같은 이름의 쿠폰이 있어요."_s);
        QCOMPARE(screen->editor(), editor);
        QVERIFY(!editor->saving());
        QVERIFY(child<QPushButton>(editor, u"couponSave"_s)->isEnabled());
        QCOMPARE(child<QLineEdit>(editor, u"couponTitle"_s)->text(), u"큰 장보기"_s);
        QCOMPARE(child<QLineEdit>(editor, u"couponValue"_s)->text(), u"20000"_s);
        QVERIFY(screen->coupons().isEmpty());
        // Only digits can be typed into a number field.
        QLineEdit *value = child<QLineEdit>(editor, u"couponValue"_s);
        value->clear();
        // Typed key by key, so the letter and the percent sign are dropped one at a time while the
        // digits around them stay: "1a0%" leaves "10".
        QTest::keyClicks(value, u"1a0%"_s);
        QCOMPARE(value->text(), u"10"_s);
    }

    // A new coupon whose answer is lost is looked up in the fresh list: saved once, and the
    // editor closes on it; when the list cannot be read either, a second press looks first.
    void newCouponWithALostAnswer_data()
    {
        // The text is what the owner should read after a first press that could not find out
        // whether the coupon was saved.
        addLostCreateRows(
            u"/marts/me/coupons"_s,
            u"저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요."_s);
    }

    void newCouponWithALostAnswer()
    {
        QFETCH(QJsonArray, faults);
        QFETCH(int, timeoutMs);
        QFETCH(QString, firstSnack);
        reset(false);
        CouponsScreen *screen = makeScreen();
        screen->edit();
        CouponEditor *editor = screen->editor();
        QTest::mouseClick(child(editor, u"couponSample2"_s), Qt::LeftButton);
        m_signedIn.server().clearJournal();
        // The shorter limit is set after the screen has loaded, so it affects the save and its
        // follow-up requests but not the first list.
        if (timeoutMs > 0)
            m_signedIn.api().setTimeouts(std::chrono::milliseconds(timeoutMs),
                                         std::chrono::seconds(45));
        // Each fault covers one request, so a row with several can spoil the save and then the
        // lookup after it.
        for (const QJsonValue &fault : faults)
            m_signedIn.server().failNext(1, fault.toObject());
        awaitTask(editor->save());
        // A row with a first message ends its first press not knowing. The editor has to stay open
        // and usable, because the second press continues from it.
        if (!firstSnack.isEmpty()) {
            QCOMPARE(snackText(screen), firstSnack);
            QCOMPARE(screen->editor(), editor);
            QVERIFY(!editor->saving());
            m_signedIn.server().control("DELETE", u"/_control/fail"_s); // the network is back
            awaitTask(editor->save());
        }
        // The api object is shared by the whole class, so the short limit must not stay on for
        // later tests.
        m_signedIn.api().setTimeouts(std::chrono::seconds(12), std::chrono::seconds(45));
        QTRY_VERIFY(!screen->editor());
        QTRY_COMPARE(screen->coupons().size(), 1);
        // One POST over both presses: the second press found the coupon in the list and did not
        // send it again. The next line asks the server itself, which holds it once.
        QCOMPARE(couponCalls().size(), 1);
        QCOMPARE(awaitTask(m_signedIn.api().coupons()).size(), 1);
    }

    // Each write crossed with the faults of a bad day: the server holds one record per
    // action, the list draws what the server holds, and the owner reads what happened.
    void couponsWrites_data()
    {
        QTest::addColumn<WriteFault>("fault");
        addWriteFaultRows(u"new coupon"_s);
        addWriteFaultRows(u"coupon edit"_s);
        // A withdrawal has no dialog open while it is sent: the confirmation is answered first.
        QList<WriteFault> withdraw = allWriteFaults();
        withdraw.removeAll(WriteFault::DialogClosed);
        addWriteFaultRows(u"withdraw"_s, withdraw);
    }

    void couponsWrites()
    {
        QFETCH(WriteFault, fault);
        // The row names begin with the label given above, followed by a colon; the part before the
        // first colon tells which write to run.
        const QString write = QString::fromUtf8(QTest::currentDataTag()).section(u':', 0, 0);
        // In these two cases the server did the work and only its answer went missing, so the
        // outcome has to match a successful write. Every fault that is neither lost nor refused is
        // also expected to succeed.
        const bool lost =
            fault == WriteFault::DroppedAfterWork || fault == WriteFault::LateAfterTimeout;
        const bool refused = fault == WriteFault::Refused409 || fault == WriteFault::Refused500;
        const QString refusal = fault == WriteFault::Refused409 ? refusal409() : refusal500();
        reset(true); // coupons 1 and 2 in use, 3 withdrawn
        CouponsScreen *screen = makeScreen();
        QApplication::setActiveWindow(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *row1 = child<CouponRow>(screen, u"couponRow1"_s);
        m_signedIn.server().clearJournal();

        if (write == u"withdraw") {
            QString seen;
            {
                ArmedWriteFault armed(m_signedIn.server(), m_signedIn.api(), fault,
                                      u"/marts/me/coupons/1"_s, "DELETE");
                // Armed first: arming waits for the server, which would run the answer early.
                answerConfirmLater(u"confirmYes"_s, &seen);
                auto *drop = child<QToolButton>(row1, u"couponDrop"_s);
                // Both presses of the double click land on the same spot, and the journal must
                // still show a single DELETE.
                if (fault == WriteFault::DoublePress)
                    QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {},
                                       drop->mapTo(screen, drop->rect().center()));
                else
                    clickAt(drop);
                // The question is awaited first: dropping(1) is also false before the withdrawal
                // starts, so the next wait alone could pass too early.
                QTRY_COMPARE(seen, u"쿠폰을 내릴까요?"_s);
                QTRY_VERIFY(!screen->actions().dropping(1));
            }
            QCOMPARE(couponCalls(), QStringList{u"DELETE /marts/me/coupons/1 "_s});
            const bool withdrawn = !refused;
            // Asked from the server directly, so the rows below are compared with what is stored
            // and not with the screen's own idea of it.
            const QList<MartCoupon> held = awaitTask(m_signedIn.api().coupons());
            QCOMPARE(held.size(), 3);
            QCOMPARE(held.first().active, !withdrawn);
            QCOMPARE(paintedRows().size(), 3);
            auto *row = child<CouponRow>(screen, u"couponRow1"_s);
            QCOMPARE(bool(row->findChild<QLabel *>(u"couponWithdrawn"_s)), withdrawn);
            QCOMPARE(bool(row->findChild<QToolButton *>(u"couponDrop"_s)), !withdrawn);
            // An ordinary success shows no snack, as the row itself changes. A lost answer is
            // confirmed in words, and a refusal shows its reason.
            QCOMPARE(snackText(screen), lost      ? u"쿠폰을 내렸어요."_s
                                        : refused ? refusal
                                                  : QString());
            return;
        }

        const bool isNew = write == u"new coupon";
        if (isNew) {
            clickAt(child<QPushButton>(screen, u"couponsMake"_s));
        } else {
            clickAt(row1, QPoint(46, row1->height() / 2)); // the value block
        }
        QTRY_VERIFY(screen->editor());
        CouponEditor *editor = screen->editor();
        // The key tells which coupon the editor holds: "new", or the id as text.
        QCOMPARE(editor->key(), isNew ? u"new"_s : u"1"_s);
        if (isNew) {
            clickAt(child(editor, u"couponSample1"_s)); // 5,000 off orders of 30,000 or more
        } else {
            auto *value = child<QLineEdit>(editor, u"couponValue"_s);
            // The field already holds 3000; without the selection the typed digits would be added
            // to it.
            value->selectAll();
            QTest::keyClicks(value, u"2500"_s);
        }
        auto *save = child<QPushButton>(editor, u"couponSave"_s);
        // The click goes by position through the window, so the button has to be shown before its
        // place is used.
        QTRY_VERIFY(save->isVisible());
        {
            ArmedWriteFault armed(m_signedIn.server(), m_signedIn.api(), fault,
                                  isNew ? u"/marts/me/coupons"_s : u"/marts/me/coupons/1"_s,
                                  isNew ? "POST" : "PUT");
            // Three presses in all, the double click and one more, and still only one request may
            // be sent.
            if (fault == WriteFault::DoublePress) {
                QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {},
                                   save->mapTo(screen, save->rect().center()));
                clickAt(save);
            } else {
                clickAt(save);
            }
            // Opening coupon 2 replaces the editor while the save is on its way, so the save has
            // to finish without the editor that started it.
            if (fault == WriteFault::DialogClosed) { // another coupon meanwhile
                auto *other = child<CouponRow>(screen, u"couponRow2"_s);
                clickAt(other, QPoint(46, other->height() / 2));
            }
            // Waits on the actions and not on the editor, which may be gone or show another coupon
            // by now.
            QTRY_VERIFY(!screen->actions().saving());
        }
        const bool saved = !refused;
        QCOMPARE(couponCalls().size(), 1);
        QVERIFY(couponCalls().first().startsWith(isNew ? u"POST /marts/me/coupons {"_s
                                                       : u"PUT /marts/me/coupons/1 {"_s));
        const QList<MartCoupon> held = awaitTask(m_signedIn.api().coupons());
        // Three coupons are seeded, so a saved new one makes 4. An edit or a refusal leaves 3, and
        // a refused edit leaves the seeded value of 3000.
        QCOMPARE(held.size(), isNew && saved ? 4 : 3);
        if (!isNew)
            QCOMPARE(held.first().value, saved ? 2500 : 3000);
        // The list draws each record once, as the server holds it.
        QTRY_COMPARE(paintedRows().size(), held.size());
        // The new coupon gets id 4, after the three seeded ones.
        if (isNew && saved)
            QCOMPARE(child<QLabel>(child(screen, u"couponRow4"_s), u"couponSummary"_s)->text(),
                     u"5,000원 할인"_s);
        if (!isNew)
            QCOMPARE(child<QLabel>(child(screen, u"couponRow1"_s), u"couponSummary"_s)->text(),
                     saved ? u"2,500원 할인"_s : u"3,000원 할인"_s);
        // The editor of coupon 2 must be left alone. With its own editor gone, the save reports
        // its success in a snack.
        if (fault == WriteFault::DialogClosed) {
            QCOMPARE(screen->editor()->key(), u"2"_s);
            QCOMPARE(snackText(screen), u"쿠폰을 저장했어요."_s);
            return;
        }
        // The closing editor is the only sign of an ordinary save; a lost answer adds a message
        // once the save is confirmed.
        if (saved) {
            QVERIFY(!screen->editor());
            QCOMPARE(snackText(screen), lost ? u"쿠폰을 저장했어요."_s : QString());
            return;
        }
        // Refused: the editor keeps what was typed and can send it again.
        QCOMPARE(screen->editor(), editor);
        QCOMPARE(snackText(screen), refusal);
        QVERIFY(save->isEnabled());
        QCOMPARE(child<QLineEdit>(editor, u"couponValue"_s)->text(), isNew ? u"5000"_s : u"2500"_s);
    }

    // A withdrawal whose answer is lost while the list cannot be read either says it does not
    // know; pressing again (withdrawing twice does no harm) ends on what the server holds.
    void withdrawWithALostAnswerAndNoList()
    {
        reset(true);
        CouponsScreen *screen = makeScreen();
        QApplication::setActiveWindow(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_signedIn.server().clearJournal();
        // The first fault lets the DELETE do its work and then cuts the answer. The second cuts
        // the list request that would have settled the matter, so the screen cannot tell what
        // happened.
        m_signedIn.server().failNext(
            1, {{"mode", "done_cut"}, {"method", "DELETE"}, {"path", "/marts/me/coupons/1"}});
        m_signedIn.server().failNext(
            1, {{"mode", "cut"}, {"method", "GET"}, {"path", "/marts/me/coupons"}});
        QString seen;
        answerConfirmLater(u"confirmYes"_s, &seen);
        clickAt(child<QToolButton>(child(screen, u"couponRow1"_s), u"couponDrop"_s));
        QTRY_COMPARE(snackText(screen),
                     u"내렸는지 확인하지 못했어요. 연결되면 다시 눌러 주세요."_s);
        // The coupon must not stay marked as busy, or the second press would do nothing.
        QVERIFY(!screen->actions().dropping(1));
        m_signedIn.server().control("DELETE", u"/_control/fail"_s); // the network is back
        // The server had already withdrawn it, although the row on the screen still offers the
        // button that is pressed next.
        QVERIFY(!awaitTask(m_signedIn.api().coupons()).first().active);

        answerConfirmLater(u"confirmYes"_s, &seen);
        clickAt(child<QToolButton>(child(screen, u"couponRow1"_s), u"couponDrop"_s));
        QTRY_VERIFY(child(screen, u"couponRow1"_s)->findChild<QLabel *>(u"couponWithdrawn"_s));
        // Both presses were sent. This differs from a new coupon, where the second press looks in
        // the list first because a repeated POST would add another record.
        QCOMPARE(couponCalls(), QStringList(2, u"DELETE /marts/me/coupons/1 "_s));
        QCOMPARE(paintedRows().size(), 3);
    }

    // A withdrawal pressed while a save of the same coupon is on its way is not sent beside it.
    void oneWriteAtATimePerCoupon()
    {
        reset(true);
        CouponsScreen *screen = makeScreen();
        QApplication::setActiveWindow(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *row = child<CouponRow>(screen, u"couponRow1"_s);
        clickAt(row, QPoint(46, row->height() / 2));
        QTRY_VERIFY(screen->editor());
        m_signedIn.server().clearJournal();
        // The 600 ms delay keeps the save open long enough for the withdrawal to be pressed in the
        // middle of it.
        m_signedIn.server().failNext(1, {{"mode", "delay"},
                                         {"delay_ms", 600},
                                         {"method", "PUT"},
                                         {"path", "/marts/me/coupons/1"}});
        clickAt(child<QPushButton>(screen->editor(), u"couponSave"_s));
        // Checked at once and without a wait: if the save had not started yet, the next click
        // would test nothing.
        QVERIFY(screen->actions().saving());
        clickAt(child<QToolButton>(child(screen, u"couponRow1"_s), u"couponDrop"_s));
        QTRY_VERIFY(!screen->actions().saving());
        QVERIFY(!screen->actions().dropping(1));
        // The press is turned away before the question is asked, so no confirmation may be left
        // open among the windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(w->isVisible() && w->objectName() == u"confirmDialog"));
        QCOMPARE(couponCalls().size(), 1);
        QVERIFY(couponCalls().first().startsWith(u"PUT /marts/me/coupons/1 "_s));
    }

    // Open all day: a failed reload keeps the list with the time it was received and a retry,
    // an open editor keeps what was typed, and a save from an old list changes on the server
    // only what the owner changed.
    void freshAllDay()
    {
        reset(true);
        m_now = QDateTime(QDate::currentDate(), QTime(9, 0));
        // Built by hand because makeScreen() passes no clock. The lambda reads m_now at each call,
        // so moving that member moves the screen's time, and storing the screen in m_screen lets
        // clickAt() and cleanup() find it.
        m_screen = new CouponsScreen(m_signedIn.api(), [this] { return m_now; });
        CouponsScreen *screen = m_screen;
        screen->resize(1280, 760);
        screen->show();
        QApplication::setActiveWindow(screen);
        QTRY_VERIFY(!screen->loading());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto *page = child<LoadPage>(screen, u"couponsLoadPage"_s);
        QCOMPARE(page->shows(), LoadPage::Shows::content);
        QCOMPARE(screen->loadedAt(), m_now);
        auto *row = child<CouponRow>(screen, u"couponRow2"_s);
        clickAt(row, QPoint(46, row->height() / 2));
        QTRY_VERIFY(screen->editor());
        CouponEditor *editor = screen->editor();
        auto *value = child<QLineEdit>(editor, u"couponValue"_s);
        // The typed 15 is not saved yet; it is what the failed reload must leave alone.
        value->selectAll();
        QTest::keyClicks(value, u"15"_s);

        // It is now 10:00, but the bar must still name 09:00, when the list on the screen was
        // received.
        m_now = m_now.addSecs(3600);
        // Limited to GET, so the save later in the test cannot use it up.
        m_signedIn.server().failNext(1, {{"mode", "status"},
                                         {"status", 500},
                                         {"method", "GET"},
                                         {"path", "/marts/me/coupons"}});
        screen->reload();
        QTRY_VERIFY(!screen->actions().list().loading());
        QCOMPARE(page->shows(), LoadPage::Shows::content);
        QVERIFY(page->bar()->isVisible());
        QCOMPARE(page->bar()->text(), u"새로 불러오지 못했어요 · 09:00에 받은 내용이에요"_s);
        QCOMPARE(paintedRows().size(), 3);
        QCOMPARE(screen->editor(), editor);
        QCOMPARE(value->text(), u"15"_s);

        // Another computer renames the coupon meanwhile; the owner's save keeps that name.
        MartCoupon renamed = *screen->actions().find(2);
        renamed.title = u"단골 주말 할인"_s;
        // Sent past the screen, which therefore still has the old title when the owner saves.
        awaitTask(m_signedIn.api().saveCoupon(renamed));
        m_signedIn.server().clearJournal();
        clickAt(child<QPushButton>(editor, u"couponSave"_s));
        QTRY_VERIFY(!screen->editor());
        QCOMPARE(couponCalls().size(), 1);
        const QList<MartCoupon> held = awaitTask(m_signedIn.api().coupons());
        // The title comes from the other computer and the 15 from the owner: the old title in the
        // screen's list did not overwrite the new one.
        QCOMPARE(held.at(1).title, u"단골 주말 할인"_s);
        QCOMPARE(held.at(1).value, 15);
        QCOMPARE(child<QLabel>(child(screen, u"couponRow2"_s), u"couponTitle"_s)->text(),
                 u"단골 주말 할인"_s);
        // The save also brought a fresh list, so the bar goes away and the time received moves on
        // to 10:00.
        QVERIFY(!page->bar()->isVisible());
        QCOMPARE(screen->loadedAt(), m_now);
    }

    // Choosing a preset brings what it filled into view, whatever the window's height.
    void presetShowsWhatItFilled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x820") << QSize(1280, 820);
        QTest::newRow("1000x640") << QSize(1000, 640);
    }
    void presetShowsWhatItFilled()
    {
        QFETCH(QSize, size);
        reset(false);
        CouponsScreen *screen = makeScreen();
        // For the 1280x820 row this leaves 1083 by 753.
        screen->resize(size.width() - 197, size.height() - 67); // the shell's rail and top bar
        screen->edit();
        CouponEditor *editor = screen->editor();
        auto *list = child<ReadableList>(editor, u"couponEditorList"_s);
        // Until the layout has run the viewport has no height, and nothing could be in view.
        QTRY_VERIFY(list->viewport()->height() > 0);
        auto *sample = child(editor, u"couponSample2"_s);
        QTest::mouseClick(sample, Qt::LeftButton, {}, sample->rect().center());
        QCOMPARE(child<QLineEdit>(editor, u"couponValue"_s)->text(), u"10"_s);
        // The widget's rectangle is moved into viewport coordinates and must fit completely; a
        // field cut off at the edge does not count as in view.
        const auto inView = [list](QWidget *w) {
            const QRect r(w->mapTo(list->viewport(), QPoint(0, 0)), w->size());
            return list->viewport()->rect().contains(r);
        };
        // Only the first check waits for the scrolling. The preview title must then be in view at
        // the same position, so both fit at once.
        QTRY_VERIFY(inView(child(editor, u"couponValue"_s)));
        QVERIFY(inView(child(editor, u"couponPreviewTitle"_s)));
    }

    // A pasted amount keeps its digits in every number field of the editor.
    void pastingKeepsTheDigits_data()
    {
        QTest::addColumn<QString>("pasted");
        // What should be left in the field: the digits in their order, without separators, unit,
        // currency sign or blanks.
        QTest::addColumn<QString>("kept");
        QTest::newRow("grouped") << u"3,000"_s << u"3000"_s;
        QTest::newRow("with the unit") << u"3000원"_s << u"3000"_s;
        QTest::newRow("blank around") << u" 3000 "_s << u"3000"_s;
        QTest::newRow("from a sheet") << u"₩15,000\t"_s << u"15000"_s;
    }
    void pastingKeepsTheDigits()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        reset(false);
        CouponsScreen *screen = makeScreen();
        screen->edit();
        CouponEditor *editor = screen->editor();
        // The cap belongs to percent coupons and is hidden for amounts, so the percent kind is
        // chosen before its field is used.
        QTest::mouseClick(child<QPushButton>(editor, u"couponKindPercent"_s), Qt::LeftButton);
        for (const QString &name : {u"couponValue"_s, u"couponMaxDc"_s, u"couponMinOrder"_s,
                                    u"couponPerMember"_s, u"couponTotal"_s}) {
            auto *field = child<QLineEdit>(editor, name);
            // Emptied first, so the text compared is from the paste alone and not joined to a
            // value already there.
            field->clear();
            QApplication::clipboard()->setText(pasted);
            field->paste();
            // The message names the field and its text, since one data row goes through five
            // fields.
            QVERIFY2(field->text() == kept, qPrintable(name + u": "_s + field->text()));
        }
    }

    void lastDayPicker()
    {
        reset(false);
        CouponsScreen *screen = makeScreen();
        screen->edit();
        CouponEditor *editor = screen->editor();
        // A fixed day makes the dates below exact, whatever day the test runs on.
        editor->today = [] { return QDate(2026, 3, 10); };
        // One answer is queued for one question. The second pick further down finds none, which
        // counts as cancelling.
        m_dates.answer(QDate(2026, 4, 1));
        awaitTask(editor->pickEndsOn());
        QCOMPARE(m_dates.asked.size(), 1);
        // The first day offered is today. With no last day stored, the picker opens 14 days ahead:
        // 10 March gives 24 March.
        QCOMPARE(m_dates.asked[0].first, QDate(2026, 3, 10));
        QCOMPARE(m_dates.asked[0].initial, QDate(2026, 3, 24));
        QCOMPARE(m_dates.asked[0].last, QDate(2028, 3, 9)); // 730 days over a leap year
        QCOMPARE(editor->form().endsOn, u"2026-04-01"_s);
        // Cancelling changes nothing; the picker opens on the stored day.
        awaitTask(editor->pickEndsOn());
        QCOMPARE(m_dates.asked[1].initial, QDate(2026, 4, 1));
        QCOMPARE(editor->form().endsOn, u"2026-04-01"_s);
        QTest::mouseClick(child<QToolButton>(editor, u"couponClearEndsOn"_s), Qt::LeftButton);
        // Clearing removes the date altogether, and the button then reads that there is no last
        // day.
        QCOMPARE(child<QPushButton>(editor, u"couponEndsOn"_s)->text(), u"기한 없음"_s);
    }
};

// Supplies main() with a QApplication, which the widgets and the clipboard need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CouponsTest)
#include "coupons_test.moc"
