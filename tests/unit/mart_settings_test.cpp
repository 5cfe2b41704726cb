// The store settings model: reading, the seven order-hour days, the save body, number entry.
#include "core/amount.h"
#include "models/json_read.h"
#include "models/mart_settings.h"
#include "services/boss_api.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Malformed text gives an empty object and no error, so a slip in a test's JSON looks like
// settings made of defaults.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Keeps the order of the fields and any repeats, so a test can compare the whole sequence and not
// just which keys are there.
QStringList keysOf(const JsonFields &body)
{
    QStringList keys;
    for (const auto &[key, value] : body)
        keys << key;
    return keys;
}
} // namespace

class MartSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Everything but the digits 0 to 9 is dropped and the rest is read as one number. An empty
    // result and one that does not fit both give 0, so the caller cannot tell them from a typed 0.
    void digitsOfWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("number");
        QTest::newRow("plain") << u"15000"_s << qint64(15000);
        QTest::newRow("comma and won sign") << u"15,000원"_s << qint64(15000);
        // The minus sign is dropped like any other character, so the result is 1500 and not
        // negative.
        QTest::newRow("blanks and signs") << u" -1 500 "_s << qint64(1500);
        QTest::newRow("empty") << u""_s << qint64(0);
        QTest::newRow("no digits") << u"원"_s << qint64(0);
        QTest::newRow("leading zeros") << u"007"_s << qint64(7);
        QTest::newRow("largest 64-bit")
            << u"9223372036854775807"_s << qint64(9223372036854775807LL);
        // One more than the largest 64-bit value: the answer is 0, neither a wrapped negative
        // number nor the limit itself.
        QTest::newRow("too large") << u"9223372036854775808"_s << qint64(0);
        QTest::newRow("far too large") << u"99999999999999999999999"_s << qint64(0);
        // Other scripts' digits are not the digits 0 to 9.
        QTest::newRow("full-width digits") << u"１２３"_s << qint64(0);
    }
    void digitsOfWhatWasTyped()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, number);
        QCOMPARE(digitsNumber(typed), number);
    }

    void readsWithDefaults()
    {
        // With nothing sent, delivery and public prices are on while automatic acceptance is off,
        // so the switches do not share one default.
        const MartSettings empty = MartSettings::fromJson({});
        QCOMPARE(empty.minOrder, 0);
        QVERIFY(empty.delivers);
        QVERIFY(empty.pricePublic);
        QVERIFY(!empty.autoAccept);
        QVERIFY(!empty.bankAccountSet);
        QVERIFY(!empty.bankAccount);

        // Mixes wrong and odd values that must be tolerated; those that must be refused are in
        // wrongTypesRefuseTheRecord.
        const MartSettings s = MartSettings::fromJson(parse(R"({
            "min_order": 15000.9, "delivers": "no", "price_public": false, "auto_accept": 1,
            "dongs": ["연남동", "", 7, null], "bank_name": 12, "bank_account": "1234567890",
            "order_hours": [{"day": 2, "closed": true}, "mon", {"day": 1, "open": "10:00"}]})"));
        // The fraction is cut off: 15000.9 would round to 15001.
        QCOMPARE(s.minOrder, 15000);
        QVERIFY(s.delivers); // false only for JSON false
        QVERIFY(!s.pricePublic);
        QVERIFY(!s.autoAccept); // true only for JSON true
        // The empty name and the null are left out, while the number 7 is kept as text.
        QCOMPARE(s.dongs, (QStringList{u"연남동"_s, u"7"_s}));
        QCOMPARE(s.bankName, u"12"_s);
        QVERIFY(!s.bankAccount); // never read from an answer
        // Three entries were sent, but "mon" is not an object and is skipped without refusing the
        // record.
        QCOMPARE(s.orderHours.size(), 2);
        QCOMPARE(s.orderHours[0].day, 2);
        // This entry names no opening time and gets the default, even though the day is closed.
        QCOMPARE(s.orderHours[0].open, u"09:00"_s);
        QVERIFY(s.orderHours[0].closed);
        // Reading keeps the order that was sent, so day 1 comes second here. Sorting is left to
        // sevenDays().
        QCOMPARE(s.orderHours[1].open, u"10:00"_s);
        QCOMPARE(s.orderHours[1].close, u"22:00"_s);
    }

    void wrongTypesRefuseTheRecord_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("amount as text") << QByteArray(R"({"min_order": "15000"})");
        QTest::newRow("amount as bool") << QByteArray(R"({"delivery_fee": true})");
        QTest::newRow("hours not a list") << QByteArray(R"({"order_hours": {"day": 0}})");
        QTest::newRow("dongs not a list") << QByteArray(R"({"dongs": "연남동"})");
        // A wrong type inside an entry refuses the whole record, unlike an entry that is no object
        // at all, which is only skipped.
        QTest::newRow("day as text") << QByteArray(R"({"order_hours": [{"day": "0"}]})");
    }
    void wrongTypesRefuseTheRecord()
    {
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(ModelParseError,
                                 MartSettings::fromJson(QJsonDocument::fromJson(body).object()));
    }

    // The week that comes out has days 0 to 6 once each, whatever the stored list holds: out of
    // order, a day twice, days missing or a day that does not exist.
    void sevenDaysInDayOrder()
    {
        MartSettings s;
        OrderHour late;
        late.day = 3;
        late.open = u"11:00"_s;
        OrderHour later = late;
        later.close = u"23:00"_s;
        OrderHour strange;
        // Lies outside 0 to 6 and must vanish; it may neither add an eighth entry nor displace
        // another day.
        strange.day = 9;
        OrderHour sunday;
        sunday.day = 6;
        sunday.closed = true;
        // Day 6 comes first and the two entries for day 3 are apart, so neither copying the list
        // nor looking only at neighbours gives the right week.
        s.orderHours = {sunday, late, strange, later};
        const QList<OrderHour> days = s.sevenDays();
        QCOMPARE(days.size(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(days[i].day, i);
        QCOMPARE(days[3], later); // the last entry of a day wins
        QCOMPARE(days[6], sunday);
        // Day 0 was never given, so it is filled in as open from 09:00 to 22:00.
        QCOMPARE(days[0].open, u"09:00"_s);
        QCOMPARE(days[0].close, u"22:00"_s);
        QVERIFY(!days[0].closed);
    }

    void saveBodyCarriesEveryFieldInWireOrder()
    {
        const MartSettings s = MartSettings::fromJson(parse(R"({
            "min_order": 15000, "bag_offer": true, "bag_price": 100, "ice_offer": true, "ice_price": 500,
            "order_hours": [{"day": 0, "open": "08:00", "close": "20:00", "closed": false}],
            "bank_account_masked": "110-***-812", "bank_account_set": true})"));
        MartSettings::Edit edit;
        // Only this field is set in the edit. The rest must come through from the original
        // settings, as the checks on the minimum order and the bag price show.
        edit.deliveryFee = 2500;
        const MartSettings changed = s.copyWith(edit);
        const auto body = changed.toSaveBody();
        // The masked account number and the flag that one is set were read from the answer, but
        // the exact list shows that neither is sent back.
        QCOMPARE(keysOf(body),
                 (QStringList{u"min_order"_s, u"delivery_fee"_s, u"delivers"_s, u"order_hours"_s,
                              u"prep_min"_s, u"prep_extra_min"_s, u"auto_accept"_s, u"bag_offer"_s,
                              u"bag_price"_s, u"ice_offer"_s, u"ice_price"_s, u"free_ship_over"_s,
                              u"price_public"_s, u"meet_local"_s, u"bank_pay"_s, u"bank_name"_s,
                              u"bank_holder"_s}));
        // Order has to be checked on the text itself, because a QJsonObject sorts its keys and
        // would hide a wrong one.
        const QByteArray text = toJsonText(body);
        // Each day's keys go out in the order the server documents, not sorted.
        QVERIFY2(
            text.contains(
                R"("order_hours":[{"day":0,"open":"08:00","close":"20:00","closed":false},{"day":1,)"),
            text.constData());
        const QJsonObject wire = QJsonDocument::fromJson(text).object();
        QCOMPARE(wire.value("delivery_fee"_L1).toInteger(), 2500);
        QCOMPARE(wire.value("min_order"_L1).toInteger(), 15000);
        QCOMPARE(wire.value("bag_price"_L1).toInteger(), 100);
        QCOMPARE(wire.value("ice_offer"_L1).toBool(), true);
        const QJsonArray hours = wire.value("order_hours"_L1).toArray();
        // One day went in and seven go out, so the save body fills the week up.
        QCOMPARE(hours.size(), 7);
        QCOMPARE(
            hours[0].toObject(),
            (QJsonObject{{"day", 0}, {"open", "08:00"}, {"close", "20:00"}, {"closed", false}}));
        QCOMPARE(hours[6].toObject().value("day"_L1).toInt(), 6);

        // A newly typed number travels once, last; an edit of another field leaves it out.
        MartSettings::Edit account;
        account.bankAccount = u"1234567890"_s;
        // Starts again from the original settings, which hold no account number, so the one in the
        // body can only come from this edit.
        const auto withAccount = s.copyWith(account).toSaveBody();
        QCOMPARE(withAccount.last().first, u"bank_account"_s);
        QCOMPARE(withAccount.last().second.value().toString(), u"1234567890"_s);
        // An edit with nothing set leaves the key out altogether and does not send an empty
        // account.
        QVERIFY(!keysOf(s.copyWith({}).toSaveBody()).contains(u"bank_account"_s));
    }

    void martInfo()
    {
        const MartInfo m =
            MartInfo::fromJson(parse(R"({"name": "행복마트", "contract_start": "2024-01-01",
            "contract_end": "2025-12-31", "contract_days_left": 30})"));
        QVERIFY(m.hasContract());
        // The 30 days are taken from the answer as sent, not worked out from the two dates.
        QCOMPARE(m.contractDaysLeft, std::optional<qint64>(30));
        const MartInfo half = MartInfo::fromJson(parse(R"({"contract_start": "2024-01-01"})"));
        // A start date alone is no contract, and the missing day count stays unset, which differs
        // from 0 days left.
        QVERIFY(!half.hasContract());
        QVERIFY(!half.contractDaysLeft);
        QVERIFY_THROWS_EXCEPTION(ModelParseError,
                                 MartInfo::fromJson(parse(R"({"contract_days_left": "30"})")));
    }

    // The opposite direction of digitsNumber: 999 is the largest number without a comma, and
    // 1234567 needs two.
    void groupedAmounts()
    {
        QCOMPARE(groupedNumber(30000), u"30,000"_s);
        QCOMPARE(groupedNumber(999), u"999"_s);
        QCOMPARE(groupedNumber(1234567), u"1,234,567"_s);
    }
};

QTEST_GUILESS_MAIN(MartSettingsTest)
#include "mart_settings_test.moc"
