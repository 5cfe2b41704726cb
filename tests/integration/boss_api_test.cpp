/*
 * Drives the API client DiveVoz over loopback connections and checks both directions: the request
 * the peer receives, and what the client returns, caches or reports for the answer. Before each
 * test, init() clears the preferences, builds a new client against the shared StandInServer, logs
 * in and empties the server's journal. A test then provokes a case with failNext(), or uses
 * newClient() to point at a CannedHttp or HeldPeer, and runs its calls through awaitTask() or
 * failureOf(). The profile, the secret store and the m_expired counter outlive a client, so
 * replacing the client imitates a restart.
 */
#include "await_task.h"
#include "busy_pool.h"
#include "core/app_language.h"
#include "models/json_read.h"
#include "models/promo_push.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"

#include "canned_http.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Runs a server operation to its end and returns its failure, if any.
template <typename T> std::optional<ApiError> failureOf(QCoro::Task<T> task)
{
    // The result of the operation is dropped, so nullopt means it succeeded, whatever it returned.
    // An exception that is not an ApiError passes through to the test.
    try {
        awaitTask(std::move(task));
    } catch (const ApiError &e) {
        return e;
    }
    return std::nullopt;
}

// With nothing sent, this gives an empty object. Callers check isEmpty(), or their comparisons
// fail on the empty strings that value() then yields.
QJsonObject lastRequest(StandInServer &server)
{
    const QJsonArray journal = server.journal();
    return journal.isEmpty() ? QJsonObject() : journal.last().toObject();
}

// Text that is not JSON gives a null document, whose object() is empty, so a caller can go on with
// value() lookups and just finds nothing.
QJsonValue parsed(const QString &body)
{
    if (body.isEmpty())
        return QJsonValue();
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// A loopback peer that holds every request until the test answers them all at once,
// so the session can change while requests are on their way.
class HeldPeer final : public QObject
{
public:
    // Port 0 lets the system pick a free port, which baseUrl() reads back. The peer therefore has
    // to exist before a client is pointed at it.
    HeldPeer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // nextPendingConnection() returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Each connection has its own buffer, because a request may arrive in several
                // pieces. The lambda shares ownership, so the buffer lives as long as the signal
                // connection.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    // The blank line that ends the headers is enough to count a request as
                    // arrived; its body is not waited for. The buffer keeps that blank line, so
                    // without the second check a later piece of the same request would add the
                    // socket twice.
                    if (buffer->contains("\r\n\r\n") && !m_held.contains(socket))
                        m_held.append(socket);
                });
            }
        });
    }
    QUrl baseUrl() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())); }
    qsizetype held() const { return m_held.size(); }
    void answerAll(int status, const QByteArray &body)
    {
        // The exchange empties m_held before the first answer goes out, so held() counts from 0
        // again and a test can wait for a second batch on the same peer.
        for (QTcpSocket *socket : std::exchange(m_held, {})) {
            // Content-Length is taken from the byte array, so Korean text is counted in UTF-8
            // bytes and not in characters. "Connection: close" keeps it at one request per socket,
            // which is why the number of sockets in m_held can stand for the number of requests.
            socket->write("HTTP/1.1 " + QByteArray::number(status) +
                          " X\r\nContent-Type: application/json\r\n"
                          "Content-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            // The socket closes only after the pending bytes are written, so the answer is not cut
            // off here.
            socket->disconnectFromHost();
        }
    }

private:
    QTcpServer m_server;
    QList<QTcpSocket *> m_held;
};

// What a screen would show for one server answer.
using Shown = std::function<QString()>;

// One row of wireFormat(): a call and the request it has to produce.
struct Wire
{
    const char *name;
    // Returning Task<void> drops the operation's own result, so calls with different return types
    // fit one column. A coroutine lambda keeps its captures in the lambda object and not in its
    // own frame, so the row must stay alive until the call has ended.
    std::function<QCoro::Task<void>(DiveVoz &)> call;
    QString method;
    QString path; // %1 is replaced by a real order id
    QString query;
    QByteArray body; // exact JSON text expected, empty: no body
    bool json;       // a Content-Type: application/json header is sent
};

// Used both for the call and for the expected body in wireFormat(), so the two cannot drift apart.
// That row proves that saveSettings() sends toSaveBody() as it is, not which fields toSaveBody()
// holds.
MartSettings settingsToSave()
{
    MartSettings s;
    s.minOrder = 15000;
    s.deliveryFee = 3000;
    s.bankAccount = u"110123456789"_s;
    return s;
}
} // namespace

// Makes the function type known to the meta-type system, so it can be a column of a QTest data
// table. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Shown)

class BossApiTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    // One server for the whole run. init() empties its journal but does not replace it, so a test
    // should not count on data that an earlier one may have changed.
    std::unique_ptr<StandInServer> m_server;
    MemorySecretStore m_secrets;
    // Members are destroyed in reverse order, so the client goes before the secret store, the
    // server and the profile it was built with.
    std::unique_ptr<DiveVoz> m_api;
    // Counts expiries across the clients of one test, because newClient() ties each new client to
    // this same counter.
    int m_expired = 0;

    DiveVoz &api() { return *m_api; }

    // Drops the old client with its session in memory; a new one has no session until login() or
    // restore(). The hook belongs to the client object and so must be set again each time.
    void newClient(const QUrl &base)
    {
        m_api = std::make_unique<DiveVoz>(m_profile.prefs(), m_secrets, base);
        m_api->onExpired = [this] { ++m_expired; };
    }

    void logIn()
    {
        // A refused login throws out of awaitTask(). The QVERIFY below returns from this helper
        // only: it marks the test as failed, but the calling test still runs on.
        awaitTask(api().login(m_server->loginId(), m_server->password()));
        QVERIFY(api().hasSession());
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        m_server = std::make_unique<StandInServer>();
        // When initTestCase() fails, QTest runs none of the test functions, so a server that did
        // not start gives one failure and not dozens.
        QVERIFY(m_server->isRunning());
    }

    void init()
    {
        // Comes before the first request because the language shows in both queries and messages.
        // Tests that switch to English or Thai need not switch back.
        AppLanguage::instance().setLanguage(u"ko"_s);
        m_expired = 0;
        // List copies and the mart name left by the previous test would otherwise be found by the
        // new client; cachedCopies(), for one, starts by expecting no copy.
        for (const QString &key : m_profile.prefs().keys())
            m_profile.prefs().remove(key);
        newClient(m_server->baseUrl());
        logIn();
        // Has to follow logIn(), or the login request would be the first entry.
        // uploadGoesOutOnce() expects exactly one entry in the journal.
        m_server->clearJournal();
    }

    // Runs each row and compares the last journal entry with the row, part by part. Whether the
    // server accepts the call does not matter.
    void wireFormat()
    {
        // Rows with %1 in the path need an order the server knows. first() relies on the server
        // having at least one order.
        const qint64 id = awaitTask(api().orders()).items.first().id;
        QTemporaryDir dir;
        const QString photo = dir.filePath(u"사진.png"_s);
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
        file.close();
        // The 33 seconds are there on purpose: the setSale row expects "2026-12-24T09:05", so the
        // client must cut the time to minutes.
        const QDateTime saleEnd(QDate(2026, 12, 24), QTime(9, 5, 33));

        const QList<Wire> table{
            {"me",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.me(); },
             u"GET"_s,
             u"/marts/me"_s,
             {},
             {},
             false},
            {"orders",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.orders(); },
             u"GET"_s,
             u"/marts/me/orders"_s,
             u"limit=200&lang=ko"_s,
             {},
             false},
            {"order",
             [id](DiveVoz &a) -> QCoro::Task<void> { co_await a.order(id); },
             u"GET"_s,
             u"/marts/me/orders/%1"_s,
             u"lang=ko"_s,
             {},
             false},
            {"setPicked",
             [id](DiveVoz &a) -> QCoro::Task<void> {
                 // The set sorts its numbers, so 5, 2, 9 goes out as [2,5,9]. As a local of the
                 // coroutine it stays alive until the awaited call is over.
                 const std::set<int> p{5, 2, 9};
                 co_await a.setPicked(id, p);
             },
             u"PUT"_s,
             u"/marts/me/orders/%1/picked"_s,
             {},
             R"({"picked":[2,5,9]})",
             true},
            {"courierSpot",
             [id](DiveVoz &a) -> QCoro::Task<void> { co_await a.courierSpot(id); },
             u"GET"_s,
             u"/marts/me/orders/%1/spot"_s,
             {},
             {},
             false},
            {"settings",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.settings(); },
             u"GET"_s,
             u"/marts/me/settings"_s,
             {},
             {},
             false},
            {"saveSettings",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.saveSettings(settingsToSave()); },
             u"PUT"_s,
             u"/marts/me/settings"_s,
             {},
             toJsonText(settingsToSave().toSaveBody()),
             true},
            {"products",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.products(); },
             u"GET"_s,
             u"/marts/me/products"_s,
             u"lang=ko"_s,
             {},
             false},
            {"addProduct",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 const QJsonObject p{{u"name"_s, u"두부"_s}, {u"price"_s, 1500}};
                 co_await a.addProduct(p);
             },
             u"POST"_s,
             u"/marts/me/products"_s,
             {},
             R"({"name":"두부","price":1500})",
             true},
            {"saveProduct",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 // A PATCH carries just the fields it is given: a price and no name.
                 const QJsonObject p{{u"price"_s, 1800}};
                 co_await a.saveProduct(12, p);
             },
             u"PATCH"_s,
             u"/marts/me/products/12"_s,
             {},
             R"({"price":1800})",
             true},
            {"deleteProduct",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.deleteProduct(12); },
             u"DELETE"_s,
             u"/marts/me/products/12"_s,
             {},
             {},
             false},
            {"setSale",
             [saleEnd](DiveVoz &a) -> QCoro::Task<void> { co_await a.setSale(12, 990, saleEnd); },
             u"PUT"_s,
             u"/marts/me/products/12/sale"_s,
             {},
             R"({"price":990,"start":"","end":"2026-12-24T09:05"})",
             true},
            {"setSale without end",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.setSale(12, 990, std::nullopt); },
             u"PUT"_s,
             u"/marts/me/products/12/sale"_s,
             {},
             R"({"price":990,"start":"","end":""})",
             true},
            {"coupons",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.coupons(); },
             u"GET"_s,
             u"/marts/me/coupons"_s,
             {},
             {},
             false},
            {"new coupon",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 // The id keeps its default, which makes saveCoupon() create with POST. The other
                 // defaults are sent too, for example "per_member_limit":1 and "active":true.
                 MartCoupon c;
                 c.title = u"첫 주문"_s;
                 co_await a.saveCoupon(c);
             },
             u"POST"_s,
             u"/marts/me/coupons"_s,
             {},
             R"({"title":"첫 주문","kind":"amount","value":0,"max_discount":0,"min_order":0,"starts_on":"","ends_on":"","total_limit":0,"per_member_limit":1,"active":true})",
             true},
            {"saved coupon",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 MartCoupon c;
                 // Setting an id turns the same saveCoupon() into a PUT. The id goes into the
                 // path, /marts/me/coupons/4, and not into the body.
                 c.id = 4;
                 c.title = u"단골"_s;
                 co_await a.saveCoupon(c);
             },
             u"PUT"_s,
             u"/marts/me/coupons/4"_s,
             {},
             R"({"title":"단골","kind":"amount","value":0,"max_discount":0,"min_order":0,"starts_on":"","ends_on":"","total_limit":0,"per_member_limit":1,"active":true})",
             true},
            {"dropCoupon",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.dropCoupon(4); },
             u"DELETE"_s,
             u"/marts/me/coupons/4"_s,
             {},
             {},
             false},
            {"stats",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.stats(2026); },
             u"GET"_s,
             u"/marts/me/stats"_s,
             u"year=2026"_s,
             {},
             false},
            {"statsDays",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.statsDays(2026, 3); },
             u"GET"_s,
             u"/marts/me/stats/days"_s,
             u"year=2026&month=3"_s,
             {},
             false},
            {"overview",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.overview(30); },
             u"GET"_s,
             u"/marts/me/stats/overview"_s,
             u"days=30"_s,
             {},
             false},
            {"promoPushOverview",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.promoPushOverview(); },
             u"GET"_s,
             u"/marts/me/promo-push"_s,
             {},
             {},
             false},
            {"sendPromoPush",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 // The quotation marks test the escaping: they must arrive as \" inside the JSON
                 // text, while the Korean letters stay plain UTF-8.
                 co_await a.sendPromoPush(u"딸기 특가"_s, u"오늘만 \"반값\""_s);
             },
             u"POST"_s,
             u"/marts/me/promo-push"_s,
             {},
             "{\"title\":\"딸기 특가\",\"body\":\"오늘만 \\\"반값\\\"\"}",
             true},
            {"flyers",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.flyers(); },
             u"GET"_s,
             u"/marts/me/flyers"_s,
             {},
             {},
             false},
            {"createFlyer",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 // Both days go out in ISO form without a time, the first as "2026-12-01".
                 co_await a.createFlyer(QDate(2026, 12, 1), QDate(2026, 12, 7));
             },
             u"POST"_s,
             u"/marts/me/flyers"_s,
             {},
             R"({"starts_on":"2026-12-01","ends_on":"2026-12-07"})",
             true},
            {"deleteFlyer",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.deleteFlyer(3); },
             u"DELETE"_s,
             u"/marts/me/flyers/3"_s,
             {},
             {},
             false},
            {"reorderFlyerImages",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 // Here the order is the message, so 9, 7, 8 must stay as given, unlike the sorted
                 // numbers of setPicked().
                 const QList<qint64> ids{9, 7, 8};
                 co_await a.reorderFlyerImages(3, ids);
             },
             u"PUT"_s,
             u"/marts/me/flyers/3/order"_s,
             {},
             R"({"image_ids":[9,7,8]})",
             true},
            {"deleteFlyerImage",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.deleteFlyerImage(3, 8); },
             u"DELETE"_s,
             u"/marts/me/flyers/3/images/8"_s,
             {},
             {},
             false},
            {"supplySuppliers",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.supplySuppliers(); },
             u"GET"_s,
             u"/supply/mart/suppliers"_s,
             {},
             {},
             false},
            {"supplyJoin",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.supplyJoin(u"AB12"_s); },
             u"POST"_s,
             u"/supply/mart/join"_s,
             {},
             R"({"code":"AB12"})",
             true},
            {"supplyProducts",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.supplyProducts(2); },
             u"GET"_s,
             u"/supply/mart/suppliers/2/products"_s,
             {},
             {},
             false},
            {"supplyOrders first page",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.supplyOrders(); },
             u"GET"_s,
             u"/supply/mart/orders"_s,
             {},
             {},
             false},
            {"supplyOrders before",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.supplyOrders(41); },
             u"GET"_s,
             u"/supply/mart/orders"_s,
             u"before_id=41"_s,
             {},
             false},
            {"supplyOrder",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.supplyOrder(41); },
             u"GET"_s,
             u"/supply/mart/orders/41"_s,
             {},
             {},
             false},
            {"placeSupplyOrder",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 // Product 6 has quantity 0 and is left out of the items. The quantities are
                 // doubles, yet 2 is written as 2 and 1.5 as 1.5. The empty memo adds no "memo"
                 // key at all.
                 const QList<std::pair<qint64, double>> q{{5, 2}, {6, 0}, {7, 1.5}};
                 co_await a.placeSupplyOrder(q, u""_s, 2);
             },
             u"POST"_s,
             u"/supply/mart/orders"_s,
             {},
             R"({"supplier_id":2,"items":[{"product_id":5,"qty":2},{"product_id":7,"qty":1.5}]})",
             true},
            {"placeSupplyOrder with memo",
             [](DiveVoz &a) -> QCoro::Task<void> {
                 // The same call with a text: now the "memo" key is present, after the items.
                 const QList<std::pair<qint64, double>> q{{5, 1}};
                 co_await a.placeSupplyOrder(q, u"오전 배송"_s, 2);
             },
             u"POST"_s,
             u"/supply/mart/orders"_s,
             {},
             R"({"supplier_id":2,"items":[{"product_id":5,"qty":1}],"memo":"오전 배송"})",
             true},
            {"cancelSupplyOrder",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.cancelSupplyOrder(41); },
             u"POST"_s,
             u"/supply/mart/orders/41/cancel"_s,
             {},
             {},
             false},
            {"receiveSupplyOrder",
             [](DiveVoz &a) -> QCoro::Task<void> { co_await a.receiveSupplyOrder(41); },
             u"POST"_s,
             u"/supply/mart/orders/41/receive"_s,
             {},
             R"({"items":[],"codes":[]})",
             true},
        };

        // Read once for the whole table, so no row may end or renew the session: a changed token
        // would fail the bearer check of the next row.
        const QString bearer = u"Bearer "_s + api().token();
        for (const Wire &row : table) {
            // Without this, a call that sends nothing would be judged by the request of the row
            // before it. Now it leaves the journal empty, which the QVERIFY2 below reports by
            // name.
            m_server->clearJournal();
            try {
                awaitTask(row.call(api()));
            } catch (const ApiError &) {
                // Refusals are fine here: only what went over the wire is checked.
            }
            const QJsonObject r = lastRequest(*m_server);
            const QByteArray name = row.name;
            QVERIFY2(!r.isEmpty(), name);
            QCOMPARE(r.value("method"_L1).toString(), row.method);
            // arg() is used only where there is a place for the id, because Qt warns about an
            // argument with nowhere to go. With an id of 17, "/marts/me/orders/%1/spot" becomes
            // "/marts/me/orders/17/spot".
            QCOMPARE(r.value("path"_L1).toString(),
                     row.path.contains(u"%1") ? row.path.arg(id) : row.path);
            // Every operation names the language; those with their own query add it last.
            const QString query = row.query.contains(u"lang="_s) ? row.query
                                  : row.query.isEmpty()          ? u"lang=ko"_s
                                                                 : row.query + u"&lang=ko"_s;
            // An empty expectation has become "lang=ko" and "year=2026" has become
            // "year=2026&lang=ko", while "limit=200&lang=ko" already names the language and is
            // compared unchanged.
            QCOMPARE(r.value("query"_L1).toString(), query);
            const QJsonObject headers = r.value("headers"_L1).toObject();
            QVERIFY2(headers.value("authorization"_L1).toString() == bearer, name);
            // Comparing the two truth values catches both mistakes: a JSON body without its
            // header, and a header on a request without a body, such as the POST of
            // cancelSupplyOrder().
            QVERIFY2(headers.contains("content-type"_L1) == row.json, name);
            if (row.json)
                QCOMPARE(headers.value("content-type"_L1).toString(), u"application/json"_s);
            // Bodies are compared byte by byte, so the order of the keys and the form of the
            // numbers count as well. Rows with an empty expectation skip this step.
            if (!row.body.isEmpty()) {
                QVERIFY2(r.value("body"_L1).toString().toUtf8() == row.body,
                         qPrintable(name + ": " + r.value("body"_L1).toString()));
            }
        }
    }

    // Checks uploads by the parts the server found in them: the names, the text values, the file
    // name and the file size.
    void multipartUploads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"prices.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("barcode,price\n8801234567893,1500\n");
        file.close();

        // The import may be refused; the journal holds the request in either case, and that is
        // what is checked.
        try {
            awaitTask(api().posImport(u"poson"_s, path, true));
        } catch (const ApiError &) {
        }
        const QJsonObject r = lastRequest(*m_server);
        QCOMPARE(r.value("path"_L1).toString(), u"/marts/me/pos/import"_s);
        // Only the start is compared, because the header goes on with a boundary that separates
        // the parts.
        QVERIFY(r.value("headers"_L1)
                    .toObject()
                    .value("content-type"_L1)
                    .toString()
                    .startsWith(u"multipart/form-data"_s));
        // name -> value for text parts, name -> "filename:size" for files
        const auto parts = [](const QJsonObject &entry) {
            // The map sorts by part name, so the order in which the parts were sent plays no role.
            // The csv written above has 14 + 19 bytes and therefore appears as "prices.csv:33".
            QMap<QString, QString> out;
            for (const QJsonValue &v : entry.value("parts"_L1).toArray()) {
                const QJsonObject p = v.toObject();
                const QString file = p.value("filename"_L1).toString();
                out.insert(p.value("name"_L1).toString(),
                           file.isEmpty()
                               ? p.value("value"_L1).toString()
                               : file + u':' + QString::number(p.value("size"_L1).toInt()));
            }
            return out;
        };
        const QMap<QString, QString> expected{
            {u"pos"_s, u"poson"_s},
            {u"apply"_s, u"true"_s},
            {u"file"_s, u"prices.csv:%1"_s.arg(QFileInfo(path).size())}};
        // Comparing whole maps also fails on a part that should not be there.
        QCOMPARE(parts(r), expected);

        // Both calls send the csv under the part name "image". Only the request is checked, so the
        // file need not be a picture.
        for (const auto &[call, partPath] :
             std::initializer_list<std::pair<std::function<QCoro::Task<void>()>, QString>>{
                 {[&]() -> QCoro::Task<void> { co_await api().uploadProductPhoto(12, path); },
                  u"/marts/me/products/12/photo"_s},
                 {[&]() -> QCoro::Task<void> { co_await api().uploadFlyerImage(3, path); },
                  u"/marts/me/flyers/3/images"_s}}) {
            try {
                awaitTask(call());
            } catch (const ApiError &) {
            }
            const QJsonObject upload = lastRequest(*m_server);
            QCOMPARE(upload.value("path"_L1).toString(), partPath);
            QCOMPARE(parts(upload).value(u"image"_s),
                     u"prices.csv:%1"_s.arg(QFileInfo(path).size()));
        }

        // A file that is not there is a fault on this computer, so the failure must not be of the
        // kind that blames the connection.
        const auto missing =
            failureOf(api().uploadProductPhoto(12, dir.filePath(u"없는파일.jpg"_s)));
        QVERIFY(missing && !missing->isNoNetwork());
    }

    // An upload's file is opened and read on a worker thread, never the caller's (a dead
    // network drive would freeze the window); it is read whole, so its size is bounded.
    void uploadFilesAreReadByAWorker()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"prices.csv"_s);
        // resize() gives the file its length without content having to be written. A failed
        // QVERIFY in here leaves only the lambda, not the test.
        const auto write = [&path](qint64 size) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        };
        write(64);
        m_server->clearJournal();
        {
            // With every worker busy, the call returns to its caller having not yet opened
            // the file; the file removed now is missing when a worker gets to it.
            BusyPool busy;
            auto upload = api().posImport(u"poson"_s, path, true);
            QVERIFY(QFile::remove(path));
            // Must come before the wait below, because the upload needs a worker to finish, and
            // after the removal above, because otherwise a worker could still find the file.
            busy.free();
            const auto error = failureOf(std::move(upload));
            QVERIFY(error && !error->isNoNetwork());
            QCOMPARE(error->message(), u"파일을 열 수 없어요. 파일이 있는지 확인해 주세요."_s);
        }
        // One byte over the 32 MB named in the message: 33,554,433 bytes.
        write(32LL * 1024 * 1024 + 1);
        const auto error = failureOf(api().posImport(u"poson"_s, path, true));
        QVERIFY(error && !error->isNoNetwork());
        QCOMPARE(error->message(), u"파일이 너무 커요(32MB 넘음). 더 작은 파일을 골라 주세요."_s);
        // Counts from the clearJournal() before the first of the two uploads, so it covers both.
        QCOMPARE(m_server->journal().size(), 0); // neither was sent
    }

    void loginSendsNoBearer()
    {
        m_server->clearJournal();
        // The error handler given to then() takes up a refusal, so the login may fail without
        // throwing into the test. The two leading spaces are there for the last check.
        awaitTask(api()
                      .login(u"  "_s + m_server->loginId(), m_server->password())
                      .then([] {}, [](const std::exception &) {}));
        const QJsonObject r = lastRequest(*m_server);
        QCOMPARE(r.value("path"_L1).toString(), u"/marts/auth/login"_s);
        // init() has logged in, so the client does hold a token at this point. The missing header
        // shows that login() leaves it out, not that there was none to send.
        QVERIFY(!r.value("headers"_L1).toObject().contains("authorization"_L1));
        QCOMPARE(r.value("headers"_L1).toObject().value("content-type"_L1).toString(),
                 u"application/json"_s);
        QCOMPARE(parsed(r.value("body"_L1).toString()).toObject().value("login_id"_L1).toString(),
                 u"  "_s + m_server->loginId()); // trimming is the login screen's job
    }

    // Each row sets up one refused answer, the screen language and the text expected for it.
    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("how");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 without body")
            << QJsonObject{{"mode", "status"}, {"status", 500}} << "ko"
            << "서버가 잠깐 쉬고 있어요(500).";
        // An empty text here does not mean an empty message: it tells refusals() to work out the
        // generic text in the chosen language.
        QTest::newRow("503 in English") << QJsonObject{{"mode", "status"}, {"status", 503}} << "en"
                                        << "";
        QTest::newRow("404 without detail")
            << QJsonObject{{"mode", "status"}, {"status", 404}} << "ko"
            << "요청이 안 됐어요(404).";
        // The server's own words win over the generic text even on an English screen, and they are
        // shown as they were sent.
        QTest::newRow("404 with detail, untranslated")
            << QJsonObject{{"mode", "status"},
                           {"status", 404},
                           {"detail", "주문을 찾을 수 없어요."}}
            << "en"
            << "주문을 찾을 수 없어요.";
        QTest::newRow("409 with detail")
            << QJsonObject{{"mode", "status"}, {"status", 409}, {"detail", "이미 끝난 주문이에요."}}
            << "ko"
            << "이미 끝난 주문이에요.";
    }

    void refusals()
    {
        QFETCH(QJsonObject, how);
        QFETCH(QString, language);
        QFETCH(QString, message);
        AppLanguage::instance().setLanguage(language);
        how.insert(u"count"_s, 1);
        m_server->failNext(1, how);
        const auto error = failureOf(api().orders());
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiError::Refused);
        // For the 503 row, ui() puts 503 in the place of {p0} and gives the English sentence, so
        // the table need not repeat the translation.
        if (message.isEmpty()) // the generic text, translated
            QCOMPARE(error->message(),
                     ui("서버가 잠깐 쉬고 있어요({p0}).", {how.value("status"_L1).toInt()}));
        else
            QCOMPARE(error->message(), message);
        // None of the rows is a 401 or 403, so the session must outlive each of them and the hook
        // must stay silent.
        QVERIFY(api().hasSession());
        QCOMPARE(m_expired, 0);
    }

    // Where the answer tells the client which case it is, a translated screen shows the
    // client's own words, not the server's Korean; what it cannot know stays as sent.
    void serverCasesInTheOwnersLanguage_data()
    {
        // The column holds a function and not a text because QTest runs this data function before
        // init() prepares the rows. The requests may start only when the row itself runs, with its
        // own client and session.
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("english");
        // Builds the push state straight from a JSON literal, so these rows need no server.
        const auto promo = [](const char *json) {
            return Shown([json] {
                return PromoPush::fromJson(QJsonDocument::fromJson(json).object()).blockText();
            });
        };
        // Captures this and not the client, since init() replaces the client for each row. The
        // number is a position in byPay, so it relies on the order in which the server lists the
        // payment methods.
        const auto pay = [this](int row) {
            return Shown(
                [this, row] { return awaitTask(api().overview(30)).byPay.at(row).shownLabel(); });
        };
        // value() throws if the login should succeed against expectation, so the row fails instead
        // of comparing a text that is not there.
        QTest::newRow("login refused (401)") << Shown([this] {
            return failureOf(api().login(m_server->loginId(), u"wrong"_s)).value().message();
        }) << u"The ID or password is incorrect."_s;
        QTest::newRow("invite code not found (404)") << Shown([this] {
            return failureOf(api().supplyJoin(u"NO-SUCH-CODE"_s)).value().message();
        }) << u"Invite code not found. Please check it with your supplier."_s;
        // A lifetime of minus 60 seconds makes a code that exists but ran out a minute ago, so the
        // test needs no waiting.
        QTest::newRow("invite code expired (410)") << Shown([this] {
            const QString code = m_server
                                     ->control("POST", u"/_control/supply/invites"_s,
                                               {{"supplier_id", 3}, {"valid_seconds", -60}})
                                     .json()
                                     .value("code"_L1)
                                     .toString();
            return failureOf(api().supplyJoin(code)).value().message();
        }) << u"This invite code has expired. Please get a new code from your supplier."_s;
        QTest::newRow("payment by card") << pay(0) << u"Card"_s;
        QTest::newRow("payment by bank transfer") << pay(1) << u"Bank transfer"_s;
        QTest::newRow("unknown payment method: the server's name") << Shown([] {
            return PayStat::fromJson({{"method", "points"}, {"label", "포인트"}}).shownLabel();
        }) << u"포인트"_s;
        // The flag sent_today picks the client's sentence, so the Korean reason is not shown. The
        // row for another reason below has neither this flag nor night, and there the server's
        // words come through.
        QTest::newRow("push already sent today")
            << promo(R"({"can_send": false, "sent_today": true,
                         "reason": "오늘은 이미 보냈어요. 내일 다시 보낼 수 있어요."})")
            << u"Already sent today. You can send again tomorrow."_s;
        QTest::newRow("push at night") << promo(R"({"can_send": false, "night": true,
                         "reason": "밤(오후 9시~오전 8시)에는 광고를 못 보내요."})")
                                       << u"Ads can’t be sent at night. You can send after 8 am."_s;
        QTest::newRow("push refused for another reason: the server's words")
            << promo(R"({"can_send": false, "reason": "점검 중이에요."})") << u"점검 중이에요."_s;
        QTest::newRow("push allowed") << promo(R"({"can_send": true, "reason": ""})") << u""_s;
    }

    void serverCasesInTheOwnersLanguage()
    {
        QFETCH(Shown, shown);
        QFETCH(QString, english);
        // Has to come before shown(), because the text is made during that call.
        AppLanguage::instance().setLanguage(u"en"_s);
        QCOMPARE(shown(), english);
    }

    // The client was built and logged in under Korean. That "lang=th" goes out now shows that the
    // language is read for each request and not kept from the start.
    void everyOperationNamesTheLanguage()
    {
        AppLanguage::instance().setLanguage(u"th"_s);
        awaitTask(api().me());
        QCOMPARE(lastRequest(*m_server).value("query"_L1).toString(), u"lang=th"_s);
        awaitTask(api().orders());
        QCOMPARE(lastRequest(*m_server).value("query"_L1).toString(), u"limit=200&lang=th"_s);
        m_server->clearJournal();
        awaitTask(api()
                      .login(m_server->loginId(), u"wrong"_s)
                      .then([] {}, [](const std::exception &) {}));
        QCOMPARE(lastRequest(*m_server).value("query"_L1).toString(), u"lang=th"_s);
    }

    void rejectedSessionEndsIt()
    {
        // Fills both copies first; otherwise their absence at the end would prove nothing about
        // the expiry.
        awaitTask(api().orders());
        awaitTask(api().products());
        QVERIFY(api().cachedOrders() && api().cachedProducts());
        QVERIFY(m_secrets.contains(u"boss.token"_s));
        AppLanguage::instance().setLanguage(u"en"_s);

        // This 401 carries no detail, so the generic text is expected, with 401 in it.
        m_server->failNext(1, {{"mode", "status"}, {"status", 401}});
        const auto error = failureOf(api().order(1));
        QVERIFY(error);
        QCOMPARE(error->message(), ui("요청이 안 됐어요({p0}).", {401}));
        // The comparison above would also hold if ui() gave the Korean text back, so this line
        // makes sure that a translation exists.
        QVERIFY(!error->message().contains(u"요청"));
        QCOMPARE(m_expired, 1);
        QVERIFY(!api().hasSession());
        QVERIFY(api().martName().isEmpty());
        QVERIFY(!m_profile.prefs().contains(u"boss.mart_name"_s));
        QVERIFY(!api().cachedOrders() && !api().cachedProducts());
        // Polled, because the refused call may return before the store has finished removing the
        // token.
        QTRY_VERIFY(!m_secrets.contains(u"boss.token"_s));

        // 403 with the server's own words.
        logIn();
        // The session had ended, hence the new login just before. m_expired is not reset in
        // between, so this second expiry takes it from 1 to 2.
        m_server->failNext(1,
                           {{"mode", "status"}, {"status", 403}, {"detail", "계약이 끝났어요."}});
        QCOMPARE(failureOf(api().me())->message(), u"계약이 끝났어요."_s);
        QCOMPARE(m_expired, 2);
    }

    // Covers refusals that say nothing about the session: a courier position that cannot be had,
    // and a login with a wrong password.
    void sessionSurvivesCourierAndLoginRefusals()
    {
        const QString token = api().token();
        m_server->failNext(1, {{"mode", "status"}, {"status", 401}});
        // awaitTask() throws on a failure, so this line also shows that courierSpot() turns a
        // refusal into an empty result.
        QVERIFY(!awaitTask(api().courierSpot(1)));
        m_server->failNext(1, {{"mode", "garbage"}});
        QVERIFY(!awaitTask(api().courierSpot(1)));

        const auto refused = failureOf(api().login(m_server->loginId(), u"wrong"_s));
        QVERIFY(refused);
        QCOMPARE(refused->kind(), ApiError::Refused);
        QVERIFY(!refused->message().isEmpty());
        QCOMPARE(m_expired, 0);
        // The earlier session goes on with the same token after the failed login.
        QCOMPARE(api().token(), token);
    }

    void courierSpotWhileDelivering()
    {
        const OrderPage page = awaitTask(api().orders());
        // Looks for one order on its way and one that is done. Pickup orders are passed over, as
        // no courier carries them. There is no break, so the last match counts, and the check
        // after the loop guards the two dereferences below.
        std::optional<qint64> delivering;
        std::optional<qint64> finished;
        for (const RazeVered &o : page.items) {
            if (o.status == OrderStatus::delivering && !o.pickup)
                delivering = o.id;
            if (o.status == OrderStatus::done)
                finished = o.id;
        }
        QVERIFY(delivering && finished);
        const auto spot = awaitTask(api().courierSpot(*delivering));
        QVERIFY(spot);
        // One degree of tolerance allows latitudes from 36.5 to 38.5 and longitudes from 126 to
        // 128. Swapped values or zeros fail, while the exact position is left open.
        QVERIFY(std::abs(spot->lat - 37.5) < 1 && std::abs(spot->lng - 127) < 1);
        QVERIFY(!awaitTask(api().courierSpot(*finished)));
    }

    void networkFailures()
    {
        // A closed port.
        QTcpServer probe;
        // Listening and closing again yields a port number on which nothing answers, so the
        // connection is refused at once.
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closed = probe.serverPort();
        probe.close();
        newClient(QUrl(u"http://127.0.0.1:%1"_s.arg(closed)));
        auto error = failureOf(api().me());
        QVERIFY(error && error->isNoNetwork());
        QCOMPARE(error->message(), u"인터넷이 안 잡혀요. 연결을 확인해 주세요."_s);

        newClient(m_server->baseUrl());
        logIn();
        // Set after logIn(), so the login is not held to the short limits. 300 ms is a tenth of
        // the 3000 ms delay below, so the limit is reached long before the answer. The limits go
        // away with this client.
        api().setTimeouts(300ms, 300ms);
        m_server->failNext(1, {{"mode", "delay"}, {"delay_ms", 3000}});
        error = failureOf(api().me());
        QVERIFY(error && error->isNoNetwork());
        QCOMPARE(error->message(), u"인터넷이 느려요. 신호를 확인하고 다시 해 주세요."_s);

        // Both ways of losing an answer must read the same to the owner, and differently from the
        // texts for no connection and for a slow one. This test has loaded no orders before, so a
        // copy found at the end could come only from these failures.
        for (const char *mode : {"cut", "truncate"}) {
            m_server->failNext(1, {{"mode", mode}});
            error = failureOf(api().orders());
            QVERIFY2(error && error->isNoNetwork(), mode);
            QCOMPARE(error->message(), u"연결이 끊겼어요. 다시 해 주세요."_s);
        }
        // A cut never counts as success, and nothing was cached from it.
        QVERIFY(!api().cachedOrders());
    }

    // The server carries a write out and the connection drops before its answer: the write is
    // never sent again by the network stack, so the server holds it once and the owner's
    // screen hears of a cut it can check. A read may still be sent again.
    void writesGoOutOnce_data()
    {
        // The call takes the client as an argument because init() builds a new one for each row,
        // after this table is made.
        QTest::addColumn<std::function<QCoro::Task<void>(DiveVoz &)>>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("write");
        using Call = std::function<QCoro::Task<void>(DiveVoz &)>;
        QTest::newRow("add a product") << Call([](DiveVoz &a) -> QCoro::Task<void> {
            const QJsonObject p{{u"name"_s, u"한번두부"_s}, {u"price"_s, 1500}};
            co_await a.addProduct(p);
        }) << u"POST"_s << u"/marts/me/products"_s
                                       << true;
        QTest::newRow("new coupon") << Call([](DiveVoz &a) -> QCoro::Task<void> {
            MartCoupon c;
            c.title = u"한번쿠폰"_s;
            c.value = 1000;
            c.minOrder = 10000;
            co_await a.saveCoupon(c);
        }) << u"POST"_s << u"/marts/me/coupons"_s
                                    << true;
        QTest::newRow("new flyer") << Call([](DiveVoz &a) -> QCoro::Task<void> {
            co_await a.createFlyer(QDate::currentDate(), QDate::currentDate().addDays(6));
        }) << u"POST"_s << u"/marts/me/flyers"_s
                                   << true;
        QTest::newRow("settings") << Call([](DiveVoz &a) -> QCoro::Task<void> {
            co_await a.saveSettings(settingsToSave());
        }) << u"PUT"_s << u"/marts/me/settings"_s
                                  << true;
        // A request without a body, so the rule is not checked just for writes that carry one.
        QTest::newRow("bodiless delete")
            << Call([](DiveVoz &a) -> QCoro::Task<void> { co_await a.deleteProduct(987654); })
            << u"DELETE"_s << u"/marts/me/products/987654"_s << true;
        // The counterpart to the writes: the same cut, but the request may be repeated.
        QTest::newRow("read") << Call(
                                     [](DiveVoz &a) -> QCoro::Task<void> { co_await a.settings(); })
                              << u"GET"_s << u"/marts/me/settings"_s << false;
    }

    void writesGoOutOnce()
    {
        QFETCH(std::function<QCoro::Task<void>(DiveVoz &)>, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(bool, write);
        // The fault is tied to the row's path and used up after one request, so a repeated read
        // gets a normal answer.
        m_server->failNext(1, {{"mode", "done_cut"}, {"path", path}});
        const auto error = failureOf(call(api()));
        // Each journal entry that matches both method and path adds 1. The journal starts empty,
        // since init() cleared it after the login.
        int sent = 0;
        for (const QJsonValue &entry : m_server->journal())
            sent += entry[u"method"].toString() == method && entry[u"path"].toString() == path;
        if (write) {
            // The client cannot know that the server did its work, so a write reports the lost
            // connection. The text shown on failure names the number of requests sent.
            QVERIFY2(error && error->isNoNetwork(), qPrintable(u"%1 sent, %2"_s.arg(sent).arg(
                                                        error ? error->message() : u"ok"_s)));
            QCOMPARE(error->message(), u"연결이 끊겼어요. 다시 해 주세요."_s);
            QCOMPARE(sent, 1);
        } else {
            // The first answer is lost and the second arrives: two entries in the journal and no
            // error for the caller.
            QVERIFY(!error);
            QCOMPARE(sent, 2);
        }
    }

    // The same rule for a multipart upload. The size of the whole journal is compared, so a second
    // request to another path would fail the test too.
    void uploadGoesOutOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"tofu.jpg"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        const QString photoPath = u"/marts/me/products/12/photo"_s;
        m_server->failNext(1, {{"mode", "done_cut"}, {"path", photoPath}});
        const auto error = failureOf(api().uploadProductPhoto(12, path));
        QVERIFY(error && error->isNoNetwork());
        const QJsonArray journal = m_server->journal();
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.at(0)[u"path"].toString(), photoPath);
    }

    void untrustedCertificate()
    {
        QTemporaryDir dir;
        const TestCerts certs = makeTestCerts(dir.path());
        StandInServer tls(StandInServer::Options{true, certs.serverCert, certs.serverKey, {}});
        QVERIFY(tls.isRunning());
        QCOMPARE(tls.baseUrl().scheme(), u"https"_s);

        newClient(tls.baseUrl());
        // A certificate that fails the check counts as a connection failure with a text of its
        // own, not as a refusal by the server.
        auto error = failureOf(api().login(tls.loginId(), tls.password()));
        QVERIFY(error && error->isNoNetwork());
        QCOMPARE(error->message(), u"연결이 안전하지 않아요. 잠시 뒤 다시 해 주세요."_s);

        // Trusting the test CA through the default configuration makes the same server fine.
        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = saved;
        trusting.addCaCertificates(certs.caCert);
        QSslConfiguration::setDefaultConfiguration(trusting);
        // A new client is built after the default configuration has changed, so nothing from the
        // refused attempt is used again.
        newClient(tls.baseUrl());
        const auto trusted = failureOf(api().login(tls.loginId(), tls.password()));
        // The default configuration belongs to the whole process. It is put back before the result
        // is checked, because a failing QVERIFY leaves the function at once and later tests would
        // go on trusting the test CA.
        QSslConfiguration::setDefaultConfiguration(saved);
        QVERIFY2(!trusted, trusted ? qPrintable(trusted->message()) : "");
        QVERIFY(api().hasSession());
    }

    // The rule behind the rows: https may go to any named host, plain http only to this computer.
    void onlySafeAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.com" << true;
        QTest::newRow("http to a host") << "http://api.example.com" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http localhost") << "http://localhost:8080" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:8080" << true;
        // An address in the local network is still another machine, so plain http to it is
        // refused.
        QTest::newRow("http lan") << "http://192.168.0.10" << false;
        // Loopback alone is not enough: the scheme has to be right as well.
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("no host") << "https://" << false;
    }

    void onlySafeAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(DiveVoz::isAllowedBaseUrl(QUrl(url)), allowed);
        // A client can be built with a refused address; it is the call that fails, as a connection
        // failure.
        if (!allowed) {
            newClient(QUrl(url));
            const auto error = failureOf(api().login(u"a"_s, u"b"_s));
            QVERIFY(error && error->isNoNetwork());
        }
    }

    void refreshAndRestore()
    {
        const QString first = api().token();
        awaitTask(api().refresh());
        QVERIFY(api().hasSession());
        QVERIFY(api().token() != first);
        // If the store has no token, value_or() gives an empty text, so the comparison fails with
        // a clear message instead of an exception.
        QCOMPARE(awaitTask(m_secrets.read(u"boss.token"_s)).value_or(QString()), api().token());
        QCOMPARE(m_profile.prefs().text(u"boss.mart_name"_s), api().martName());
        // Writes pending changes to disk first. Without it the search below could run over an old
        // file and pass for the wrong reason.
        m_profile.prefs().sync();
        QFile ini(m_profile.iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(
            !ini.readAll().contains(api().token().toUtf8())); // the token never lands in the file

        // A 200 without a token changes nothing; a network failure neither.
        const QString current = api().token();
        // awaitTask() would throw on a failure, so these calls also show that refresh() keeps such
        // failures to itself.
        m_server->failNext(1, {{"mode", "garbage"}});
        awaitTask(api().refresh());
        m_server->failNext(1, {{"mode", "cut"}});
        awaitTask(api().refresh());
        QCOMPARE(api().token(), current);
        QCOMPARE(m_expired, 0);

        // A restart restores the session from the credential store and the preferences.
        m_profile.restart();
        // The client receives prefs() when it is built, so it is rebuilt after restart() and not
        // before.
        newClient(m_server->baseUrl());
        // Building a client does not log it in; the token is taken up only by restore().
        QVERIFY(!api().hasSession());
        awaitTask(api().restore());
        QCOMPARE(api().token(), current);
        QVERIFY(!api().martName().isEmpty());
        // Throws if the server does not accept the restored token, so it proves more than the
        // comparison of texts above.
        awaitTask(api().me());

        // A revoked session: refresh ends it and calls the hook.
        m_server->revokeTokens();
        awaitTask(api().refresh());
        QVERIFY(!api().hasSession());
        QCOMPARE(m_expired, 1);
        const qsizetype sent = m_server->journal().size();
        awaitTask(api().refresh()); // without a token: nothing is sent
        QCOMPARE(m_server->journal().size(), sent);
    }

    void cachedCopies()
    {
        QVERIFY(!api().cachedOrders());
        // Five milliseconds of slack, so that a small loss of precision in the stored time does
        // not place it before the start.
        const QDateTime before = QDateTime::currentDateTime().addMSecs(-5);
        const OrderPage live = awaitTask(api().orders());
        const auto copy = api().cachedOrders();
        QVERIFY(copy);
        // The copy is a pair: first is the time it was saved and second the page itself.
        QVERIFY(copy->first >= before && copy->first <= QDateTime::currentDateTime());
        QCOMPARE(copy->second.items.size(), live.items.size());
        QCOMPARE(copy->second.live, live.live);
        QCOMPARE(copy->second.items.first().id, live.items.first().id);

        // Survives a restart, and a damaged entry reads as none.
        m_profile.restart();
        newClient(m_server->baseUrl());
        QVERIFY(api().cachedOrders());
        // Three kinds of damage: no JSON at all, a time that cannot be read, and a good time
        // without the "v" that holds the content.
        for (const QString &damaged : {u"not json"_s, uR"({"at": "yesterday", "v": {}})"_s,
                                       uR"({"at": "2026-12-01T10:00:00"})"_s}) {
            m_profile.prefs().set(u"boss.cache.orders"_s, damaged);
            QVERIFY2(!api().cachedOrders(), qPrintable(damaged));
        }
    }

    void supplyPages()
    {
        CannedHttp canned;
        newClient(canned.baseUrl());
        // The page ends with id 27, so the next page has to start below 27. The next call passes
        // that number on, and it goes out as before_id=27.
        canned.setJson(R"({"orders": [{"id": 30}, {"id": 29}, {"id": 27}]})");
        SupplyOrderPage page = awaitTask(api().supplyOrders());
        QVERIFY(page.hasMore);
        QCOMPARE(page.nextBeforeId, 27);
        // The list may also come under "items". An empty page ends the paging: hasMore is false
        // and nextBeforeId is 0.
        canned.setJson(R"({"items": []})");
        page = awaitTask(api().supplyOrders(27));
        QVERIFY(!page.hasMore);
        QCOMPARE(page.nextBeforeId, 0);
        // A bare list is accepted as well. The 2 in it is not an object and is dropped, so three
        // entries give two suppliers.
        canned.setJson(R"([{"id": 1}, 2, {"id": 3}])");
        QCOMPARE(awaitTask(api().supplySuppliers()).size(), 2);
        // Two orders are on offer, 5 inside "data" and 8 at the top level. The one at the top
        // level has to win.
        canned.setJson(R"({"data": {"order": {"id": 5}}, "order": {"id": 8}})");
        QCOMPARE(awaitTask(api().supplyOrder(8)).id, 8);
        // The lenient id keys page too.
        canned.setJson(R"({"orders": [{"oid": "31"}, {"order_id": 28}]})");
        QCOMPARE(awaitTask(api().supplyOrders()).nextBeforeId, 28);
    }

    void badAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("orders"); // -1: the answer is unreadable
        QTest::newRow("not json") << QByteArray("<html>oops</html>") << -1;
        QTest::newRow("array") << QByteArray("[1,2,3]") << -1;
        QTest::newRow("items not a list") << QByteArray(R"({"items": "x", "live": "many"})") << -1;
        QTest::newRow("no items") << QByteArray(R"({"live": 2})") << -1;
        // Two entries go in and one order is expected: an entry that cannot be used is left out,
        // and the rest of the list is kept.
        QTest::newRow("orders with garbage")
            << QByteArray(
                   R"({"items": [{"id": 1, "items": [7, {"qty": "x"}]}, {"id": 2}], "live": 1})")
            << 1;
        // The bytes ff and fe never occur in UTF-8, so the whole answer counts as unreadable.
        QTest::newRow("invalid utf-8") << QByteArray("{\"items\": [\"\xff\xfe\"]}") << -1;
        QByteArray huge = R"({"items": [)";
        const QByteArray one =
            "{\"id\": 1, \"status\": \"new\", \"items\": [{\"name\": \"사과\", \"qty\": 1}], \"memo\": \"" +
            QByteArray(400, 'x') + "\"},";
        while (huge.size() < 10 * 1024 * 1024)
            huge += one;
        // Removes the comma after the last entry, which JSON does not allow.
        huge.chop(1);
        huge += "], \"live\": 3}";
        // Each entry is 480 bytes long, so about 21,800 of them fill 10 MB. The 21000 just stands
        // for many; badAnswers() compares exact numbers only below 2.
        QTest::newRow("10 MB") << huge << 21000;
    }

    void badAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, orders);
        // Must run against the real server before the client is replaced. The copy it saves lies
        // in the preferences, where the new client finds it.
        const OrderPage good = awaitTask(api().orders()); // the offline copy to keep
        CannedHttp canned;
        canned.setJson(body);
        newClient(canned.baseUrl());
        if (orders < 0) {
            const auto error = failureOf(api().orders());
            QVERIFY(error);
            QCOMPARE(error->kind(), ApiError::Unreadable);
            // The good copy is still there to fall back on.
            QCOMPARE(api().cachedOrders()->second.items.size(), good.items.size());
        } else {
            const OrderPage page = awaitTask(api().orders());
            // For both readable rows the lower bound works out as 1. The upper bound of 30000
            // leaves room for the large list.
            QVERIFY(page.items.size() >= qMin(orders, 1) && page.items.size() <= 30000);
            if (orders < 2)
                QCOMPARE(page.items.size(), orders);
        }
        // Reads the same body as a single order. Some rows may pass as one, but where the call
        // fails, the kind must be Unreadable.
        const auto one = failureOf(api().order(1));
        if (one)
            QCOMPARE(one->kind(), ApiError::Unreadable);
    }

    // A success that cannot be read is a failure of its kind, never an empty answer,
    // and it never replaces the offline copies.
    // The product writes hand back the stored product, read as strictly as the list.
    void productWritesReadTheStoredProduct()
    {
        // Writes the full response by hand, since setRaw() gets the status line and the headers as
        // well as the body.
        const auto answer = [](const QByteArray &body) -> QByteArray {
            return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        };
        CannedHttp canned;
        newClient(canned.baseUrl());
        const QJsonObject p{{u"name"_s, u"두부"_s}, {u"price"_s, 1500}};
        // The stored product comes wrapped in "item", and the returned product is read from there.
        canned.setRaw(answer(R"({"item": {"id": 7, "name": "두부", "price": 1500}})"));
        const MartProduct added = awaitTask(api().addProduct(p));
        QCOMPARE(added.id, 7);
        QCOMPARE(added.price, 1500);
        canned.setRaw(answer(R"({"item": {"id": 7, "price": 1500, "on_sale": true,
                                          "sale_price": 990, "price_now": 990}})"));
        const MartProduct onSale = awaitTask(api().setSale(7, 990, std::nullopt));
        QVERIFY(onSale.onSale);
        // While a sale runs, the price to pay now is 990, though the normal price in the answer is
        // still 1500.
        QCOMPARE(onSale.priceNow, 990);

        // A price that is not a number must fail the call. Read as 0, it would look like a real
        // price.
        canned.setRaw(answer(R"({"item": {"id": 7, "price": "a lot"}})"));
        using Call = std::pair<QByteArray, std::function<QCoro::Task<void>()>>;
        const QList<Call> calls{
            {"addProduct", [&]() -> QCoro::Task<void> { co_await api().addProduct(p); }},
            {"saveProduct", [&]() -> QCoro::Task<void> { co_await api().saveProduct(7, p); }},
            {"setSale",
             [&]() -> QCoro::Task<void> { co_await api().setSale(7, 990, std::nullopt); }},
        };
        for (const auto &[name, call] : calls) {
            const auto error = failureOf(call());
            QVERIFY2(error && error->kind() == ApiError::Unreadable, name.constData());
        }
    }

    // The kinds follow one line: an answer damaged on its way is NoNetwork, one that arrived whole
    // but with the wrong content is Unreadable.
    void unreadableSuccess_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("records"); // single records fail too
        // The headers passed in must each end with a line break, because Content-Length follows
        // them directly.
        const auto ok = [](const QByteArray &headers, const QByteArray &body) -> QByteArray {
            return "HTTP/1.1 200 OK\r\n" + headers +
                   "Content-Length: " + QByteArray::number(body.size()) +
                   "\r\nConnection: close\r\n\r\n" + body;
        };
        const QByteArray json = "Content-Type: application/json\r\n";
        // A zlib stream whose data is damaged half-way: its header still reads as deflate.
        QByteArray corrupt =
            qCompress(QByteArray(R"({"items": [{"id": 1}], "live": 1})").repeated(50)).mid(4);
        // Inverts eight bytes from the middle on and leaves the start alone, so decoding begins
        // well and then fails. The mid(4) above drops the length that qCompress() puts in front of
        // the zlib data.
        for (qsizetype i = corrupt.size() / 2; i < corrupt.size() / 2 + 8; ++i)
            corrupt[i] = char(~corrupt[i]);
        QTest::newRow("corrupt compressed body")
            << ok(json + "Content-Encoding: deflate\r\n", corrupt) << int(ApiError::NoNetwork)
            << true;
        // Announces 500 bytes, sends 11 and closes the connection.
        QTest::newRow("cut short")
            << QByteArray("HTTP/1.1 200 OK\r\n" + json +
                          "Content-Length: 500\r\nConnection: close\r\n\r\n{\"items\": [")
            << int(ApiError::NoNetwork) << true;
        QTest::newRow("html page") << ok("Content-Type: text/html\r\n", "<html>proxy login</html>")
                                   << int(ApiError::Unreadable) << true;
        QTest::newRow("empty body") << ok(json, "") << int(ApiError::Unreadable) << true;
        // This is a proper JSON object that just has no list, so the row is applied to the list
        // calls and not to the single records.
        QTest::newRow("object without the list")
            << ok(json, R"({"detail": "ok"})") << int(ApiError::Unreadable) << false;
    }

    void unreadableSuccess()
    {
        QFETCH(QByteArray, raw);
        QFETCH(int, kind);
        QFETCH(bool, records);
        // Fills both copies from the real server. They are read into locals below, before the
        // client is replaced, so that they can be compared at the end.
        awaitTask(api().orders());
        awaitTask(api().products());
        const auto orders = api().cachedOrders();
        const auto products = api().cachedProducts();
        QVERIFY(orders && products);

        CannedHttp canned;
        canned.setRaw(raw);
        newClient(canned.baseUrl());
        using Call = std::pair<QByteArray, std::function<QCoro::Task<void>()>>;
        const QList<Call> calls{
            {"orders", [&]() -> QCoro::Task<void> { co_await api().orders(); }},
            {"products", [&]() -> QCoro::Task<void> { co_await api().products(); }},
            {"coupons", [&]() -> QCoro::Task<void> { co_await api().coupons(); }},
            {"flyers", [&]() -> QCoro::Task<void> { co_await api().flyers(); }},
            {"supplySuppliers", [&]() -> QCoro::Task<void> { co_await api().supplySuppliers(); }},
            {"supplyOrders", [&]() -> QCoro::Task<void> { co_await api().supplyOrders(); }},
        };
        for (const auto &[name, call] : calls) {
            const auto error = failureOf(call());
            QVERIFY2(error, name.constData());
            // The kind travels through the table as an int and is turned back into the enum here.
            QVERIFY2(error->kind() == ApiError::Kind(kind),
                     qPrintable(name + ": " + error->message()));
        }
        if (records) {
            const QList<Call> singles{
                {"me", [&]() -> QCoro::Task<void> { co_await api().me(); }},
                {"order", [&]() -> QCoro::Task<void> { co_await api().order(1); }},
                {"setPicked", [&]() -> QCoro::Task<void> {
                     const std::set<int> one{1};
                     co_await api().setPicked(1, one);
                 }}};
            for (const auto &[name, call] : singles) {
                const auto error = failureOf(call());
                QVERIFY2(error && error->kind() == ApiError::Kind(kind), name.constData());
            }
        }
        // The time of saving is compared too, so a copy that was written again would show, even
        // with the same number of entries.
        QCOMPARE(api().cachedOrders()->first, orders->first);
        QCOMPARE(api().cachedOrders()->second.items.size(), orders->second.items.size());
        QCOMPARE(api().cachedProducts()->second.size(), products->second.size());
    }

    void loginWithoutToken_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no token") << QByteArray(R"({"name": "행복마트"})");
        QTest::newRow("empty token") << QByteArray(R"({"token": "", "name": "행복마트"})");
        // A number is not turned into a text to serve as a token.
        QTest::newRow("token not a text") << QByteArray(R"({"token": 12345})");
        QTest::newRow("not json") << QByteArray("<html></html>");
    }

    void loginWithoutToken()
    {
        QFETCH(QByteArray, body);
        CannedHttp canned;
        canned.setJson(body);
        // m_secrets already holds the token from init(). A store of its own lets the last check
        // show that this login saved nothing.
        MemorySecretStore secrets;
        DiveVoz fresh(m_profile.prefs(), secrets, canned.baseUrl());
        const auto error = failureOf(fresh.login(u"boss"_s, u"pw"_s));
        QVERIFY(error);
        // Even the row that is not JSON gives Refused here, whereas the other calls report such a
        // body as Unreadable.
        QCOMPARE(error->kind(), ApiError::Refused);
        QCOMPARE(error->message(), u"로그인 확인을 받지 못했어요. 잠시 뒤 다시 해 주세요."_s);
        QVERIFY(!fresh.hasSession());
        QVERIFY(!secrets.contains(u"boss.token"_s));
    }

    // Only a detail that is a text with something in it is shown to the owner. A number, an
    // object, a list or blanks lead to the generic sentence with the status 409.
    void detailThatIsNotText_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << QByteArray(R"({"detail": "품절이에요."})") << u"품절이에요."_s;
        QTest::newRow("number") << QByteArray(R"({"detail": 42})") << u"요청이 안 됐어요(409)."_s;
        QTest::newRow("object") << QByteArray(R"({"detail": {"loc": ["body"], "msg": "x"}})")
                                << u"요청이 안 됐어요(409)."_s;
        QTest::newRow("list") << QByteArray(R"({"detail": [{"msg": "x"}]})")
                              << u"요청이 안 됐어요(409)."_s;
        QTest::newRow("blank text")
            << QByteArray(R"({"detail": "  "})") << u"요청이 안 됐어요(409)."_s;
    }

    void detailThatIsNotText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        CannedHttp canned;
        canned.setJson(body, 409);
        newClient(canned.baseUrl());
        const auto error = failureOf(api().me());
        QVERIFY(error);
        QCOMPARE(error->message(), message);
    }

    // The text is the shortest one that reads back as the same number: 0.1 stays "0.1" without a
    // tail of digits, 15000.0 has no decimal part, and a third needs sixteen digits.
    void numbersReadAsText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenth") << 0.1 << u"0.1"_s;
        QTest::newRow("rate") << 2.35 << u"2.35"_s;
        QTest::newRow("negative") << -0.3 << u"-0.3"_s;
        QTest::newRow("whole") << 15000.0 << u"15000"_s;
        QTest::newRow("third") << 1.0 / 3 << u"0.3333333333333333"_s;
    }

    void numbersReadAsText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(json::textOf(QJsonValue(value)), text);
    }

    void lateRefusalOfAnOlderSession()
    {
        HeldPeer peer;
        // The token is put into the store and taken up by restore(), because HeldPeer has no login
        // to offer.
        awaitTask(m_secrets.write(u"boss.token"_s, u"old"_s));
        newClient(peer.baseUrl());
        awaitTask(api().restore());
        auto stale = api().me(); // sent with the old token, answered later
        // Waits until the request has really arrived. Before that, the change of token below could
        // still affect it.
        QTRY_COMPARE(peer.held(), 1);

        // A new login meanwhile.
        awaitTask(m_secrets.write(u"boss.token"_s, u"new"_s));
        // The same client goes over to the new token while its older request is still open.
        awaitTask(api().restore());
        QCOMPARE(api().token(), u"new"_s);
        peer.answerAll(401, R"({"detail": "만료됐어요."})");
        // The caller still learns of its own 401; the refusal just does not count against the
        // session that has taken over since.
        const auto error = failureOf(std::move(stale));
        QVERIFY(error);
        QCOMPARE(error->status(), 401);
        QCOMPARE(api().token(), u"new"_s);
        QCOMPARE(m_expired, 0);

        // Three requests of the current session refused at once: one expiry, one login page.
        auto a = api().me();
        auto b = api().settings();
        auto c = api().orders();
        // All three must have been sent before the first refusal is read, or a later one would
        // already go out without a session.
        QTRY_COMPARE(peer.held(), 3);
        peer.answerAll(401, "{}");
        QVERIFY(failureOf(std::move(a)) && failureOf(std::move(b)) && failureOf(std::move(c)));
        // The first of the three refusals ends the session. The other two belong to a session that
        // is already over, so the counter goes from 0 to 1 and not to 3.
        QCOMPARE(m_expired, 1);
        QVERIFY(!api().hasSession());
    }

    // A list answer on its way when the session ends is handed over, but only the session
    // that asked may save it: a late one must not put a logged-out account back on disk.
    void lateListAnswerIsSavedOnlyForItsSession_data()
    {
        // The values build on each other: 2 does the logout of 1 and then takes up another token.
        QTest::addColumn<int>("meanwhile"); // 0 nothing, 1 logout, 2 logout and another login
        QTest::addColumn<bool>("saved");
        QTest::newRow("still the same session") << 0 << true;
        QTest::newRow("logged out") << 1 << false;
        QTest::newRow("logged out and in again") << 2 << false;
    }
    void lateListAnswerIsSavedOnlyForItsSession()
    {
        QFETCH(int, meanwhile);
        QFETCH(bool, saved);
        HeldPeer peer;
        awaitTask(m_secrets.write(u"boss.token"_s, u"old"_s));
        newClient(peer.baseUrl());
        awaitTask(api().restore());
        auto orders = api().orders();
        auto products = api().products();
        // Both requests must be with the peer before the session changes, so that they belong to
        // the old one.
        QTRY_COMPARE(peer.held(), 2);
        if (meanwhile >= 1)
            awaitTask(api().logout());
        if (meanwhile >= 2) {
            awaitTask(m_secrets.write(u"boss.token"_s, u"new"_s));
            // The new session has a token of its own, and still the answers must not be saved:
            // being logged in is not enough, it has to be the same session.
            awaitTask(api().restore());
            QCOMPARE(api().token(), u"new"_s);
        }
        peer.answerAll(200, R"({"items": []})");
        // The callers get their lists in each of the three rows; only the saving differs.
        QCOMPARE(awaitTask(std::move(orders)).items.size(), 0);
        QCOMPARE(awaitTask(std::move(products)).size(), 0);
        QCOMPARE(api().cachedOrders().has_value(), saved);
        QCOMPARE(api().cachedProducts().has_value(), saved);
        // Looks into the preferences directly as well, because a cached...() call could report
        // nothing while the entry is still stored.
        QCOMPARE(m_profile.prefs().contains(u"boss.cache.orders"_s), saved);
        QCOMPARE(m_profile.prefs().contains(u"boss.cache.products"_s), saved);
    }

    void logoutThatCannotRemoveTheToken()
    {
        // A store that refuses once is retried.
        m_secrets.refuseRemovals = 1;
        awaitTask(api().logout());
        QVERIFY(!m_secrets.contains(u"boss.token"_s));

        // A store that keeps refusing: the owner is told, and a restart does not log back in.
        logIn();
        // More refusals than logout() makes attempts, so the token stays in the store.
        m_secrets.refuseRemovals = 100;
        const auto error = failureOf(api().logout());
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiError::Local);
        QCOMPARE(error->message(),
                 u"저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다."_s);
        // The session ends in memory even though the stored token could not be removed.
        QVERIFY(!api().hasSession());
        QVERIFY(m_secrets.contains(u"boss.token"_s));

        m_profile.restart();
        newClient(m_server->baseUrl());
        // The token is still in the store, yet restore() must not use it: the logout has to be
        // remembered beyond the life of the client that made it.
        awaitTask(api().restore());
        QVERIFY(!api().hasSession());
        QVERIFY(m_secrets.contains(u"boss.token"_s)); // still refused; tried again next time

        m_secrets.refuseRemovals = 0;
        m_profile.restart();
        newClient(m_server->baseUrl());
        // Now that removals work again, this restore() carries out the removal left over from the
        // logout and starts no session.
        awaitTask(api().restore());
        QVERIFY(!api().hasSession());
        QVERIFY(!m_secrets.contains(u"boss.token"_s));

        // The next login is restored as usual.
        logIn();
        // A login after a failed logout must cancel the pending removal, or this restart would
        // throw away the new session.
        m_profile.restart();
        newClient(m_server->baseUrl());
        awaitTask(api().restore());
        QVERIFY(api().hasSession());
    }
};

// Runs the tests with a core application: sockets and timers need an event loop, but nothing here
// opens a window. The moc file below is included because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(BossApiTest)
#include "boss_api_test.moc"
