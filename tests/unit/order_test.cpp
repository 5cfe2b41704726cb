/*
 * Feeds crafted JSON to the order model and checks the values, derived texts and times that come
 * out. Each field case is read twice, once from a parsed object and once from the raw bytes of a
 * list answer, so the two readers cannot drift apart. Missing and null values must fall back to
 * defaults, a wrong type in the tested number, list and coordinate keys must throw, and a list
 * answer must drop just the broken order. The expected texts are Korean and the language is
 * process-wide state, so tests that switch it depend on its being set back to Korean afterwards.
 */
#include "core/app_language.h"
#include "models/json_read.h"
#include "models/order.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "test_profile.h"

using namespace Qt::StringLiterals;

namespace {
// Text that does not parse yields an empty object, not an error, so a typo in a literal passed
// here would silently test the defaults instead of the intended fields.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class OrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test function, so the setting is in place before any test or
    // cleanup switches the language.
    void initTestCase() { AppLanguage::instance().setInstallTranslators(false); }

private:
    // Constructed together with the test object, so it exists before initTestCase runs and stays
    // alive until the last test has finished.
    TestProfile m_profile;

private Q_SLOTS:
    // QTest calls this after every test function and every data row, also when a check failed and
    // returned early. Without it a failure in the middle of a language test would make later
    // Korean comparisons fail too. It has not run yet before the first test, which therefore
    // relies on the language the singleton starts with.
    void cleanup() { AppLanguage::instance().setLanguage(QStringLiteral("ko")); }

    void onlyIdGivesDefaults()
    {
        // Taken before parsing, so that the default creation time can be pinned between two clock
        // readings.
        const QDateTime before = QDateTime::currentDateTime();
        const RazeVered o = RazeVered::fromJson(obj(R"({"id": 7})"));
        QCOMPARE(o.status, OrderStatus::newOrder);
        QVERIFY(o.items.isEmpty());
        QCOMPARE(o.total, 0);
        // A missing created_at becomes the current time rather than staying absent like acceptedAt
        // and courierAt below. The lower edge allows one second of slack; the upper edge is read
        // after parsing.
        QVERIFY(o.createdAt >= before.addSecs(-1) && o.createdAt <= QDateTime::currentDateTime());
        QCOMPARE(o.no(), QStringLiteral("O-00000007"));
        // With no items the quantity line still shows a zero, while the items line and the extras
        // line are empty.
        QCOMPARE(o.qtyLine(), QStringLiteral("0개"));
        QCOMPARE(o.itemsLine(), QString());
        QVERIFY(!o.acceptedAt && !o.lat && !o.courierAt);
        QCOMPARE(o.extrasLine(), QString());
    }

    // Each row names a key that selects one branch of measure in fields(). Expected values are
    // text, so numbers, flags and times can share one column. A new key needs its own branch
    // there: an unknown one measures as an empty string and would pass unnoticed if the expected
    // text were empty as well.
    void fields_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");

        // An unknown status does not fail the order; it falls back to new. The accepted spelling
        // has a single l, as the next row shows.
        QTest::newRow("misspelt status is a new order") << R"({"status": "cancelled"})"
                                                        << "status"
                                                        << "new";
        QTest::newRow("canceled") << R"({"status": "canceled"})"
                                  << "status"
                                  << "canceled";
        QTest::newRow("status is case-sensitive") << R"({"status": "Done"})"
                                                  << "status"
                                                  << "new";
        // The fraction is cut off, not rounded: 2.9 gives 2, where rounding would give 3.
        QTest::newRow("real qty truncated") << R"({"items": [{"qty": 2.9}]})"
                                            << "qty0"
                                            << "2";
        // Null counts as missing, so the quantity takes its default of 1. A text quantity is
        // treated differently and throws, see typeMismatchFailsTheOrder.
        QTest::newRow("null qty is one") << R"({"items": [{"qty": null}]})"
                                         << "qty0"
                                         << "1";
        QTest::newRow("null price is zero") << R"({"items": [{"price": null}]})"
                                            << "price0"
                                            << "0";
        // Unlike a wrong type in a number key, a stray text inside this list is dropped without
        // failing the order. 2.0 is accepted as the integer 2, and the order of the remaining
        // entries is kept.
        QTest::newRow("picked skips non-numbers") << R"({"picked": [0, 2.0, "x", 3]})"
                                                  << "picked"
                                                  << "0,2,3";
        // A text in this flag is read as false and does not throw.
        QTest::newRow("pickup only for true") << R"({"pickup": "true"})"
                                              << "pickup"
                                              << "false";
        // Text keys accept numbers and write them as plain digits, without an exponent or a
        // decimal point.
        QTest::newRow("number in a text key") << R"({"phone": 1012345678})"
                                              << "phone"
                                              << "1012345678";
        QTest::newRow("spec read when size missing") << R"({"items": [{"spec": "2L"}]})"
                                                     << "size0"
                                                     << "2L";
        QTest::newRow("size preferred over spec") << R"({"items": [{"size": "1kg", "spec": "2L"}]})"
                                                  << "size0"
                                                  << "1kg";
        QTest::newRow("non-object items skipped") << R"({"items": [1, "a", {"name": "b"}]})"
                                                  << "count"
                                                  << "1";
        // Eight digits is a minimum width, not a limit: nine digits pass through whole, while 1234
        // in the next row gets four leading zeros.
        QTest::newRow("long id not cut") << R"({"id": 123456789})"
                                         << "no"
                                         << "O-123456789";
        QTest::newRow("id 1234 padded") << R"({"id": 1234})"
                                        << "no"
                                        << "O-00001234";
        // Three items with quantities 2, 1 and 2 give 3 kinds and 5 pieces. The items line names
        // the first item with its size and counts the others: 3 - 1 = 2.
        QTest::newRow("three lines")
            << R"({"items": [{"name": "사과", "size": "1kg", "qty": 2}, {"name": "배", "qty": 1}, {"name": "감", "qty": 2}]})"
            << "lines"
            << "3종류 5개|사과 1kg 외 2건";
        // An empty display name falls back to the name, and a size of blanks leaves no trailing
        // space. The missing quantity counts as 1, and with a single item the quantity line leaves
        // out the number of kinds.
        QTest::newRow("display name preferred, blank size dropped")
            << R"({"items": [{"name": "우유", "display_name": "", "size": " "}]})"
            << "lines"
            << "1개|우유";
        QTest::newRow("display name wins")
            << R"({"items": [{"name": "우유", "display_name": "Milk", "size": "1L", "qty": 3}]})"
            << "lines"
            << "3개|Milk 1L";
        QTest::newRow("extras") << R"({"want_bag": true, "want_ice": true})"
                                << "extras"
                                << "봉투 · 아이스팩";
        QTest::newRow("ice only") << R"({"want_ice": true})"
                                  << "extras"
                                  << "아이스팩";
        // A phone of blanks counts as absent, so no separator is left hanging after the name.
        QTest::newRow("recipient blank phone") << R"({"recipient": "김민지", "phone": "  "})"
                                               << "recipient"
                                               << "김민지";
        QTest::newRow("recipient and phone")
            << R"({"recipient": "김민지", "phone": "010-1234-5678"})"
            << "recipient"
            << "김민지 · 010-1234-5678";
        // One coordinate close to zero is enough to reject the spot, even though the longitude
        // here is a normal value.
        QTest::newRow("near-zero spot") << R"({"lat": 0.005, "lng": 127.0})"
                                        << "spot"
                                        << "false";
        // Closeness to zero is judged by magnitude, so a negative latitude such as -37.5 must
        // pass.
        QTest::newRow("southern spot") << R"({"lat": -37.5, "lng": 127.0})"
                                       << "spot"
                                       << "true";
        // The coordinates are the same kind that would otherwise count; the pickup flag alone
        // turns the spot off.
        QTest::newRow("pickup has no spot") << R"({"lat": 37.5, "lng": 127.0, "pickup": true})"
                                            << "spot"
                                            << "false";
        QTest::newRow("one coordinate") << R"({"lat": 37.5})"
                                        << "spot"
                                        << "false";
        // A text that is no time leaves the optional empty. This is milder than a wrong JSON type,
        // which fails the whole order.
        QTest::newRow("bad time is absent") << R"({"accepted_at": "yesterday"})"
                                            << "accepted"
                                            << "absent";
        // A date without a clock time reads as midnight. The expected text has no offset suffix
        // because Qt writes none for local time.
        QTest::newRow("date alone") << R"({"accepted_at": "2024-03-01"})"
                                    << "accepted"
                                    << "2024-03-01T00:00:00.000";
        QTest::newRow("blank for T, no zone") << R"({"accepted_at": "2024-03-01 09:30:15"})"
                                              << "accepted"
                                              << "2024-03-01T09:30:15.000";
        // Server figures past the qint64 range stop at its limit instead of wrapping round.
        QTest::newRow("goods are the total less the fees")
            << R"({"total": 100000, "delivery_fee": 3000, "extra_fee": 500})"
            << "goods"
            << "96500";
        // The exact result is about -1.8e19, below the lowest qint64, so it is held at that limit.
        QTest::newRow("goods less a huge fee stop at the bottom")
            << R"({"total": -9223372036854775807, "delivery_fee": 9000000000000000000})"
            << "goods"
            << "-9223372036854775808";
        // Subtracting a negative fee adds it: 9e18 + 9e18 = 1.8e19, above the highest qint64 of
        // about 9.22e18.
        QTest::newRow("goods less a huge negative fee stop at the top")
            << R"({"total": 9000000000000000000, "extra_fee": -9000000000000000000})"
            << "goods"
            << "9223372036854775807";
        // The running sum must be checked at each addition: the first item already sits at the
        // limit and the next 5 would wrap it to a negative number.
        QTest::newRow("total quantity stops at the top")
            << R"({"items": [{"qty": 9223372036854775807}, {"qty": 5}]})"
            << "totalQty"
            << "9223372036854775807";
        // The quantity is 2^62, so the product is 3 * 2^62, past 2^63 - 1. Plain wrapping would
        // give -2^62, a negative amount for a positive price.
        QTest::newRow("line amount stops at the top")
            << R"({"items": [{"qty": 4611686018427387904, "price": 3}]})"
            << "amount0"
            << "9223372036854775807";
        // The mirror case: -3 * 2^62 would wrap to +2^62, so the sign of the price has to decide
        // which limit applies.
        QTest::newRow("line amount stops at the bottom")
            << R"({"items": [{"qty": 4611686018427387904, "price": -3}]})"
            << "amount0"
            << "-9223372036854775808";
        QTest::newRow("ordinary line amount") << R"({"items": [{"qty": 3, "price": 1500}]})"
                                              << "amount0"
                                              << "4500";
        // Digits beyond milliseconds are accepted and cut: .123456 becomes .123.
        QTest::newRow("microseconds") << R"({"accepted_at": "2024-03-01T09:30:15.123456"})"
                                      << "accepted"
                                      << "2024-03-01T09:30:15.123";
    }

    // Runs once per row of fields_data and measures the same field on the order from each reader.
    void fields()
    {
        QFETCH(QString, json);
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        // Shared by both readers, so a difference can come only from the parsing. Branches that
        // look at items.at(0) require a row whose JSON holds at least one item, since at() asserts
        // on an empty list.
        const auto measure = [&expression](const RazeVered &o) {
            QString actual;
            if (expression == u"status") {
                actual = o.status.wire();
            } else if (expression == u"qty0") {
                actual = QString::number(o.items.at(0).qty);
            } else if (expression == u"price0") {
                actual = QString::number(o.items.at(0).price);
            } else if (expression == u"size0") {
                actual = o.items.at(0).size;
            } else if (expression == u"picked") {
                QStringList p;
                for (int i : o.picked)
                    p << QString::number(i);
                actual = p.join(u',');
            } else if (expression == u"pickup") {
                actual = o.pickup ? u"true"_s : u"false"_s;
            } else if (expression == u"phone") {
                actual = o.phone;
            } else if (expression == u"count") {
                actual = QString::number(o.items.size());
            } else if (expression == u"no") {
                actual = o.no();
            } else if (expression == u"lines") {
                actual = o.qtyLine() + u'|' + o.itemsLine();
            } else if (expression == u"extras") {
                actual = o.extrasLine();
            } else if (expression == u"recipient") {
                actual = o.recipientLine();
            } else if (expression == u"spot") {
                actual = o.hasSpot() ? u"true"_s : u"false"_s;
            } else if (expression == u"goods") {
                actual = QString::number(o.goodsAmount());
            } else if (expression == u"totalQty") {
                actual = QString::number(o.totalQty());
            } else if (expression == u"amount0") {
                actual = QString::number(o.items.at(0).amount());
            } else if (expression == u"accepted") {
                // The optional is tested before it is dereferenced, and an empty one gets a word
                // of its own so that it cannot be confused with an empty text.
                actual = o.acceptedAt ? o.acceptedAt->toString(Qt::ISODateWithMs) : u"absent"_s;
            }
            return actual;
        };
        QCOMPARE(measure(RazeVered::fromJson(QJsonDocument::fromJson(json.toUtf8()).object())),
                 expected);
        // The list answer's one-pass reader reads the order the same way.
        const OrderPage page = OrderPage::fromBody("{\"items\": ["_ba + json.toUtf8() + "]}");
        // A failed comparison returns from the test here, so items.at(0) below is never reached on
        // an empty page.
        QCOMPARE(page.items.size(), 1);
        QCOMPARE(measure(page.items.at(0)), expected);
    }

    // Two spellings of the same instant, one with Z and one with an offset, must both land on it.
    // The expectations are computed from the system zone, so the test holds wherever it runs.
    void utcTimeBecomesLocal()
    {
        const RazeVered o = RazeVered::fromJson(obj(
            R"({"created_at": "2024-03-01T12:00:00Z", "done_at": "2024-03-01T21:00:00+09:00"})"));
        const QDateTime utc(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        // QDateTime equality compares instants and ignores the zone, so the equality check below
        // would pass for a time left in UTC. The offset here and the clock time further down prove
        // the conversion to local time.
        QCOMPARE(o.createdAt.offsetFromUtc(), utc.toLocalTime().offsetFromUtc());
        QCOMPARE(o.createdAt, utc);
        QCOMPARE(o.createdAt.time(), utc.toLocalTime().time());
        QVERIFY(o.doneAt);
        QCOMPARE(*o.doneAt, utc); // 21:00 in Seoul is 12:00 UTC
    }

    void localTimeMatchesTheSystemAcrossAYear()
    {
        // Every 7 hours for 400 days, across daylight-saving changes where the zone has them.
        const qint64 start = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        // The step is really 7 hours and 1 minute, or 25,260,000 ms, so the minutes drift as well
        // and about 1,370 moments are tried. The LL is needed because 400 days are 34,560,000,000
        // ms, more than an int holds.
        for (qint64 ms = start; ms < start + 400LL * 86400000; ms += 7 * 3600000 + 60000) {
            const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            // The text ends in Z and carries no milliseconds. Start and step are whole seconds, so
            // nothing is lost and the exact comparison below is fair.
            const auto local = json::parseIsoTime(utc.toString(Qt::ISODate));
            QVERIFY(local);
            QCOMPARE(local->toMSecsSinceEpoch(), ms);
            // Qt's own conversion of the same instant is the reference, which catches a wrong
            // offset around a clock change even when the instant is right.
            QCOMPARE(local->offsetFromUtc(), QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc());
        }
    }

    // Each row has a key that is present with the wrong JSON type. Missing and null values are
    // left out on purpose, since those take defaults.
    void typeMismatchFailsTheOrder_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("text in number key") << R"({"total": "12000"})";
        QTest::newRow("text id") << R"({"id": "7"})";
        QTest::newRow("items not a list") << R"({"items": {"name": "a"}})";
        QTest::newRow("picked not a list") << R"({"picked": 3})";
        QTest::newRow("text coordinate") << R"({"lat": "37.5"})";
        // A bad field inside one item fails the entire order, not just that item.
        QTest::newRow("text qty in an item") << R"({"items": [{"qty": "2"}]})";
        QTest::newRow("bool in number key") << R"({"delivery_fee": true})";
    }

    void typeMismatchFailsTheOrder()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(
            ModelParseError, RazeVered::fromJson(QJsonDocument::fromJson(json.toUtf8()).object()));
        // In a list answer the order is left out, the answer itself still reads.
        const QByteArray body = "{\"items\": [{\"id\": 1}, "_ba + json.toUtf8() + "]}";
        // Two orders go in and one stays, the plain one with id 1. The exception must be caught
        // per order inside fromBody.
        QCOMPARE(OrderPage::fromBody(body).items.size(), 1);
    }

    void pageKeepsReadableOrders()
    {
        // Of five entries, the text id, the bare number 5 and the order whose items are a text are
        // dropped, leaving ids 1 and 4 in their sequence. The live count written as 2.0 must read
        // as 2.
        const QByteArray body =
            R"({"items": [{"id": 1}, {"id": "bad"}, 5, {"id": 3, "items": "x"}, {"id": 4}], "live": 2.0})";
        for (const OrderPage &page :
             {OrderPage::fromJson(obj(body.constData())), OrderPage::fromBody(body)}) {
            QCOMPARE(page.items.size(), 2);
            QCOMPARE(page.items[0].id, 1);
            QCOMPARE(page.items[1].id, 4);
            QCOMPARE(page.live, 2);
        }
        // fromJson is lenient about an items key that is no list and gives an empty page, while
        // fromBody throws for the same JSON, as the loop below checks.
        QCOMPARE(OrderPage::fromJson(obj(R"({"items": "none"})")).items.size(), 0);
        // A body without its list is refused, not read as no orders.
        for (const QByteArray &refused : {R"({"items": "none"})"_ba, R"([{"id": 1}])"_ba,
                                          "<html>"_ba, R"({"items": [{"id": 1})"_ba})
            QVERIFY_THROWS_EXCEPTION(ModelParseError, OrderPage::fromBody(refused));
    }

    // An empty next text marks a status with no further step. Pickup and delivery rows differ
    // because the same stored status is worded differently for each.
    void statusLabels_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("pickup");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("next");
        QTest::newRow("new") << int(OrderStatus::newOrder) << false << "새 주문"
                             << "주문 접수";
        QTest::newRow("accepted delivery") << int(OrderStatus::accepted) << false << "담는 중"
                                           << "배송 시작";
        QTest::newRow("accepted pickup") << int(OrderStatus::accepted) << true << "담는 중"
                                         << "준비 완료";
        QTest::newRow("delivering delivery") << int(OrderStatus::delivering) << false << "배달 중"
                                             << "배송 완료";
        // For pickup, the delivering status means the order is ready, so it reads as ready and its
        // next step is the handover.
        QTest::newRow("delivering pickup") << int(OrderStatus::delivering) << true << "준비 완료"
                                           << "수령 완료";
        QTest::newRow("done delivery") << int(OrderStatus::done) << false << "배달 완료"
                                       << "";
        QTest::newRow("done pickup") << int(OrderStatus::done) << true << "수령 완료"
                                     << "";
        QTest::newRow("canceled") << int(OrderStatus::canceled) << true << "취소됨"
                                  << "";
    }

    void statusLabels()
    {
        QFETCH(int, status);
        QFETCH(bool, pickup);
        QFETCH(QString, label);
        QFETCH(QString, next);
        const OrderStatus s(static_cast<OrderStatus::Value>(status));
        QCOMPARE(s.label(pickup), label);
        // A missing next label and an empty text compare equal here, so the check that follows
        // tests separately that next() itself is absent for final statuses.
        QCOMPARE(s.nextLabel(pickup).value_or(QString()), next);
        QCOMPARE(s.next().has_value(), !next.isEmpty());
        // The text sent over the wire must lead back to the same status, so each value listed
        // above needs a distinct one.
        QCOMPARE(OrderStatus::from(s.wire()), s);
    }

    void pickupButtonsNameTheStepNotTheState()
    {
        // The button that moves a pickup order on says what the owner does; the status
        // says where the order is. One word for both told the owner it was already done.
        const OrderStatus accepted(OrderStatus::accepted);
        const OrderStatus delivering(OrderStatus::delivering);
        const OrderStatus done(OrderStatus::done);
        // The code is passed as the failure message, so a failing check names the language whose
        // wording collides.
        for (const char *code : {"en", "vi", "zh", "th"}) {
            AppLanguage::instance().setLanguage(QString::fromLatin1(code));
            QVERIFY2(accepted.nextLabel(true) != delivering.label(true), code);
            QVERIFY2(delivering.nextLabel(true) != done.label(true), code);
        }
        AppLanguage::instance().setLanguage(QStringLiteral("en"));
        QCOMPARE(accepted.nextLabel(true), u"Mark ready"_s);
        QCOMPARE(delivering.label(true), u"Ready"_s);
        QCOMPARE(delivering.nextLabel(true), u"Mark as picked up"_s);
        QCOMPARE(done.label(true), u"Picked up"_s);
        AppLanguage::instance().setLanguage(QStringLiteral("ko"));
    }

    // The order is built once, before the switch to English, and its texts are asked for
    // afterwards. They must be composed at each call; a text stored while parsing would still be
    // Korean.
    void derivedTextsFollowTheLanguage()
    {
        const RazeVered o = RazeVered::fromJson(obj(
            R"({"items": [{"name": "a", "qty": 2}, {"name": "b", "qty": 1}], "want_bag": true})"));
        AppLanguage::instance().setLanguage(QStringLiteral("en"));
        QVERIFY(!o.qtyLine().contains(u"종류"));
        // Two kinds and 2 + 1 = 3 pieces; just the digits are checked, leaving the English wording
        // free to change.
        QVERIFY(o.qtyLine().contains(u'2') && o.qtyLine().contains(u'3'));
        QVERIFY(!o.extrasLine().contains(u"봉투"));
        QVERIFY(!OrderStatus(OrderStatus::accepted).label(false).contains(u"담는"));
    }
};

// Starts a core application without a GUI, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(OrderTest)
#include "order_test.moc"
