// The promotions screen against the stand-in server, offscreen: the push composer with
// the night rule, sending and the log; the flyers with their images.
#include "core/app_language.h"
#include "models/promo_push.h"
#include "promotions/flyer_images.h"
#include "promotions/flyer_section.h"
#include "promotions/promotions_actions.h"
#include "promotions/promotions_screen.h"
#include "services/boss_api.h"
#include "shell/shell_rail.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_page.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "fake_date_picker.h"
#include "gui_helpers.h"
#include "recording_file_dialogs.h"
#include "signed_in.h"
#include "write_faults.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

} // namespace

// Each private slot is one test, run against a single signed-in server that lives for the whole
// class. init() puts the server and the clock back, the test builds one screen with makeScreen(),
// drives it through its widgets or by awaiting its tasks, then compares three things: what is
// shown, what the server holds, and which writes the journal recorded. cleanup() deletes the
// screen and drops leftover faults, so tests don't depend on the order they run in.
class PromotionsTest : public QObject
{
    Q_OBJECT

    SignedIn m_in;
    // Both pointers are borrowed from m_in. They are set in initTestCase() once m_in has started,
    // and m_in.stop() ends their use.
    StandInServer *m_server = nullptr;
    DiveVoz *m_api = nullptr;
    // The two fakes are installed by address in initTestCase(), so they have to outlive every
    // dialog the screen opens. cleanupTestCase() takes them out again.
    FakeDatePicker m_dates;
    RecordingFileDialogs m_files;
    QTemporaryDir m_dir;
    QString m_picture;
    // The time the screen reads. Assigning to it moves the clock of a screen already open, but
    // redraws nothing by itself.
    QDateTime m_now;
    // A QPointer turns null when the screen is deleted, which lets cleanup() tell whether the test
    // made one.
    QPointer<PromotionsScreen> m_screen;

    // Builds the screen and returns once its first load is over. Server data the test wants in
    // that first load has to be made before this call, and so do faults meant to hit it. Call it
    // once per test: cleanup() deletes just the screen m_screen points to.
    PromotionsScreen *makeScreen()
    {
        // The lambda captures this and not a copy of the time, so a later change of m_now reaches
        // the screen.
        m_screen = new PromotionsScreen({*m_api, [this] { return m_now; }});
        m_screen->resize(1100, 2400);
        m_screen->show();
        // qWaitFor runs the event loop while the load goes on. A failure ends the whole run,
        // because QVERIFY holds a bare return and can't be used in a method that returns a value.
        if (!QTest::qWaitFor([this] { return !m_screen->loading(); }, 10000))
            qFatal("the promotions did not load");
        return m_screen;
    }
    // Replaces both texts through the setters. No key or input-method event is sent, so a test
    // about how typed characters are taken in has to send its own events.
    void type(const QString &title, const QString &body)
    {
        child<QLineEdit>(m_screen, u"pushTitle"_s)->setText(title);
        child<QPlainTextEdit>(m_screen, u"pushBody"_s)->setPlainText(body);
    }
    // Lists the writes the server received, in journal order, as "METHOD path body". GETs are left
    // out so that loads and checks don't count. The match is by prefix: "/marts/me/flyers" also
    // returns image uploads, orders and deletions under it. A request without a body ends in a
    // space, as in "DELETE /marts/me/flyers/7 ".
    QStringList calls(const QString &prefix)
    {
        QStringList out;
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject e = v.toObject();
            if (e.value("path").toString().startsWith(prefix) &&
                e.value("method").toString() != u"GET")
                out << e.value("method").toString() + u' ' + e.value("path").toString() + u' ' +
                           e.value("body").toString();
        }
        return out;
    }
    // A flyer made on the server with `images` pictures; returns its id.
    qint64 flyerWith(int images)
    {
        // These are days of the real calendar, not of m_now. The flyer runs from today to six days
        // later.
        const QDate today = QDate::currentDate();
        const qint64 id = awaitTask(m_api->createFlyer(today, today.addDays(6))).id;
        // Awaited one by one, so the pictures are added in a known order. All of this goes through
        // the API, so an open screen learns of it on its next load.
        for (int i = 0; i < images; ++i)
            awaitTask(m_api->uploadFlyerImage(id, m_picture));
        return id;
    }
    // Drags the image row at `from` to the row at `to`, as the owner does.
    void drag(qint64 flyerId, int from, int to)
    {
        // One list pointer serves the whole gesture, while the row rectangles are read anew at
        // each step.
        FlyerImageList *list = imagesOf(flyerId);
        QTest::mousePress(list, Qt::LeftButton, {}, list->rowRect(from).center());
        // Walks row by row in either direction and stops short of the target, which the next move
        // covers. From 0 to 2 it visits rows 0 and 1, then 2; from 1 to 0 it visits row 1, then 0.
        for (int row = from; row != to; row += to > from ? 1 : -1)
            QTest::mouseMove(list, list->rowRect(row).center());
        QTest::mouseMove(list, list->rowRect(to).center());
        QTest::mouseRelease(list, Qt::LeftButton, {}, list->rowRect(to).center());
    }
    // Clicks with no wait in between, so a second click comes before the answer to the first can
    // have been handled.
    void press(QAbstractButton *button, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // The confirmations open now; a second press must not open a second one.
    static int openQuestions()
    {
        // Each visible dialog adds one. Hidden ones don't count, since a closed dialog may still
        // exist until it is deleted.
        int open = 0;
        for (const QWidget *w : QApplication::topLevelWidgets())
            open += w->objectName() == u"confirmDialog" && w->isVisible();
        return open;
    }
    // Asks the server afresh and ignores what the screen shows, so a test can compare the two. The
    // result is empty when the flyer is gone.
    QList<qint64> serverOrder(qint64 flyerId)
    {
        for (const Flyer &f : awaitTask(m_api->flyers()))
            if (f.id == flyerId)
                return f.imageIds();
        return {};
    }
    // Looks the list up anew on each call, by the card's name, which ends in the flyer id, such as
    // flyerCard7. Several cards may hold a list of the same name, so the card has to be found
    // first.
    FlyerImageList *imagesOf(qint64 flyerId)
    {
        return child<FlyerImageList>(child(m_screen, u"flyerCard%1"_s.arg(flyerId)),
                                     u"flyerImageList"_s);
    }

private Q_SLOTS:
    // Runs once before all tests. If a check fails here, Qt Test skips the tests. The server must
    // be started before its pointers are taken, and the pointers set before the control request at
    // the end.
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        QVERIFY(m_dir.isValid());
        // A real, decodable picture: the upload tests need the server to accept it.
        QImage img(30, 40, QImage::Format_RGB32);
        img.fill(Qt::red);
        m_picture = m_dir.filePath(u"flyer.png"_s);
        QVERIFY(img.save(m_picture));
        QVERIFY(m_in.start());
        m_server = &m_in.server();
        m_api = &m_in.api();
        DatePicker::install(&m_dates);
        FileDialogs::install(&m_files);
        // The server takes pushes at any hour; the screen's own clock is the test's.
        m_server->control("POST", u"/_control/config"_s, {{"night_rule", false}});
    }

    // Uninstalls the fakes while they still exist, so nothing keeps a pointer to a member of this
    // object after it is destroyed.
    void cleanupTestCase()
    {
        FileDialogs::install(nullptr);
        DatePicker::install(nullptr);
        m_in.stop();
    }

    // Runs before each test and before each row of a data-driven test.
    void init()
    {
        // Ten in the morning lies outside the night hours, so a test can send unless it moves the
        // clock itself.
        m_now = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        // The reset also restarts the image numbers: deletingAsksFirst() counts on its three
        // images being 1, 2 and 3.
        QCOMPARE(m_server->control("POST", u"/_control/promotions/reset"_s).status, 200);
        // Comes after the reset, so a test starts with no recorded calls and can compare exact
        // counts.
        m_server->clearJournal();
    }

    void cleanup()
    {
        // Null when the test made no screen.
        if (m_screen) {
            // The message goes first, while the screen it belongs to still exists.
            if (auto *bar = SnackBar::current(m_screen))
                bar->dismiss();
            delete m_screen;
        }
        // A fault that no request used up would otherwise hit the first matching request of the
        // next test.
        m_server->control("DELETE", u"/_control/fail"_s);
        // Tests read these records by position, such as asked[0] or opens.first(), so each must
        // start with empty ones.
        m_dates.asked.clear();
        m_files.opens.clear();
        // Gives the event loop a moment for deferred deletions and answers still under way, before
        // the next test resets the server.
        QTest::qWait(20);
    }

    // The rows stand a minute apart on both sides of each limit. Night includes 21:00 and ends
    // just before 08:00, so 21:00 and 07:59 are night while 20:59 and 08:00 are not.
    void nightRule_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("night");
        QTest::newRow("20:59") << QTime(20, 59) << false;
        QTest::newRow("21:00") << QTime(21, 0) << true;
        QTest::newRow("07:59") << QTime(7, 59) << true;
        QTest::newRow("08:00") << QTime(8, 0) << false;
    }
    void nightRule()
    {
        QFETCH(QTime, time);
        QFETCH(bool, night);
        PromotionsScreen *screen = makeScreen();
        // Both fields are filled, so the hour alone decides whether the button is enabled.
        type(u"딸기 특가"_s, u"오늘만 9,900원"_s);
        m_now.setTime(time);
        screen->refreshPush(); // the hour is read at each redraw
        QCOMPARE(child<QPushButton>(screen, u"pushSend"_s)->isEnabled(), !night);
        QCOMPARE(child(screen, u"pushWarn"_s)->isVisible(), night);
        if (night)
            QCOMPARE(child<QLabel>(screen, u"pushWarnText"_s)->text(),
                     u"밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요."_s);
    }

    void composerFollowsTyping()
    {
        PromotionsScreen *screen = makeScreen();
        // Compares the first three characters, the word and its space. The rest of the line is
        // left open.
        QCOMPARE(child<QLabel>(screen, u"pushAudience"_s)->text().left(3), u"지금 "_s);
        // A title of spaces counts as empty: there is no preview and nothing to send.
        type(u"   "_s, u""_s);
        QVERIFY(!child(screen, u"pushPreview"_s)->isVisible());
        QVERIFY(!child<QPushButton>(screen, u"pushSend"_s)->isEnabled());
        // The preview needs just a title. It trims the spaces and puts the advertising mark in
        // front, so " 딸기 " is shown as "(광고) 딸기".
        type(u" 딸기 "_s, u""_s);
        QVERIFY(child(screen, u"pushPreview"_s)->isVisible());
        QCOMPARE(child<QLabel>(screen, u"pushPreviewTitle"_s)->text(), u"(광고) 딸기"_s);
        QVERIFY(!child<QPushButton>(screen, u"pushSend"_s)->isEnabled()); // the body is still empty
        // The body stops at 120 characters.
        child<QPlainTextEdit>(screen, u"pushBody"_s)->setPlainText(QString(130, u'가'));
        // 130 characters went in and the last 10 were cut. The title is still set from above, so
        // the button is now enabled.
        QCOMPARE(child<QPlainTextEdit>(screen, u"pushBody"_s)->toPlainText().size(), 120);
        QVERIFY(child<QPushButton>(screen, u"pushSend"_s)->isEnabled());
    }

    // An emoji at the limit stays whole or is left out whole; the counter counts it once.
    void pushTextsKeepWholeCharacters_data()
    {
        // The field column holds the edit's object name. The test adds "Count" to it to find the
        // counter, as in pushTitleCount.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("max");
        QTest::newRow("title") << u"pushTitle"_s << int(PromotionsScreen::kTitleMax);
        QTest::newRow("body") << u"pushBody"_s << int(PromotionsScreen::kBodyMax);
    }
    // The limit counts characters, while a QString counts UTF-16 units, and the strawberry takes
    // two of those. With a maximum of 120, the filler of 119 plus one strawberry is 120 characters
    // but 121 units, so a limit on units would cut the emoji in half.
    void pushTextsKeepWholeCharacters()
    {
        QFETCH(QString, field);
        QFETCH(int, max);
        PromotionsScreen *screen = makeScreen();
        QWidget *edit = child(screen, field);
        auto *count = child<QLabel>(screen, field + u"Count"_s);
        // The two edit classes share no common getter for their text, so the lambda picks by type.
        const auto text = [edit] {
            if (auto *line = qobject_cast<QLineEdit *>(edit))
                return line->text();
            return qobject_cast<QPlainTextEdit *>(edit)->toPlainText();
        };
        // Commits the text in one piece, as an input method does. The edit has to apply its limit
        // to a whole insertion, not to one key at a time.
        const auto typeIn = [edit](const QString &typed) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(edit, &commit);
        };
        edit->setFocus();
        const QString filler(max - 1, u'가');
        typeIn(filler);
        typeIn(u"🍓"_s);
        QCOMPARE(text(), filler + u"🍓"_s);
        // The counter reads max/max, such as 120/120. Counting units would show one more.
        QCOMPARE(count->text(), u"%1/%1"_s.arg(max));
        typeIn(u"🍓"_s); // one over: left out whole
        QCOMPARE(text(), filler + u"🍓"_s);
        // False if half of a surrogate pair had been left behind.
        QVERIFY(text().isValidUtf16());

        // Sent as typed: the customers get the strawberry, not half of it.
        type(u"딸기"_s, u"반값"_s); // both filled; this field is typed again below
        // Empties the field under test again, while the other one keeps its text so that the push
        // can be sent.
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->clear();
        else
            qobject_cast<QPlainTextEdit *>(edit)->clear();
        // One commit of max + 1 characters: the first strawberry fits and the second is dropped.
        // Here the cut falls inside the inserted text, unlike above, where the field was already
        // full.
        typeIn(filler + u"🍓🍓"_s);
        QCOMPARE(text(), filler + u"🍓"_s);
        QString seen;
        // Has to be arranged before sendPush() is awaited, because that task doesn't finish until
        // its question has been answered.
        answerConfirmLater(u"confirmYes"_s, &seen);
        awaitTask(screen->sendPush());
        QCOMPARE(snackText(screen), u"보냈어요."_s);
        const QStringList sent = calls(u"/marts/me/promo-push"_s);
        QCOMPARE(sent.size(), 1);
        // Section 2 onwards drops the method and the path. It keeps the rest in one piece, even
        // where the body itself contains spaces.
        const QJsonObject body =
            QJsonDocument::fromJson(sent.first().section(u' ', 2).toUtf8()).object();
        QCOMPARE(body.value(field == u"pushTitle" ? "title"_L1 : "body"_L1).toString(),
                 filler + u"🍓"_s);
    }

    // The card drawn before 21:00 and clicked after: the click says why nothing goes out.
    void sendClickedAfterNightBegins()
    {
        // Set before the screen is made, so the card's first drawing already uses 20:59.
        m_now.setTime(QTime(20, 59));
        PromotionsScreen *screen = makeScreen();
        type(u"딸기 특가"_s, u"오늘만 9,900원"_s);
        auto *send = child<QPushButton>(screen, u"pushSend"_s);
        QVERIFY(send->isEnabled());
        QVERIFY(!child(screen, u"pushWarn"_s)->isVisible());
        m_now.setTime(QTime(21, 0, 5)); // nothing redraws the card by itself
        // A real click on a button that is still enabled, so the hour has to be checked again at
        // the press and not just when the card is drawn.
        QTest::mouseClick(send, Qt::LeftButton, {}, send->rect().center());
        QTRY_VERIFY(child(screen, u"pushWarn"_s)->isVisible());
        QCOMPARE(child<QLabel>(screen, u"pushWarnText"_s)->text(),
                 u"밤에는 광고를 못 보내요. 오전 8시 이후에 보낼 수 있어요."_s);
        QVERIFY(!send->isEnabled());
        // The refusal comes before the question: the owner isn't asked to confirm something that
        // can't be sent.
        for (const QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == u"confirmDialog" && w->isVisible()));
        QVERIFY(calls(u"/marts/me/promo-push"_s).isEmpty());
    }

    void sendAskFirstThenLog()
    {
        PromotionsScreen *screen = makeScreen();
        type(u" 딸기 특가 "_s, u"오늘만 9,900원"_s);
        QString seen;
        // Answering no ends the task without a request, and the texts stay for the second try
        // below.
        answerConfirmLater(u"confirmNo"_s, &seen);
        awaitTask(screen->sendPush());
        QCOMPARE(seen, u"배달 되는 회원에게 보낼까요?"_s);
        QVERIFY(calls(u"/marts/me/promo-push"_s).isEmpty());

        answerConfirmLater(u"confirmYes"_s, &seen);
        awaitTask(screen->sendPush());
        // Compares the whole request. The title goes out trimmed, and one entry in the list means
        // one write.
        QCOMPARE(
            calls(u"/marts/me/promo-push"_s),
            (QStringList{
                uR"(POST /marts/me/promo-push {"title":"딸기 특가","body":"오늘만 9,900원"})"_s}));
        QCOMPARE(snackText(screen), u"보냈어요."_s);
        QVERIFY(child<QLineEdit>(screen, u"pushTitle"_s)->text().isEmpty());
        // The fresh overview arrives on its own after the send, so this waits for it. By then the
        // server says that no more can go out today.
        QTRY_VERIFY(screen->overview() && !screen->overview()->canSend);
        QVERIFY(child(screen, u"pushWarn"_s)->isVisible()); // the server's reason: sent today
        QCOMPARE(screen->findChildren<QWidget *>(u"pushLog"_s).size(), 1);
        QCOMPARE(child<QLabel>(screen, u"pushLogTitle"_s)->text(), u"(광고) 딸기 특가"_s);

        // A refused send keeps the fields.
        type(u"또 보내기"_s, u"두 번째"_s);
        screen->refreshPush();
        // Both fields are full and it is daytime, so what keeps the button disabled is the
        // overview's canSend.
        QVERIFY(!child<QPushButton>(screen, u"pushSend"_s)->isEnabled());
    }

    // A send that fails keeps the texts; one whose answer was lost is looked up in the fresh
    // log and reported sent when it went out, never "try again".
    void sendWithoutAnAnswer_data()
    {
        // A list, because the last row breaks two requests in turn. The went column tells whether
        // the server did the work, which may differ from what the owner can be told.
        QTest::addColumn<QJsonArray>("faults");
        QTest::addColumn<int>("timeoutMs"); // 0: the usual
        QTest::addColumn<QString>("snack");
        QTest::addColumn<bool>("went");
        const QString path = u"/marts/me/promo-push"_s;
        QTest::newRow("cut before the work")
            << QJsonArray{QJsonObject{{"mode", "cut"}, {"path", path}}} << 0
            << u"연결이 끊겼어요. 다시 해 주세요."_s << false;
        QTest::newRow("dropped after the work")
            << QJsonArray{QJsonObject{{"mode", "done_cut"}, {"path", path}}} << 0 << u"보냈어요."_s
            << true;
        // The server answers after 1500 ms while the client gives up after 400, so the push is
        // recorded but its answer comes too late.
        QTest::newRow("answered after the time-out")
            << QJsonArray{QJsonObject{{"mode", "done_late"}, {"delay_ms", 1500}, {"path", path}}}
            << 400 << u"보냈어요."_s << true;
        // Both faults name the same path. The first takes the POST, after its work is done, and
        // the second takes the read of the log that follows. The push went out, but the screen has
        // no way to know.
        QTest::newRow("lost, and the log cannot be read")
            << QJsonArray{QJsonObject{{"mode", "done_cut"}, {"path", path}},
                          QJsonObject{{"mode", "cut"}, {"path", path}}}
            << 0 << u"보냈는지 확인하지 못했어요. 잠시 뒤 보낸 기록을 확인해 주세요."_s << true;
    }

    void sendWithoutAnAnswer()
    {
        QFETCH(QJsonArray, faults);
        QFETCH(int, timeoutMs);
        QFETCH(QString, snack);
        QFETCH(bool, went);
        PromotionsScreen *screen = makeScreen();
        type(u"딸기"_s, u"반값"_s);
        // Shortened after the first load, so a slow start can't run into the small limit.
        if (timeoutMs > 0)
            m_api->setTimeouts(std::chrono::milliseconds(timeoutMs), std::chrono::seconds(45));
        // Queued in the order of the list, each for a single request.
        for (const QJsonValue &fault : faults)
            m_server->failNext(1, fault.toObject());
        QString seen;
        answerConfirmLater(u"confirmYes"_s, &seen);
        awaitTask(screen->sendPush());
        // The API object is shared by all tests, so the limits go back up before any check can
        // leave this one.
        m_api->setTimeouts(std::chrono::seconds(12), std::chrono::seconds(45));
        QCOMPARE(snackText(screen), snack);
        // The fields are cleared just when the owner is told it was sent. In the last row the push
        // did go out, yet the text stays because that isn't known.
        const bool sentShown = snack == u"보냈어요.";
        QCOMPARE(child<QLineEdit>(screen, u"pushTitle"_s)->text(),
                 sentShown ? QString() : u"딸기"_s);
        QVERIFY(!screen->sending());
        // One POST in each row: after a lost answer the screen reads the log and doesn't send
        // again.
        int posts = 0;
        for (const QString &call : calls(u"/marts/me/promo-push"_s))
            posts += call.startsWith(u"POST"_s);
        QCOMPARE(posts, 1);
        // Drops any fault still waiting, so it can't hit the overview request of the next check.
        m_server->request("DELETE", u"/_control/fail"_s);
        QCOMPARE(awaitTask(m_api->promoPushOverview()).sentToday, went);
    }

    void refusalAndPreviewInEnglish()
    {
        PromotionsScreen *screen = makeScreen();
        // Switched while the screen is open, so its texts have to follow without a new screen.
        AppLanguage::instance().setLanguage(u"en"_s);
        // Sent from elsewhere after the overview was read: the server refuses in Korean,
        // the fresh overview's flag names the rule, the owner reads it in English.
        m_server->control("POST", u"/_control/promo-push/sent"_s);
        // The screen still holds the overview from before that push, so it lets this one be sent
        // and the refusal has to come from the server.
        type(u"딸기 특가"_s, u"오늘만"_s);
        // Customers get the Korean mark, whatever the owner reads.
        QCOMPARE(child<QLabel>(screen, u"pushPreviewTitle"_s)->text(), u"(광고) 딸기 특가"_s);
        QString seen;
        answerConfirmLater(u"confirmYes"_s, &seen);
        awaitTask(screen->sendPush());
        QCOMPARE(snackText(screen), u"Already sent today. You can send again tomorrow."_s);
        QCOMPARE(child<QLabel>(screen, u"pushWarnText"_s)->text(),
                 u"Already sent today. You can send again tomorrow."_s);
        QCOMPARE(child<QLineEdit>(screen, u"pushTitle"_s)->text(), u"딸기 특가"_s);
        // The language belongs to a single shared instance, and the other tests compare Korean
        // texts.
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    void logShowsTheFirstTwenty()
    {
        // Titles run from 0 to 24. The overview keeps all 25, the screen draws 20 rows, and the
        // newest comes first, so the top row is number 24.
        for (int i = 0; i < 25; ++i)
            m_server->control("POST", u"/_control/promo-push/sent"_s,
                              {{"title", u"알림 %1"_s.arg(i)}, {"body", "b"}});
        PromotionsScreen *screen = makeScreen();
        QCOMPARE(screen->overview()->history.size(), 25);
        const auto rows = screen->findChildren<QWidget *>(u"pushLog"_s);
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.first()->findChild<QLabel *>(u"pushLogTitle"_s)->text(), u"(광고) 알림 24"_s);
    }

    void newFlyerWithImages()
    {
        PromotionsScreen *screen = makeScreen();
        QVERIFY(child(screen, u"flyerEmpty"_s)->isVisible());
        FlyerSection *flyers = screen->flyers();
        // The flyer section has a clock of its own beside the screen's. It is fixed here so the
        // limits of the first picker are known.
        flyers->now = [] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); };
        // Cancelling the first picker makes nothing.
        awaitTask(flyers->newFlyer());
        // No answer was queued, so the first picker is cancelled and the one for the end date
        // isn't opened.
        QCOMPARE(m_dates.asked.size(), 1);
        // The start may lie between yesterday and a year from today, with today offered first.
        QCOMPARE(m_dates.asked[0].first, QDate(2026, 12, 14));
        QCOMPARE(m_dates.asked[0].initial, QDate(2026, 12, 15));
        QCOMPARE(m_dates.asked[0].last, QDate(2027, 12, 15));
        QVERIFY(calls(u"/marts/me/flyers"_s).isEmpty());

        const QDate start = QDate::currentDate().addDays(1);
        // One answer for each picker: the start date, then the end date.
        m_dates.answer(start);
        m_dates.answer(start.addDays(9));
        awaitTask(flyers->newFlyer());
        // Index 2 is the end picker of the second try: 0 was the cancelled one and 1 the start.
        // Its limits follow the chosen start, with a range of 365 days and a seven-day flyer
        // offered.
        QCOMPARE(m_dates.asked[2].help, u"종료일"_s);
        QCOMPARE(m_dates.asked[2].first, start);
        QCOMPARE(m_dates.asked[2].initial, start.addDays(6));
        QCOMPARE(m_dates.asked[2].last, start.addDays(365));
        QCOMPARE(flyers->flyers().size(), 1);
        const qint64 id = flyers->flyers().first().id;
        QCOMPARE(
            child<QLabel>(screen, u"flyerPeriod"_s)->text(),
            u"%1 ~ %2"_s.arg(start.toString(Qt::ISODate), start.addDays(9).toString(Qt::ISODate)));

        // Each round needs its own queued answer, since addImage() opens the file dialog anew.
        for (int i = 0; i < 3; ++i) {
            m_files.answer(m_picture);
            awaitTask(flyers->addImage(id));
        }
        QCOMPARE(m_files.opens.first().first().label, u"사진"_s);
        QCOMPARE(m_files.opens.first().first().extensions,
                 (QStringList{u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"heic"_s, u"bmp"_s}));
        QCOMPARE(imagesOf(id)->images().size(), 3);
        QCOMPARE(FlyerImageList::badgeText(imagesOf(id)->images().first()), u"확인 중"_s);
        QCOMPARE(child<QLabel>(child(screen, u"flyerCard%1"_s.arg(id)), u"flyerCount"_s)->text(),
                 u"이미지 3/10"_s);

        // Dragging the first image to the last place sends second, third, first.
        const QList<qint64> before = flyers->flyers().first().imageIds();
        // Forgets the creation and the three uploads, so the drag's request is the one write left
        // to count.
        m_server->clearJournal();
        FlyerImageList *list = imagesOf(id);
        QTest::mousePress(list, Qt::LeftButton, {}, list->rowRect(0).center());
        QTest::mouseMove(list, list->rowRect(1).center());
        QTest::mouseMove(list, list->rowRect(2).center());
        QTest::mouseRelease(list, Qt::LeftButton, {}, list->rowRect(2).center());
        const QList<qint64> wanted{before[1], before[2], before[0]};
        QCOMPARE(flyers->flyers().first().imageIds(), wanted); // at once
        // The screen changes at once but the request leaves later, so this check has to wait where
        // the one above doesn't.
        QTRY_COMPARE(calls(u"/marts/me/flyers"_s).size(), 1);
        QCOMPARE(calls(u"/marts/me/flyers"_s).first(),
                 u"PUT /marts/me/flyers/%1/order {\"image_ids\":[%2,%3,%4]}"_s.arg(id)
                     .arg(wanted[0])
                     .arg(wanted[1])
                     .arg(wanted[2]));
        QTRY_COMPARE(awaitTask(m_api->flyers()).first().images.first().id, wanted[0]);

        // An image the server refuses: its message, the flyer unchanged.
        QFile junk(m_dir.filePath(u"junk.png"_s));
        // The file name passes the extension filter, so it is the contents that get refused.
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();
        m_files.answer(junk.fileName());
        awaitTask(flyers->addImage(id));
        QVERIFY(snackText(screen).startsWith(u"사진을 읽을 수 없어요."_s));
        QCOMPARE(flyers->flyers().first().imageIds(), wanted);
    }

    void dragRolledBackOnACutConnection()
    {
        const qint64 id = flyerWith(3);
        PromotionsScreen *screen = makeScreen();
        FlyerSection *flyers = screen->flyers();
        const QList<qint64> before = flyers->flyers().first().imageIds();
        // Cuts two requests in a row, so a single repeat of the order wouldn't get through either.
        m_server->failNext(2, {{"mode", "cut"}, {"path", u"/marts/me/flyers/%1/order"_s.arg(id)}});
        QTest::mousePress(imagesOf(id), Qt::LeftButton, {}, imagesOf(id)->rowRect(2).center());
        QTest::mouseMove(imagesOf(id), imagesOf(id)->rowRect(0).center());
        QTest::mouseRelease(imagesOf(id), Qt::LeftButton, {}, imagesOf(id)->rowRect(0).center());
        // The last image was dragged to the front: 1,2,3 becomes 3,1,2. That order shows before
        // the failure is known.
        QCOMPARE(flyers->flyers().first().imageIds(),
                 (QList<qint64>{before[2], before[0], before[1]}));
        QTRY_VERIFY(!snackText(screen).isEmpty());
        // Once the failure is reported, the order from before the drag returns, in the section's
        // data and in the list widget.
        QTRY_COMPARE(flyers->flyers().first().imageIds(), before);
        QCOMPARE(imagesOf(id)->images().first().id, before[0]);
    }

    void tenImagesAtMost()
    {
        const qint64 id = flyerWith(10);
        PromotionsScreen *screen = makeScreen();
        QWidget *card = child(screen, u"flyerCard%1"_s.arg(id));
        QCOMPARE(child<QLabel>(card, u"flyerCount"_s)->text(), u"이미지 10/10"_s);
        QVERIFY(!child<QPushButton>(card, u"flyerAddImage"_s)->isEnabled());
        // The server refuses an eleventh too.
        try {
            // Goes past the screen and its disabled button, straight to the API.
            awaitTask(m_api->uploadFlyerImage(id, m_picture));
            QFAIL("an eleventh image was taken");
        } catch (const ApiError &e) {
            QCOMPARE(e.status(), 409);
        }
    }

    void deletingAsksFirst()
    {
        const qint64 id = flyerWith(3);
        // Sets the review states before the screen is made, so its first load brings them.
        QCOMPARE(
            m_server->control("POST", u"/_control/flyer-images/%1"_s.arg(1), {{"review", "ok"}})
                .status,
            200);
        QCOMPARE(
            m_server
                ->control("POST", u"/_control/flyer-images/%1"_s.arg(2), {{"review", "rejected"}})
                .status,
            200);
        PromotionsScreen *screen = makeScreen();
        FlyerSection *flyers = screen->flyers();
        QCOMPARE(FlyerImageList::badgeText(imagesOf(id)->images()[0]), u"손님에게 보여요"_s);
        QCOMPARE(FlyerImageList::badgeText(imagesOf(id)->images()[1]), u"거절됨"_s);
        m_server->clearJournal();

        QString seen;
        answerConfirmLater(u"confirmNo"_s, &seen);
        // Awaits the section's own method, so the question and the request are tested without the
        // mouse.
        awaitTask(flyers->dropImage(id, 2));
        QCOMPARE(seen, u"이 이미지를 지울까요?"_s);
        answerConfirmLater(u"confirmNo"_s, &seen);
        awaitTask(flyers->dropFlyer(id));
        QCOMPARE(seen, u"이 전단지를 지울까요?"_s);
        QVERIFY(calls(u"/marts/me/flyers"_s).isEmpty());

        answerConfirmLater(u"confirmYes"_s, &seen);
        awaitTask(flyers->dropImage(id, 2));
        QCOMPARE(flyers->flyers().first().imageIds(), (QList<qint64>{1, 3}));
        QCOMPARE(imagesOf(id)->images().size(), 2);
        answerConfirmLater(u"confirmYes"_s, &seen);
        awaitTask(flyers->dropFlyer(id));
        // The trailing spaces are the empty bodies that calls() appends. The two refused questions
        // left no trace in this list.
        QCOMPARE(calls(u"/marts/me/flyers"_s),
                 (QStringList{u"DELETE /marts/me/flyers/%1/images/2 "_s.arg(id),
                              u"DELETE /marts/me/flyers/%1 "_s.arg(id)}));
        QVERIFY(flyers->flyers().isEmpty());
        QTRY_VERIFY(screen->findChild<QWidget *>(u"flyerEmpty"_s));
    }

    // Each image's cross, found in the painted list at the usual window widths, asks to delete
    // that image and no other; a press beside it deletes nothing.
    void imageCrossAnswersWherePainted_data()
    {
        QTest::addColumn<int>("window");
        // Widths of the whole window. The test takes off the navigation rail to get the width of
        // the screen.
        for (int w : {1000, 1280, 1920})
            QTest::newRow(qPrintable(QString::number(w))) << w;
    }

    void imageCrossAnswersWherePainted()
    {
        QFETCH(int, window);
        const qint64 id = flyerWith(3);
        PromotionsScreen *screen = makeScreen();
        screen->resize(window - ShellRail::kWide, 2400);
        // Delivers the pending layout requests now. Otherwise the list would be painted and
        // clicked at its old width.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the new width
        m_server->clearJournal();
        FlyerImageList *list = imagesOf(id);
        // Pixels of the picture are used below as positions in the widget, which holds while the
        // device pixel ratio is 1.
        const QImage shot = list->grab().toImage();
        // The mask removes the alpha byte, so just red, green and blue are compared.
        const QRgb cross = Zede::color::secondary.rgb() & 0xFFFFFF;
        QSignalSpy asked(list, &FlyerImageList::deleteAsked);
        for (int row = 0; row < 3; ++row) {
            // The cross: the icon's colour in the right end of the row's band.
            const int top = row * shot.height() / 3, bottom = (row + 1) * shot.height() / 3;
            // Starts as a null rectangle and grows to enclose each matching pixel in the last 80
            // columns. Uniting with a null rectangle gives the other one, so the first hit needs
            // no special case.
            QRect found;
            for (int y = top; y < bottom; ++y)
                for (int x = shot.width() - 80; x < shot.width(); ++x)
                    if ((shot.pixel(x, y) & 0xFFFFFF) == cross)
                        found |= QRect(x, y, 1, 1);
            // A few stray pixels of that colour don't pass for the icon.
            QVERIFY2(found.width() >= 8, qPrintable(u"no cross in row %1"_s.arg(row)));
            // A click 40 pixels to the left of the cross. The count stays at row, which is the
            // number of crosses pressed so far.
            QTest::mouseClick(list, Qt::LeftButton, {},
                              QPoint(found.left() - 40, found.center().y()));
            QCOMPARE(asked.size(), row);
            QString seen;
            answerConfirmLater(u"confirmNo"_s, &seen);
            QTest::mouseClick(list, Qt::LeftButton, {}, found.center());
            // The signal is emitted during the click, so it can be counted without waiting.
            QCOMPARE(asked.size(), row + 1);
            QCOMPARE(asked.last().first().toLongLong(), list->images().at(row).id);
            QTRY_COMPARE(seen, u"이 이미지를 지울까요?"_s);
            // The section takes presses again once the question has answered.
            QTRY_VERIFY(
                child<QPushButton>(child(screen, u"flyerCard%1"_s.arg(id)), u"flyerAddImage"_s)
                    ->isEnabled());
        }
        // The answer was no in each row, so no write may have left.
        QVERIFY(calls(u"/marts/me/flyers"_s).isEmpty());
    }

    void flyersUnavailable()
    {
        // Fails just the flyer list. The screen still finishes loading, and with no list received
        // no new flyer can be started.
        m_server->failNext(1, {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/flyers"}});
        PromotionsScreen *screen = makeScreen();
        QVERIFY(screen->flyers()->unavailable());
        QVERIFY(child(screen, u"flyerBanner"_s)->isVisible());
        QVERIFY(child(screen, u"flyerEmpty"_s)->isVisible());
        QVERIFY(!child<QPushButton>(screen, u"flyerNew"_s)->isEnabled());
    }

    // A failed load is tried again (by itself, or at the banner's button); a list received
    // before stays after a failed reload, saying when it was received.
    void flyerLoadFailureIsTriedAgainAndKeepsTheList()
    {
        m_now = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        m_server->failNext(1, {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/flyers"}});
        PromotionsScreen *screen = makeScreen();
        FlyerSection *flyers = screen->flyers();
        // Ties the section to m_now, so loadedAt() and the time in the bar can be foretold.
        flyers->now = [this] { return m_now; };
        QVERIFY(flyers->unavailable());
        auto *again = child<QTimer>(flyers, u"flyerRetry"_s);
        QVERIFY(again->isActive());
        QCOMPARE(again->intervalAsDuration(), FlyerSection::kRetryAfter);

        QTest::mouseClick(child<QPushButton>(screen, u"flyerBannerRetry"_s), Qt::LeftButton);
        QTRY_VERIFY(!flyers->unavailable());
        QVERIFY(child<QPushButton>(screen, u"flyerNew"_s)->isEnabled());
        QVERIFY(!again->isActive());
        // The time of receipt comes from the section's clock, and the failed first load left no
        // such time to show.
        QCOMPARE(flyers->loadedAt(), m_now);
        QVERIFY(!child<LoadBar>(screen, u"flyerLoadBar"_s)->isVisible());

        const qsizetype shown = flyers->flyers().size();
        m_server->failNext(1, {{"mode", "status"}, {"status", 500}, {"path", "/marts/me/flyers"}});
        // Half an hour passes before the reload that fails. The bar has to name 10:00, the last
        // good load, and not 10:30.
        m_now = m_now.addSecs(30 * 60);
        awaitTask(flyers->load());
        // Unavailable means that no list was ever received. After one good load a failure shows
        // the bar, not the banner, and new flyers can still be made.
        QVERIFY(!flyers->unavailable());
        QCOMPARE(flyers->flyers().size(), shown);
        QVERIFY(child<QPushButton>(screen, u"flyerNew"_s)->isEnabled());
        QTRY_VERIFY(child<LoadBar>(screen, u"flyerLoadBar"_s)->isVisible());
        QCOMPARE(child<LoadBar>(screen, u"flyerLoadBar"_s)->text(),
                 u"새로 불러오지 못했어요 · 10:00에 받은 내용이에요"_s);
        QVERIFY(!screen->findChild<QWidget *>(u"flyerBanner"_s));
        // The timer's own try clears the bar.
        QVERIFY(again->isActive());
        // Makes the waiting timer fire on the next turn of the event loop, so the test needn't sit
        // through kRetryAfter.
        again->start(0);
        QTRY_VERIFY(!child<LoadBar>(screen, u"flyerLoadBar"_s)->isVisible());
        QCOMPARE(flyers->loadedAt(), m_now);
    }

    // A reload (F5, shown again later) brings what changed on the server and keeps what the
    // owner is typing in the push card.
    void reloadBringsNewFlyersAndKeepsTheTypedPush()
    {
        m_now = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        PromotionsScreen *screen = makeScreen();
        screen->flyers()->now = [this] { return m_now; };
        type(u"딸기 특가"_s, u"오늘만 9,900원"_s);
        const qsizetype before = screen->flyers()->flyers().size();
        const qint64 id = flyerWith(1); // made elsewhere meanwhile
        // Moves the clock so that the new loadedAt differs from the first one. Waiting for it then
        // shows that the reload has really ended.
        m_now = m_now.addSecs(6 * 60);
        screen->reload();
        QTRY_COMPARE(screen->loadedAt(), m_now);
        QCOMPARE(screen->flyers()->flyers().size(), before + 1);
        // The new flyer may stand at either end, as its place in the list isn't what is tested.
        QVERIFY(screen->flyers()->flyers().first().id == id ||
                screen->flyers()->flyers().last().id == id);
        QCOMPARE(child<QLineEdit>(screen, u"pushTitle"_s)->text(), u"딸기 특가"_s);
        QCOMPARE(child<QPlainTextEdit>(screen, u"pushBody"_s)->toPlainText(), u"오늘만 9,900원"_s);
    }
    // A review decided on the server shows after the next reload, in the painted badge.
    void reviewStatesFollowAReload()
    {
        const qint64 id = flyerWith(1);
        PromotionsScreen *screen = makeScreen();
        screen->flyers()->now = [this] { return m_now; };
        // Made by hand just to ask badgeColor() for the colour of an accepted image. A default
        // FlyerImage serves for the pending one.
        FlyerImage ok;
        ok.review = u"ok"_s;
        // Counts the pixels of one colour in a fresh picture of the list. The list is looked up on
        // each call, so the lambda still works if the reload replaces it.
        const auto painted = [this, id](const QColor &color) {
            const QImage shot = imagesOf(id)->grab().toImage();
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    n += (shot.pixel(x, y) & 0xFFFFFF) == (color.rgb() & 0xFFFFFF);
            return n;
        };
        const QColor pending = FlyerImageList::badgeColor(FlyerImage{});
        // Shows first that the pending colour is there and the accepted one isn't, so the change
        // after the reload means something.
        QVERIFY(painted(pending) > 0);
        QCOMPARE(painted(FlyerImageList::badgeColor(ok)), 0);
        const qint64 image = screen->flyers()->flyers().first().images.first().id;
        QCOMPARE(
            m_server->control("POST", u"/_control/flyer-images/%1"_s.arg(image), {{"review", "ok"}})
                .status,
            200);
        m_now = m_now.addSecs(6 * 60);
        screen->reload();
        QTRY_COMPARE(screen->loadedAt(), m_now);
        QTRY_VERIFY(painted(FlyerImageList::badgeColor(ok)) > 0);
        QCOMPARE(painted(pending), 0);
    }

    // A reload of the push overview that fails keeps the card and what is typed, says since
    // when under a dated bar, and its retry clears it.
    void failedReloadKeepsTheCardWithADatedBar()
    {
        PromotionsScreen *screen = makeScreen();
        type(u"딸기 특가"_s, u"오늘만"_s);
        // Push texts and overview date from 10:00. The reload below happens at 10:30.
        m_now = m_now.addSecs(30 * 60);
        // The method limits the fault to reading the push overview, while the flyer list loads as
        // usual.
        m_server->failNext(1, {{"mode", "status"},
                               {"status", 500},
                               {"path", "/marts/me/promo-push"},
                               {"method", "GET"}});
        screen->reload();
        LoadBar *bar = child<LoadPage>(screen, u"promotionsLoadPage"_s)->bar();
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->text(), u"새로 불러오지 못했어요 · 10:00에 받은 내용이에요"_s);
        QVERIFY(child(screen, u"pushCard"_s)->isVisible());
        QCOMPARE(child<QLineEdit>(screen, u"pushTitle"_s)->text(), u"딸기 특가"_s);
        QCOMPARE(child<QPlainTextEdit>(screen, u"pushBody"_s)->toPlainText(), u"오늘만"_s);
        auto *retry = bar->findChild<QPushButton *>();
        QVERIFY(retry && retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
        QTRY_VERIFY(!bar->isVisible());
        // The retry succeeded, so the overview now carries 10:30 as its time.
        QCOMPARE(screen->actions()->overview().loadedAt(), m_now);
    }

    // A new flyer whose answer was lost while the list could not be read either: the owner is
    // told it may be saved, and pressing again for the same days makes no second flyer.
    void createThatCannotBeCheckedIsNotMadeTwice()
    {
        PromotionsScreen *screen = makeScreen();
        FlyerSection *flyers = screen->flyers();
        const QDate start = QDate::currentDate().addDays(1);
        // The server makes the flyer but its answer is lost. The next fault then breaks the read
        // of the list by which the screen would find that out.
        m_server->failNext(
            1, {{"mode", "done_cut"}, {"path", "/marts/me/flyers"}, {"method", "POST"}});
        m_server->failNext(
            1,
            {{"mode", "status"}, {"status", 500}, {"path", "/marts/me/flyers"}, {"method", "GET"}});
        m_dates.answer(start);
        m_dates.answer(start.addDays(9));
        awaitTask(flyers->newFlyer());
        QCOMPARE(
            snackText(screen),
            u"저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요."_s);
        // The same two days as before: they are what lets the section see that this flyer was
        // already asked for.
        m_dates.answer(start);
        m_dates.answer(start.addDays(9));
        awaitTask(flyers->newFlyer());
        QCOMPARE(snackText(screen), u"저장했어요."_s);
        QCOMPARE(awaitTask(m_api->flyers()).size(), 1);
        // One write for two presses: the second found the flyer on the server and sent no new
        // request.
        QCOMPARE(calls(u"/marts/me/flyers"_s).size(), 1);
        QCOMPARE(flyers->flyers().size(), 1);
        QVERIFY(child(screen, u"flyerCard%1"_s.arg(flyers->flyers().first().id))->isVisible());
    }

    // An upload whose answer was lost while the list could not be read either: the owner is
    // told to look, not to pick the picture again, and the list comes back by itself.
    void uploadThatCannotBeCheckedSaysSo()
    {
        const qint64 id = flyerWith(1);
        PromotionsScreen *screen = makeScreen();
        FlyerSection *flyers = screen->flyers();
        // The picture is stored and the answer lost, then the list fails to load, so neither
        // result can be confirmed.
        m_server->failNext(1, {{"mode", "done_cut"},
                               {"path", u"/marts/me/flyers/%1/images"_s.arg(id)},
                               {"method", "POST"}});
        m_server->failNext(
            1,
            {{"mode", "status"}, {"status", 500}, {"path", "/marts/me/flyers"}, {"method", "GET"}});
        m_files.answer(m_picture);
        awaitTask(flyers->addImage(id));
        QCOMPARE(snackText(screen),
                 u"이미지가 올라갔는지 확인하지 못했어요. 잠시 뒤 목록에서 확인해 주세요."_s);
        // The server has two images by now while the screen has yet to learn of the second.
        QCOMPARE(awaitTask(m_api->flyers()).first().images.size(), 2);
        auto *again = child<QTimer>(flyers, u"flyerRetry"_s);
        QVERIFY(again->isActive());
        // Fires the retry at once. Its reload brings the second image with no action by the owner.
        again->start(0);
        QTRY_COMPARE(imagesOf(id)->images().size(), 2);
    }

    // Two quick drags while the first order is slow on its way: the screen and the server end
    // in the second, and nothing is said.
    void quickDragsEndInTheLastOrder()
    {
        const qint64 id = flyerWith(3);
        PromotionsScreen *screen = makeScreen();
        FlyerSection *flyers = screen->flyers();
        const QList<qint64> before = flyers->flyers().first().imageIds();
        const QString order = u"/marts/me/flyers/%1/order"_s.arg(id);
        // Holds back just the first order by 800 ms, which leaves time to drag again before it is
        // answered.
        m_server->failNext(1, {{"mode", "delay"}, {"delay_ms", 800}, {"path", order}});
        m_server->clearJournal();
        // The first drag's task is kept to know when its answer is in.
        QCoro::Task<void> first = flyers->reorder(id, 0, 2); // 2,3,1
        // A QCoro task runs at once up to its first wait, so the new order shows before it is
        // awaited.
        QCOMPARE(imagesOf(id)->images().first().id, before[1]);
        // Rows count as they stand now: with 2,3,1 on the screen, moving row 1 to row 0 gives
        // 3,2,1.
        drag(id, 1, 0); // 3,2,1
        const QList<qint64> wanted{before[2], before[1], before[0]};
        QCOMPARE(flyers->flyers().first().imageIds(), wanted);
        // Writes to one flyer go one at a time: no image is added while the order is on its way.
        auto *add = child<QPushButton>(child(screen, u"flyerCard%1"_s.arg(id)), u"flyerAddImage"_s);
        QVERIFY(!add->isEnabled());
        // A task can't be copied, so it is moved into the wait. Once it is done, the button is
        // free again.
        awaitTask(std::move(first));
        QVERIFY(add->isEnabled());
        // Two requests in all: the delayed order and the last one.
        QTRY_COMPARE_WITH_TIMEOUT(calls(order).size(), 2, 5000);
        QCOMPARE(serverOrder(id), wanted);
        // Both answers are in: the screen still shows the last order.
        QCOMPARE(flyers->flyers().first().imageIds(), wanted);
        QCOMPARE(imagesOf(id)->images().first().id, wanted[0]);
        QVERIFY(snackText(screen).isEmpty());
    }

    // Every write of the screen against each fault: exactly one request per owner action,
    // the server's records, what the screen shows and what the owner is told. No write here
    // saves from a dialog (the questions, the date pickers and the file dialog are closed
    // before the request goes), so "dialog closed mid-save" has no rows; a drag is not
    // pressed, so reordering has no double-press row (two quick drags are the race test).
    void promotionsWrites_data()
    {
        QTest::addColumn<WriteFault>("fault");
        const QList<WriteFault> faults{WriteFault::DroppedAfterWork, WriteFault::LateAfterTimeout,
                                       WriteFault::Refused409, WriteFault::Refused500,
                                       WriteFault::DoublePress};
        // The row names start with the write and a colon. The test cuts them there to choose its
        // branch, so these words must match its comparisons.
        for (const QString &write : {u"send push"_s, u"create flyer"_s, u"upload image"_s,
                                     u"delete image"_s, u"delete flyer"_s})
            addWriteFaultRows(write, faults);
        addWriteFaultRows(u"reorder images"_s,
                          {WriteFault::DroppedAfterWork, WriteFault::LateAfterTimeout,
                           WriteFault::Refused409, WriteFault::Refused500});
    }

    void promotionsWrites()
    {
        QFETCH(WriteFault, fault);
        const QString write = QString::fromLatin1(QTest::currentDataTag()).section(u':', 0, 0);
        const bool refused = fault == WriteFault::Refused409 || fault == WriteFault::Refused500;
        // The message the owner should see when the server refuses. It isn't used for the other
        // faults.
        const QString refusal = fault == WriteFault::Refused409 ? refusal409() : refusal500();
        const int presses = fault == WriteFault::DoublePress ? 2 : 1;
        // Creating starts with no flyer, so the counts below are 0 or 1. The other writes start
        // with one flyer of three images.
        const qint64 id = write == u"create flyer" ? 0 : flyerWith(3);
        PromotionsScreen *screen = makeScreen();
        FlyerSection *flyers = screen->flyers();
        QWidget *card = id ? child(screen, u"flyerCard%1"_s.arg(id)) : nullptr;
        // Forgets the requests that set up the flyer, as the last check wants exactly one write on
        // the path.
        m_server->clearJournal();
        QString seen;
        QString path;
        QString told;
        if (write == u"send push") {
            path = u"/marts/me/promo-push"_s;
            type(u"딸기"_s, u"반값"_s);
            // Armed after the screen has loaded, so the fault meets the write and not the first
            // load. The other branches do the same.
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "POST");
            press(child<QPushButton>(screen, u"pushSend"_s), presses);
            // The presses come before any answer is arranged, so the dialog is still open and a
            // second one would be counted.
            QCOMPARE(openQuestions(), 1);
            answerConfirmLater(u"confirmYes"_s, &seen);
            QTRY_VERIFY_WITH_TIMEOUT(!snackText(screen).isEmpty(), 5000);
            told = snackText(screen);
            // A refused push isn't recorded. With the other faults the server did the work, so the
            // push has to be there, whatever became of its answer.
            QCOMPARE(awaitTask(m_api->promoPushOverview()).sentToday, !refused);
            QCOMPARE(child<QLineEdit>(screen, u"pushTitle"_s)->text(),
                     refused ? u"딸기"_s : QString());
            QCOMPARE(told, refused ? refusal : u"보냈어요."_s);
        } else if (write == u"create flyer") {
            path = u"/marts/me/flyers"_s;
            const QDate start = QDate::currentDate().addDays(1);
            // A pair of dates is queued for each press. A second run let through by mistake would
            // then really make a second flyer, and the counts below would show it.
            for (int i = 0; i < presses; ++i) {
                m_dates.answer(start);
                m_dates.answer(start.addDays(9));
            }
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "POST");
            press(child<QPushButton>(screen, u"flyerNew"_s), presses);
            QTRY_VERIFY_WITH_TIMEOUT(!flyers->actions()->creating(), 5000);
            told = snackText(screen);
            QCOMPARE(awaitTask(m_api->flyers()).size(), refused ? 0 : 1);
            QCOMPARE(flyers->flyers().size(), refused ? 0 : 1);
            // The digits in the pattern keep other widgets whose names begin with flyerCard out of
            // the count.
            QCOMPARE(screen->findChildren<Card *>(QRegularExpression(u"^flyerCard\\d+$"_s)).size(),
                     refused ? 0 : 1);
            // After a lost answer the owner is told it was saved. A plain success, which is what
            // the double press ends in, stays silent because the new card can be seen.
            const bool lost = !refused && fault != WriteFault::DoublePress;
            QCOMPARE(told, refused ? refusal : lost ? u"저장했어요."_s : QString());
        } else if (write == u"upload image") {
            path = u"/marts/me/flyers/%1/images"_s.arg(id);
            for (int i = 0; i < presses; ++i)
                m_files.answer(m_picture);
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "POST");
            press(child<QPushButton>(card, u"flyerAddImage"_s), presses);
            QTRY_VERIFY_WITH_TIMEOUT(!flyers->actions()->busy(id), 5000);
            told = snackText(screen);
            // One file dialog for two presses, though an answer was ready for each.
            QCOMPARE(m_files.opens.size(), 1);
            // Three from the set-up, and a fourth when the server took the upload.
            const int images = refused ? 3 : 4;
            QCOMPARE(awaitTask(m_api->flyers()).first().images.size(), images);
            QCOMPARE(imagesOf(id)->images().size(), images);
            QCOMPARE(child<QLabel>(card, u"flyerCount"_s)->text(), u"이미지 %1/10"_s.arg(images));
            const bool lost = !refused && fault != WriteFault::DoublePress;
            QCOMPARE(told, refused ? refusal : lost ? u"저장했어요."_s : QString());
        } else if (write == u"reorder images") {
            path = u"/marts/me/flyers/%1/order"_s.arg(id);
            const QList<qint64> before = flyers->flyers().first().imageIds();
            const QList<qint64> wanted{before[1], before[2], before[0]};
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "PUT");
            drag(id, 0, 2);
            QTRY_VERIFY_WITH_TIMEOUT(!snackText(screen).isEmpty(), 5000);
            // The message may come before the list has been read again, so this waits for the load
            // too, before comparing orders.
            QTRY_VERIFY(!flyers->actions()->state().loading());
            told = snackText(screen);
            // A refused order goes back to the old one. After a lost answer the dragged order has
            // to stay, on the server and on the screen.
            const QList<qint64> held = refused ? before : wanted;
            QCOMPARE(serverOrder(id), held);
            QCOMPARE(flyers->flyers().first().imageIds(), held);
            QCOMPARE(imagesOf(id)->images().first().id, held.first());
            QCOMPARE(told, refused ? refusal : u"저장했어요."_s);
        } else if (write == u"delete image") {
            // The second image, which is the one whose cross is pressed at row 1 below.
            const qint64 image = flyers->flyers().first().images[1].id;
            path = u"/marts/me/flyers/%1/images/%2"_s.arg(id).arg(image);
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "DELETE");
            FlyerImageList *list = imagesOf(id);
            for (int i = 0; i < presses; ++i)
                QTest::mouseClick(list, Qt::LeftButton, {}, list->deleteRect(1).center());
            QCOMPARE(openQuestions(), 1);
            answerConfirmLater(u"confirmYes"_s, &seen);
            QTRY_COMPARE(seen, u"이 이미지를 지울까요?"_s);
            // Not busy is also true before the request has started, so the journal must show the
            // request as well.
            QTRY_VERIFY_WITH_TIMEOUT(!flyers->actions()->busy(id) && !calls(path).isEmpty(), 5000);
            QTRY_VERIFY(!flyers->actions()->state().loading());
            told = snackText(screen);
            // One of three is gone, unless the server refused.
            const int images = refused ? 3 : 2;
            QCOMPARE(awaitTask(m_api->flyers()).first().images.size(), images);
            QCOMPARE(imagesOf(id)->images().size(), images);
            const bool lost = !refused && fault != WriteFault::DoublePress;
            QCOMPARE(told, refused ? refusal : lost ? u"지웠어요."_s : QString());
        } else if (write == u"delete flyer") {
            // As a prefix this would match image and order requests of the same flyer too. None
            // are sent in this branch.
            path = u"/marts/me/flyers/%1"_s.arg(id);
            ArmedWriteFault armed(*m_server, *m_api, fault, path, "DELETE");
            press(child<QToolButton>(card, u"flyerDelete"_s), presses);
            QCOMPARE(openQuestions(), 1);
            answerConfirmLater(u"confirmYes"_s, &seen);
            QTRY_COMPARE(seen, u"이 전단지를 지울까요?"_s);
            QTRY_VERIFY_WITH_TIMEOUT(!flyers->actions()->busy(id) && !calls(path).isEmpty(), 5000);
            QTRY_VERIFY(!flyers->actions()->state().loading());
            told = snackText(screen);
            QCOMPARE(awaitTask(m_api->flyers()).size(), refused ? 1 : 0);
            QCOMPARE(flyers->flyers().size(), refused ? 1 : 0);
            // Whether the card exists has to equal whether the deletion was refused. It waits,
            // since the card may go a little after the data.
            QTRY_COMPARE(screen->findChild<QWidget *>(u"flyerCard%1"_s.arg(id)) != nullptr,
                         refused);
            const bool lost = !refused && fault != WriteFault::DoublePress;
            QCOMPARE(told, refused ? refusal : lost ? u"지웠어요."_s : QString());
        } else {
            // Reached when a row is added to promotionsWrites_data() without a branch here, which
            // would otherwise go unnoticed until the count below.
            QFAIL("no such write");
        }
        // One request per owner action, whatever happened to its answer.
        QCOMPARE(calls(path).size(), 1);
    }
};

// Supplies main() with an application object and runs the slots. The .moc include is needed
// because the Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(PromotionsTest)
#include "promotions_test.moc"
