// Promotion push and flyer models: the tolerant overview reader, the night rule, flyer
// images and their order.
#include "models/flyer.h"
#include "models/json_read.h"
#include "models/promo_push.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Text that does not parse gives an empty object, and PromoPush reads that as "may send, no
// audience", so a typo in a row shows up as these defaults.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

class PromoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The overview may arrive under several key names, and each kind of value has its own rule:
    // the first number gives the audience, the last bool and last non-empty text win, and a
    // blocking key overrides permission.
    void overviewReader_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("audience"); // -1: none
        QTest::addColumn<bool>("canSend");
        QTest::addColumn<QString>("reason");
        // With nothing said, sending is allowed. Only an explicit answer from the server turns it
        // off.
        QTest::newRow("empty") << QByteArray("{}") << qint64(-1) << true << u""_s;
        QTest::newRow("count when audience is missing")
            << QByteArray(R"({"count": 12})") << qint64(12) << true << u""_s;
        // audience is text and is passed over, members comes next, and n is not reached although
        // it is written first. The fraction of 40.7 is dropped.
        QTest::newRow("first number in key order")
            << QByteArray(R"({"n": 3, "members": 40.7, "audience": "many"})") << qint64(40) << true
            << u""_s;
        QTest::newRow("the last bool key wins")
            << QByteArray(R"({"can_send": false, "can_send_today": true})") << qint64(-1) << true
            << u""_s;
        // The "yes" is not a bool and is ignored, which leaves the false from sendable as the last
        // word over the true from can_send.
        QTest::newRow("a later false wins")
            << QByteArray(R"({"can_send": true, "sendable": false, "can_send_now": "yes"})")
            << qint64(-1) << false << u""_s;
        // A blocking key set to true beats the permission keys: can_send_today alone would have
        // allowed sending, as two rows above.
        QTest::newRow("sent today blocks")
            << QByteArray(R"({"can_send": false, "can_send_today": true, "sent_today": true})")
            << qint64(-1) << false << u""_s;
        QTest::newRow("night blocks, 1 is not true")
            << QByteArray(R"({"night": true, "blocked": 1})") << qint64(-1) << false << u""_s;
        // Neither the number 1 nor the text "true" blocks; the value must be a JSON true.
        QTest::newRow("only exactly true blocks")
            << QByteArray(R"({"blocked": 1, "today_sent": "true"})") << qint64(-1) << true << u""_s;
        QTest::newRow("empty reason, message used")
            << QByteArray(R"({"reason": "", "message": "오늘은 보냈어요"})") << qint64(-1) << true
            << u"오늘은 보냈어요"_s;
        // message comes after reason and replaces it. detail comes later still, but 5 is not text,
        // so it does not count.
        QTest::newRow("the later text key wins")
            << QByteArray(R"({"reason": "밤이에요", "message": "오늘은 보냈어요", "detail": 5})")
            << qint64(-1) << true << u"오늘은 보냈어요"_s;
    }
    // A missing audience is mapped to -1 so that one column can express both cases; a real count
    // of -1 could not be told apart from it.
    void overviewReader()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, audience);
        QFETCH(bool, canSend);
        QFETCH(QString, reason);
        const PromoPush p = PromoPush::fromJson(parse(json));
        QCOMPARE(p.audience.value_or(-1), audience);
        QCOMPARE(p.canSend, canSend);
        QCOMPARE(p.reason, reason);
    }

    void historyFromTheFirstList()
    {
        // history is text, so the search for a list moves on to items. That is the first list
        // found, and logs is not read even though it is a list as well.
        const PromoPush p = PromoPush::fromJson(parse(R"({
            "history": "none",
            "items": [{"title": "딸기", "message": "오늘만", "sent_at": "2026-12-01T10:00:00+09:00"},
                      7, {"title": "", "body": "", "text": "본문", "time": 1700}],
            "logs": [{"title": "never read"}]})"));
        // The bare 7 is skipped, leaving two of the three elements. The check also guards the
        // indexing below, since a failure returns here.
        QCOMPARE(p.history.size(), 2);
        QCOMPARE(p.history[0].title, u"딸기"_s);
        QCOMPARE(p.history[0].body, u"오늘만"_s);
        QCOMPARE(p.history[0].at, u"2026-12-01T10:00:00+09:00"_s); // as the server wrote it
        // In the second entry body is present but empty, so the reader goes on to text. The number
        // in time is kept as the text "1700".
        QCOMPARE(p.history[1].body, u"본문"_s);
        QCOMPARE(p.history[1].at, u"1700"_s);
    }

    // Night runs from 21:00, included, to 08:00, excluded, and so wraps past midnight. The false
    // rows sit just outside: 20:59:59 is the last second before it and 08:00 the first moment
    // after.
    void nightBoundaries_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("night");
        QTest::newRow("20:59") << QTime(20, 59, 59) << false;
        QTest::newRow("21:00") << QTime(21, 0) << true;
        QTest::newRow("midnight") << QTime(0, 0) << true;
        QTest::newRow("07:59") << QTime(7, 59, 59) << true;
        QTest::newRow("08:00") << QTime(8, 0) << false;
    }
    void nightBoundaries()
    {
        QFETCH(QTime, time);
        QFETCH(bool, night);
        QCOMPARE(isPromoNight(QDateTime(QDate(2026, 12, 15), time)), night);
    }

    // Length is counted in code points, not UTF-16 units, but a cut may fall only between
    // characters as the eye sees them. The result can therefore be shorter than the limit.
    void pushTextCutOnWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("cut");
        // Thirty-nine syllables leave exactly one place under the limit of 40, so what follows
        // decides whether it fits.
        const QString ga39 = QString(39, u'가');
        const QString berry = u"🍓"_s;
        const QString flag = u"🇰🇷"_s;                   // two code points, one character seen
        const QString family = u"👨‍👩‍👧"_s; // five code points joined
        QTest::newRow("emoji counts once") << berry << 40 << 1 << berry;
        QTest::newRow("emoji as the 40th") << ga39 + berry << 40 << 40 << ga39 + berry;
        QTest::newRow("emoji as the 41st") << ga39 + u'가' + berry << 40 << 41 << ga39 + u'가';
        // The flag is two code points, so the whole text counts 39 + 2 = 41. One place is still
        // free, but half a flag must not be kept, and the cut falls back to 39.
        QTest::newRow("flag across the limit") << ga39 + flag << 40 << 41 << ga39;
        // 37 + 5 = 42. Three of the five joined code points would fit, yet the family goes as a
        // whole and 37 remain.
        QTest::newRow("joined family across")
            << QString(37, u'가') + family << 40 << 42 << QString(37, u'가');
        QTest::newRow("plain text") << QString(130, u'나') << 120 << 130 << QString(120, u'나');
    }
    void pushTextCutOnWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(int, length);
        QFETCH(QString, cut);
        QCOMPARE(promoLength(text), length);
        const QString out = promoCut(text, max);
        QCOMPARE(out, cut);
        // Catches a cut in the middle of a surrogate pair, which would leave text that cannot be
        // encoded.
        QVERIFY(out.isValidUtf16());
        QVERIFY(promoLength(out) <= max);
    }

    void flyerReading()
    {
        const Flyer f = Flyer::fromJson(parse(R"({"id": 2, "starts_on": "2026-12-01", "images": [
            {"id": 1, "url": "/a.png", "review": "ok"}, {"id": 2, "url": "/b.png", "review": "rejected"},
            {"id": 3, "url": "/c.png"}, "junk", {"id": 4, "review": "later"}]})"));
        QCOMPARE(f.endsOn, u""_s);
        // The text "junk" is skipped while the four objects stay, even the last one, which has no
        // url. Here as elsewhere, an absent text such as ends_on reads as empty.
        QCOMPARE(f.images.size(), 4);
        QVERIFY(f.images[0].ok());
        QVERIFY(f.images[1].rejected());
        QCOMPARE(f.images[2].review, u"pending"_s);
        QVERIFY(!f.images[3].ok() && !f.images[3].rejected()); // anything else is under review
        // An images value that is not a list is refused, not read as an empty flyer, and an id
        // given as text is refused as it is for products.
        QVERIFY_THROWS_EXCEPTION(ModelParseError,
                                 Flyer::fromJson(parse(R"({"images": {"id": 1}})")));
        QVERIFY_THROWS_EXCEPTION(ModelParseError, Flyer::fromJson(parse(R"({"id": "2"})")));
    }

    void flyerOrder()
    {
        Flyer f;
        for (qint64 id : {11, 12, 13})
            f.images.append(FlyerImage{id, {}, u"ok"_s});
        // The image is taken out first and then put in at the target position, so moving 0 to 2
        // places 11 last. The result is a new flyer and f keeps 11, 12, 13, which the next lines
        // rely on.
        QCOMPARE(f.moved(0, 2).imageIds(), (QList<qint64>{12, 13, 11}));
        QCOMPARE(f.moved(2, 0).imageIds(), (QList<qint64>{13, 11, 12}));
        QCOMPARE(f.moved(0, 3).imageIds(), f.imageIds()); // out of range: unchanged
        // without() takes an image id, whereas moved() takes positions.
        QCOMPARE(f.without(12).imageIds(), (QList<qint64>{11, 13}));
        QVERIFY(!f.isFull());
        // Ids 14 to 20 add seven images to the three, making ten. The test fixes that three are
        // not full and ten are, and does not try the counts between.
        for (qint64 id = 14; id <= 20; ++id)
            f.images.append(FlyerImage{id, {}, {}});
        QVERIFY(f.isFull());
    }
};

QTEST_GUILESS_MAIN(PromoTest)
#include "promo_test.moc"
