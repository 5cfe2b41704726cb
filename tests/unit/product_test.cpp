// The product model: reading the server's records, the six keys a save sends, and search.
#include "models/json_read.h"
#include "models/product.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Text that does not parse gives a null document, whose object() is empty. A typo in a row's JSON
// therefore reads like {} and does not stop the test here.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The rows sit in id order 1 to 5, and the search tests write their expectations as these ids.
// Products 2, 4 and 5 have an empty display name, so a search on them can only be answered from
// the name and size. Reordering or inserting a product changes the expected lists of search_data.
QList<MartProduct> catalogue()
{
    const auto make = [](qint64 id, const char *name, const char *display, const char *size) {
        MartProduct p;
        p.id = id;
        p.name = QString::fromUtf8(name);
        p.displayName = QString::fromUtf8(display);
        p.size = QString::fromUtf8(size);
        return p;
    };
    return {make(1, "신라면", "Shin Ramyun", "5개입"), make(2, "비빔면", "", "5개입"),
            make(3, "흰우유", "Milk", "900ml"), make(4, "서울 라면", "", "120g"),
            make(5, "Coca-Cola Zero", "", "1.5L")};
}

QString flag(bool b)
{
    return b ? u"true"_s : u"false"_s;
}

// Times are written in UTC with milliseconds, so equal instants give equal text whatever zone the
// machine runs in. A missing time becomes "-", which keeps it apart from the empty text that an
// invalid QDateTime would give.
QString when(const std::optional<QDateTime> &t)
{
    return t ? t->toUTC().toString(Qt::ISODateWithMs) : u"-"_s;
}

// Every field, so two readers can be compared whole.
QString dump(const MartProduct &p)
{
    // The order of these fields is part of the tests: bothReadersAgree_data looks for fragments
    // that span neighbours, such as "1|두부||" for id, name and an empty display name. A field added
    // to MartProduct has to be added here too, or a difference in it between the two readers goes
    // unseen.
    return QStringList{QString::number(p.id),
                       p.name,
                       p.displayName,
                       p.size,
                       QString::number(p.price),
                       flag(p.inStock),
                       p.photoUrl,
                       QString::number(p.sort),
                       p.photoStatus,
                       p.photoSource,
                       p.photoPending,
                       QString::number(p.salePrice),
                       when(p.saleFrom),
                       when(p.saleTo),
                       flag(p.onSale),
                       QString::number(p.priceNow)}
        .join(u'|');
}

// What a list answer reads as, or the key its refusal names.
template <typename Read> QString outcome(Read read)
{
    try {
        QStringList rows;
        // read() is called inside the try, so a refusal thrown while the list is being built is
        // caught below. Other exception types pass through and fail the test.
        for (const MartProduct &p : read())
            rows << dump(p);
        return rows.join(u'\n');
    } catch (const ModelParseError &e) {
        // The prefix keeps a refusal apart from a list, and the key shows which check refused.
        // Comparing two outcomes thus also compares the reason.
        return u"refused: "_s + e.key();
    }
}

// The reference: the whole body through QJsonDocument, then each object through fromJson.
QList<MartProduct> throughQt(const QByteArray &body, const QStringList &keys)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw ModelParseError(u"(body)"_s);
    // Keys are tried in the caller's order and the first one holding a list wins, even if that
    // list is empty. A missing key and a value of another type are both passed over:
    // {"items":{},"products":[{"id":13}]} is read from products.
    for (const QString &key : keys) {
        if (!doc.object().value(key).isArray())
            continue;
        QList<MartProduct> out;
        for (const QJsonValue &v : doc.object().value(key).toArray()) {
            // Elements that are not objects are dropped without complaint, but a ModelParseError
            // from fromJson leaves this function. One bad number therefore refuses the whole list,
            // not just its own row.
            if (v.isObject())
                out << MartProduct::fromJson(v.toObject());
        }
        return out;
    }
    // When no key holds a list, the refusal names the first key asked for, whichever others were
    // tried.
    throw ModelParseError(keys.value(0));
}

// Takes row positions in the catalogue, not product ids, and turns them into ids: rows 0 and 3
// become "1,4". The order of the rows is kept, so the tests also check the order of the matches.
QString ids(const QList<int> &rows)
{
    const auto list = catalogue();
    QStringList out;
    for (int r : rows)
        out << QString::number(list.at(r).id);
    return out.join(u',');
}
} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name ending
// in _data, running it once per row of that table. Products and catalogue are rebuilt on every
// run, so rows do not depend on each other.
class ProductTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The field column is a name that reading() maps to a member. A new name needs its own branch
    // there, because the compared text starts out empty.
    void reading_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        QTest::newRow("missing in_stock is in stock") << R"({})"
                                                      << "inStock"
                                                      << "true";
        QTest::newRow("in_stock null is in stock") << R"({"in_stock": null})"
                                                   << "inStock"
                                                   << "true";
        // Only a literal false takes a product out of stock. A number is not a bool, so 0 leaves
        // the default of true in place.
        QTest::newRow("in_stock 0 is in stock") << R"({"in_stock": 0})"
                                                << "inStock"
                                                << "true";
        QTest::newRow("in_stock false") << R"({"in_stock": false})"
                                        << "inStock"
                                        << "false";
        QTest::newRow("missing on_sale") << R"({})"
                                         << "onSale"
                                         << "false";
        // The default is the other way round from in_stock: only a literal true puts a product on
        // sale, and 1 does not count.
        QTest::newRow("on_sale 1 is not true") << R"({"on_sale": 1})"
                                               << "onSale"
                                               << "false";
        QTest::newRow("on_sale true") << R"({"on_sale": true})"
                                      << "onSale"
                                      << "true";
        QTest::newRow("price_now missing is price") << R"({"price": 3980})"
                                                    << "priceNow"
                                                    << "3980";
        // Null is treated like a missing key, so priceNow falls back to price, here 3980, instead
        // of becoming 0 or being refused.
        QTest::newRow("price_now null is price") << R"({"price": 3980, "price_now": null})"
                                                 << "priceNow"
                                                 << "3980";
        QTest::newRow("price_now given") << R"({"price": 3980, "price_now": 3500})"
                                         << "priceNow"
                                         << "3500";
        QTest::newRow("no prices") << R"({})"
                                   << "priceNow"
                                   << "0";
        // The fraction is dropped, not rounded: 1999.9 reads as 1999.
        QTest::newRow("real price truncated") << R"({"price": 1999.9})"
                                              << "price"
                                              << "1999";
        QTest::newRow("id") << R"({"id": 12.7})"
                            << "id"
                            << "12";
        // Text fields take a number and show it as text. The reverse does not hold: number fields
        // refuse text, as wrongNumberFailsTheRead shows.
        QTest::newRow("numeric name as text") << R"({"name": 7})"
                                              << "name"
                                              << "7";
        QTest::newRow("numeric size as text") << R"({"size": 500})"
                                              << "size"
                                              << "500";
        QTest::newRow("null name empty") << R"({"name": null})"
                                         << "name"
                                         << "";
        // A time that cannot be read leaves saleTo without a value. Unlike a wrong number, it does
        // not refuse the record.
        QTest::newRow("sale_to unparsable") << R"({"sale_to": "soon"})"
                                            << "saleTo"
                                            << "none";
        // 18:05 at +09:00 is 09:05 UTC. reading() converts back to UTC before comparing, so the
        // row holds in any time zone.
        QTest::newRow("sale_to with zone to local") << R"({"sale_to": "2026-03-07T18:05:00+09:00"})"
                                                    << "saleTo"
                                                    << "2026-03-07T09:05:00Z";
        QTest::newRow("waiting photo shown") << R"({"photo_pending": "/uploads/p/new.png"})"
                                             << "shownPhoto"
                                             << "/uploads/p/new.png";
        QTest::newRow("published photo wins")
            << R"({"photo_url": "/a.png", "photo_pending": "/b.png"})"
            << "shownPhoto"
            << "/a.png";
        QTest::newRow("waiting") << R"({"photo_pending": "/b.png"})"
                                 << "photoWaiting"
                                 << "true";
        // A photo counts as waiting only while there is no published one. With both present the
        // published photo is shown and photoWaiting is false.
        QTest::newRow("not waiting with a photo")
            << R"({"photo_url": "/a.png", "photo_pending": "/b.png"})"
            << "photoWaiting"
            << "false";
    }

    void reading()
    {
        QFETCH(QString, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // The byte array from toUtf8() is a temporary that lives to the end of this statement, so
        // the pointer handed to obj() is valid for the whole parse.
        const MartProduct p = MartProduct::fromJson(obj(json.toUtf8().constData()));
        QString actual;
        if (field == u"inStock")
            actual = flag(p.inStock);
        else if (field == u"onSale")
            actual = flag(p.onSale);
        else if (field == u"priceNow")
            actual = QString::number(p.priceNow);
        else if (field == u"price")
            actual = QString::number(p.price);
        else if (field == u"id")
            actual = QString::number(p.id);
        else if (field == u"name")
            actual = p.name;
        else if (field == u"size")
            actual = p.size;
        else if (field == u"saleTo")
            actual = p.saleTo ? p.saleTo->toUTC().toString(Qt::ISODate) : u"none"_s;
        else if (field == u"shownPhoto")
            actual = p.shownPhoto();
        else if (field == u"photoWaiting")
            actual = flag(p.photoWaiting());
        QCOMPARE(actual, expected);
        // The list answer's one-pass reader reads the record the same way.
        const QList<MartProduct> listed =
            MartProduct::listFromBody("{\"items\": ["_ba + json.toUtf8() + "]}", {u"items"_s});
        // A failed QCOMPARE returns from the slot, so at(0) below is not reached with an empty
        // list.
        QCOMPARE(listed.size(), 1);
        // Each row names one field, but here the whole record is compared, so a difference between
        // the readers in any other dumped field fails the row too.
        QCOMPARE(dump(listed.at(0)), dump(p));
    }

    // A value that is present but of the wrong type is refused, even when it looks like a number:
    // "7" in quotes is not converted. Text, bool, object and list are each tried once, over
    // different number fields.
    void wrongNumberFailsTheRead_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("price as text") << R"({"price": "1,200원"})";
        QTest::newRow("id as text") << R"({"id": "7"})";
        QTest::newRow("sale_price as bool") << R"({"sale_price": true})";
        QTest::newRow("price_now as object") << R"({"price_now": {}})";
        QTest::newRow("sort as array") << R"({"sort": []})";
    }

    // The single-object reader and the list reader must both throw ModelParseError. The key it
    // names is not checked here; bothReadersAgree compares that.
    void wrongNumberFailsTheRead()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(ModelParseError,
                                 MartProduct::fromJson(obj(json.toUtf8().constData())));
        QVERIFY_THROWS_EXCEPTION(
            ModelParseError,
            MartProduct::listFromBody("{\"items\": ["_ba + json.toUtf8() + "]}", {u"items"_s}));
    }

    // Bodies at the edges of JSON: the one-pass reader and QJsonDocument agree on each,
    // including those simdjson refuses and QJsonDocument reads (integers past 64 bits).
    void bothReadersAgree_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // a part of the outcome, to show the row means it

        QTest::newRow("plain") << R"({"items":[{"id":1,"name":"두부","price":1500}]})"_ba
                               << u"1|두부||"_s;
        // The value is far above the qint64 range and is clamped to the largest qint64,
        // 9223372036854775807. It neither wraps round nor refuses the record.
        QTest::newRow("integer past 64 bits saturates")
            << R"({"items":[{"id":2,"price":100000000000000000000000000000}]})"_ba
            << u"|9223372036854775807|"_s;
        // The number is 2^64 - 1: it fits an unsigned 64-bit integer but not qint64. As text it
        // shows ...552000 because it passes through a double, which can only hold the nearby 2^64,
        // and is then written with the fewest digits that identify that double.
        QTest::newRow("integer past qint64 within 64 bits")
            << R"({"items":[{"id":3,"price":18446744073709551615,"name":18446744073709551615}]})"_ba
            << u"3|18446744073709552000|"_s;
        QTest::newRow("huge real")
            << R"({"items":[{"id":4,"price":-1e300}]})"_ba << u"|-9223372036854775808|"_s;
        // 3.0 becomes the text "3", while 1.25 keeps its fraction. The fragment lists name before
        // size because dump() does, whatever the order in the body.
        QTest::newRow("real shown as text")
            << R"({"items":[{"id":5,"size":1.25,"name":3.0}]})"_ba << u"5|3||1.25|"_s;
        QTest::newRow("key given twice: the last")
            << R"({"items":[{"id":6,"name":"a","name":"b"}]})"_ba << u"6|b|"_s;
        QTest::newRow("escapes and surrogate pairs")
            << QByteArray("{\"items\":[{\"id\":7,\"name\":\"\\\"\\u00e9\\ud83d\\ude00\\n\"}]}")
            << u"7|\"é😀\n|"_s;
        // The fragment pins only the id. What the unpaired surrogate turns into is left to the
        // comparison of the two readers.
        QTest::newRow("lone surrogate escape")
            << R"({"items":[{"id":8,"name":"\ud800x"}]})"_ba << u"8|"_s;
        // A list in a text field is not refused; it is kept as its compact JSON text, nested
        // object included.
        QTest::newRow("list where a text belongs")
            << R"({"items":[{"id":9,"name":[1,"a",{"b":null}]}]})"_ba
            << u"9|[1,\"a\",{\"b\":null}]|"_s;
        QTest::newRow("rows that are no objects are skipped")
            << R"({"items":[1,"x",null,{"id":10},[]]})"_ba << u"10|"_s;
        // A space is accepted in place of the T, and 18:05:00.250 at +09:00 is 09:05:00.250 UTC.
        // The bare number in sale_to is not taken as a date, so it dumps as "-".
        QTest::newRow("times")
            << R"({"items":[{"id":11,"sale_from":"2026-03-07 18:05:00.250+09:00","sale_to":20260307}]})"_ba
            << u"2026-03-07T09:05:00.250Z|-|"_s;
        QTest::newRow("text in a number field")
            << R"({"items":[{"id":12,"price":"1,200"}]})"_ba << u"refused: price"_s;
        QTest::newRow("list under the second key")
            << R"({"items":{},"products":[{"id":13}]})"_ba << u"13|"_s;
        // A body whose top level is not an object is refused as "(body)". A valid object without a
        // usable list is refused under the first key, as the next row shows.
        QTest::newRow("top-level list") << R"([{"id":14}])"_ba << u"refused: (body)"_s;
        QTest::newRow("no list") << R"({"products":{}})"_ba << u"refused: items"_s;
        QTest::newRow("not JSON") << "<html>"_ba << u"refused: (body)"_s;
        // The record had begun before the body broke off, yet nothing of it is returned: a list is
        // read whole or refused.
        QTest::newRow("cut short") << R"({"items":[{"id":15)"_ba << u"refused: (body)"_s;
        // The byte 0xFF never occurs in valid UTF-8. The row holds the two readers to the same
        // answer without stating which one.
        QTest::newRow("bad UTF-8") << "{\"items\":[{\"id\":16,\"name\":\"\xff\"}]}"_ba << u""_s;
        QTest::newRow("empty list") << R"({"items":[]})"_ba << u""_s;
    }

    void bothReadersAgree()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QStringList keys{u"items"_s, u"products"_s};
        const QString fast = outcome([&] { return MartProduct::listFromBody(body, keys); });
        const QString reference = outcome([&] { return throughQt(body, keys); });
        // Agreement alone would also pass if both readers made the same mistake, so the fragment
        // check after it ties the outcome to a known value.
        QCOMPARE(fast, reference);
        QVERIFY2(fast.contains(expected), qPrintable(fast));
    }

    void toJsonSendsExactlySixKeys()
    {
        // The record also carries an id, a display name, sale fields and a waiting photo, to show
        // that toJson leaves out what was read but must not be sent back.
        const MartProduct p = MartProduct::fromJson(obj(
            R"({"id": 5, "name": "두부", "display_name": "Tofu", "size": "300g", "price": 1980, "in_stock": false,
                "photo_url": "/u/t.png", "sort": 30, "sale_price": 1500, "on_sale": true, "photo_pending": "/u/x.png"})"));
        const QJsonObject body = p.toJson();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical and says
        // nothing about the order in which toJson inserts them. An extra key fails this as surely
        // as a missing one.
        QCOMPARE(body.keys(), (QStringList{u"in_stock"_s, u"name"_s, u"photo_url"_s, u"price"_s,
                                           u"size"_s, u"sort"_s}));
        QCOMPARE(body.value(u"price"_s), QJsonValue(1980));
        QCOMPARE(body.value(u"in_stock"_s), QJsonValue(false));
        QCOMPARE(body.value(u"sort"_s), QJsonValue(30));
        // isDouble() is true for any JSON number, whole ones included, so this checks that the
        // price goes out as a number and not as text.
        QVERIFY(body.value(u"price"_s).isDouble());

        // copyWith changes only what it is given; priceNow stays as the server said.
        const MartProduct cheaper = p.copyWith(std::nullopt, 1800);
        // The first argument of copyWith is the stock flag and the second the price; nullopt
        // leaves a value as it was. The price goes from 1980 to 1800 while priceNow and the stock
        // flag stay.
        QCOMPARE(cheaper.price, 1800);
        QCOMPARE(cheaper.priceNow, p.priceNow);
        QCOMPARE(cheaper.inStock, false);
        QCOMPARE(p.copyWith(true).inStock, true);
        QCOMPARE(p.copyWith(true).price, 1980);
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty shows all") << ""
                                         << "1,2,3,4,5";
        // Spaces are dropped before matching, so a search of spaces alone is the same as no search
        // and shows every product.
        QTest::newRow("only spaces shows all") << "   "
                                               << "1,2,3,4,5";
        // Product 1 has a display name, yet it is found through its name 신라면, so a display name
        // does not hide the name from search.
        QTest::newRow("part of a name") << "라면"
                                        << "1,4";
        QTest::newRow("spaces in the text ignored") << "서울라면"
                                                    << "4";
        // Spaces are ignored on both sides: the search becomes 서울라면 and so does the stored name 서울
        // 라면.
        QTest::newRow("spaces in the search ignored") << " 서 울 라 면 "
                                                      << "4";
        // The display name and size are searched as one joined text, so a search may run across
        // the two. Product 2 has no display name, and there the name is joined to the size
        // instead.
        QTest::newRow("display name and size joined") << "Shin Ramyun 5개입"
                                                      << "1";
        QTest::newRow("name and size when no display name") << "비빔면 5개입"
                                                            << "2";
        QTest::newRow("case folded") << "MILK"
                                     << "3";
        QTest::newRow("latin name case folded") << "cola zero"
                                                << "5";
        QTest::newRow("no match") << "김치"
                                  << "";
        // The first consonants of 신라면 are ㅅㄹㅁ. Those of 서울 라면 are ㅅㅇㄹㅁ, which holds ㄹㅁ but not
        // ㅅㄹㅁ, so only product 1 matches here while the next row finds both.
        QTest::newRow("initial consonants") << "ㅅㄹㅁ"
                                            << "1";
        QTest::newRow("initials of two products") << "ㄹㅁ"
                                                  << "1,4";
        QTest::newRow("initials with spaces") << "ㅅ ㅇ ㄹ ㅁ"
                                              << "4";
        // Initials count only when the search is made of nothing else. Mixed with whole syllables,
        // ㅅ is not expanded, so 신라면 is not found.
        QTest::newRow("initials never match whole syllables") << "ㅅ라면"
                                                              << "";
        QTest::newRow("initials of three syllables") << "ㅎㅇㅇ"
                                                     << "3";
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // The index has to be filled by reset() before match(). It answers with positions in the
        // list it was given, and ids() looks them up in a fresh catalogue() of the same order.
        productSearch::Index index;
        index.reset(catalogue());
        QCOMPARE(ids(index.match(typed)), expected);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The .moc include
// below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(ProductTest)
#include "product_test.moc"
