// The stand-in marketplace server on its own: what a client can count on from it.

#include "stand_in_server.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a test needs from an answer, copied out so that the reply can be released. A status of 0
// means no HTTP status line arrived, as when the connection was cut.
struct Result
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray allow;
    // From just before sending until the answer was read, so it includes a delay scripted with
    // failNext().
    qint64 elapsedMs = 0;

    // Parsed anew at each call. A body that is empty, broken or not an object gives an empty
    // object, so a lookup in it gives an empty value instead of a crash; tests that care compare
    // the status first.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    QString detail() const { return json().value(u"detail").toString(); }
};

// One request, waited for (at most 10 s); body may be a QByteArray or a multipart.
Result send(QNetworkAccessManager &net, QNetworkRequest request, const QByteArray &method,
            const QByteArray &body = {}, QHttpMultiPart *multipart = nullptr)
{
    // Set for a body alone. A multipart must keep the header that Qt writes for it, since that one
    // names the boundary.
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = multipart ? net.sendCustomRequest(request, method, multipart)
                                     : net.sendCustomRequest(request, method, body);
    // Makes the asynchronous reply look synchronous: the loop runs until the reply ends or the
    // timer fires, whichever is first.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so a timer still pending when this function returns
    // goes away with the loop.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Checked first because quit() has no effect on a loop that is not yet running; a reply that
    // had already ended would otherwise cost the full ten seconds.
    if (!reply->isFinished())
        loop.exec();
    // A request past its time is ended here, so it shows up as an error in the result and no
    // longer reads from a multipart on the caller's stack.
    if (!reply->isFinished())
        reply->abort();
    Result r;
    r.error = reply->error();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.allow = reply->rawHeader("Allow");
    r.elapsedMs = clock.elapsed();
    // Everything needed has been copied by now. Deletion is left to the event loop, as Qt asks for
    // replies.
    reply->deleteLater();
    return r;
}

// The order of the list is kept, so comparing two results checks the sequence as well as the
// members.
QStringList ids(const QJsonArray &orders)
{
    QStringList list;
    for (const QJsonValue &o : orders)
        list.append(QString::number(o[u"id"].toInteger()));
    return list;
}

// Thirteen digits whose last one matches the EAN check. For 8801234567893 the weighted sum of the
// first twelve is 127, and 10 - 7 gives the final 3.
bool validEan13(const QString &code)
{
    static const QRegularExpression Digits(u"^\\d{13}$"_s);
    // Anything but thirteen digits stops here, which is what lets the code below read positions 0
    // to 12 without further checks.
    if (!Digits.match(code).hasMatch())
        return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += code.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer remainder handles a sum that ends in 0: 10 - 0 would be 10, and the check digit is
    // then 0.
    return (10 - sum % 10) % 10 == code.at(12).digitValue();
}

QByteArray jsonText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A price file upload to the POS import, applied.
Result posImport(QNetworkAccessManager &net, const StandInServer &server, const QString &token,
                 const QByteArray &csv)
{
    // May live on the stack because send() does not return before the request has ended or been
    // aborted.
    QHttpMultiPart multipart(QHttpMultiPart::FormDataType);
    const auto field = [&multipart](const QByteArray &name, const QByteArray &value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"" + name + "\""));
        part.setBody(value);
        multipart.append(part);
    };
    // The kind of POS is required: journal() sends a form without it and gets 400.
    field("pos", "POS ON");
    field("apply", "true");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   R"(form-data; name="file"; filename="prices.csv")"_ba);
    file.setHeader(QNetworkRequest::ContentTypeHeader, "text/csv"_ba);
    file.setBody(csv);
    multipart.append(file);
    QNetworkRequest upload(server.baseUrl().resolved(QUrl(u"/marts/me/pos/import"_s)));
    upload.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    // The empty body keeps send() from setting the JSON content type over the form's own.
    return send(net, upload, "POST", {}, &multipart);
}

// Raw bytes to the server and the whole answer (the connection closed by the request).
QByteArray rawExchange(quint16 port, const QByteArray &request)
{
    // A bare socket, because Qt's HTTP client would not send the malformed requests that this is
    // for.
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, port);
    // An empty answer makes the caller's check of the status line fail, which reports the problem
    // there.
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    // Ends when the server closes, when the answer is complete or after ten seconds. The short
    // read waits let the deadline be checked often.
    while (clock.elapsed() < 10000 && socket.state() == QAbstractSocket::ConnectedState) {
        if (socket.waitForReadyRead(200))
            answer += socket.readAll();
        // The body length is looked for once the blank line has come; until then the header may be
        // half there.
        if (answer.contains("\r\n\r\n")) {
            const qsizetype head = answer.indexOf("\r\n\r\n") + 4;
            // A lower-case copy, since header names may come in any case. It has the same length
            // as the original, so positions found in one hold in the other.
            const QByteArray headers = answer.left(head).toLower();
            const qsizetype at = headers.indexOf("content-length:");
            if (at >= 0) {
                const qsizetype end = headers.indexOf("\r\n", at);
                // 15 is the length of "content-length:", so this takes the text from there to the
                // end of the line.
                const int length = headers.mid(at + 15, end - at - 15).trimmed().toInt();
                // A server that keeps the connection open would otherwise hold the loop until the
                // deadline.
                if (answer.size() - head >= length)
                    break;
            }
        }
    }
    // Picks up what arrived together with the close, after the loop had already seen the socket as
    // disconnected.
    answer += socket.readAll();
    return answer;
}

} // namespace

// Most tests share one seeded server and one session, and add their own orders rather than change
// seeded ones. Qt Test runs the slots as declared, and that matters: the last test empties the
// order list. Tests that need other options, a file database or TLS start a server of their own.
class ServerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInServer> m_server;
    QNetworkAccessManager m_net;
    // Replaced in refreshAndRevoke(), which ends every session; tests after it use the new one
    // through api().
    QString m_token;

    // With the test's session by default; a null token sends no Authorization at all.
    Result api(const QByteArray &method, const QString &path, const QByteArray &body = {},
               const QString &token = u"<session>"_s)
    {
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(path)));
        // The default is a marker, not an empty string, because null and empty already have
        // meanings of their own: null leaves the header out, empty sends "Bearer " with nothing
        // behind it.
        const QString bearer = token == u"<session>" ? m_token : token;
        if (!bearer.isNull())
            request.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());
        return send(m_net, request, method, body);
    }

    // Newest first and in one page; orderList() checks that the seeded history fits into the 500
    // asked for here.
    QJsonArray allOrders()
    {
        return api("GET", u"/marts/me/orders?limit=500"_s).json().value(u"items").toArray();
    }

    // Moves an order through the given statuses with the API itself.
    QJsonObject move(qint64 id, const QStringList &statuses)
    {
        // With no statuses given no request is made and this stays empty, so a caller that needs
        // the order must read it itself.
        QJsonObject order;
        for (const QString &status : statuses) {
            // The reason goes with each step, although it shows in the order after a cancellation
            // alone; statusMachine() checks that other targets leave it empty.
            const Result r =
                api("PATCH", u"/marts/me/orders/%1"_s.arg(id),
                    jsonText({{u"status"_s, status}, {u"reason"_s, u"재고가 없어요"_s}}));
            if (r.status != 200) {
                const QByteArray why = "moving order " + QByteArray::number(id) + " to " +
                                       status.toUtf8() + " answered " + r.body;
                // The QVERIFY macros return without a value, which a function returning an object
                // cannot do, so the failure is recorded directly. It does not stop the loop; the
                // test goes on and is still marked as failed.
                QTest::qFail(why.constData(), __FILE__, __LINE__);
            }
            order = r.json();
        }
        return order;
    }

    // Exactly three lines, so valid positions for "picked" are 0, 1 and 2 and the first one past
    // the end is 3. The tests of packing depend on that count.
    QJsonObject threeLineOrder()
    {
        const QJsonArray items{
            QJsonObject{{u"name"_s, u"사과"_s},
                        {u"size"_s, u"1.5kg"_s},
                        {u"qty"_s, 1},
                        {u"price"_s, 12900}},
            QJsonObject{{u"name"_s, u"흰우유"_s},
                        {u"size"_s, u"900ml"_s},
                        {u"qty"_s, 2},
                        {u"price"_s, 2980}},
            QJsonObject{
                {u"name"_s, u"대파"_s}, {u"size"_s, u"1단"_s}, {u"qty"_s, 1}, {u"price"_s, 2980}}};
        return m_server->addOrder({{u"items"_s, items}, {u"pickup"_s, false}});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // If the server does not start, Qt Test skips the remaining tests instead of failing each
        // of them.
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
        QCOMPARE(m_server->baseUrl().host(), u"127.0.0.1"_s);
        QCOMPARE(m_server->baseUrl().scheme(), u"http"_s);
        QVERIFY(m_server->port() > 0);
        m_token = m_server->loginToken();
        QVERIFY(!m_token.isEmpty());
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        // One text for a wrong password and for an unknown id, so the answer does not tell which
        // of the two was wrong.
        const QString refused = u"아이디 또는 비밀번호가 맞지 않아요."_s;
        QTest::newRow("right") << R"({"login_id":"demo","login_pw":"demo1234"})"_ba << 200
                               << QString();
        QTest::newRow("wrong password")
            << R"({"login_id":"demo","login_pw":"demo12345"})"_ba << 401 << refused;
        QTest::newRow("unknown id")
            << R"({"login_id":"demo2","login_pw":"demo1234"})"_ba << 401 << refused;
        // The password is compared with its case; an upper-case copy is refused like any other
        // wrong one.
        QTest::newRow("password case")
            << R"({"login_id":"demo","login_pw":"DEMO1234"})"_ba << 401 << refused;
        // An incomplete request is 400, as opposed to 401 for credentials that were read and did
        // not match.
        QTest::newRow("missing password")
            << R"({"login_id":"demo"})"_ba << 400 << u"아이디와 비밀번호를 적어 주세요."_s;
        // Form encoding, sent by api() under the JSON content type, so the server fails at reading
        // it and does not get as far as the fields.
        QTest::newRow("not JSON") << "login_id=demo&login_pw=demo1234"_ba << 400
                                  << u"요청 내용을 읽을 수 없어요."_s;
    }

    void login()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, detail);
        // The null token leaves the Authorization header out, as for a client that has no session
        // yet.
        const Result r = api("POST", u"/marts/auth/login"_s, body, QString());
        QCOMPARE(r.status, status);
        if (status != 200) {
            QCOMPARE(r.detail(), detail);
            // A refusal must not hand out a token next to its error text.
            QVERIFY(!r.json().contains(u"token"));
            return;
        }
        const QString token = r.json().value(u"token").toString();
        QVERIFY2(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(token).hasMatch(),
                 qPrintable(token));
        QVERIFY(token != m_token); // every login gets a fresh token
        QCOMPARE(r.json().value(u"name").toString(), u"행복마트 연남점"_s);
        // The new token works at once, and the older session in m_token is not ended by it.
        QCOMPARE(api("GET", u"/marts/me"_s, {}, token).status, 200);
    }

    void authRequired_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("no header") << "GET"_ba << u"/marts/me"_s << QByteArray();
        QTest::newRow("empty bearer")
            << "GET"_ba << u"/marts/me/orders?limit=200&lang=ko"_s << "Bearer "_ba;
        QTest::newRow("unknown token")
            << "GET"_ba << u"/marts/me/orders/watch?since=0"_s << "Bearer 0123abcd"_ba;
        // The marker is replaced by the real token in the test, so the scheme is the one thing
        // wrong here.
        QTest::newRow("other scheme")
            << "PATCH"_ba << u"/marts/me/orders/5001"_s << "Token <session>"_ba;
        QTest::newRow("refresh") << "POST"_ba << u"/marts/me/refresh"_s << QByteArray();
        QTest::newRow("supply") << "GET"_ba << u"/supply/mart/suppliers"_s << "Bearer x"_ba;
    }

    void authRequired()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, authorization);
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(path)));
        // Null means no header at all, while the "empty bearer" row does send one; both must end
        // in 401.
        if (!authorization.isNull())
            request.setRawHeader("Authorization",
                                 authorization.replace("<session>", m_token.toLatin1()));
        // Requests other than GET carry an empty object, so a missing body cannot be the cause of
        // the refusal.
        const Result r = send(m_net, request, method, method == "GET" ? QByteArray() : "{}"_ba);
        QCOMPARE(r.status, 401);
        QVERIFY(!r.detail().isEmpty());
    }

    void refreshAndRevoke()
    {
        // A session of its own, so that the refresh is tried on a token no other test holds.
        const QString first = m_server->loginToken();
        const Result refreshed = api("POST", u"/marts/me/refresh"_s, {}, first);
        QCOMPARE(refreshed.status, 200);
        const QString second = refreshed.json().value(u"token").toString();
        QVERIFY(!second.isEmpty() && second != first);
        QCOMPARE(refreshed.json().value(u"name").toString(), u"행복마트 연남점"_s);
        // The replaced token lives on for a grace minute, so requests in flight still pass.
        QCOMPARE(api("GET", u"/marts/me"_s, {}, first).status, 200);
        QCOMPARE(api("GET", u"/marts/me"_s, {}, second).status, 200);

        // Revoking reaches all three: the replaced token still in its grace minute, its successor
        // and the test's own session.
        m_server->revokeTokens();
        for (const QString &token : {first, second, m_token})
            QCOMPARE(api("GET", u"/marts/me"_s, {}, token).status, 401);
        // Needed for every test that follows, since m_token has just stopped working.
        m_token = m_server->loginToken();
        QCOMPARE(api("GET", u"/marts/me"_s).status, 200);
    }

    void storeInfo()
    {
        const QJsonObject me = api("GET", u"/marts/me"_s).json();
        QCOMPARE(me.value(u"name").toString(), u"행복마트 연남점"_s);
        // A missing or malformed date gives an invalid QDate, which the check below catches.
        const QDate start = QDate::fromString(me.value(u"contract_start").toString(), Qt::ISODate);
        const QDate end = QDate::fromString(me.value(u"contract_end").toString(), Qt::ISODate);
        QVERIFY(start.isValid() && end.isValid() && start < end);
        // The server counts in the store's own day, which may already be tomorrow here.
        const qint64 daysLeft = me.value(u"contract_days_left").toInteger();
        // One day of slack: at 20:00 UTC it is already the next day at +09:00, so the server's
        // count is then one lower than the local one.
        QVERIFY2(std::abs(daysLeft - QDate::currentDate().daysTo(end)) <= 1,
                 qPrintable(QString::number(daysLeft)));
        // Within 0.05 degrees, roughly five kilometres north to south, so the seed may move the
        // store a little without breaking the test.
        QVERIFY(std::abs(me.value(u"lat").toDouble() - 37.56) < 0.05);
        QVERIFY(std::abs(me.value(u"lng").toDouble() - 126.92) < 0.05);
    }

    void orderList()
    {
        // The same request that the server_bounds_test repeats; its limit is smaller than the
        // history, so the page must come back full and say that there is more.
        const Result r = api("GET", u"/marts/me/orders?limit=200&lang=ko"_s);
        QCOMPARE(r.status, 200);
        const QJsonObject page = r.json();
        const QJsonArray items = page.value(u"items").toArray();
        QCOMPARE(items.size(), 200);
        QCOMPARE(page.value(u"has_more").toBool(), true);
        // The cursor is the id of the last order shown, to be passed on as before_id.
        QCOMPARE(page.value(u"next_before_id").toInteger(), items.last()[u"id"].toInteger());

        const QJsonArray all = allOrders();
        // More than 200, or the first page would not really be cut; at most 500, which is what
        // allOrders() asks for.
        QVERIFY2(all.size() > 200 && all.size() <= 500, qPrintable(QString::number(all.size())));
        int live = 0;
        QSet<QString> statuses;
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QJsonObject o = all.at(i).toObject();
            // Strictly falling ids show the newest-first order and rule out duplicates in the same
            // step.
            if (i > 0)
                QVERIFY(o[u"id"].toInteger() < all.at(i - 1)[u"id"].toInteger());
            const QString status = o[u"status"].toString();
            statuses.insert(status);
            // The comparison adds 0 or 1. New, accepted and delivering orders are live, counted
            // here over the full list because "live" in a page is not limited to that page.
            live += status == u"new" || status == u"accepted" || status == u"delivering";
        }
        QCOMPARE(page.value(u"live").toInt(), live);
        // The seed must contain all five statuses, so that a client has each of them to show.
        QCOMPARE(statuses, (QSet<QString>{u"new"_s, u"accepted"_s, u"delivering"_s, u"done"_s,
                                          u"canceled"_s}));
        QCOMPARE(ids(items), ids(all).mid(0, 200));

        // Paging continues where the first page stopped.
        const QJsonObject first = api("GET", u"/marts/me/orders?limit=5"_s).json();
        const qint64 before = first.value(u"next_before_id").toInteger();
        const QJsonArray second = api("GET", u"/marts/me/orders?limit=5&before_id=%1"_s.arg(before))
                                      .json()
                                      .value(u"items")
                                      .toArray();
        // before_id itself is left out of the next page: five and five make exactly the first ten,
        // with no overlap and no gap.
        QCOMPARE(ids(first.value(u"items").toArray()) + ids(second), ids(all).mid(0, 10));
    }

    void orderInvariants()
    {
        // What every order of the seeded history must satisfy for the client to show it.
        const QStringList keys{u"id"_s,
                               u"status"_s,
                               u"pickup"_s,
                               u"items"_s,
                               u"total"_s,
                               u"delivery_fee"_s,
                               u"address"_s,
                               u"recipient"_s,
                               u"phone"_s,
                               u"memo"_s,
                               u"created_at"_s,
                               u"accepted_at"_s,
                               u"delivering_at"_s,
                               u"done_at"_s,
                               u"cancel_reason"_s,
                               u"want_bag"_s,
                               u"want_ice"_s,
                               u"extra_fee"_s,
                               u"eta_min"_s,
                               u"lat"_s,
                               u"lng"_s,
                               u"picked"_s,
                               u"courier_lat"_s,
                               u"courier_lng"_s,
                               u"courier_at"_s,
                               u"mart_lat"_s,
                               u"mart_lng"_s};
        static const QRegularExpression Phone(u"^010-\\d{4}-\\d{4}$"_s);
        // A null or missing time becomes an invalid QDateTime, so isValid() below answers whether
        // the step has happened.
        const auto at = [](const QJsonObject &o, const char16_t *key) {
            return QDateTime::fromString(o.value(QStringView(key)).toString(), Qt::ISODate);
        };
        for (const QJsonValue &v : allOrders()) {
            const QJsonObject o = v.toObject();
            // Kept in a variable of its own because `where` points into it for the rest of the
            // loop body.
            const QByteArray whereText = "order " + QByteArray::number(o[u"id"].toInteger());
            const char *where = whereText.constData();
            for (const QString &key : keys)
                QVERIFY2(o.contains(key),
                         QByteArray(whereText + " lacks " + key.toLatin1()).constData());
            const QJsonArray lines = o[u"items"].toArray();
            QVERIFY2(lines.size() >= 1 && lines.size() <= 8, where);
            // The total is the sum of quantity times price plus both fees. Lines of 1 × 12900, 2 ×
            // 2980 and 1 × 2980 make 21840 before fees.
            int goods = 0;
            for (const QJsonValue &line : lines)
                goods += line[u"qty"].toInt() * line[u"price"].toInt();
            QVERIFY2(o[u"total"].toInt() ==
                         goods + o[u"delivery_fee"].toInt() + o[u"extra_fee"].toInt(),
                     where);
            QVERIFY2(Phone.match(o[u"phone"].toString()).hasMatch(), where);
            // Times carry the store's offset, so a client in another zone still reads the right
            // moment.
            QVERIFY2(o[u"created_at"].toString().endsWith(u"+09:00"), where);

            const QString status = o[u"status"].toString();
            const QDateTime created = at(o, u"created_at"), accepted = at(o, u"accepted_at"),
                            delivering = at(o, u"delivering_at"), done = at(o, u"done_at");
            QVERIFY2(created.isValid() && created <= QDateTime::currentDateTime(), where);
            if (status != u"canceled") // a canceled order may or may not have been taken
                QCOMPARE(accepted.isValid(), status != u"new");
            // A finished order keeps the time it set off, while a canceled one in the seed has
            // none. This holds for the seeded history, before statusMachine() cancels orders that
            // were on their way.
            QCOMPARE(delivering.isValid(), status == u"delivering" || status == u"done");
            QCOMPARE(done.isValid(), status == u"done");
            // Times must not run backwards; delivering is compared only if it exists.
            if (accepted.isValid())
                QVERIFY2(created <= accepted && (!delivering.isValid() || accepted <= delivering),
                         where);
            if (done.isValid())
                QVERIFY2(delivering <= done, where);
            // A reason is there exactly when the order is canceled.
            QCOMPARE(o[u"cancel_reason"].toString().isEmpty(), status != u"canceled");
            const bool pickup = o[u"pickup"].toBool();
            // A pickup order has neither address nor position, and each delivery has both.
            QCOMPARE(o[u"address"].toString().isEmpty(), pickup);
            QCOMPARE(o[u"lat"].isNull(), pickup);
            if (pickup)
                QCOMPARE(o[u"delivery_fee"].toInt(), 0);
            // The courier has a position just while a delivery is on the way. isDouble() is false
            // for null, so the field may be present and empty at other times.
            QCOMPARE(o[u"courier_lat"].isDouble(), status == u"delivering" && !pickup);
        }
    }

    void orderLanguage()
    {
        // Both requests get the newest order, and nothing is added between them, so their lines
        // can be compared one to one.
        const QJsonObject ko = api("GET", u"/marts/me/orders?limit=1&lang=ko"_s).json();
        const QJsonObject en = api("GET", u"/marts/me/orders?limit=1&lang=en"_s).json();
        const QJsonObject koLine = ko[u"items"][0][u"items"][0].toObject();
        const QJsonObject enLine = en[u"items"][0][u"items"][0].toObject();
        // "name" stays as the store wrote it in both languages; "display_name" is the field that
        // follows `lang`.
        QCOMPARE(koLine[u"display_name"], koLine[u"name"]);
        QCOMPARE(enLine[u"name"], koLine[u"name"]);
        QVERIFY2(QRegularExpression(u"^[A-Za-z][A-Za-z ()'.-]+$"_s)
                     .match(enLine[u"display_name"].toString())
                     .hasMatch(),
                 qPrintable(enLine[u"display_name"].toString()));
        const Result one =
            api("GET", u"/marts/me/orders/%1?lang=en"_s.arg(en[u"items"][0][u"id"].toInteger()));
        // The single order must equal its entry in the list field by field, so a client may use
        // either in place of the other.
        QCOMPARE(one.json(), en[u"items"][0].toObject());
    }

    void unknownOrder_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // The bodies in these rows are well formed, which leaves the unknown id as the reason for
        // each refusal.
        QTest::newRow("get") << "GET"_ba << u"/marts/me/orders/999999?lang=ko"_s << QByteArray();
        QTest::newRow("status") << "PATCH"_ba << u"/marts/me/orders/999999"_s
                                << R"({"status":"accepted","reason":""})"_ba;
        QTest::newRow("picked") << "PUT"_ba << u"/marts/me/orders/999999/picked"_s
                                << R"({"picked":[]})"_ba;
        QTest::newRow("spot") << "GET"_ba << u"/marts/me/orders/999999/spot"_s << QByteArray();
    }

    void unknownOrder()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const Result r = api(method, path, body);
        QCOMPARE(r.status, 404);
        QCOMPARE(r.detail(), u"주문을 찾을 수 없어요."_s);
    }

    void statusMachine_data()
    {
        QTest::addColumn<QStringList>("path"); // how the order gets to its status first
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        // The statuses an order is led through before the row's own step, starting from new.
        const QStringList accepted{u"accepted"_s}, delivering{u"accepted"_s, u"delivering"_s},
            done{u"accepted"_s, u"delivering"_s, u"done"_s}, canceled{u"canceled"_s};
        QTest::newRow("new → accepted") << QStringList() << u"accepted"_s << 200;
        QTest::newRow("accepted → delivering") << accepted << u"delivering"_s << 200;
        QTest::newRow("delivering → done") << delivering << u"done"_s << 200;
        // An order can be canceled from any of the three live statuses, but not once it is done or
        // canceled.
        QTest::newRow("new → canceled") << QStringList() << u"canceled"_s << 200;
        QTest::newRow("accepted → canceled") << accepted << u"canceled"_s << 200;
        QTest::newRow("delivering → canceled") << delivering << u"canceled"_s << 200;
        // Forward moves go one step at a time: skipping one is a conflict, as are going back and
        // repeating the current status.
        QTest::newRow("new → delivering") << QStringList() << u"delivering"_s << 409;
        QTest::newRow("new → done") << QStringList() << u"done"_s << 409;
        QTest::newRow("accepted → done") << accepted << u"done"_s << 409;
        QTest::newRow("accepted → new") << accepted << u"new"_s << 409;
        QTest::newRow("accepted → accepted") << accepted << u"accepted"_s << 409;
        QTest::newRow("delivering → accepted") << delivering << u"accepted"_s << 409;
        QTest::newRow("done → canceled") << done << u"canceled"_s << 409;
        QTest::newRow("canceled → accepted") << canceled << u"accepted"_s << 409;
        QTest::newRow("canceled → canceled") << canceled << u"canceled"_s << 409;
        // An unknown word is a bad request (400); a known status that does not fit the order is a
        // conflict (409).
        QTest::newRow("misspelt status") << QStringList() << u"cancelled"_s << 400;
        QTest::newRow("empty status") << accepted << QString(u""_s) << 400;
    }

    void statusMachine()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, target);
        QFETCH(int, status);
        // A fresh order for each row, so no row depends on what another one left behind.
        const qint64 id = m_server->addOrder()[u"id"].toInteger();
        // move() returns nothing useful for an empty path, so a new order is read with GET
        // instead.
        const QJsonObject before =
            path.isEmpty() ? api("GET", u"/marts/me/orders/%1"_s.arg(id)).json() : move(id, path);
        QCOMPARE(before[u"status"].toString(), path.isEmpty() ? u"new"_s : path.last());

        // The reason has spaces around it on purpose: the check further down expects them trimmed.
        // It is sent for each target, also where it should be ignored.
        const Result r =
            api("PATCH", u"/marts/me/orders/%1"_s.arg(id),
                jsonText({{u"status"_s, target}, {u"reason"_s, u"  재고가 없어요 "_s}}));
        QCOMPARE(r.status, status);
        // Read again rather than taken from the answer, to see what was really stored.
        const QJsonObject now = api("GET", u"/marts/me/orders/%1"_s.arg(id)).json();
        if (status != 200) {
            QVERIFY(!r.detail().isEmpty());
            QCOMPARE(now, before); // a refusal changes nothing
            return;
        }
        // The answer to a change is the complete order, the same as a later GET gives, so a client
        // need not ask again.
        QCOMPARE(r.json(), now);
        QCOMPARE(now[u"status"].toString(), target);
        // Cancellation has no time field among those checked, hence the null pointer and the
        // skipped check.
        const char16_t *stamp = target == u"accepted"     ? u"accepted_at"
                                : target == u"delivering" ? u"delivering_at"
                                : target == u"done"       ? u"done_at"
                                                          : nullptr;
        if (stamp) {
            const QDateTime at =
                QDateTime::fromString(now[QStringView(stamp)].toString(), Qt::ISODate);
            // A minute of tolerance covers a slow machine. Both times are moments, so the
            // differing zones do not matter.
            QVERIFY(std::abs(at.secsTo(QDateTime::currentDateTime())) < 60);
        }
        QCOMPARE(now[u"cancel_reason"].toString(),
                 target == u"canceled" ? u"재고가 없어요"_s : QString());
        if (target == u"accepted")
            QVERIFY(now[u"eta_min"].toInt() > 0);
    }

    void picked_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("stored");
        // The value picked() stores before each row; a refused request must leave it there.
        const QList<int> unchanged{1};
        // Positions in the order's list of lines, counted from 0. The server keeps them as a
        // sorted set, whatever order they were sent in.
        QTest::newRow("sorted on the way back")
            << R"({"picked":[2,0]})"_ba << 200 << QList<int>{0, 2};
        QTest::newRow("duplicates once") << R"({"picked":[1,1,2]})"_ba << 200 << QList<int>{1, 2};
        QTest::newRow("nothing packed") << R"({"picked":[]})"_ba << 200 << QList<int>{};
        QTest::newRow("last line") << R"({"picked":[2]})"_ba << 200 << QList<int>{2};
        // Three lines end at position 2, so 3 is the first one outside.
        QTest::newRow("past the end") << R"({"picked":[3]})"_ba << 400 << unchanged;
        // One good position next to a bad one: the list is refused as a whole and the 0 is not
        // stored.
        QTest::newRow("negative") << R"({"picked":[0,-1]})"_ba << 400 << unchanged;
        // Refused rather than rounded down to 1, which would have marked a line nobody picked.
        QTest::newRow("fraction") << R"({"picked":[1.5]})"_ba << 400 << unchanged;
        QTest::newRow("text") << R"({"picked":["1"]})"_ba << 400 << unchanged;
        QTest::newRow("no list") << R"({"picked":1})"_ba << 400 << unchanged;
    }

    void picked()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QList<int>, stored);
        const qint64 id = threeLineOrder()[u"id"].toInteger();
        move(id, {u"accepted"_s});
        const QString path = u"/marts/me/orders/%1/picked"_s.arg(id);
        // A known start that is neither empty nor equal to any accepted row's result, so both a
        // change and the lack of one can be seen.
        QCOMPARE(api("PUT", path, R"({"picked":[1]})"_ba).status, 200);

        const Result r = api("PUT", path, body);
        QCOMPARE(r.status, status);
        QJsonArray expected;
        for (int p : stored)
            expected.append(p);
        // The answer holds the list as stored, not as sent; the doubled parentheses keep the macro
        // from splitting at the commas.
        if (status == 200)
            QCOMPARE(r.json(), (QJsonObject{{u"picked"_s, expected}}));
        else
            QVERIFY(!r.detail().isEmpty());
        // The same expectation for both outcomes: the new list after a 200, the earlier one after
        // a 400.
        QCOMPARE(api("GET", u"/marts/me/orders/%1"_s.arg(id)).json()[u"picked"].toArray(),
                 expected);
    }

    void pickedOnFinishedOrder()
    {
        const qint64 id = threeLineOrder()[u"id"].toInteger();
        move(id, {u"canceled"_s});
        // The position itself is valid, so the 409 comes from the order being closed.
        const Result r =
            api("PUT", u"/marts/me/orders/%1/picked"_s.arg(id), R"({"picked":[0]})"_ba);
        QCOMPARE(r.status, 409);
        QVERIFY(!r.detail().isEmpty());
    }

    void spot_data()
    {
        QTest::addColumn<bool>("pickup");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("live");
        QTest::newRow("new") << false << QStringList() << false;
        QTest::newRow("packing") << false << QStringList{u"accepted"_s} << false;
        QTest::newRow("on the way") << false << QStringList{u"accepted"_s, u"delivering"_s} << true;
        QTest::newRow("delivered")
            << false << QStringList{u"accepted"_s, u"delivering"_s, u"done"_s} << false;
        // Leaving the road ends the live position, whether by delivery or by cancellation.
        QTest::newRow("canceled on the way")
            << false << QStringList{u"accepted"_s, u"delivering"_s, u"canceled"_s} << false;
        // A pickup order passes through "delivering" too, but there it has no courier and no
        // position.
        QTest::newRow("pickup ready")
            << true << QStringList{u"accepted"_s, u"delivering"_s} << false;
    }

    void spot()
    {
        QFETCH(bool, pickup);
        QFETCH(QStringList, path);
        QFETCH(bool, live);
        const qint64 id = m_server->addOrder({{u"pickup"_s, pickup}})[u"id"].toInteger();
        move(id, path);
        const Result r = api("GET", u"/marts/me/orders/%1/spot"_s.arg(id));
        QCOMPARE(r.status, 200);
        const QJsonObject spot = r.json();
        // Compared as a JSON value so that the field has to be a real true or false; toBool()
        // would read a missing one as false.
        QCOMPARE(spot[u"live"], QJsonValue(live));
        if (!live) {
            QVERIFY(!spot.contains(u"lat"));
            return;
        }
        // The courier sets off from the store; the order shows the same stored position.
        const QJsonObject order = api("GET", u"/marts/me/orders/%1"_s.arg(id)).json();
        QCOMPARE(spot[u"lat"].toDouble(), order[u"courier_lat"].toDouble());
        QCOMPARE(spot[u"lng"].toDouble(), order[u"courier_lng"].toDouble());
        // 0.02 degrees is about two kilometres north to south, enough for a courier who has just
        // left.
        QVERIFY(std::abs(spot[u"lat"].toDouble() - order[u"mart_lat"].toDouble()) < 0.02);
        QVERIFY(std::abs(spot[u"lng"].toDouble() - order[u"mart_lng"].toDouble()) < 0.02);
    }

    void watch()
    {
        // The base line: the counts below are compared with it, because earlier tests have left
        // live orders of their own.
        const QJsonObject start = api("GET", u"/marts/me/orders/watch?since=0"_s).json();
        const qint64 latest = start[u"latest_id"].toInteger();
        QCOMPARE(latest, allOrders().first()[u"id"].toInteger());
        QCOMPARE(api("GET", u"/marts/me/orders/watch?since=%1"_s.arg(latest))
                     .json()[u"new_ids"]
                     .toArray(),
                 QJsonArray());

        // Created one after the other, so the second must have the higher id; a delivery and a
        // pickup both have to show up.
        const qint64 a = m_server->addOrder()[u"id"].toInteger();
        const qint64 b = m_server->addOrder({{u"pickup"_s, true}})[u"id"].toInteger();
        QVERIFY(latest < a && a < b);
        QJsonObject poll = api("GET", u"/marts/me/orders/watch?since=%1"_s.arg(latest)).json();
        QCOMPARE(poll[u"latest_id"].toInteger(), b);
        // New ids come oldest first, the opposite of the order list.
        QCOMPARE(poll[u"new_ids"].toArray(), (QJsonArray{a, b}));
        QCOMPARE(poll[u"live"].toInt(), start[u"live"].toInt() + 2);

        // Only orders still waiting count as new, and only those after "since".
        move(a, {u"accepted"_s});
        poll = api("GET", u"/marts/me/orders/watch?since=%1"_s.arg(latest)).json();
        QCOMPARE(poll[u"new_ids"].toArray(), QJsonArray{b});
        // Accepting takes the order out of the new ones but not out of the live ones, so this
        // count stays at two more.
        QCOMPARE(poll[u"live"].toInt(), start[u"live"].toInt() + 2);
        // "since" is exclusive: a client that passes the last id it saw gets nothing twice.
        QCOMPARE(
            api("GET", u"/marts/me/orders/watch?since=%1"_s.arg(b)).json()[u"new_ids"].toArray(),
            QJsonArray());
    }

    void routing_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("allow");
        // An unknown path is 404 without an Allow header; a known path with the wrong method is
        // 405 with the methods that would work.
        QTest::newRow("unknown path") << "GET"_ba << u"/marts/me/nothing"_s << 404 << QByteArray();
        // Letters in place of the id match no route, so the answer is the same as for an unknown
        // path.
        QTest::newRow("id that is not a number")
            << "GET"_ba << u"/marts/me/orders/abc"_s << 404 << QByteArray();
        QTest::newRow("delete the order list")
            << "DELETE"_ba << u"/marts/me/orders"_s << 405 << "GET"_ba;
        QTest::newRow("get the login") << "GET"_ba << u"/marts/auth/login"_s << 405 << "POST"_ba;
        QTest::newRow("post an order")
            << "POST"_ba << u"/marts/me/orders/5001"_s << 405 << "GET, PATCH"_ba;
    }

    void routing()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, allow);
        // Each refusal has a readable "detail" as well, so a client can show it like any other.
        const Result r = api(method, path, method == "GET" ? QByteArray() : "{}"_ba);
        QCOMPARE(r.status, status);
        QVERIFY(!r.detail().isEmpty());
        QCOMPARE(r.allow, allow);
    }

    void failureModes_data()
    {
        // `how` is handed to failNext() as it is. Error and status are separate columns because
        // they can disagree: a broken connection may come with a 200 or with no status at all.
        QTest::addColumn<QJsonObject>("how");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body"); // "<json>": a normal JSON answer
        QTest::newRow("status with detail")
            << QJsonObject{{u"mode"_s, u"status"_s},
                           {u"status"_s, 409},
                           {u"detail"_s, u"이미 끝난 주문이에요."_s}}
            << QNetworkReply::ContentConflictError << 409
            << R"({"detail":"이미 끝난 주문이에요."})"_ba;
        // An explicit null asks for an answer with an empty body, unlike the row above, where the
        // text comes back as JSON.
        QTest::newRow("status without detail")
            << QJsonObject{{u"mode"_s, u"status"_s},
                           {u"status"_s, 503},
                           {u"detail"_s, QJsonValue::Null}}
            << QNetworkReply::ServiceUnavailableError << 503 << QByteArray();
        QTest::newRow("status by default")
            << QJsonObject{{u"mode"_s, u"status"_s}} << QNetworkReply::InternalServerError << 500
            << QByteArray();
        QTest::newRow("delay") << QJsonObject{{u"mode"_s, u"delay"_s}, {u"delay_ms"_s, 400}}
                               << QNetworkReply::NoError << 200 << "<json>"_ba;
        // Cut before any status line, so the client has no HTTP status and the field stays 0.
        QTest::newRow("cut") << QJsonObject{{u"mode"_s, u"cut"_s}}
                             << QNetworkReply::RemoteHostClosedError << 0 << QByteArray();
        // The transfer itself succeeds with 200, so parsing is where a client notices.
        QTest::newRow("garbage") << QJsonObject{{u"mode"_s, u"garbage"_s}} << QNetworkReply::NoError
                                 << 200 << "<not json>"_ba;
        // A short body is no success even though the status line said 200.
        QTest::newRow("truncate") << QJsonObject{{u"mode"_s, u"truncate"_s}}
                                  << QNetworkReply::RemoteHostClosedError << 200 << "<any>"_ba;
    }

    void failureModes()
    {
        QFETCH(QJsonObject, how);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // Scripted just before the request, because the failure goes to the next one that arrives.
        m_server->failNext(1, how);
        const Result r = api("GET", u"/marts/me"_s);
        QCOMPARE(r.error, error);
        QCOMPARE(r.status, status);
        // The angle-bracket markers stand for a kind of body that is checked by its properties;
        // any other value is compared byte for byte.
        if (body == "<json>") {
            QCOMPARE(r.json().value(u"name").toString(), u"행복마트 연남점"_s);
            // Not below the scripted delay, and no upper bound, as a loaded machine may add to it.
            QVERIFY2(r.elapsedMs >= 400, qPrintable(QString::number(r.elapsedMs)));
        } else if (body == "<not json>") {
            QVERIFY(!r.body.isEmpty());
            QJsonParseError parse;
            QJsonDocument::fromJson(r.body, &parse);
            QVERIFY(parse.error != QJsonParseError::NoError);
        } else if (body != "<any>") {
            QCOMPARE(r.body, body);
        }
        // One failure was asked for: the next request is answered normally again.
        const Result next = api("GET", u"/marts/me"_s);
        QCOMPARE(next.error, QNetworkReply::NoError);
        QCOMPARE(next.status, 200);
    }

    // The request is carried out and only its answer is lost. A plain Qt client resends the
    // write by itself after the drop, so the server sees it twice; late, the answer comes after
    // the wait with the work long done.
    void answerLostAfterTheWork()
    {
        const qint64 id = threeLineOrder()[u"id"].toInteger();
        move(id, {u"accepted"_s});
        const QString path = u"/marts/me/orders/%1/picked"_s.arg(id);
        // Reads the stored list with a request of its own, since the answers under test are the
        // ones being lost or delayed.
        const auto storedPicked = [&] {
            return api("GET", u"/marts/me/orders/%1"_s.arg(id)).json()[u"picked"].toArray();
        };

        m_server->clearJournal();
        // Tied to this order's path, so no other request can use up the failure.
        m_server->failNext(1, {{u"mode"_s, u"done_cut"_s}, {u"path"_s, path}});
        const Result resent = api("PUT", path, R"({"picked":[0]})"_ba);
        QCOMPARE(resent.status, 200);
        // One call from the test, two arrivals at the server. The PUT replaces the whole list, so
        // carrying it out twice leaves the same result as once.
        QCOMPARE(m_server->journal().size(), 2);
        QCOMPARE(storedPicked(), QJsonArray{0});

        m_server->failNext(1, {{u"mode"_s, u"done_late"_s}, {u"delay_ms"_s, 400}});
        const Result late = api("PUT", path, R"({"picked":[1]})"_ba);
        QCOMPARE(late.status, 200);
        // The delay is visible to the client, yet the answer is a normal 200 and the list holds
        // the new value.
        QVERIFY2(late.elapsedMs >= 400, qPrintable(QString::number(late.elapsedMs)));
        QCOMPARE(storedPicked(), QJsonArray{1});
    }

    void failureCountAndPath()
    {
        // The path matches as a prefix: it covers the order list and /orders/watch, but not
        // /marts/me or /marts/me/settings. Requests that do not match leave the count of two as it
        // is, which gives 200, 502, 200, 502 and 200 below.
        m_server->failNext(
            2, {{u"mode"_s, u"status"_s}, {u"status"_s, 502}, {u"path"_s, u"/marts/me/orders"_s}});
        // Control requests neither count nor fail.
        m_server->clearJournal();
        QCOMPARE(api("GET", u"/marts/me"_s).status, 200);
        QCOMPARE(api("GET", u"/marts/me/orders?limit=1"_s).status, 502);
        QCOMPARE(api("GET", u"/marts/me/settings"_s).status, 200);
        QCOMPARE(api("GET", u"/marts/me/orders/watch?since=0"_s).status, 502);
        QCOMPARE(api("GET", u"/marts/me/orders?limit=1"_s).status, 200);
        // Failed requests were still received, and journaled.
        QCOMPARE(m_server->journal().size(), 5);
    }

    void journal()
    {
        // Created before the journal is cleared, so that the entries counted later are just the
        // three requests made here.
        const qint64 id = threeLineOrder()[u"id"].toInteger();
        m_server->clearJournal();
        QCOMPARE(m_server->journal(), QJsonArray());

        const QByteArray picked = R"({"picked":[2,0]})"_ba;
        // The order is still new: packing may be recorded before it is accepted.
        QCOMPARE(api("PUT", u"/marts/me/orders/%1/picked"_s.arg(id), picked).status, 200);
        // Escapes and a plus sign in the query, to show further down that the journal keeps it
        // undecoded.
        QCOMPARE(api("GET", u"/marts/me/orders?limit=200&lang=%EC%98%81+x"_s).status, 200);
        QHttpMultiPart multipart(QHttpMultiPart::FormDataType);
        QHttpPart field;
        field.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="apply")"_ba);
        field.setBody("false");
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       R"(form-data; name="file"; filename="prices.csv")"_ba);
        file.setHeader(QNetworkRequest::ContentTypeHeader, "text/csv"_ba);
        // Korean text, so its length in bytes differs from its length in characters; the size
        // checked at the end is in bytes.
        const QByteArray csv = "바코드,상품명,판매가\n8801234567893,두부,1900\n"_ba;
        file.setBody(csv);
        multipart.append(field);
        multipart.append(file);
        QNetworkRequest upload(m_server->baseUrl().resolved(QUrl(u"/marts/me/pos/import"_s)));
        upload.setRawHeader("Authorization", "Bearer " + m_token.toLatin1());
        // The refusal is intended: a request that fails must appear in the journal like one that
        // succeeds.
        QCOMPARE(send(m_net, upload, "POST", {}, &multipart).status, 400); // no POS kind given

        // Entries come in the order of arrival, which is why they can be addressed by index.
        const QJsonArray entries = m_server->journal();
        QCOMPARE(entries.size(), 3);
        const QJsonObject put = entries.at(0).toObject();
        QCOMPARE(put[u"method"].toString(), u"PUT"_s);
        QCOMPARE(put[u"path"].toString(), u"/marts/me/orders/%1/picked"_s.arg(id));
        QCOMPARE(put[u"query"].toString(), QString());
        // The body is compared as text, so the list appears as the client sent it (2 before 0),
        // not as the server stored it.
        QCOMPARE(put[u"body"].toString(), QString::fromUtf8(picked));
        // Header names are in lower case in the journal, whatever case the client used.
        QCOMPARE(put[u"headers"][u"authorization"].toString(), u"Bearer "_s + m_token);
        QCOMPARE(put[u"headers"][u"content-type"].toString(), u"application/json"_s);
        QVERIFY(!put[u"headers"].toObject().contains(u"remote_addr"));

        const QJsonObject get = entries.at(1).toObject();
        QCOMPARE(get[u"path"].toString(), u"/marts/me/orders"_s);
        QCOMPARE(get[u"query"].toString(), u"limit=200&lang=%EC%98%81+x"_s); // raw, as sent
        QCOMPARE(get[u"body"].toString(), QString());

        // A form is recorded part by part: a plain field with its value, a file with its name and
        // size.
        const QJsonArray parts = entries.at(2)[u"parts"].toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0)[u"name"].toString(), u"apply"_s);
        QCOMPARE(parts.at(0)[u"value"].toString(), u"false"_s);
        QCOMPARE(parts.at(1)[u"name"].toString(), u"file"_s);
        QCOMPARE(parts.at(1)[u"filename"].toString(), u"prices.csv"_s);
        QCOMPARE(parts.at(1)[u"size"].toInt(), csv.size());
    }

    void seedData()
    {
        // Asked for in English, so that each product's display name has to differ from its Korean
        // name.
        const QJsonArray products =
            api("GET", u"/marts/me/products?lang=en"_s).json().value(u"items").toArray();
        QVERIFY2(products.size() >= 90, qPrintable(QString::number(products.size())));
        QSet<QString> barcodes;
        // Counted so that the seed is known to offer both special cases, sold out and on sale.
        int soldOut = 0, onSale = 0;
        for (const QJsonValue &p : products) {
            const QString code = p[u"barcode"].toString();
            QVERIFY2(validEan13(code), qPrintable(code));
            barcodes.insert(code);
            QVERIFY(p[u"price"].toInt() > 0);
            QVERIFY(p[u"display_name"].toString() != p[u"name"].toString());
            soldOut += !p[u"in_stock"].toBool();
            // price_now is what a customer pays: the sale price during a sale, which must be lower
            // than the regular one, and the regular price otherwise.
            if (p[u"on_sale"].toBool()) {
                ++onSale;
                QVERIFY(p[u"price_now"].toInt() == p[u"sale_price"].toInt());
                QVERIFY(p[u"sale_price"].toInt() < p[u"price"].toInt());
            } else {
                QCOMPARE(p[u"price_now"].toInt(), p[u"price"].toInt());
            }
        }
        // A set drops repeats, so equal sizes mean that no two products share a barcode.
        QCOMPARE(barcodes.size(), products.size());
        // Some are sold out but fewer than a quarter: with 90 products, between 1 and 21.
        QVERIFY(soldOut > 0 && soldOut < products.size() / 4);
        QVERIFY(onSale > 0);
    }

    void seedIsDeterministic()
    {
        // Boils the history down to one line per order with id, status, recipient and total,
        // enough to tell two seeds apart. Each call logs in to the server it is given.
        const auto fingerprint = [](StandInServer &server) {
            QNetworkAccessManager net;
            QNetworkRequest request(
                server.baseUrl().resolved(QUrl(u"/marts/me/orders?limit=500&before_id=5001"_s)));
            request.setRawHeader("Authorization", "Bearer " + server.loginToken().toLatin1());
            QStringList lines;
            for (const QJsonValue &o : send(net, request, "GET").json()[u"items"].toArray())
                lines.append(u"%1 %2 %3 %4"_s.arg(o[u"id"].toInteger())
                                 .arg(o[u"status"].toString(), o[u"recipient"].toString())
                                 .arg(o[u"total"].toInt()));
            return lines;
        };
        // Older history (ids below 5001): untouched by the other tests, and far from the
        // "now" that decides which of today's orders exist yet.
        const auto oldest = [&](StandInServer &server) { return fingerprint(server).last(100); };
        // Started with the same defaults as the shared server, so it has to produce the same
        // history.
        StandInServer same;
        // Differs in the seed number alone; without this one a generator that ignored its seed
        // would pass.
        StandInServer other(StandInServer::Options{false, {}, {}, {u"--seed"_s, u"2"_s}});
        QVERIFY(same.isRunning() && other.isRunning());
        const QStringList mine = oldest(*m_server);
        QCOMPARE(oldest(same), mine);
        QVERIFY(oldest(other) != mine);
    }

    void fileDatabaseKeepsState()
    {
        QTemporaryDir dir;
        const QStringList args{u"--db"_s, dir.filePath(u"mart.sqlite"_s)};
        qint64 added = 0;
        QString token;
        qsizetype count = 0;
        {
            // The inner block ends this server before the second one opens the same file.
            StandInServer first(StandInServer::Options{false, {}, {}, args});
            QVERIFY(first.isRunning());
            token = first.loginToken();
            added = first.addOrder()[u"id"].toInteger();
            QNetworkRequest request(
                first.baseUrl().resolved(QUrl(u"/marts/me/orders?limit=500"_s)));
            request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
            // Counted after the extra order was added, so the second server must show it as well.
            count = send(m_net, request, "GET").json()[u"items"].toArray().size();
        }
        StandInServer second(StandInServer::Options{false, {}, {}, args});
        QVERIFY(second.isRunning());
        QNetworkRequest request(second.baseUrl().resolved(QUrl(u"/marts/me/orders?limit=500"_s)));
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1()); // the session survives
        const Result r = send(m_net, request, "GET");
        QCOMPARE(r.status, 200);
        const QJsonArray orders = r.json()[u"items"].toArray();
        QCOMPARE(orders.size(), count); // not seeded a second time
        // The newest order is the one added by hand, so stored data is read back and not generated
        // again.
        QCOMPARE(orders.first()[u"id"].toInteger(), added);
    }

    // A database that refuses a write: the request is answered 500 with a "detail", none of
    // it is kept (each request is one transaction), and the server goes on serving.
    void databaseFailureIsAnsweredAndRolledBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"mart.sqlite"_s);
        StandInServer server(StandInServer::Options{false, {}, {}, {u"--db"_s, path}});
        QVERIFY(server.isRunning());
        const QString token = server.loginToken();
        QNetworkRequest settingsRequest(server.baseUrl().resolved(QUrl(u"/marts/me/settings"_s)));
        settingsRequest.setRawHeader("Authorization", "Bearer " + token.toLatin1());

        // A second connection to the server's own file, with a name of its own. It is used to look
        // at what was really written and to plant the triggers that refuse writes.
        QSqlDatabase side = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"side"_s);
        side.setDatabaseName(path);
        QVERIFY(side.open());
        // A single value from a query. A lambda with a result cannot use QVERIFY, so a broken
        // query ends the whole run with its error text.
        const auto scalar = [&side](const QString &sql) {
            QSqlQuery q(side);
            if (!q.exec(sql) || !q.next())
                qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return q.value(0);
        };
        QSqlQuery products(side);
        QVERIFY(products.exec(
            u"SELECT barcode, price FROM products WHERE barcode <> '' ORDER BY id LIMIT 2"_s));
        QList<std::pair<QString, int>> two;
        while (products.next())
            two.append({products.value(0).toString(), products.value(1).toInt()});
        QCOMPARE(two.size(), 2);
        // Ends the open SELECT: its read lock could otherwise stand in the way of the triggers and
        // of the server's writes.
        products.finish();
        // A full disk, as far as the server can tell: these writes fail, the ones before pass.
        for (
            const QString &sql :
            {u"CREATE TRIGGER no_lines BEFORE INSERT ON order_lines BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s,
             u"CREATE TRIGGER no_account BEFORE INSERT ON documents WHEN NEW.name = "
             u"'payout_account'"
             " BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s,
             u"CREATE TRIGGER no_price BEFORE INSERT ON products WHEN NEW.barcode = '%1'"
             " BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s.arg(two[1].first)}) {
            QSqlQuery q(side);
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        }

        // Counted first, because the order row is written before its lines and would stay behind
        // if the request were not one transaction.
        const qint64 orders = scalar(u"SELECT COUNT(*) FROM orders"_s).toLongLong();
        const StandInServer::Answer order = server.request("POST", u"/_control/orders"_s, "{}");
        QCOMPARE(order.status, 500);
        QVERIFY(!order.json().value(u"detail").toString().isEmpty());
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM orders"_s).toLongLong(),
                 orders); // no order without its lines

        const QJsonObject before = send(m_net, settingsRequest, "GET").json();
        // Two kinds of settings in one request: the account runs into its trigger, the minimum
        // order does not. Were they saved separately, 12340 would stay.
        const Result save = send(m_net, settingsRequest, "PUT",
                                 jsonText({{u"min_order"_s, 12340},
                                           {u"bank_name"_s, u"우리은행"_s},
                                           {u"bank_account"_s, u"1002123456789"_s}}));
        QCOMPARE(save.status, 500);
        QCOMPARE(save.detail(), u"서버에 저장하지 못했어요. 잠시 뒤 다시 해 주세요."_s);
        QCOMPARE(send(m_net, settingsRequest, "GET").json(), before); // not half of it

        // Both prices move by a tenth; the second cannot be written, so neither is.
        QByteArray csv = "바코드,상품명,판매가\n";
        // Whole-number arithmetic: 2500 becomes 2750. The trigger names the second barcode, so the
        // first line of the file can be written and has to be undone.
        for (const auto &[barcode, price] : two)
            csv += barcode.toUtf8() + ",x," + QByteArray::number(price + price / 10) + "\n";
        const Result import = posImport(m_net, server, token, csv);
        QCOMPARE(import.status, 500);
        QVERIFY(!import.detail().isEmpty());
        // Back at the price read at the start, which proves the undoing.
        QCOMPARE(
            scalar(u"SELECT price FROM products WHERE barcode = '%1'"_s.arg(two[0].first)).toInt(),
            two[0].second);

        // Still serving, and writes that meet no refusal are kept.
        QSqlQuery(side).exec(u"DROP TRIGGER no_account"_s);
        // With its trigger dropped, the settings write that was refused before goes through.
        const Result again =
            send(m_net, settingsRequest, "PUT",
                 jsonText({{u"min_order"_s, 12340}, {u"bank_account"_s, u"1002123456789"_s}}));
        QCOMPARE(again.status, 200);
        QCOMPARE(again.json().value(u"min_order").toInt(), 12340);
        // Closed and emptied before the name is removed, since Qt warns about a connection whose
        // handle is still held.
        side.close();
        side = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"side"_s);
    }

    // The HTTP library's own refusals carry a "detail" like every other refusal.
    void libraryRefusalsCarryADetail_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        // The marker is replaced in the test; the valid session lets these requests be refused for
        // their form and not for a missing login.
        const QByteArray auth = "Authorization: Bearer <token>\r\n";
        // The declared length alone is too much. No body follows, so the refusal cannot wait for
        // one.
        QTest::newRow("too large")
            << "POST /marts/me/pos/import HTTP/1.1\r\nHost: x\r\n" + auth +
                   "Content-Type: application/json\r\nContent-Length: 99999999999\r\n"
                   "Connection: close\r\n\r\n"
            << 413;
        // The length of 11 is right for "not a form!", so the body is read in full and fails
        // because the boundary zz never appears in it.
        QTest::newRow("malformed multipart")
            << "POST /marts/me/pos/import HTTP/1.1\r\nHost: x\r\n" + auth +
                   "Content-Type: multipart/form-data; boundary=zz\r\nContent-Length: 11\r\n"
                   "Connection: close\r\n\r\nnot a form!"
            << 400;
        // A single word followed by a blank line: there is no method, path or version to work
        // with.
        QTest::newRow("no request line") << "GARBAGE\r\n\r\n"_ba << 400;
        // The library waits for the body until its read time-out, then refuses it.
        QTest::newRow("no length") << "POST /marts/me/settings HTTP/1.1\r\nHost: x\r\n" + auth +
                                          "Content-Type: application/json\r\n\r\n{\"min_order\": 1}"
                                   << 411;
    }
    void libraryRefusalsCarryADetail()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        request.replace("<token>", m_token.toLatin1());
        const QByteArray answer = rawExchange(m_server->port(), request);
        // Compared by prefix, as the reason phrase after the number is of no interest. The start
        // of the answer is printed on failure.
        QVERIFY2(answer.startsWith(QByteArray("HTTP/1.1 " + QByteArray::number(status))),
                 answer.left(200).constData());
        // The body begins four bytes after the start of the blank line that ends the header.
        const QByteArray body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
        const QString detail = QJsonDocument::fromJson(body).object().value(u"detail").toString();
        QVERIFY2(!detail.isEmpty(), body.constData());
        // The server's own bare answers stay bare (a scripted status without a detail).
        m_server->failNext(
            1, {{u"mode"_s, u"status"_s}, {u"status"_s, 503}, {u"detail"_s, QJsonValue::Null}});
        QCOMPARE(api("GET", u"/marts/me"_s).body, QByteArray());
    }

    // A demo order that the database refuses is skipped; the server keeps serving.
    void demoOrderFailureKeepsServing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"mart.sqlite"_s);
        // Started directly rather than through StandInServer, because the test reads its error
        // output and needs the demo option without the control interface.
        QProcess server;
        server.setProgram(QStringLiteral(BOSS_SERVER_PATH));
        server.setArguments({u"--db"_s, path, u"--demo-every"_s, u"1"_s});
        server.start();
        QVERIFY(server.waitForStarted());
        QByteArray out;
        // Output comes in pieces, so they are gathered until a full line is there; otherwise the
        // port could be cut short.
        QTRY_VERIFY_WITH_TIMEOUT((out += server.readAllStandardOutput()).contains('\n'), 10000);
        const QRegularExpressionMatch match =
            QRegularExpression(u"listening (http://127\\.0\\.0\\.1:\\d+)"_s)
                .match(QString::fromUtf8(out));
        QVERIFY2(match.hasMatch(), out.constData());
        const QUrl base(match.captured(1));
        {
            // The block ends the handle and the query before the connection's name is removed
            // below. The trigger stays in the file and refuses each order from then on.
            QSqlDatabase side = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"demo-side"_s);
            side.setDatabaseName(path);
            QVERIFY(side.open());
            QSqlQuery q(side);
            QVERIFY2(
                q.exec(
                    u"CREATE TRIGGER no_orders BEFORE INSERT ON orders BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s),
                qPrintable(q.lastError().text()));
            side.close();
        }
        QSqlDatabase::removeDatabase(u"demo-side"_s);

        QByteArray err;
        // An order is due every second, so the refusal shows up in the log well within the ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            (err += server.readAllStandardError()).contains("demo order failed"), 10000);
        QCOMPARE(server.state(), QProcess::Running);
        // This path needs no token, which makes it a simple sign of life.
        QCOMPARE(send(m_net,
                      QNetworkRequest(base.resolved(QUrl(u"/marts/app/latest?platform=windows"_s))),
                      "GET")
                     .status,
                 200);
        // Ended and waited for here, before the temporary directory with its database is removed.
        server.kill();
        server.waitForFinished();
    }

    void commandLine()
    {
        // Without --control the control interface does not exist; the account is the one given.
        QProcess server;
        server.setProgram(QStringLiteral(BOSS_SERVER_PATH));
        // The password has a space and non-ASCII letters, so it also checks that arguments are
        // taken over unchanged.
        server.setArguments({u"--login-id"_s, u"owner"_s, u"--login-pw"_s, u"비밀 1"_s,
                             u"--mart-name"_s, u"골목슈퍼"_s});
        server.start();
        QVERIFY(server.waitForStarted());
        QByteArray out;
        // Two lines are expected, the address and then the login, and the checks below use both.
        QTRY_VERIFY_WITH_TIMEOUT((out += server.readAllStandardOutput()).count('\n') >= 2, 10000);
        const QList<QByteArray> lines = out.split('\n');
        const QRegularExpression first(u"^listening http://127\\.0\\.0\\.1:(\\d+)$"_s);
        const QRegularExpressionMatch match = first.match(QString::fromUtf8(lines.at(0)));
        QVERIFY2(match.hasMatch(), lines.at(0).constData());
        // Launchers can read the login from this line, so its form is part of what is tested.
        QCOMPARE(QString::fromUtf8(lines.at(1)), u"login id=owner pw=비밀 1"_s);
        const QUrl base(u"http://127.0.0.1:"_s + match.captured(1));

        // 404 and not 401: the path is unknown rather than protected.
        QCOMPARE(
            send(m_net, QNetworkRequest(base.resolved(QUrl(u"/_control/journal"_s))), "GET").status,
            404);
        // The given account replaces the default one instead of being added to it.
        QCOMPARE(send(m_net, QNetworkRequest(base.resolved(QUrl(u"/marts/auth/login"_s))), "POST",
                      R"({"login_id":"demo","login_pw":"demo1234"})"_ba)
                     .status,
                 401);
        const Result login =
            send(m_net, QNetworkRequest(base.resolved(QUrl(u"/marts/auth/login"_s))), "POST",
                 jsonText({{u"login_id"_s, u"owner"_s}, {u"login_pw"_s, u"비밀 1"_s}}));
        QCOMPARE(login.status, 200);
        QCOMPARE(login.json()[u"name"].toString(), u"골목슈퍼"_s);
        server.kill();
        server.waitForFinished();
    }

    void https()
    {
        QTemporaryDir dir;
        // A fresh certificate authority and server certificate for this run, kept in the temporary
        // directory.
        const TestCerts certs = makeTestCerts(dir.path());
        StandInServer tls(StandInServer::Options{true, certs.serverCert, certs.serverKey, {}});
        QVERIFY(tls.isRunning());
        QCOMPARE(tls.baseUrl().scheme(), u"https"_s);
        QNetworkRequest request(
            tls.baseUrl().resolved(QUrl(u"/marts/app/latest?platform=windows"_s)));

        // Trusted when the test CA is the only one; separate managers keep TLS settings apart.
        QNetworkAccessManager trusting;
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        QFile ca(certs.caCert);
        QVERIFY(ca.open(QIODevice::ReadOnly));
        // Replaces the list of authorities instead of adding to it, so nothing installed on the
        // machine can make the connection succeed.
        ssl.setCaCertificates(QSslCertificate::fromData(ca.readAll()));
        QNetworkRequest trusted = request;
        trusted.setSslConfiguration(ssl);
        // Goes through `trusting`, which is used with this configuration alone.
        const Result ok = send(trusting, trusted, "GET");
        QCOMPARE(ok.error, QNetworkReply::NoError);
        QCOMPARE(ok.status, 200);
        // The address in the answer follows the server's own, https and port included.
        QVERIFY(ok.json()[u"url"].toString().startsWith(tls.baseUrl().toString()));

        // A cut inside an established TLS session still reaches the client as one failure.
        tls.failNext(1, {{u"mode"_s, u"cut"_s}});
        // The failure is used up by this request, so the one after it succeeds over a new
        // connection.
        QCOMPARE(send(trusting, trusted, "GET").error, QNetworkReply::RemoteHostClosedError);
        QCOMPARE(send(trusting, trusted, "GET").status, 200);

        // A new manager with the default authorities, none of which signed the test certificate,
        // so the handshake must fail before any HTTP is exchanged.
        QNetworkAccessManager plain;
        QCOMPARE(send(plain, request, "GET").error, QNetworkReply::SslHandshakeFailedError);
    }

    // The list is kept encoded between changes: each kind of change shows in the next one,
    // and pages and languages are not mixed up.
    void orderListFollowsEveryChange()
    {
        // Goes through the API each time, so a list that the server kept from before a change
        // would show here.
        const auto listed = [this](const QString &query = u"limit=500"_s) {
            return api("GET", u"/marts/me/orders?"_s + query).json();
        };
        // An empty object when the id is not listed; the checks use that to tell "absent" from
        // "wrong status".
        const auto find = [](const QJsonObject &list, qint64 id) {
            for (const QJsonValue &v : list[u"items"].toArray())
                if (v[u"id"].toInteger() == id)
                    return v.toObject();
            return QJsonObject();
        };
        const qint64 id = m_server->addOrder()[u"id"].toInteger();
        const QJsonObject first = listed();
        QCOMPARE(find(first, id)[u"status"].toString(), u"new"_s);
        // The complete answer is compared, so a kept list must equal the freshly built one.
        QCOMPARE(listed(), first); // nothing changed: the same answer

        move(id, {u"accepted"_s});
        QCOMPARE(find(listed(), id)[u"status"].toString(), u"accepted"_s);
        // Packing changes no status and adds no order, yet the next list has to show it.
        QCOMPARE(api("PUT", u"/marts/me/orders/%1/picked"_s.arg(id), R"({"picked":[0]})"_ba).status,
                 200);
        QCOMPARE(find(listed(), id)[u"picked"].toArray(), QJsonArray{0});
        // With an English name of its own, so that the two languages give different answers below.
        const QJsonArray apples{QJsonObject{{u"name"_s, u"사과"_s},
                                            {u"display_name"_s, u"Apple"_s},
                                            {u"size"_s, u"1kg"_s},
                                            {u"qty"_s, 1},
                                            {u"price"_s, 5000}}};
        const qint64 next = m_server->addOrder({{u"items"_s, apples}})[u"id"].toInteger();
        QVERIFY(!find(listed(), next).isEmpty());
        QCOMPARE(listed(u"limit=1"_s)[u"items"].toArray().size(), 1);
        // Paging past the newest order leads to the one before it, though a page of the same size
        // was asked for just now without before_id.
        QCOMPARE(listed(u"limit=1&before_id=%1"_s.arg(next))[u"items"][0][u"id"].toInteger(), id);
        // Korean shows the name as stored, and English, asked for right after, must not get the
        // list kept for Korean.
        QCOMPARE(listed(u"limit=1&lang=ko"_s)[u"items"][0][u"items"][0][u"display_name"],
                 u"사과"_s);
        QCOMPARE(listed(u"limit=1&lang=en"_s)[u"items"][0][u"items"][0][u"display_name"],
                 u"Apple"_s);
        m_server->clearOrders(); // the last test: the seeded history is no longer needed
        QCOMPARE(listed()[u"items"].toArray().size(), 0);
    }
};

// No GUI application is created: network, processes and SQL need just the core event loop.
QTEST_GUILESS_MAIN(ServerTest)
#include "server_test.moc"
