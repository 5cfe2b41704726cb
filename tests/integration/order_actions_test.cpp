// The order detail's actions against the stand-in server, without any widget.
#include "core/app_language.h"
#include "orders/order_actions.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "services/printer_link.h"
#include "services/sewoo_printer.h"

#include "await_task.h"
#include "canned_http.h"
#include "signed_in.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class OrderActionsTest : public QObject
{
    Q_OBJECT

    SignedIn m_signed;
    // Points into m_signed. Set once in initTestCase(), so it is null before that.
    StandInServer *m_server = nullptr;
    // Set in init() after each sign-in; makeActions() and statusOf() dereference it, so neither
    // may be called earlier.
    DiveVoz *m_api = nullptr;
    // Raised by the reload callback from makeActions(). init() zeroes it, so tests compare it with
    // plain numbers.
    int m_reloads = 0;

    // The callback stands in for reloading the order list: it only counts and finishes without
    // waiting. The printer stays null for tests that print nothing.
    std::unique_ptr<OrderActions> makeActions(PrinterLink *printer = nullptr)
    {
        return std::make_unique<OrderActions>(*m_api, printer, [this]() -> QCoro::Task<void> {
            ++m_reloads;
            co_return;
        });
    }

    // The order is created on the server and parsed from what addOrder() returns, so its id is one
    // the server knows.
    RazeVered add(const QJsonObject &fields = {})
    {
        return RazeVered::fromJson(m_server->addOrder(fields));
    }

    // Asks the server directly with the client's token, so the answer does not depend on what
    // OrderActions believes. A reply without a status gives an empty string and fails the
    // comparison.
    QString statusOf(qint64 id)
    {
        const auto answer =
            m_server->request("GET", u"/marts/me/orders/%1"_s.arg(id), {}, m_api->token().toUtf8());
        return answer.json().value(u"status"_s).toString();
    }

    // The status changes the server received.
    int statusChanges()
    {
        // Method and path must both match, so the GET from statusOf() is not counted. The prefix
        // leaves the id open: a change sent to the wrong order counts too.
        int out = 0;
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject r = v.toObject();
            if (r.value(u"method"_s).toString() == u"PATCH"_s &&
                r.value(u"path"_s).toString().startsWith(u"/marts/me/orders/"_s))
                ++out;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected texts are Korean literals, so no translator may replace them and the
        // language is fixed before the first test.
        AppLanguage::instance().setInstallTranslators(false);
        AppLanguage::instance().setLanguage(u"ko"_s);
        QVERIFY(m_signed.start());
        m_server = &m_signed.server();
    }

    void init()
    {
        m_server->clearOrders();
        // Emptied before signIn(), which may add requests of its own; tests that count from an
        // exact point empty it again.
        m_server->clearJournal();
        QVERIFY(m_signed.signIn());
        m_api = &m_signed.api();
        m_reloads = 0;
    }

    // The answer to a question is about the order as it was asked: if the pane now
    // shows another order, or the same one in another status, nothing goes out.
    void boundChangeRefusedWhenTheOrderMoved_data()
    {
        // What happens to the pane between binding the cancel and sending it.
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("status moved on") << u"status"_s;
        QTest::newRow("another order shown") << u"other"_s;
        QTest::newRow("nothing shown") << u"none"_s;
    }

    void boundChangeRefusedWhenTheOrderMoved()
    {
        QFETCH(QString, meanwhile);
        const RazeVered asked = add({{"status", "new"}});
        const auto actions = makeActions();
        actions->setOrder(asked);
        // The move is bound while the asked order is shown as new. The setOrder() calls below
        // change the pane, not what this move was asked about.
        const auto move = actions->bindCancel();
        QVERIFY(move);
        if (meanwhile == u"status"_s) {
            // Only the pane's copy moves on. The server still holds "new", so a cancel that
            // slipped through would show up in statusOf().
            RazeVered moved = asked;
            moved.status = OrderStatus::accepted;
            actions->setOrder(moved);
        } else if (meanwhile == u"other"_s) {
            actions->setOrder(add({{"status", "new"}}));
        } else {
            actions->setOrder(std::nullopt);
        }
        // The "other" row has just added an order, so counting starts here, right before send().
        m_server->clearJournal();
        QSignalSpy failed(actions.get(), &OrderActions::failed);
        const OrderActions::Result result = awaitTask(actions->send(*move, u"재고가 없어요"_s));
        QCOMPARE(result.outcome, OrderActions::Outcome::changed);
        // The message carries the number of the order that was asked about, even when another one
        // or none is shown by now.
        QCOMPARE(result.message,
                 ui("{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.",
                    {asked.no()}));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(statusChanges(), 0);
        QCOMPARE(statusOf(asked.id), u"new"_s);
        // Nothing went out, so there is nothing to fetch again; a refusal by the server does
        // reload.
        QCOMPARE(m_reloads, 0);
        QVERIFY(!actions->busy());
    }

    // One change at a time: a second one while the first (and its reload) runs is
    // turned away without reaching the server.
    void busyTurnsAwayASecondChange()
    {
        const RazeVered order = add({{"status", "new"}});
        const auto actions = makeActions();
        actions->setOrder(order);
        QSignalSpy busy(actions.get(), &OrderActions::busyChanged);
        const auto move = actions->bindNext();
        QVERIFY(move);
        QCOMPARE(move->to, OrderStatus(OrderStatus::accepted));
        m_server->clearJournal();
        // Kept without awaiting: the task runs up to its first wait, so busy() is already true on
        // the next line.
        auto first = actions->send(*move);
        QVERIFY(actions->busy());
        // The same move against the same shown order, so only the busy state can turn it away.
        const OrderActions::Result second = awaitTask(actions->send(*move));
        QCOMPARE(second.outcome, OrderActions::Outcome::busy);
        QCOMPARE(awaitTask(std::move(first)).outcome, OrderActions::Outcome::sent);
        QCOMPARE(statusChanges(), 1);
        QCOMPARE(statusOf(order.id), u"accepted"_s);
        // One reload for two calls: the call that was turned away does not trigger its own.
        QCOMPARE(m_reloads, 1);
        QVERIFY(!actions->busy());
        QCOMPARE(busy.size(), 2); // on, then off after the reload
    }

    // A refusal comes back with the server's own words (or the network's), and the
    // list still reloads so the owner sees the server's state.
    void refusalReturnsTheMessage_data()
    {
        QTest::addColumn<QJsonObject>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("409 with detail") << QJsonObject{{"mode", "status"},
                                                        {"status", 409},
                                                        {"detail", "이미 다른 곳에서 처리했어요."}}
                                         << u"이미 다른 곳에서 처리했어요."_s;
        QTest::newRow("connection cut")
            << QJsonObject{{"mode", "cut"}} << u"연결이 끊겼어요. 다시 해 주세요."_s;
    }

    void refusalReturnsTheMessage()
    {
        QFETCH(QJsonObject, how);
        QFETCH(QString, message);
        const RazeVered order = add({{"status", "accepted"}});
        const auto actions = makeActions();
        actions->setOrder(order);
        // The order id is known only now, so the path cannot be part of the data rows.
        how.insert(u"path"_s, u"/marts/me/orders/%1"_s.arg(order.id));
        // One failure only. The change uses it up, so the statusOf() read of the same path at the
        // end gets the real answer.
        m_server->failNext(1, how);
        QSignalSpy failed(actions.get(), &OrderActions::failed);
        const OrderActions::Result result =
            awaitTask(actions->send(*actions->bindCancel(), u"재고 없음"_s));
        QCOMPARE(result.outcome, OrderActions::Outcome::refused);
        QCOMPARE(result.message, message);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), message);
        // After a cut connection the client cannot know whether the change arrived, which makes
        // the reload matter as much as after a 409.
        QCOMPARE(m_reloads, 1);
        QVERIFY(!actions->busy());
        QCOMPARE(statusOf(order.id), u"accepted"_s);
    }

    // The ticks show at once; a failed send puts back the ticks as they were.
    void failedTickIsTakenBack()
    {
        // Item 0 is already ticked, so putting the ticks back can be told apart from clearing them
        // all.
        const RazeVered order =
            add({{"status", "accepted"},
                 {"picked", QJsonArray{0}},
                 {"items", QJsonArray{QJsonObject{{"name", "a"}, {"qty", 1}, {"price", 100}},
                                      QJsonObject{{"name", "b"}, {"qty", 1}, {"price", 100}}}}});
        const auto actions = makeActions();
        actions->setOrder(order);
        QCOMPARE(actions->picked(), (std::set<int>{0}));
        m_server->failNext(1, {{"mode", "status"},
                               {"status", 500},
                               {"path", u"/marts/me/orders/%1/picked"_s.arg(order.id)}});
        QList<std::set<int>> seen;
        // Connected after setOrder(), so the list holds only what togglePick() announces.
        connect(actions.get(), &OrderActions::picksChanged, this,
                [&] { seen << actions->picked(); });
        const OrderActions::Result result = awaitTask(actions->togglePick(1));
        QCOMPARE(result.outcome, OrderActions::Outcome::refused);
        QVERIFY(!result.message.isEmpty());
        // From {0}, ticking 1 announces {0, 1} before the server has answered; the 500 then brings
        // back {0}.
        QCOMPARE(seen, (QList<std::set<int>>{{0, 1}, {0}}));
        QCOMPARE(m_reloads, 0);
    }

    // A device refusal names the fix for the connection the job went out on: a serial
    // printer needs the dialout group, not lp.
    // An answer to a tick that does not say which ticks the server kept is a failure, never
    // "nothing packed": the tick goes back and the owner reads why.
    void unreadableTickAnswerIsAFailure()
    {
        CannedHttp canned;
        canned.setJson(R"({"ok": true})");
        DiveVoz api(m_signed.profile().prefs(), m_signed.secrets(), canned.baseUrl());
        OrderActions actions(api, nullptr, {});
        RazeVered order = add({{"status", "accepted"},
                               {"items", QJsonArray{QJsonObject{{"name", "a"}, {"qty", 1}},
                                                    QJsonObject{{"name", "b"}, {"qty", 1}}}}});
        actions.setOrder(order);
        QSignalSpy failed(&actions, &OrderActions::failed);
        const OrderActions::Result result = awaitTask(actions.togglePick(1));
        QCOMPARE(result.outcome, OrderActions::Outcome::refused);
        QCOMPARE(result.message, ui("서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요."));
        QCOMPARE(failed.size(), 1);
        // The order began without ticks, so taking the tick back leaves the empty set.
        QCOMPARE(actions.picked(), std::set<int>{});
    }

    // The "COM" connection set below is what must lead to dialout in the message.
    void reprintNamesTheFixForItsConnection()
    {
        if (PrinterLink::buildPlatform() != PrinterLink::Platform::posix)
            QSKIP("device permissions are a Linux matter");
        // Set before load(), so it is in place when the recording library comes in.
        qputenv("RECORDING_SDK_OPEN", "-4");
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        PrinterLink printer;
        printer.setPlatform(PrinterLink::Platform::posix);
        awaitTask(printer.load());
        printer.setConn(u"COM"_s);
        printer.setTarget(u"/dev/ttyUSB0"_s);
        const auto actions = makeActions(&printer);
        actions->setOrder(add());
        const QString message = awaitTask(actions->reprint());
        // Removed before the check: a failing QVERIFY2 returns at once and would leave it set for
        // the next test.
        qunsetenv("RECORDING_SDK_OPEN");
        QVERIFY2(message.contains(u"usermod -aG dialout "_s), qPrintable(message));
    }

    // The order shown in Vietnamese carries the server's translated item names, which code
    // page 949 lacks: the reprint takes the Korean copy, and without one the Korean names.
    void reprintIsInKorean()
    {
        // The process id keeps test runs at the same time from sharing a log.
        const QString log =
            QDir::temp().filePath(u"reprint-%1.log"_s.arg(QCoreApplication::applicationPid()));
        qputenv("RECORDING_SDK_LOG", log.toLocal8Bit());
        SewooPrinter::setLibraryPath(BOSS_RECORDING_SDK_PATH);
        PrinterLink printer;
        awaitTask(printer.load());
        printer.setConn(u"NET"_s);
        printer.setTarget(u"10.0.0.9"_s);
        const qint64 id =
            add({{"items",
                  QJsonArray{QJsonObject{
                      {"name", "우유"}, {"display_name", "Milk"}, {"qty", 1}, {"price", 2800}}}}})
                .id;
        AppLanguage::instance().setLanguage(u"vi"_s);
        const RazeVered shown = awaitTask(m_api->order(id));
        // Makes sure the translated name really is on show; otherwise finding the Korean name on
        // paper would prove nothing.
        QCOMPARE(shown.items.value(0).shownName(), u"Milk"_s);
        const auto actions = makeActions(&printer);
        actions->setOrder(shown);
        // Reads the log and deletes it, so each call sees only the print since the last one. The
        // log holds text as hex: 4D 69 6C 6B is "Milk". An empty result means neither name was
        // found.
        const auto printedName = [&] {
            QFile file(log);
            const QByteArray calls = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            QFile::remove(log);
            // 우유 and Milk as the printer gets them.
            return calls.contains("BFECC0AF")   ? u"우유"_s
                   : calls.contains("4D696C6B") ? u"Milk"_s
                                                : QString();
        };
        QFile::remove(log);
        QCOMPARE(awaitTask(actions->reprint()), ui("영수증을 출력했어요."));
        QCOMPARE(printedName(), u"우유"_s);
        // The last request is the reprint's own fetch, which asks for Korean although the
        // application is set to Vietnamese.
        QCOMPARE(m_server->journal().last()[u"query"].toString(), u"lang=ko"_s);

        // Now the Korean copy cannot be fetched. The reprint must still succeed from the order on
        // show, taking name rather than display_name.
        m_server->failNext(
            1, {{"mode", "status"}, {"status", 500}, {"path", u"/marts/me/orders/%1"_s.arg(id)}});
        QCOMPARE(awaitTask(actions->reprint()), ui("영수증을 출력했어요."));
        QCOMPARE(printedName(), u"우유"_s);
        // Language and environment belong to the whole process, and initTestCase() sets Korean
        // only once.
        AppLanguage::instance().setLanguage(u"ko"_s);
        qunsetenv("RECORDING_SDK_LOG");
    }
};

// Runs with a QCoreApplication: an event loop for network and coroutines, but no display needed.
QTEST_GUILESS_MAIN(OrderActionsTest)
#include "order_actions_test.moc"
