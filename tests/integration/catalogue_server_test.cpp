// The stand-in server's catalogue: product routes, photos and timed sales as a client meets them.
#include "stand_in_server.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QByteArray jsonText(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Encodes a 40 by 30 single-colour image in memory. A format that Qt has no writer for yields no
// bytes, so a caller must first ask for support where it depends on a plugin, as the webp row
// does.
QByteArray imageBytes(const char *format)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray out;
    // The buffer writes straight into out, so the bytes are complete when save() returns.
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

} // namespace

// Each test talks to a server of its own, made in init(), so products added by one test don't
// reach the next. Ordinary calls go through api() with the owner's token, while upload() builds a
// multipart request itself. The /_control routes play the part of whoever reviews photos or resets
// the data. Tests mostly check a change by reading the product list again with product(), not by
// trusting the answer to the change alone.
class CatalogueServerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandInServer> m_server;
    QByteArray m_token;
    // Used by upload() only; api() goes through the server object's own request().
    QNetworkAccessManager m_net;

    // An empty object sends no body at all rather than "{}", so GET and DELETE calls can leave the
    // argument out.
    StandInServer::Answer api(const QByteArray &method, const QString &path,
                              const QJsonObject &body = {})
    {
        return m_server->request(method, path, body.isEmpty() ? QByteArray() : jsonText(body),
                                 m_token);
    }

    // Adds a product and returns the id the server gave it. The given fields win over the
    // defaults: {price: 5000} replaces 2000 and keeps the default name. A failure ends the whole
    // run through qFatal, because QVERIFY returns without a value and can't be used in a function
    // that returns one.
    qint64 addProduct(const QJsonObject &fields)
    {
        QJsonObject body{{u"name"_s, u"두부"_s}, {u"price"_s, 2000}};
        for (auto it = fields.begin(); it != fields.end(); ++it)
            body.insert(it.key(), it.value());
        const auto answer = api("POST", u"/marts/me/products"_s, body);
        if (answer.status != 200)
            qFatal("adding a product answered %d", answer.status);
        return answer.json().value(u"item"_s).toObject().value(u"id"_s).toInteger();
    }

    // Finds a product by scanning the list. An unknown id gives an empty object, whose fields then
    // read as empty strings or zero, so a check for an empty field doesn't prove that the product
    // exists.
    QJsonObject product(qint64 id)
    {
        // toArray() returns by value and the loop keeps that array alive, though the answer it
        // came from is already gone.
        for (const QJsonValue &v :
             api("GET", u"/marts/me/products"_s).json().value(u"items"_s).toArray()) {
            if (v[u"id"].toInteger() == id)
                return v.toObject();
        }
        return {};
    }

    // Posts one file as a multipart form and waits for the answer, giving the HTTP status and the
    // JSON body. The status is 0 when no HTTP answer came.
    std::pair<int, QJsonObject> upload(qint64 id, const QByteArray &data, const QString &fileName)
    {
        // The path starts with a slash, so it replaces any path in the base URL instead of being
        // added to it.
        QNetworkRequest request(
            m_server->baseUrl().resolved(QUrl(u"/marts/me/products/%1/photo"_s.arg(id))));
        request.setRawHeader("Authorization", "Bearer " + m_token);
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       u"form-data; name=\"image\"; filename=\"%1\""_s.arg(fileName));
        // The same generic type goes out for each file, so the server has only the name and the
        // bytes to tell formats apart.
        part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream"_ba);
        part.setBody(data);
        multipart->append(part);
        QNetworkReply *reply = m_net.post(request, multipart);
        // Qt reads the body from the multipart while sending, so it must live as long as the
        // reply. As the reply's child it is freed by the deleteLater() below.
        multipart->setParent(reply);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Caps the wait at 20 seconds. With the loop as its context, the timer's call is dropped
        // once the loop is destroyed.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        // finished is not emitted a second time, so entering the loop after it would wait out the
        // whole 20 seconds.
        if (!reply->isFinished())
            loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return {status, body};
    }

private Q_SLOTS:
    // Qt Test runs this once before the first init(), so the variable is set before any server of
    // this class is made.
    void initTestCase()
    {
        // The server runs in a zone other than Seoul's, as on a machine set to UTC.
        qputenv("TZ", "UTC");
    }

    // The new server is built before the assignment destroys the old one, so the two exist side by
    // side for a moment. The token belongs to one server and is fetched anew each time.
    void init()
    {
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
        m_token = m_server->loginToken().toUtf8();
    }

    // Follows one demo product through five languages. Its name field stays Korean whatever lang
    // asks for, so it serves as the key, and only display_name changes. For ko the two are equal,
    // which is why the inequality check leaves that language out.
    void demoNamesInEveryLanguage()
    {
        const QHash<QString, QString> expected{{u"ko"_s, u"대파"_s},
                                               {u"en"_s, u"Green onion"_s},
                                               {u"vi"_s, u"Hành boa rô"_s},
                                               {u"zh"_s, u"大葱"_s},
                                               {u"th"_s, u"ต้นหอมญี่ปุ่น"_s}};
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const QJsonArray items = api("GET", u"/marts/me/products?lang="_s + it.key())
                                         .json()
                                         .value(u"items"_s)
                                         .toArray();
            QVERIFY(!items.isEmpty());
            bool found = false;
            for (const QJsonValue &v : items) {
                if (v[u"name"].toString() == u"대파") {
                    QCOMPARE(v[u"display_name"].toString(), it.value());
                    found = true;
                }
                // Every demo product has its own name in every language.
                if (it.key() != u"ko")
                    QVERIFY2(v[u"display_name"].toString() != v[u"name"].toString(),
                             qPrintable(v[u"name"].toString()));
            }
            // Without this, a list that lacks the product would pass, since its comparison would
            // never run.
            QVERIFY(found);
        }
    }

    // A 404 alone doesn't show that nothing was stored, so the number of products is compared
    // before and after as well.
    void updateRoutesNeverCreate()
    {
        const qsizetype before =
            api("GET", u"/marts/me/products"_s).json().value(u"items"_s).toArray().size();
        const QJsonObject edit{{u"name"_s, u"새 상품"_s}, {u"price"_s, 1000}};
        // Zero, a number too large for 64 bits, and an ordinary number that no product is expected
        // to have.
        for (const QString &id : {u"0"_s, u"99999999999999999999"_s, u"987654"_s}) {
            QCOMPARE(api("PATCH", u"/marts/me/products/"_s + id, edit).status, 404);
            QCOMPARE(api("DELETE", u"/marts/me/products/"_s + id).status, 404);
            QCOMPARE(
                api("PUT", u"/marts/me/products/"_s + id + u"/sale"_s, {{u"price"_s, 0}}).status,
                404);
        }
        QCOMPARE(api("GET", u"/marts/me/products"_s).json().value(u"items"_s).toArray().size(),
                 before);
    }

    void saleEndWithoutZoneIsTheServersLocalTime()
    {
        const qint64 id = addProduct({{u"price"_s, 5000}});
        // A one-hour sale, as the client sends it: local wall-clock time, no zone, no seconds.
        const QDateTime end = QDateTime::currentDateTime().addSecs(3600);
        // The format drops the seconds: an end of 11:00:45 is sent as 11:00. The check below
        // therefore parses this text again instead of using end, which can be up to a minute
        // later.
        const QString endText = end.toString(u"yyyy-MM-dd'T'HH:mm"_s);
        const auto answer = api("PUT", u"/marts/me/products/%1/sale"_s.arg(id),
                                {{u"price"_s, 4000}, {u"start"_s, u""_s}, {u"end"_s, endText}});
        QCOMPARE(answer.status, 200);
        const QJsonObject item = answer.json().value(u"item"_s).toObject();
        // An empty start means the sale is already running.
        QCOMPARE(item.value(u"on_sale"_s), QJsonValue(true));
        const QDateTime saleTo =
            QDateTime::fromString(item.value(u"sale_to"_s).toString(), Qt::ISODate);
        // Compared as seconds since the epoch, so it doesn't matter whether the server writes
        // sale_to with an offset.
        QCOMPARE(saleTo.toSecsSinceEpoch(),
                 QDateTime::fromString(endText, u"yyyy-MM-dd'T'HH:mm"_s).toSecsSinceEpoch());

        // A time already past is refused with the server's words.
        const QString past =
            QDateTime::currentDateTime().addSecs(-120).toString(u"yyyy-MM-dd'T'HH:mm"_s);
        const auto late = api("PUT", u"/marts/me/products/%1/sale"_s.arg(id),
                              {{u"price"_s, 4000}, {u"start"_s, u""_s}, {u"end"_s, past}});
        QCOMPARE(late.status, 400);
    }

    // An upload fills only photo_pending; photo_url changes when the review publishes it. An edit
    // that still carries the old photo_url must then leave the published photo in place.
    void saveDoesNotUndoAPublishedUpload()
    {
        const qint64 id = addProduct({{u"photo_url"_s, u"/uploads/products/old.png"_s}});
        // Read before the upload on purpose: this is the stale copy that the edit sends back
        // later.
        const QJsonObject loaded = product(id);
        QCOMPARE(loaded.value(u"photo_url"_s).toString(), u"/uploads/products/old.png"_s);

        const auto [status, body] = upload(id, imageBytes("PNG"), u"new.png"_s);
        QCOMPARE(status, 200);
        const QString pending =
            body.value(u"item"_s).toObject().value(u"photo_pending"_s).toString();
        QVERIFY(pending.startsWith(u"/uploads/products/"_s));
        QCOMPARE(m_server
                     ->control("POST", u"/_control/products/%1/review"_s.arg(id),
                               {{u"action"_s, u"publish"_s}})
                     .status,
                 200);
        QCOMPARE(product(id).value(u"photo_url"_s).toString(), pending);

        // The client saves a price with the product as it loaded it, old photo included.
        QJsonObject edit{{u"name"_s, u"두부"_s},
                         {u"size"_s, u""_s},
                         {u"price"_s, 2200},
                         {u"in_stock"_s, true},
                         {u"photo_url"_s, loaded.value(u"photo_url"_s)},
                         {u"sort"_s, loaded.value(u"sort"_s)}};
        QCOMPARE(api("PATCH", u"/marts/me/products/%1"_s.arg(id), edit).status, 200);
        const QJsonObject after = product(id);
        // Shows that the edit was applied, so the photo was not kept merely because the whole
        // request was ignored.
        QCOMPARE(after.value(u"price"_s).toInt(), 2200);
        QCOMPARE(after.value(u"photo_url"_s).toString(), pending);
    }

    // Rejecting clears photo_pending and leaves photo_url alone. With nothing pending, a later
    // publish has no photo to act on and answers 404.
    void rejectedPhotoLeavesThePublishedOne()
    {
        const qint64 id = addProduct({{u"photo_url"_s, u"/uploads/products/old.png"_s}});
        QCOMPARE(upload(id, imageBytes("PNG"), u"x.png"_s).first, 200);
        QCOMPARE(product(id).value(u"photo_status"_s).toString(), u"pending"_s);
        QCOMPARE(m_server
                     ->control("POST", u"/_control/products/%1/review"_s.arg(id),
                               {{u"action"_s, u"reject"_s}})
                     .status,
                 200);
        const QJsonObject after = product(id);
        QCOMPARE(after.value(u"photo_url"_s).toString(), u"/uploads/products/old.png"_s);
        QCOMPARE(after.value(u"photo_pending"_s).toString(), QString());
        // Nothing waits any more.
        QCOMPARE(m_server
                     ->request("POST", u"/_control/products/%1/review"_s.arg(id),
                               R"({"action": "publish"})")
                     .status,
                 404);
    }

    void uploadTakesEveryOfferedType_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("status");
        // The ending expected on the stored path, which needn't match the one sent: a.jpeg becomes
        // .jpg and .HEIC becomes .heic. Refused rows leave it empty.
        QTest::addColumn<QString>("suffix");

        QTest::newRow("png") << imageBytes("PNG") << u"a.png"_s << 200 << u".png"_s;
        QTest::newRow("jpeg") << imageBytes("JPG") << u"a.jpeg"_s << 200 << u".jpg"_s;
        QTest::newRow("bmp") << imageBytes("BMP") << u"a.bmp"_s << 200 << u".bmp"_s;
        if (QImageWriter::supportedImageFormats().contains("webp"))
            QTest::newRow("webp") << imageBytes("WEBP") << u"a.webp"_s << 200 << u".webp"_s;
        // An iPhone photo: kept as sent, even where nothing here decodes it.
        QByteArray heic("\0\0\0\x18"
                        "ftypheic\0\0\0\0mif1heic",
                        24);
        // The header holds zero bytes, so its length of 24 is given; otherwise it would end at the
        // first one. Its literal is split after \x18 because the f that follows is a hex digit and
        // would be read into the escape.
        heic.append(QByteArray(2000, '\x11'));
        QTest::newRow("heic") << heic << u"IMG_0001.HEIC"_s << 200 << u".heic"_s;
        // The .jpg name doesn't help: the content decides.
        QTest::newRow("text is refused")
            << "hello, not a photo"_ba << u"a.jpg"_s << 400 << QString();
        // These bytes are no image either, so 413 instead of 400 shows that size is judged before
        // content.
        QTest::newRow("over 10 MB is refused")
            << QByteArray(11 * 1024 * 1024, 'x') << u"big.jpg"_s << 413 << QString();
    }

    void uploadTakesEveryOfferedType()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(int, status);
        QFETCH(QString, suffix);
        const qint64 id = addProduct({});
        const auto [answered, body] = upload(id, data, fileName);
        QCOMPARE(answered, status);
        // A refusal must give a reason and leave nothing pending on the product, which was added
        // just above without a photo.
        if (status != 200) {
            QVERIFY(!body.value(u"detail"_s).toString().isEmpty());
            QCOMPARE(product(id).value(u"photo_pending"_s).toString(), QString());
            return;
        }
        const QString pending =
            body.value(u"item"_s).toObject().value(u"photo_pending"_s).toString();
        QVERIFY2(pending.endsWith(suffix), qPrintable(pending));
        // The file is served back as it was sent.
        QCOMPARE(m_server->request("GET", pending).body, data);
    }

    void resetEmptiesTheCatalogue()
    {
        // The demo products must be there first, or the empty list at the end would prove nothing.
        QVERIFY(!api("GET", u"/marts/me/products"_s).json().value(u"items"_s).toArray().isEmpty());
        QCOMPARE(m_server->control("DELETE", u"/_control/products"_s).status, 200);
        QVERIFY(api("GET", u"/marts/me/products"_s).json().value(u"items"_s).toArray().isEmpty());
    }
};

QTEST_GUILESS_MAIN(CatalogueServerTest)
#include "catalogue_server_test.moc"
