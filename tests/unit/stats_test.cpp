// The statistics figures: reading the server's records, the derived figures the screen
// paints (busiest hour, bar heights, calendar cells, daily average), the comparison line
// and the CSV tables.
#include "core/app_language.h"
#include "models/json_read.h"
#include "models/stats.h"
#include "stats/stats_charts.h"
#include "stats/stats_format.h"
#include "stats/stats_monthly.h"
#include "theme.h"

#include <QJsonDocument>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Turns a fixture literal into the object the models read. Malformed JSON ends the whole run
// through qFatal, so a typo in a fixture cannot pass for an object with missing keys. Well-formed
// JSON whose root is a list gives an empty object, because object() does that.
QJsonObject parse(const char *text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", text);
    return doc.object();
}

// A month of `length` days whose first day falls on `firstWeekday`, with day amounts.
MonthDays month(int length, int firstWeekday, const QList<qint64> &counts = {})
{
    MonthDays m;
    for (int d = 1; d <= length; ++d) {
        DayStat day;
        day.day = d;
        // Weekdays count from 0 for Monday to 6 for Sunday and wrap after a week. With
        // firstWeekday 6, day 1 gives (6 + 1 - 1) % 7 = 6 and day 2 gives 0.
        day.weekday = (firstWeekday + d - 1) % 7;
        // value() returns 0 past the end of the list, so a short list leaves the later days
        // without orders.
        day.count = counts.value(d - 1);
        m.days.append(day);
    }
    return m;
}

// Flattens a row to text so that cells of mixed types compare with one QStringList. The cell type
// is lost on the way, and an invalid QVariant looks like an empty string; checks that depend on
// either compare the QVariant itself.
QStringList texts(const CsvRow &row)
{
    QStringList out;
    for (const QVariant &cell : row)
        out << cell.toString();
    return out;
}
} // namespace

// The cases call the models, the static chart functions and the formatters directly, without
// building a widget or contacting a server. The language is state shared by the whole process: it
// is set to Korean once, and a case that changes it must set it back, because later cases compare
// Korean text.
class StatsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Done before setLanguage(), so the switch is already in force when the language changes.
        AppLanguage::instance().setInstallTranslators(false);
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    void readsNumbersListsAndNesting()
    {
        // One fixture mixes good, fractional, null and misplaced values. by_pay has five entries
        // of which two are objects, and top_products has one object after a nested list. Types
        // that must be refused are in refusesWrongTypes().
        const Overview o = Overview::fromJson(parse(R"({
            "days": 7, "from": "2026-12-09", "orders": 12.9, "amount": 345600.99, "avg": null,
            "canceled": 2, "cancel_rate": 14.3, "discount": -0.5,
            "by_pay": [{"method": "card", "label": "카드", "count": 10, "amount": 300000.7}, "card", 3, null,
                       {"method": "bank", "label": "계좌이체", "count": 2}],
            "by_fulfil": {"delivery": {"count": 9, "amount": 280000}, "pickup": {"count": 3.5}},
            "top_products": [[1, 2], {"name": "두부", "qty": 4, "amount": 8000, "orders": 3, "image": 17}],
            "customers": {"unique": 8, "repeat": 1},
            "prev": {"orders": 5}
        })"));
        QCOMPARE(o.days, 7);
        QCOMPARE(o.orders, 12); // truncated
        QCOMPARE(o.amount, 345600);
        QCOMPARE(o.avg, 0);      // null
        QCOMPARE(o.discount, 0); // -0.5 truncates toward zero
        QCOMPARE(o.cancelRate, 14.3);
        QCOMPARE(o.byPay.size(), 2); // entries that are not objects are skipped
        QCOMPARE(o.byPay[0].amount, 300000);
        QCOMPARE(o.byPay[1].label, u"계좌이체"_s);
        // The two objects inside by_fulfil are flattened into separate fields. Pickup's count 3.5
        // is cut to 3 and its absent amount reads as 0.
        QCOMPARE(o.deliveryCount, 9);
        QCOMPARE(o.pickupCount, 3);
        QCOMPARE(o.pickupAmount, 0);
        QCOMPARE(o.topProducts.size(), 1);
        QCOMPARE(o.topProducts[0].image, u"17"_s); // a text field takes the value's text form
        QCOMPARE(o.uniqueCustomers, 8);
        // The previous figures are optional one by one: "prev" holds orders alone, so that one is
        // set while the amount stays unset. A 0 there would claim a previous period with no sales.
        QCOMPARE(o.prevOrders, std::optional<qint64>(5));
        QCOMPARE(o.prevAmount, std::nullopt); // the key is missing
        QVERIFY(!o.isEmpty());

        // Missing lists and objects read as empty; no "prev" means no comparison at all.
        const Overview bare = Overview::fromJson({});
        QVERIFY(bare.byPay.isEmpty() && bare.topProducts.isEmpty());
        // The extra parentheses keep the comma in the template arguments from splitting the
        // macro's argument.
        QCOMPARE(bare.weekdayCount, (std::array<qint64, 7>{}));
        QCOMPARE(bare.prevOrders, std::nullopt);
        QVERIFY(bare.isEmpty());
    }

    // Each body is valid JSON with one value of the wrong type. Null or missing figures read as 0
    // in the case above; a value of another type must throw instead of turning into 0.
    void refusesWrongTypes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("number as text") << R"({"orders": "12"})"_ba;
        QTest::newRow("list as object") << R"({"by_pay": {"method": "card"}})"_ba;
        QTest::newRow("slots as text") << R"({"hour": "0-23"})"_ba;
        QTest::newRow("nested as list") << R"({"by_fulfil": []})"_ba;
        QTest::newRow("inner count as bool") << R"({"by_pay": [{"count": true}]})"_ba;
        // The type of the slot number and of its count are treated differently:
        // weekdayAndHourSlots() has a text weekday that is merely skipped, while a text count
        // under a valid weekday throws.
        QTest::newRow("slot value as text") << R"({"weekday": [{"weekday": 1, "count": "3"}]})"_ba;
        QTest::newRow("rate as text") << R"({"cancel_rate": "4.5"})"_ba;
    }
    void refusesWrongTypes()
    {
        QFETCH(QByteArray, body);
        // The macro fails the row both when nothing is thrown and when an exception of an
        // unrelated type comes out.
        QVERIFY_THROWS_EXCEPTION(ModelParseError,
                                 Overview::fromJson(QJsonDocument::fromJson(body).object()));
    }

    void weekdayAndHourSlots()
    {
        // Slots outside the range, without a number or with a text number are dropped. 6.7 is cut
        // to 6 and so lands on Sunday.
        const Overview o = Overview::fromJson(parse(R"({
            "weekday": [{"weekday": 0, "count": 4, "amount": 40000}, {"weekday": 9, "count": 99},
                        {"weekday": -1, "count": 98}, {"count": 97}, {"weekday": "2", "count": 96},
                        {"weekday": 0, "count": 6, "amount": 61000}, {"weekday": 6.7, "count": 2}],
            "hour": [{"hour": 23, "count": 5}, {"hour": 24, "count": 7}, 8]
        })"));
        QCOMPARE(o.weekdayCount,
                 (std::array<qint64, 7>{6, 0, 0, 0, 0, 0, 2})); // the later one wins
        // A repeated weekday replaces the earlier entry and is not added to it: 61000, not 101000.
        QCOMPARE(o.weekdayAmount[0], 61000);
        QCOMPARE(o.hourCount[23], 5);
        // The 7 orders at hour 24 would make the maximum 7 if that slot were let through.
        QCOMPARE(o.hourMax(), 5);
    }

    void yearsAndMonths()
    {
        // The second argument is the year to use when the answer names none. In the list of years
        // the text, null and object entries are dropped, and 2024.0 counts as a whole number.
        // 120.5 is cut to 120 in the maximum.
        const OrderStats s = OrderStats::fromJson(
            parse(
                R"({"years": ["2025", 2026, null, 2024.0, {"y": 1}], "months": [{"month": 3, "amount": 50},
                      7, {"month": 4, "amount": 120.5}], "count": 9})"),
            2031);
        QCOMPARE(s.year, 2031); // missing: the current year
        QCOMPARE(s.years, (QList<int>{2026, 2024}));
        QCOMPARE(s.months.size(), 2);
        QCOMPARE(s.maxAmount(), 120);
        // The maximum is 1 even when the amounts are all 0, so dividing by it is defined.
        QCOMPARE(OrderStats::fromJson(parse(R"({"months": [{"amount": 0}]})")).maxAmount(), 1);
        QCOMPARE(OrderStats::fromJson(parse(R"({"year": 2025})"), 2031).year, 2025);
        // Skipping applies to entries inside a list. A number in place of the list itself throws.
        QVERIFY_THROWS_EXCEPTION(ModelParseError,
                                 OrderStats::fromJson(parse(R"({"years": 2026})")));
        QVERIFY_THROWS_EXCEPTION(ModelParseError,
                                 MonthDays::fromJson(parse(R"({"days": [{"day": "1"}]})")));
    }

    void busiestHourAndBars()
    {
        Overview quiet;
        QCOMPARE(quiet.busiestHour(), std::nullopt);
        QCOMPARE(statsfmt::busiestLine(quiet), u" "_s);
        for (int h = 0; h < 24; ++h)
            QCOMPARE(HourChart::barHeight(quiet.hourCount[size_t(h)], quiet.hourMax()), 1);
        // Zero is not drawn solid, although all seven weekdays tie in a period without orders.
        QVERIFY(!WeekdayChart::solid(0, quiet.weekdayMax()));
        QCOMPARE(WeekdayChart::barHeight(0, quiet.weekdayMax()), 3);

        Overview busy;
        busy.hourCount[9] = 4;
        busy.hourCount[18] = 4; // a tie: the earlier hour is the busiest
        busy.hourCount[23] = 2;
        QCOMPARE(busy.busiestHour(), std::optional<int>(9));
        QCOMPARE(statsfmt::busiestLine(busy), u"가장 바쁜 시간 9시~10시"_s);
        // The closing hour wraps at midnight: the hour after 23 is written as 0, not 24.
        busy.hourCount[23] = 9;
        QCOMPARE(statsfmt::busiestLine(busy), u"가장 바쁜 시간 23시~0시"_s);
        QCOMPARE(HourChart::barHeight(9, 9), 133);
        // The product is taken before the integer division: 4 * 130 = 520, 520 / 9 = 57, plus 3
        // gives 60. Dividing first would give 0 + 3.
        QCOMPARE(HourChart::barHeight(4, 9), 4 * 130 / 9 + 3);
        // Two weekdays at the top count are both solid.
        QVERIFY(WeekdayChart::solid(5, 5));
        QVERIFY(!WeekdayChart::solid(4, 5));
        QCOMPARE(WeekdayChart::barHeight(5, 5), 113);
    }

    void calendarCells()
    {
        // A month starting on a Sunday: six empty cells first, then the days, filled to full weeks.
        const QList<int> sunday = month(31, 6).calendarCells();
        // 6 empty cells and 31 days make 37, filled up to 42, the next multiple of 7. A cell holds
        // a zero-based index into the days, or -1 when empty, so cell 36 holds 30 for the 31st.
        QCOMPARE(sunday.size(), 42);
        QCOMPARE(sunday.mid(0, 6), QList<int>(6, -1));
        QCOMPARE(sunday[6], 0);
        QCOMPARE(sunday[36], 30);
        QCOMPARE(sunday.mid(37), QList<int>(5, -1));
        // February of a leap year (2028 starts on a Tuesday): 1 + 29 cells, 5 trailing.
        const QList<int> february = month(29, QDate(2028, 2, 1).dayOfWeek() - 1).calendarCells();
        QCOMPARE(february.size(), 35);
        QCOMPARE(february.first(), -1);
        QCOMPARE(february[1], 0);
        QCOMPARE(february[29], 28);
        QCOMPARE(february.mid(30), QList<int>(5, -1));
        // February starting on a Monday in a common year fills exactly four weeks.
        QCOMPARE(month(28, 0).calendarCells().size(), 28);
        // A month without days has no cells at all, not a week of empty ones.
        QVERIFY(MonthDays().calendarCells().isEmpty());
    }

    void dailyAverage()
    {
        // Three days have orders, so the average is 100 / 3 = 33. Dividing by the 30 days of the
        // month would give 3.
        MonthDays m = month(30, 2, {1, 0, 2, 0, 5});
        m.amount = 100;
        QCOMPARE(m.busyDays(), 3);
        QCOMPARE(m.dailyAverage(), 33); // rounded down
        MonthDays none = month(30, 2);
        // The divisor comes from the day records, not from the month's own count. With no busy day
        // the result must be 0 instead of a division by zero.
        none.count = 4; // orders counted for the month, none on any day
        none.amount = 9000;
        QCOMPARE(none.busyDays(), 0);
        QCOMPARE(none.dailyAverage(), 0);
        m.days[2].amount = 70;
        QCOMPARE(m.maxAmount(), 70);
        QCOMPARE(DayPane::shade(70, 70), 0.30);
    }

    void comparisonLine_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<std::optional<qint64>>("previous");
        QTest::addColumn<qint64>("days");
        // An empty text means that no line is expected; comparisonLine() turns it into a check
        // that delta() returned nothing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        const QColor green = Zede::color::brandText;
        QTest::newRow("today up") << qint64(7) << std::optional<qint64>(5) << qint64(1)
                                  << u"어제보다 +40%"_s << green;
        // A percentage of 0 is undefined, so a sentence in the muted color takes its place.
        QTest::newRow("none yesterday") << qint64(3) << std::optional<qint64>(0) << qint64(1)
                                        << u"어제엔 없었어요"_s << Zede::color::muted;
        QTest::newRow("unchanged")
            << qint64(5) << std::optional<qint64>(5) << qint64(7) << u"직전 7일보다 +0%"_s << green;
        // (1 - 8) / 8 is -87.5 %, which rounds away from zero to -88.
        QTest::newRow("down, half away from zero")
            << qint64(1) << std::optional<qint64>(8) << qint64(30) << u"직전 30일보다 -88%"_s
            << Zede::color::red;
        QTest::newRow("both zero")
            << qint64(0) << std::optional<qint64>(0) << qint64(7) << QString() << QColor();
        // 0 days means all time, which has no period before it, so the previous figure of 5 is
        // ignored.
        QTest::newRow("all time") << qint64(9) << std::optional<qint64>(5) << qint64(0) << QString()
                                  << QColor();
        QTest::newRow("no previous")
            << qint64(9) << std::optional<qint64>() << qint64(7) << QString() << QColor();
    }
    void comparisonLine()
    {
        QFETCH(qint64, current);
        QFETCH(std::optional<qint64>, previous);
        QFETCH(qint64, days);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        const auto line = statsfmt::delta(current, previous, days);
        QCOMPARE(line.has_value(), !text.isEmpty());
        if (line) {
            QCOMPARE(line->text, text);
            QCOMPARE(line->color, color);
        }
    }

    void repeatShareRoundsHalfAway()
    {
        QCOMPARE(statsfmt::repeatShare(8, 1), std::optional<qint64>(13)); // 12.5
        QCOMPARE(statsfmt::repeatShare(3, 1), std::optional<qint64>(33));
        // Without customers there is no share to state, so the result is empty and not 0.
        QCOMPARE(statsfmt::repeatShare(0, 0), std::nullopt);
    }

    void analysisTable()
    {
        // Zero days makes this the all-time table, named without a date range. The twelve products
        // exist to show that the table lists them all.
        Overview o;
        o.days = 0;
        o.orders = 3;
        o.cancelRate = 33.3;
        o.byPay = {PayStat{u"card"_s, u"카드"_s, 3, 9000, 9000, 0, 0}};
        for (int i = 0; i < 12; ++i)
            o.topProducts.append(ProductStat{u"상품%1"_s.arg(i), 1, 100, 1, {}});
        const QDate today(2026, 12, 15);
        QCOMPARE(statsfmt::analysisFileName(o, today), u"통계_분석_전체_2026-12-15.csv"_s);
        const CsvTable rows = statsfmt::analysisTable(o, today);
        QCOMPARE(texts(rows[0]), (QStringList{u"기간"_s, u"전체"_s}));
        QCOMPARE(rows[5][1], QVariant(33.3));
        QVERIFY(rows[11].isEmpty()); // no "prev": the payment block follows at once
        QCOMPARE(texts(rows[13]),
                 (QStringList{u"카드"_s, u"3"_s, u"9000"_s, u"9000"_s, u"0"_s, u"0"_s}));
        // Every best seller, not only the ones shown, ranked from 1.
        QCOMPARE(rows[16][0], QVariant(1));
        QCOMPARE(rows[27][0], QVariant(12));
        // The block sizes explain the row numbers used here: 11 head rows (0 to 10), 3 for
        // payments (11 to 13), 14 for products (14 to 27), 9 up to row 36, 26 for the hours (37 to
        // 62), then 4 and 3, which makes 70.
        QCOMPARE(rows.size(), 11 + 3 + 14 + 9 + 26 + 4 + 3);
        QCOMPARE(texts(rows[38]), (QStringList{u"시간"_s, u"주문 수"_s}));
        QCOMPARE(texts(rows[39]), (QStringList{u"0시"_s, u"0"_s}));
        QCOMPARE(texts(rows[69]), (QStringList{u"다시 시킨 손님"_s, u"0"_s}));

        o.days = 7;
        o.from = u"2026-12-09"_s;
        // Only the previous order count is known, so one row is added at 11 and the empty
        // separator moves to 12. The missing previous amount gets no row.
        o.prevOrders = 2;
        QCOMPARE(statsfmt::analysisFileName(o, today), u"통계_분석_2026-12-09~2026-12-15.csv"_s);
        const CsvTable withPrev = statsfmt::analysisTable(o, today);
        QCOMPARE(texts(withPrev[0]), (QStringList{u"기간"_s, u"2026-12-09~2026-12-15"_s}));
        QCOMPARE(texts(withPrev[11]), (QStringList{u"직전 기간 주문 수"_s, u"2"_s}));
        QVERIFY(withPrev[12].isEmpty());

        // In English the canceled count is a state, never the button word, and the
        // payment rows carry the owner's words for the methods the client knows.
        AppLanguage::instance().setLanguage(u"en"_s);
        const CsvTable english = statsfmt::analysisTable(o, today);
        // Set back before the checks: a failing QCOMPARE returns from the function at once and
        // would leave the later cases in English.
        AppLanguage::instance().setLanguage(u"ko"_s);
        QCOMPARE(english[4][0].toString(), u"Canceled"_s);
        QVERIFY(std::any_of(english.begin(), english.end(), [](const CsvRow &row) {
            return !row.isEmpty() && row[0].toString() == u"Card"_s;
        }));
    }

    void monthlyTableAndItsDays()
    {
        OrderStats s;
        s.year = 2026;
        s.months = {MonthStat{11, 4, 40000, 3, 1}, MonthStat{12, 2, 15000, 2, 0}};
        s.count = 6;
        MonthDays days = month(30, 6, {1});
        days.year = 2026;
        days.month = 11;
        days.days[0].amount = 12000;
        days.count = 1;
        // The days of November while December is chosen: left out, the file named by the year.
        QCOMPARE(statsfmt::monthlyFileName(s, days, 12), u"통계_2026.csv"_s);
        const CsvTable yearOnly = statsfmt::monthlyTable(s, days, 12);
        // A header, two months and the total.
        QCOMPARE(yearOnly.size(), 4);
        QCOMPARE(texts(yearOnly[3]).first(), u"합계"_s);
        // November chosen: the day rows follow, dated and named.
        QCOMPARE(statsfmt::monthlyFileName(s, days, 11), u"통계_2026-11.csv"_s);
        const CsvTable withDays = statsfmt::monthlyTable(s, days, 11);
        // After the 4 rows of the year come an empty row and a header, then 30 days and their
        // total. The first day is therefore row 6.
        QCOMPARE(withDays.size(), 4 + 2 + 30 + 1);
        QCOMPARE(texts(withDays[6]),
                 (QStringList{u"2026-11-01"_s, u"일"_s, u"1"_s, u"12000"_s, u"0"_s, u"0"_s}));
        // An empty cell is an invalid QVariant, which texts() could not tell from an empty string.
        QVERIFY(!withDays.last()[1].isValid()); // the empty cell of the total row
        s.depositWait = 2;
        s.depositWaitAmount = 31000;
        // Once deposits are waiting, one more row follows the total. Passing no days leaves the
        // day block out even though November is chosen.
        const CsvTable waiting = statsfmt::monthlyTable(s, std::nullopt, 11);
        QCOMPARE(texts(waiting.last()), (QStringList{u"입금 대기"_s, u"2"_s, u"31000"_s}));
    }
};

QTEST_GUILESS_MAIN(StatsTest)
#include "stats_test.moc"
