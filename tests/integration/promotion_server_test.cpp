// The stand-in server's coupons, pushes and flyers: names written for empty ones, updates
// that never create, image types kept, the flyer period rule, and the control routes.
#include "core/app_language.h"
#include "services/boss_api.h"

#include "await_task.h"
#include "canned_http.h"
#include "signed_in.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class PromotionServerTest : public QObject
{
    Q_OBJECT

    SignedIn m_in;
    StandInServer *m_server = nullptr;
    DiveVoz *m_api = nullptr;
    QByteArray m_token;
    QTemporaryDir m_dir;

    StandInServer::Answer call(const QByteArray &method, const QString &path,
                               const QJsonObject &body = {})
    {
        return m_server->request(
            method, path,
            body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact),
            m_token);
    }
    QJsonArray coupons()
    {
        return call("GET", u"/marts/me/coupons"_s).json().value("items").toArray();
    }
    Flyer newFlyer()
    {
        const QDate today = QDate::currentDate();
        return awaitTask(m_api->createFlyer(today, today.addDays(6)));
    }
    QString picture(const QByteArray &format, const QString &name)
    {
        QImage img(40, 60, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString path = m_dir.filePath(name);
        if (!img.save(path, format.constData()))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The Content-Type the server answers for an uploaded file.
    QByteArray typeOf(const QString &url)
    {
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(m_server->baseUrl().resolved(QUrl(url)))));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        if (!done.wait(10000))
            return {};
        return reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_in.start());
        m_server = &m_in.server();
        m_api = &m_in.api();
        m_token = m_in.token();
        awaitTask(m_api->login(m_server->loginId(), m_server->password()));
    }

    // Qt Test calls this before every test function and again before every data row, so rows do
    // not see each other's coupons or flyers.
    void init()
    {
        QCOMPARE(m_server->control("POST", u"/_control/promotions/reset"_s).status, 200);
    }

    void emptyCouponNameIsWrittenFromTheDiscount_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("title");
        QTest::newRow("amount") << QJsonObject{{"title", ""}, {"kind", "amount"}, {"value", 3000}}
                                << u"3,000원 할인"_s;
        // Two spaces count as no name, so the title is trimmed before it is judged empty. The cap
        // of 5000 shows up in the written name with its thousands separated.
        QTest::newRow("rate with cap") << QJsonObject{{"title", "  "},
                                                      {"kind", "percent"},
                                                      {"value", 10},
                                                      {"max_discount", 5000}}
                                       << u"10% 할인 (최대 5,000원)"_s;
        QTest::newRow("rate, no title key")
            << QJsonObject{{"kind", "percent"}, {"value", 15}} << u"15% 할인"_s;
        // No kind is given, yet 1000 is accepted, while couponChecks() has 91 refused as a
        // percent: a missing kind is not read as a percent. The typed name keeps its text but
        // loses the spaces around it.
        QTest::newRow("typed name kept")
            << QJsonObject{{"title", " 단골 "}, {"value", 1000}} << u"단골"_s;
    }
    void emptyCouponNameIsWrittenFromTheDiscount()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, title);
        const auto answer = call("POST", u"/marts/me/coupons"_s, body);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.json().value("title").toString(), title);
        // The list is read as well, since a name put together just for the answer would pass the
        // check above and still be missing from the stored coupon.
        QCOMPARE(coupons().first().toObject().value("title").toString(), title);
    }

    void anUpdateNeverCreates_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("id 0") << u"/marts/me/coupons/0"_s;
        // Twenty digits are more than a 64-bit integer holds (the signed maximum has nineteen), so
        // this id must be refused as unknown and not wrap round to some other number.
        QTest::newRow("overflowing id") << u"/marts/me/coupons/99999999999999999999"_s;
        QTest::newRow("unknown id") << u"/marts/me/coupons/4242"_s;
    }
    void anUpdateNeverCreates()
    {
        QFETCH(QString, path);
        // Title and value would do for a new coupon, so the 404 has to come from the id. init()
        // left the list empty, hence any coupon found below was created by this request.
        const auto answer = call("PUT", path, {{"title", "새 쿠폰"}, {"value", 1000}});
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.json().value("detail").toString(), u"쿠폰을 찾을 수 없어요."_s);
        QVERIFY(coupons().isEmpty());
    }

    void couponChecks()
    {
        const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
        auto answer =
            call("POST", u"/marts/me/coupons"_s, {{"value", 1000}, {"ends_on", yesterday}});
        QCOMPARE(answer.status, 400);
        QVERIFY(answer.json().value("detail").toString().contains(u"이미 지났어요"_s));
        // The range depends on the kind: 91 is refused as a percent, though amounts of 1000 and
        // more pass.
        answer = call("POST", u"/marts/me/coupons"_s, {{"kind", "percent"}, {"value", 91}});
        QCOMPARE(answer.status, 400);
        QVERIFY(coupons().isEmpty());
        // An existing coupon is updated in place, its uses set through the control route.
        const qint64 id =
            call("POST", u"/marts/me/coupons"_s, {{"value", 1000}}).json().value("id").toInteger();
        QCOMPARE(
            m_server->control("PUT", u"/_control/coupons/%1"_s.arg(id), {{"used_count", 7}}).status,
            200);
        answer =
            call("PUT", u"/marts/me/coupons/%1"_s.arg(id), {{"value", 2000}, {"active", true}});
        QCOMPARE(answer.status, 200);
        QCOMPARE(coupons().size(), 1);
        // The update does not mention used_count, so the 7 has to survive it while value goes from
        // 1000 to 2000. Together with the size of 1 this rules out a coupon replaced by a fresh
        // one.
        QCOMPARE(coupons().first().toObject().value("used_count").toInteger(), 7);
        QCOMPARE(coupons().first().toObject().value("value").toInteger(), 2000);
    }

    void flyerImagesKeepTheirType_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("bmp") << QByteArray("BMP") << u"bmp"_s << QByteArray("image/bmp");
        QTest::newRow("png") << QByteArray("PNG") << u"png"_s << QByteArray("image/png");
        QTest::newRow("jpeg") << QByteArray("JPG") << u"jpg"_s << QByteArray("image/jpeg");
    }
    void flyerImagesKeepTheirType()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, extension);
        QFETCH(QByteArray, type);
        const qint64 flyer = newFlyer().id;
        const Flyer answer =
            awaitTask(m_api->uploadFlyerImage(flyer, picture(format, u"leaflet."_s + extension)));
        const QString url = answer.images.first().url;
        QVERIFY2(url.endsWith(u'.' + extension), qPrintable(url));
        QCOMPARE(typeOf(url), type);
    }

    void unreadableImageIsRefusedAndTheFlyerUnchanged()
    {
        const qint64 flyer = newFlyer().id;
        QFile junk(m_dir.filePath(u"notes.png"_s));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("BM but no picture");
        junk.close();
        try {
            awaitTask(m_api->uploadFlyerImage(flyer, junk.fileName()));
            QFAIL("the upload was taken");
        } catch (const ApiError &e) {
            QVERIFY(e.message().startsWith(u"사진을 읽을 수 없어요."_s));
        }
        QVERIFY(awaitTask(m_api->flyers()).first().images.isEmpty());
    }

    void flyerPeriodFollowsThePicker_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("status");
        // The number is an offset from the start date, not a length: 6 means seven calendar days,
        // and 365 is the last offset taken.
        QTest::newRow("a week") << 6 << 200;
        QTest::newRow("31 days") << 31 << 200;
        QTest::newRow("365 days, the picker's last") << 365 << 200;
        QTest::newRow("366 days") << 366 << 400;
    }
    void flyerPeriodFollowsThePicker()
    {
        QFETCH(int, days);
        QFETCH(int, status);
        const QDate start = QDate::currentDate();
        const auto answer = call("POST", u"/marts/me/flyers"_s,
                                 {{"starts_on", start.toString(Qt::ISODate)},
                                  {"ends_on", start.addDays(days).toString(Qt::ISODate)}});
        QCOMPARE(answer.status, status);
        if (status != 200)
            QCOMPARE(answer.json().value("detail").toString(),
                     u"종료일은 시작일부터 365일 안으로 골라 주세요."_s);
    }

    // An answer the client cannot read as flyers or an overview fails as unreadable, never as
    // an empty list or a flyer of defaults.
    void unreadableAnswersFail_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("call");
        QTest::newRow("flyer id of text") << QByteArray(R"({"items":[{"id":"x"}]})") << u"flyers"_s;
        QTest::newRow("no list") << QByteArray(R"({"rows":[]})") << u"flyers"_s;
        QTest::newRow("images not a list")
            << QByteArray(R"({"id":4,"images":{"id":1}})") << u"createFlyer"_s;
        QTest::newRow("reorder: not an object") << QByteArray("[1,2]") << u"reorder"_s;
        QTest::newRow("overview: not an object") << QByteArray("[]") << u"overview"_s;
    }
    void unreadableAnswersFail()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, call);
        CannedHttp canned;
        canned.setJson(body);
        DiveVoz api(m_in.profile().prefs(), m_in.secrets(), canned.baseUrl());
        std::optional<ApiError> failure;
        try {
            if (call == u"flyers")
                awaitTask(api.flyers());
            else if (call == u"createFlyer")
                awaitTask(api.createFlyer(QDate(2026, 12, 1), QDate(2026, 12, 7)));
            else if (call == u"reorder")
                awaitTask(api.reorderFlyerImages(4, {2, 1}));
            else
                awaitTask(api.promoPushOverview());
        } catch (const ApiError &e) {
            failure = e;
        }
        QVERIFY(failure);
        QCOMPARE(failure->kind(), ApiError::Unreadable);
    }

    void controlRoutes()
    {
        // A review decided at once.
        const qint64 flyer = newFlyer().id;
        const Flyer withImage =
            awaitTask(m_api->uploadFlyerImage(flyer, picture("PNG", u"a.png"_s)));
        const qint64 image = withImage.images.first().id;
        QCOMPARE(withImage.images.first().review, u"pending"_s);
        QCOMPARE(m_server
                     ->control("POST", u"/_control/flyer-images/%1"_s.arg(image),
                               {{"review", "rejected"}})
                     .status,
                 200);
        QCOMPARE(awaitTask(m_api->flyers()).first().images.first().review, u"rejected"_s);
        QCOMPARE(m_server->request("POST", u"/_control/flyer-images/9999"_s, R"({"review":"ok"})")
                     .status,
                 404);

        // Today's push counts as sent: the overview forbids another, the server refuses it.
        m_server->control("POST", u"/_control/config"_s, {{"night_rule", false}});
        QVERIFY(call("GET", u"/marts/me/promo-push"_s).json().value("can_send").toBool());
        QCOMPARE(m_server->control("POST", u"/_control/promo-push/sent"_s).status, 200);
        const QJsonObject overview = call("GET", u"/marts/me/promo-push"_s).json();
        QVERIFY(!overview.value("can_send").toBool());
        QCOMPARE(overview.value("history").toArray().size(), 1);
        QCOMPARE(call("POST", u"/marts/me/promo-push"_s, {{"title", "t"}, {"body", "b"}}).status,
                 409);

        // Reset with the demo's data, then empty.
        QCOMPARE(
            m_server->control("POST", u"/_control/promotions/reset"_s, {{"seeded", true}}).status,
            200);
        QCOMPARE(coupons().size(), 3);
        QCOMPARE(m_server->control("POST", u"/_control/promotions/reset"_s).status, 200);
        QVERIFY(coupons().isEmpty());
        QVERIFY(awaitTask(m_api->flyers()).isEmpty());
        QVERIFY(call("GET", u"/marts/me/promo-push"_s).json().value("history").toArray().isEmpty());
    }
};

QTEST_GUILESS_MAIN(PromotionServerTest)
#include "promotion_server_test.moc"
