// Purchasing records: the lenient readers, the status categories and what each allows.
#include "core/amount.h"
#include "core/app_language.h"
#include "models/supply.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace supplyjson;

namespace {
// Aborts on malformed JSON, since these readers turn nearly anything into defaults and a broken
// fixture could otherwise pass unnoticed.
QJsonObject parse(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(text, &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s", text.constData());
    return o;
}
} // namespace

// The readers under test do not throw on a wrong type: they try the next key and finally settle on
// a default. Many rows therefore hold a bad value under "a" and a good one under "b".
class SupplyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The status labels and the won texts are compared in Korean, so the language is set before
    // the first test.
    void initTestCase() { AppLanguage::instance().setLanguage(u"ko"_s); }

    // _num over the keys "a", "b": the first key that gives a number wins.
    void num_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected"); // invalid: none
        QTest::newRow("integer") << R"({"a": 12})"_ba << QVariant(12.0);
        QTest::newRow("real kept") << R"({"a": 2.5})"_ba << QVariant(2.5);
        // Commas are taken out before the text is converted, so "1,200" is 1200 and not 1 or a
        // failure.
        QTest::newRow("thousands text") << R"({"a": "1,200"})"_ba << QVariant(1200.0);
        QTest::newRow("blanks trimmed") << R"({"a": " 3 "})"_ba << QVariant(3.0);
        QTest::newRow("separated real") << R"({"a": "12,500.5"})"_ba << QVariant(12500.5);
        // A key that is present but unreadable does not end the search.
        QTest::newRow("abc falls through") << R"({"a": "abc", "b": 7})"_ba << QVariant(7.0);
        QTest::newRow("null falls through") << R"({"a": null, "b": "8"})"_ba << QVariant(8.0);
        // A boolean is not taken as 1 or 0, and a list is not searched for a number inside it.
        QTest::newRow("bool, list, object skipped") << R"({"a": true, "b": [1]})"_ba << QVariant();
        // Once its comma and blanks are gone, " , " is as empty as "", and neither counts as 0.
        QTest::newRow("empty text") << R"({"a": "", "b": " , "})"_ba << QVariant();
        // Qt's own text conversion accepts "inf" and "nan", so the reader has to turn them away
        // itself.
        QTest::newRow("infinity is no number") << R"({"a": "inf", "b": "nan"})"_ba << QVariant();
        QTest::newRow("second key") << R"({"b": "-4"})"_ba << QVariant(-4.0);
        QTest::newRow("none") << R"({"c": 1})"_ba << QVariant();
    }
    void num()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        const auto n = _num(parse(json), {"a"_L1, "b"_L1});
        // Whether there is a number is compared first. An unexpected result ends the test here,
        // before the value is looked at.
        QCOMPARE(n.has_value(), expected.isValid());
        if (n)
            QCOMPARE(*n, expected.toDouble());
    }

    void intTruncates()
    {
        // The fraction is cut off toward zero, for text and numbers alike: -2.9 gives -2, not -3.
        QCOMPARE(_int(parse(R"({"a": "2.9"})"), {"a"_L1}), std::optional<qint64>(2));
        QCOMPARE(_int(parse(R"({"a": -2.9})"), {"a"_L1}), std::optional<qint64>(-2));
        // A value beyond the range of qint64 stops at its maximum. Converting such a double
        // directly would be undefined behaviour in C++, so the limit has to be applied before the
        // cast.
        QCOMPARE(_int(parse(R"({"a": 1e300})"), {"a"_L1}),
                 std::optional<qint64>(std::numeric_limits<qint64>::max()));
        QVERIFY(!_int(parse(R"({"a": "x"})"), {"a"_L1}));
    }

    void str_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << R"({"a": "한빛"})"_ba << u"한빛"_s;
        // A whole number is written without a decimal part, so an identifier sent as 4.0 still
        // reads as "4".
        QTest::newRow("whole number") << R"({"a": 4.0})"_ba << u"4"_s;
        QTest::newRow("real") << R"({"a": 2.5})"_ba << u"2.5"_s;
        // Empty text counts as missing here, so a later key can still supply the value.
        QTest::newRow("empty falls through") << R"({"a": "", "b": "둘째"})"_ba << u"둘째"_s;
        QTest::newRow("null falls through") << R"({"a": null, "b": 3})"_ba << u"3"_s;
        // The object under "b" is skipped whole; its "name" is not picked up.
        QTest::newRow("list and object skipped")
            << R"({"a": ["x"], "b": {"name": "y"}})"_ba << QString();
        QTest::newRow("none") << R"({})"_ba << QString();
    }
    void str()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(_str(parse(json), {"a"_L1, "b"_L1}), expected);
    }

    void rows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("names");
        // The first key holding a list wins, and the lists are not merged: "b" under "items" is
        // ignored.
        QTest::newRow("lines") << R"({"lines": [{"name": "a"}], "items": [{"name": "b"}]})"_ba
                               << QStringList{u"a"_s};
        QTest::newRow("order_lines when lines and items are missing")
            << R"({"order_lines": [{"name": "c"}, {"name": "d"}]})"_ba
            << QStringList{u"c"_s, u"d"_s};
        QTest::newRow("lines not a list is skipped")
            << R"({"lines": "x", "items": [{"name": "e"}]})"_ba << QStringList{u"e"_s};
        QTest::newRow("non-objects dropped")
            << R"({"products": [1, "x", {"name": "f"}, null]})"_ba << QStringList{u"f"_s};
        // "rows" is not among the accepted keys, so its content is not taken for order lines.
        QTest::newRow("none") << R"({"rows": [{"name": "g"}]})"_ba << QStringList();
    }
    void rows()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, names);
        QStringList got;
        // The temporary order lives until the loop ends because `lines` is a data member and the
        // loop binds to it directly. A getter returning a reference would leave the loop on a
        // destroyed object before C++23.
        for (const SupplyOrderLine &line : SupplyOrder::fromJson(parse(json)).lines)
            got << line.name;
        QCOMPARE(got, names);
    }

    // Read together, the rows give the rules. Cancelling is open for placed and accepted orders
    // only. Receiving is open from accepted through shipped to delivered, and for an unknown
    // status, but not for a placed order or one already received, rejected, cancelled or waiting
    // for cancellation.
    void statuses_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("tone");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("receive");
        using T = SupplyOrder::Tone;
        // A request to cancel is its own category although the word also starts with "cancel", so
        // it must not be caught by the rule for cancelled orders. Upper and lower case make no
        // difference.
        QTest::newRow("CANCEL_REQUESTED") << u"CANCEL_REQUESTED"_s << u"cancel_req"_s
                                          << u"취소 요청"_s << int(T::orange) << false << false;
        QTest::newRow("cancelling") << u"cancelling"_s << u"cancel_req"_s << u"취소 요청"_s
                                    << int(T::orange) << false << false;
        QTest::newRow("cancelled")
            << u"cancelled"_s << u"cancelled"_s << u"취소됨"_s << int(T::red) << false << false;
        QTest::newRow("void") << u"VOIDED"_s << u"cancelled"_s << u"취소됨"_s << int(T::red)
                              << false << false;
        QTest::newRow("rejected") << u"rejected"_s << u"rejected"_s << u"거절됨"_s << int(T::red)
                                  << false << false;
        QTest::newRow("missed") << u"missed"_s << u"rejected"_s << u"거절됨"_s << int(T::red)
                                << false << false;
        // A partial receipt already counts as received, so the order cannot be received a second
        // time.
        QTest::newRow("partially_received") << u"partially_received"_s << u"received"_s
                                            << u"입고 완료"_s << int(T::green) << false << false;
        QTest::newRow("in stock") << u"in_stock"_s << u"received"_s << u"입고 완료"_s
                                  << int(T::green) << false << false;
        // Delivered means the goods arrived but are not yet booked in, so receiving is still
        // allowed.
        QTest::newRow("delivered")
            << u"delivered"_s << u"delivered"_s << u"도착"_s << int(T::green) << false << true;
        QTest::newRow("arrived") << u"Arrived"_s << u"delivered"_s << u"도착"_s << int(T::green)
                                 << false << true;
        QTest::newRow("shipped") << u"shipped"_s << u"shipped"_s << u"배송 중"_s << int(T::green)
                                 << false << true;
        QTest::newRow("dispatched")
            << u"dispatched"_s << u"shipped"_s << u"배송 중"_s << int(T::green) << false << true;
        // The only category that allows both actions.
        QTest::newRow("accepted") << u"accepted"_s << u"accepted"_s << u"접수됨"_s << int(T::green)
                                  << true << true;
        QTest::newRow("confirmed")
            << u"confirmed"_s << u"accepted"_s << u"접수됨"_s << int(T::green) << true << true;
        QTest::newRow("placed") << u"placed"_s << u"placed"_s << u"주문 넣음"_s << int(T::orange)
                                << true << false;
        QTest::newRow("pending") << u"PENDING"_s << u"placed"_s << u"주문 넣음"_s << int(T::orange)
                                 << true << false;
        // A missing status is treated as a newly placed order, which can be cancelled but not
        // received.
        QTest::newRow("empty") << QString() << u"placed"_s << u"주문 넣음"_s << int(T::orange)
                               << true << false;
        // An unknown status keeps its own text as the label and turns grey. It can be received but
        // not cancelled.
        QTest::newRow("ready is other, shown as sent")
            << u"ready"_s << u"other"_s << u"ready"_s << int(T::grey) << false << true;
    }
    void statuses()
    {
        QFETCH(QString, status);
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(int, tone);
        QFETCH(bool, cancel);
        QFETCH(bool, receive);
        SupplyOrder order;
        // Only the status is set, so the key, label, tone and both permissions must follow from it
        // alone.
        order.status = status;
        QCOMPARE(order.statusKey(), key);
        QCOMPARE(order.statusLabel(), label);
        QCOMPARE(int(order.statusTone()), tone);
        QCOMPARE(order.canCancel(), cancel);
        QCOMPARE(order.canReceive(), receive);
    }

    void supplierUnderAlternativeKeys()
    {
        const Supplier s = Supplier::fromJson(parse(
            R"({"supplier_id": "1,004", "biz_name": "푸른농산", "grade": "실버", "mobile": 1012345678, "location": "서울"})"));
        // The id goes through the lenient number reader, so its thousands comma is dropped.
        QCOMPARE(s.id, 1004);
        QCOMPARE(s.name, u"푸른농산"_s);
        QCOMPARE(s.tier, u"실버"_s);
        // A phone number sent as a JSON number comes back as plain digits, without a decimal part
        // or an exponent.
        QCOMPARE(s.tel, u"1012345678"_s);
        QCOMPARE(s.address, u"서울"_s);
        const Supplier empty = Supplier::fromJson({});
        // A missing id becomes 0 and cannot be told apart from an id that was sent as 0.
        QCOMPARE(empty.id, 0);
        QVERIFY(empty.name.isEmpty() && empty.tier.isEmpty() && empty.tel.isEmpty() &&
                empty.address.isEmpty());
    }

    void productUnderAlternativeKeys()
    {
        const SupplyProduct p = SupplyProduct::fromJson(parse(
            R"({"pid": 7, "display_name": "깐마늘", "supply_price": "9,800", "uom": "봉", "thumb": "/a.png",
                "case": "1kg", "out_of_stock": true})"));
        QCOMPARE(p.id, 7);
        QCOMPARE(p.name, u"깐마늘"_s);
        QCOMPARE(p.price, 9800.0);
        QCOMPARE(p.unit, u"봉"_s);
        QCOMPARE(p.image, u"/a.png"_s);
        QCOMPARE(p.pack, u"1kg"_s);
        // "out_of_stock" is accepted as another key for the same flag, provided its value is a
        // real boolean.
        QVERIFY(p.soldOut);
        // Only the boolean true means sold out.
        QVERIFY(!SupplyProduct::fromJson(parse(R"({"sold_out": "true", "soldout": 1})")).soldOut);
    }

    void orderUnderAlternativeKeys()
    {
        const SupplyOrder o = SupplyOrder::fromJson(parse(
            R"({"oid": "41", "supplier": {"title": "한빛식자재"}, "state": "SHIPPED", "ordered_at": "어제 08:10",
                "amount": "12,500", "note": "오전 중", "items": [{"product_name": "식용유", "quantity": "2",
                "received_qty": "1", "unit_price": "5,000"}]})"));
        QCOMPARE(o.id, 41);
        QCOMPARE(o.supplierName, u"한빛식자재"_s);
        // The status is found under "state" too, and its upper case does not matter.
        QCOMPARE(o.statusKey(), u"shipped"_s);
        // The time is kept as the text that was sent; it is not parsed into a date.
        QCOMPARE(o.createdAt, u"어제 08:10"_s);
        QCOMPARE(o.total, 12500.0);
        QCOMPARE(o.memo, u"오전 중"_s);
        QCOMPARE(o.lines.size(), 1);
        QCOMPARE(o.lines[0].qty, 2.0);
        QCOMPARE(o.lines[0].recvQty, std::optional<double>(1.0));
        // The total uses the ordered quantity, not the received one: 2 x 5,000 = 10,000, where the
        // received 1 would give 5,000.
        QCOMPARE(o.lines[0].lineTotal(), 10000.0);
        // A text under "supplier" is itself the name; "supplier_name" comes first.
        QCOMPARE(SupplyOrder::fromJson(parse(R"({"supplier": "바다수산"})")).supplierName,
                 u"바다수산"_s);
        QCOMPARE(
            SupplyOrder::fromJson(parse(R"({"supplier_name": "가", "supplier": {"name": "나"}})"))
                .supplierName,
            u"가"_s);
    }

    // Every key of the wrong type: defaults, never a throw.
    void wrongTypesGiveDefaults()
    {
        const SupplyOrder o = SupplyOrder::fromJson(parse(
            R"({"id": [1], "supplier": [], "status": {"x": 1}, "total": "abc", "lines": {"a": 1}, "memo": null})"));
        QCOMPARE(o.id, 0);
        // The list under "supplier" is neither a text nor an object with a name, so the name stays
        // empty.
        QVERIFY(o.supplierName.isEmpty());
        // An object is no readable status, so the status reads as empty, and an empty status
        // counts as placed.
        QCOMPARE(o.statusKey(), u"placed"_s);
        QCOMPARE(o.total, 0.0);
        QVERIFY(o.lines.isEmpty());
        const SupplyOrderLine line =
            SupplyOrderLine::fromJson(parse(R"({"qty": "많이", "recv_qty": null})"));
        QCOMPARE(line.qty, 0.0);
        // The received quantity stays unset when it is null, while an unreadable ordered quantity
        // falls back to 0. Callers can thus tell "not reported" from "nothing received".
        QVERIFY(!line.recvQty);
    }

    void texts()
    {
        QCOMPARE(supplyQtyText(4.0), u"4"_s);
        QCOMPARE(supplyQtyText(2.5), u"2.5"_s);
        QCOMPARE(supplyQtyText(0), u"0"_s);
        QCOMPARE(wonRounded(12500), u"12,500원"_s);
        // Rounding comes before grouping, so 999.6 becomes 1000 and gains its comma.
        QCOMPARE(wonRounded(999.6), u"1,000원"_s);
        // Huge amounts stop at 9,000,000,000,000,000. That lies below 2^53, about 9.007 x 10^15,
        // so a double still holds it exactly.
        QCOMPARE(wonRounded(1e300), u"9,000,000,000,000,000원"_s);
    }
};

// A core application is enough, since the tests touch only records and text functions and build no
// widgets.
QTEST_GUILESS_MAIN(SupplyTest)
#include "supply_test.moc"
