// Coupons: reading, the one-line wording, the list row's detail line and the editor's
// presets, preview wording, checks and the coupon it saves.
#include "core/app_language.h"
#include "coupons/coupon_form.h"
#include "coupons/coupon_row.h"
#include "models/coupon.h"
#include "models/json_read.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Text that is not a JSON object comes back as an empty object and raises no error, so a typo in a
// test's JSON reads as a coupon made of defaults and shows up only in the compared values.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Sets just these four fields. The title, total, per-member limit and end date keep the defaults
// of CouponForm, so a test that depends on one of them sets it afterwards.
CouponForm form(const QString &kind, const QString &value, const QString &minOrder = {},
                const QString &maxDc = {})
{
    CouponForm f;
    f.kind = kind;
    f.value = value;
    f.minOrder = minOrder;
    f.maxDc = maxDc;
    return f;
}
} // namespace

class CouponTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each odd value here separates two possible readings: 7.9 must be cut to 7 where rounding
    // would give 8, and an active of 0 must not count as false.
    void readsWithDefaults()
    {
        const MartCoupon c =
            MartCoupon::fromJson(parse(R"({"id": 7.9, "value": 3000, "active": 0})"));
        QCOMPARE(c.id, 7);
        QCOMPARE(c.kind, u"amount"_s);
        QCOMPARE(c.perMemberLimit, 1);
        QVERIFY(c.active); // only exactly false withdraws
        QVERIFY(!MartCoupon::fromJson(parse(R"({"active": false})")).active);
        // A limit of 0 that was sent stays 0. Only a missing one becomes 1, so the reader has to
        // tell absent from zero.
        QCOMPARE(MartCoupon::fromJson(parse(R"({"per_member_limit": 0})")).perMemberLimit, 0);
        // Text fields are lenient where number fields are not: a number in the title is turned
        // into its text.
        QCOMPARE(MartCoupon::fromJson(parse(R"({"title": 12})")).title, u"12"_s);
    }

    // Each row puts a different wrong type into a different number field. One bad field has to
    // refuse the whole coupon, not fall back to that field's default.
    void refusesNumbersOfTheWrongType_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("value as text") << QByteArray(R"({"value": "10"})");
        QTest::newRow("cap as bool") << QByteArray(R"({"max_discount": true})");
        QTest::newRow("uses as list") << QByteArray(R"({"used_count": [1]})");
    }
    void refusesNumbersOfTheWrongType()
    {
        QFETCH(QByteArray, json);
        // Passes only if ModelParseError is thrown; a coupon returned normally fails the row.
        QVERIFY_THROWS_EXCEPTION(ModelParseError, MartCoupon::fromJson(parse(json.constData())));
    }

    void summary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QString>("text");
        QTest::newRow("rate with cap")
            << u"percent"_s << qint64(10) << qint64(5000) << u"10% 할인 (최대 5,000원)"_s;
        QTest::newRow("rate without cap")
            << u"percent"_s << qint64(10) << qint64(0) << u"10% 할인"_s;
        QTest::newRow("amount") << u"amount"_s << qint64(3000) << qint64(0) << u"3,000원 할인"_s;
        // The cap of 500 is far below the value, yet it neither lowers the amount nor appears in
        // the text, because a cap belongs to rates only. Seven digits also make the grouping place
        // two commas.
        QTest::newRow("amount ignores cap")
            << u"amount"_s << qint64(1234567) << qint64(500) << u"1,234,567원 할인"_s;
        QTest::newRow("unknown kind as amount")
            << u"bogo"_s << qint64(1000) << qint64(0) << u"1,000원 할인"_s;
    }
    // Fills the fields directly and not through fromJson, so the wording is tested apart from the
    // reading, and a kind such as "bogo" reaches summary() unchanged.
    void summary()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, value);
        QFETCH(qint64, cap);
        QFETCH(QString, text);
        MartCoupon c;
        c.kind = kind;
        c.value = value;
        c.maxDiscount = cap;
        QCOMPARE(c.summary(), text);
    }

    // A part with nothing to say drops out together with its separator. With a total of 100 and 7
    // used the last part reads 7/100; without a total it shows the bare count, as in the row with
    // 5 uses.
    void rowDetailLine_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        // The minimum order is written without grouping, unlike the summary.
        QTest::newRow("minimum and total")
            << QByteArray(
                   R"({"value": 3000, "min_order": 15000, "total_limit": 100, "used_count": 7})")
            << u"3,000원"_s << u"15000원 이상 · 7/100장 쓰임"_s;
        // Neither a limit nor a use leaves the line empty; it does not say that 0 were used.
        QTest::newRow("no total, no use")
            << QByteArray(R"({"kind": "percent", "value": 10})") << u"10%"_s << u""_s;
        QTest::newRow("uses without total")
            << QByteArray(R"({"value": 500, "used_count": 5, "ends_on": "2026-12-31"})")
            << u"500원"_s << u"2026-12-31까지 · 5장 쓰임"_s;
    }
    void rowDetailLine()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, value);
        QFETCH(QString, line);
        const MartCoupon c = MartCoupon::fromJson(parse(json.constData()));
        QCOMPARE(CouponRow::valueText(c), value);
        QCOMPARE(CouponRow::detailLine(c), line);
    }

    // Follows one withdrawn coupon through copyWith and toBody: what the editor cannot change must
    // survive the copy, and the body must list its fields in a fixed order.
    void bodyAndCopy()
    {
        MartCoupon withdrawn = MartCoupon::fromJson(parse(
            R"({"id": 4, "starts_on": "2026-01-01", "used_count": 9, "active": false, "kind": "percent"})"));
        const MartCoupon saved =
            withdrawn.copyWith(u"2026-02-01"_s, u"amount"_s, 0, 20000, 2, u"단골"_s, 50, 2000);
        QCOMPARE(saved.id, 4);
        // The date handed to copyWith is 2026-02-01, so the old start date surviving shows that
        // this argument does not overwrite it.
        QCOMPARE(saved.startsOn, u"2026-01-01"_s);
        QCOMPARE(saved.usedCount, 9);
        QVERIFY(saved.active); // saving a withdrawn coupon puts it back in use
        QStringList keys;
        // Only the keys are gathered here. The body is a sequence of pairs, so the order seen is
        // the order in which toBody wrote them.
        for (const auto &[key, value] : saved.toBody())
            keys << key;
        // The comparison covers order and length, so a field added to the body must be added here
        // at the same place. It also proves that the id and the used count, though set on the
        // coupon, are not part of the body.
        QCOMPARE(keys, (QStringList{u"title"_s, u"kind"_s, u"value"_s, u"max_discount"_s,
                                    u"min_order"_s, u"starts_on"_s, u"ends_on"_s, u"total_limit"_s,
                                    u"per_member_limit"_s, u"active"_s}));
        QCOMPARE(saved.toBody().last().second.value(), QJsonValue(true));
    }

    // An empty problem text means that the form may be saved. Rows come in pairs around a limit
    // where there is one, such as 90 and 91 for the rate.
    void editorChecks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("minOrder");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty value")
            << u"amount"_s << u""_s << u""_s << u"얼마를 깎을지 적어 주세요."_s;
        // These characters are digits in Unicode, so a general digit test would accept them. They
        // must end up like an empty field.
        QTest::newRow("full-width digits are no digits")
            << u"amount"_s << u"１０"_s << u""_s << u"얼마를 깎을지 적어 주세요."_s;
        QTest::newRow("rate 90") << u"percent"_s << u"90"_s << u""_s << u""_s;
        QTest::newRow("rate 91") << u"percent"_s << u"91"_s << u""_s << u"정률은 90%까지만 돼요."_s;
        // The sign is dropped and the rate is read as 10, so typing it is no mistake.
        QTest::newRow("percent sign typed") << u"percent"_s << u"10%"_s << u""_s << u""_s;
        // Equality is already refused: a discount of 20000 on a minimum of 20000 would leave
        // nothing to pay.
        QTest::newRow("amount equals minimum") << u"amount"_s << u"20000"_s << u"20000"_s
                                               << u"할인액이 최소 주문 금액보다 작아야 해요."_s;
        // An empty minimum means there is none. Comparing 20000 with 0 would refuse this coupon,
        // so the comparison has to be skipped.
        QTest::newRow("amount without minimum") << u"amount"_s << u"20000"_s << u""_s << u""_s;
        // 50 is larger than 10, but one is a percentage and the other an amount of money, so the
        // two must not be compared.
        QTest::newRow("rate above minimum is no amount")
            << u"percent"_s << u"50"_s << u"10"_s << u""_s;
    }
    void editorChecks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, minOrder);
        QFETCH(QString, problem);
        QCOMPARE(form(kind, value, minOrder).problem(), problem);
    }

    void editorBuildsTheCoupon()
    {
        CouponForm f = form(u"percent"_s, u"10"_s, u"15000"_s, u"5000"_s);
        f.perMember = u""_s; // empty is no limit, not one
        // A title of blanks only counts as no title.
        f.title = u"  "_s;
        MartCoupon c = f.build(MartCoupon::blank());
        QCOMPARE(c.perMemberLimit, 0);
        QCOMPARE(c.title, u""_s);
        QCOMPARE(c.maxDiscount, 5000);
        // The form still holds "5000" in maxDc at this point, so build() has to look at the kind
        // and not just copy the field.
        f.kind = u"amount"_s; // the hidden cap is not sent
        c = f.build(MartCoupon::blank());
        QCOMPARE(c.maxDiscount, 0);
        QCOMPARE(c.id, 0);
    }

    // A zero is shown in two ways: no minimum order becomes an empty field, while no per-member
    // limit stays a visible "0", because a new coupon starts with "1" there.
    void editorFieldsFromACoupon()
    {
        const MartCoupon c = MartCoupon::fromJson(parse(
            R"({"id": 3, "value": 3000, "min_order": 0, "per_member_limit": 0, "ends_on": "2026-03-01"})"));
        const CouponForm f = CouponForm::from(c);
        QCOMPARE(f.value, u"3000"_s);
        QCOMPARE(f.minOrder, u""_s);
        QCOMPARE(f.perMember, u"0"_s);
        QCOMPARE(CouponForm::from(std::nullopt).perMember, u"1"_s);
    }

    // The sample column is an index into samples(), so reordering the presets breaks these rows.
    // For example, 14 days from 20 February 2028 pass the 29th and end on 5 March.
    void presetsCountDaysFromToday_data()
    {
        QTest::addColumn<int>("sample");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("endsOn");
        QTest::newRow("30 days over February") << 0 << QDate(2026, 1, 29) << u"2026-02-28"_s;
        QTest::newRow("3 days over a month end") << 2 << QDate(2026, 1, 30) << u"2026-02-02"_s;
        QTest::newRow("7 days over the year end") << 3 << QDate(2026, 12, 28) << u"2027-01-04"_s;
        QTest::newRow("leap year") << 1 << QDate(2028, 2, 20) << u"2028-03-05"_s;
    }
    // The day is handed in and not taken from the clock, so the result is the same whenever the
    // test runs.
    void presetsCountDaysFromToday()
    {
        QFETCH(int, sample);
        QFETCH(QDate, today);
        QFETCH(QString, endsOn);
        CouponForm f;
        f.use(CouponForm::samples().at(sample), today);
        QCOMPARE(f.endsOn, endsOn);
    }

    void thirdPresetFillsEveryField()
    {
        CouponForm f;
        // Leftovers from earlier typing: use() must clear the total and reset the per-member
        // limit, not just fill what the preset mentions.
        f.total = u"77"_s;
        f.perMember = u"3"_s;
        f.use(CouponForm::samples().at(2), QDate(2026, 5, 1));
        QCOMPARE(f.kind, u"percent"_s);
        QCOMPARE(f.value, u"10"_s);
        QCOMPARE(f.maxDc, u"5000"_s);
        QCOMPARE(f.minOrder, u"15000"_s);
        QCOMPARE(f.total, u""_s);
        QCOMPARE(f.perMember, u"1"_s);
        QCOMPARE(f.endsOn, u"2026-05-04"_s);
        QCOMPARE(f.discountText(), u"10% 할인 (최대 5,000원)"_s);
        // The empty total adds no entry, so only the minimum, the per-member limit and the end
        // date remain, in this order.
        QCOMPARE(f.conditions(), (QStringList{u"15,000원 이상 주문 시"_s, u"한 사람당 1번"_s,
                                              u"2026-05-04까지"_s}));
        QCOMPARE(CouponForm::sampleLine(CouponForm::samples().at(3)),
                 u"2,000원 할인 · 10,000원 이상 주문 시 · 선착순 100장"_s);
    }

    void presetTitlesStayKoreanForCustomers()
    {
        // The language belongs to one shared instance and outlasts this slot, so it is set back to
        // Korean at the end; the next slot compares Korean wording.
        AppLanguage::instance().setLanguage(u"en"_s);
        const CouponForm::Sample first = CouponForm::samples().at(0);
        QCOMPARE(first.shown, u"₩3,000 off your first order"_s);
        CouponForm f;
        // A sample carries a shown text in the user's language and a separate title for the
        // coupon. Filling the form from the shown text would save English.
        f.use(first, QDate(2026, 5, 1));
        QCOMPARE(f.title, u"첫 주문 3,000원 할인"_s);
        QCOMPARE(f.build(MartCoupon{}).title, u"첫 주문 3,000원 할인"_s);
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    // A missing minimum and a missing end date are each spelled out, while a per-member limit of 0
    // gives no entry at all.
    void conditionsWithoutLimits()
    {
        CouponForm f = form(u"amount"_s, u"0"_s);
        f.perMember = u"0"_s;
        QCOMPARE(f.conditions(), (QStringList{u"모든 주문에"_s, u"기한 없음"_s}));
        // A value of 0 gives the same prompt as an empty field in editorChecks, not a discount of
        // 0.
        QCOMPARE(f.discountText(), u"얼마를 깎을지 적어 주세요."_s);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CouponTest)
#include "coupon_test.moc"
