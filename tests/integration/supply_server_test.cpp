// The stand-in server's purchasing: invitation codes, the seeded history and its pages, and
// a purchase order moved through a supplier's statuses by the control interface.
#include "models/supply.h"

#include "stand_in_server.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The tests play both sides of the trade: call() speaks as the signed-in store, while the control
// interface stands for the supplier. Refusals are compared by status and often by their exact
// text, since two different refusals can share one status.
class SupplyServerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInServer> m_server;
    // Belongs to the server in m_server, so init() reads it again whenever it replaces that
    // server.
    QByteArray m_token;

    // An empty object is sent as no body at all, so a POST without fields, such as the cancel
    // call, does not carry "{}".
    StandInServer::Answer call(const QByteArray &method, const QString &path,
                               const QJsonObject &body = {})
    {
        return m_server->request(
            method, path,
            body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact),
            m_token);
    }
    // A negative validSeconds gives a code that has already run out: -60 ended a minute ago. An
    // answer without a code yields an empty string.
    QString invite(qint64 supplierId, qint64 validSeconds)
    {
        return m_server
            ->control("POST", u"/_control/supply/invites"_s,
                      {{"supplier_id", supplierId}, {"valid_seconds", validSeconds}})
            .json()
            .value("code"_L1)
            .toString();
    }
    // The bound is exclusive: a page holds orders with ids below beforeId, and 0 leaves the bound
    // out to get the first page. An answer without items gives an empty list, which historyPages()
    // takes as the end.
    QList<SupplyOrder> page(qint64 beforeId)
    {
        const auto answer =
            call("GET", beforeId > 0 ? u"/supply/mart/orders?before_id=%1"_s.arg(beforeId)
                                     : u"/supply/mart/orders"_s);
        QList<SupplyOrder> out;
        for (const QJsonValue &v : answer.json().value("items"_L1).toArray())
            out << SupplyOrder::fromJson(v.toObject());
        return out;
    }

private Q_SLOTS:
    void init()
    {
        // A fresh store for each case: links and statuses change.
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
        m_token = m_server->loginToken().toUtf8();
    }

    void invitationCodes()
    {
        // Two suppliers are linked from the start. Supplier 3 is not among them, and the steps
        // below depend on that and on their order.
        QCOMPARE(call("GET", u"/supply/mart/suppliers"_s).json().value("items"_L1).toArray().size(),
                 2);
        const auto join = [&](const QString &code) {
            return call("POST", u"/supply/mart/join"_s, {{"code", code}});
        };

        auto answer = join(u"ZZZZ-ZZZZ"_s);
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.json().value("detail"_L1).toString(),
                 u"초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요."_s);

        // The refused code must not link the supplier either, or the valid code below would be
        // turned down as a second link.
        answer = join(invite(3, -60));
        QCOMPARE(answer.status, 410);
        QCOMPARE(answer.json().value("detail"_L1).toString(),
                 u"기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요."_s);

        // Typed in lower case with blanks: still the code.
        const QString code = invite(3, 3600);
        // A code ABCD-EFGH would be sent as " abcd - efgh ", with blanks at both ends and around
        // the hyphen.
        QCOMPARE(join(u" "_s + code.toLower().replace(u'-', u" - "_s) + u" "_s).status, 200);
        QCOMPARE(call("GET", u"/supply/mart/suppliers"_s).json().value("items"_L1).toArray().size(),
                 3);

        // By now the code is spent and the supplier is linked, so both refusals would fit. The
        // spent code is the one reported.
        answer = join(code);
        QCOMPARE(answer.status, 409);
        QCOMPARE(answer.json().value("detail"_L1).toString(),
                 u"이미 쓴 초대 코드예요. 공급사에 새 코드를 받아 주세요."_s);
        // A new code for the same supplier is stopped by the existing link. The status is 409
        // again, so only the text tells the two cases apart.
        answer = join(invite(3, 3600));
        QCOMPARE(answer.status, 409);
        QCOMPARE(answer.json().value("detail"_L1).toString(), u"이미 연결된 공급사예요."_s);
    }

    // The seeded history holds every status and pages until a page comes back empty.
    void historyPages()
    {
        QList<SupplyOrder> all;
        qint64 before = 0;
        int pages = 0;
        for (;;) {
            const QList<SupplyOrder> items = page(before);
            ++pages;
            if (items.isEmpty())
                break;
            all << items;
            // Ids fall from row to row, so the last one is the lowest seen and bounds the next
            // page.
            before = items.last().id;
            // Ends the test if the server ignores the bound and never sends an empty page; the
            // loop would otherwise run for ever.
            QVERIFY(pages < 10);
        }
        // The count includes the empty page that ends the loop, so 3 means at least two pages with
        // orders.
        QVERIFY2(pages >= 3, "more than one page of history");
        QSet<QString> keys;
        QSet<qint64> ids;
        for (qsizetype i = 0; i < all.size(); ++i) {
            keys.insert(all[i].statusKey());
            ids.insert(all[i].id);
            // The pages were joined into one list, so this also covers the step from one page to
            // the next.
            if (i > 0)
                QVERIFY(all[i].id < all[i - 1].id);
            QVERIFY(!all[i].lines.isEmpty());
            double sum = 0;
            for (const SupplyOrderLine &line : all[i].lines)
                sum += line.lineTotal();
            // The total is rounded once, after adding: two lines of 0.5 make 1, whereas rounding
            // each line first would make 2.
            QCOMPARE(all[i].total, double(std::llround(sum)));
        }
        QCOMPARE(ids.size(), all.size());
        const QSet<QString> every{u"placed"_s,     u"accepted"_s,  u"shipped"_s,  u"delivered"_s,
                                  u"cancel_req"_s, u"cancelled"_s, u"rejected"_s, u"received"_s};
        // The sets must be equal, so a status missing from the history fails, and so does one not
        // named here.
        QCOMPARE(keys, every);
    }

    void orderMovesThroughTheSuppliersStatuses()
    {
        auto answer = call("POST", u"/supply/mart/orders"_s,
                           {{"supplier_id", 2},
                            {"items", QJsonArray{QJsonObject{{"product_id", 206}, {"qty", 2.5}}}}});
        QCOMPARE(answer.status, 200);
        const SupplyOrder placed = SupplyOrder::fromJson(answer.json().value("item"_L1).toObject());
        QCOMPARE(placed.statusKey(), u"placed"_s);
        // This works out at 9800 a unit and shows that the half unit is priced: 2 or 3 units would
        // come to 19600 or 29400.
        QCOMPARE(placed.total, 24500.0);
        const auto advance = [&](const char *status) {
            return m_server->control("PATCH", u"/_control/supply/orders/%1"_s.arg(placed.id),
                                     {{"status", status}});
        };
        // Reads the order from the server each time, so the checks see the stored state and not
        // the answer to the last change.
        const auto current = [&] {
            return SupplyOrder::fromJson(call("GET", u"/supply/mart/orders/%1"_s.arg(placed.id))
                                             .json()
                                             .value("item"_L1)
                                             .toObject());
        };

        QCOMPARE(advance("accepted").status, 200);
        QCOMPARE(current().statusKey(), u"accepted"_s);
        // After the supplier accepted, the store can only ask to cancel.
        QCOMPARE(call("POST", u"/supply/mart/orders/%1/cancel"_s.arg(placed.id)).status, 200);
        QCOMPARE(current().statusKey(), u"cancel_req"_s);
        QCOMPARE(advance("accepted").status, 200); // the supplier declines the request

        // Not receivable before it is on its way… then received exactly as ordered.
        QCOMPARE(advance("shipped").status, 200);
        QCOMPARE(advance("delivered").status, 200);
        QCOMPARE(current().statusKey(), u"delivered"_s);
        // With an empty item list nothing is reported as different from the order, so the server
        // records the ordered quantity, 2.5, as received.
        answer = call("POST", u"/supply/mart/orders/%1/receive"_s.arg(placed.id),
                      {{"items", QJsonArray()}, {"codes", QJsonArray()}});
        QCOMPARE(answer.status, 200);
        const SupplyOrder received = current();
        QCOMPARE(received.statusKey(), u"received"_s);
        // value(0) does not read past the end if there are no lines, and a quantity that was never
        // recorded differs from 2.5.
        QCOMPARE(received.lines.value(0).recvQty, std::optional<double>(2.5));
        answer = call("POST", u"/supply/mart/orders/%1/cancel"_s.arg(placed.id));
        QCOMPARE(answer.status, 409);

        // The control interface is not bound to the usual sequence: it can reject even an order
        // already received, which the store can no longer cancel.
        QCOMPARE(advance("rejected").status, 200);
        QCOMPARE(current().statusKey(), u"rejected"_s);
        // (control() fails the test on a refusal; these ask the route directly.)
        QCOMPARE(
            m_server
                ->request("PATCH", u"/_control/supply/orders/999999"_s, R"({"status": "accepted"})")
                .status,
            404);
        // The order exists, so the 400 is about the status, which holds nothing but a blank.
        QCOMPARE(m_server
                     ->request("PATCH", u"/_control/supply/orders/%1"_s.arg(placed.id),
                               R"({"status": " "})")
                     .status,
                 400);
    }
};

QTEST_GUILESS_MAIN(SupplyServerTest)
#include "supply_server_test.moc"
