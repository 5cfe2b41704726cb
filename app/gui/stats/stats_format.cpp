/*
 * Turns statistics figures into translated text, colours, file names and CSV rows, keeping no
 * state between calls. The analysis functions read an Overview, the monthly ones an OrderStats
 * with the days of one month beside it. The monthly table and its file name both ask daysBelong,
 * so a name that carries a month goes with a table that lists its days. In the tables an empty
 * CsvRow parts one block from the next.
 */
#include "stats/stats_format.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "theme.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace statsfmt {

namespace {
// Holds keys rather than finished text: weekdayName translates at the moment of the call, so the
// names follow a change of language.
constexpr const char *kWeekdays[7] = {uiKey("월"), uiKey("화"), uiKey("수"), uiKey("목"),
                                      uiKey("금"), uiKey("토"), uiKey("일")};

QString isoDay(const QDate &day)
{
    return day.toString(u"yyyy-MM-dd"_s);
}

CsvRow pair(const char *label, const QVariant &value)
{
    return {ui(label), value};
}
} // namespace

QString weekdayName(int weekday)
{
    // Keeps the lookup within the seven names; a weekday outside 0..6 gives an empty string.
    if (weekday < 0 || weekday > 6)
        return {};
    return ui(kWeekdays[weekday]);
}

QColor weekdayColor(int weekday, const QColor &otherDays)
{
    if (weekday == 5)
        return Zede::color::blue;
    if (weekday == 6)
        return Zede::color::red;
    return otherDays;
}

// The change is measured against the previous figure: 150 after 120 is 30 × 100 / 120 = 25, shown
// as "+25%".
std::optional<Delta> delta(qint64 current, std::optional<qint64> previous, qint64 days)
{
    // A days value of 0 stands for all time, which has no period before it.
    if (!previous || days == 0)
        return std::nullopt;
    const QString period = days == 1 ? ui("어제") : ui("직전 {p0}일", {days});
    const qint64 p = *previous;
    if (p != 0) {
        // Rounds half away from zero, so 199 after 200 (-0.5) becomes -1. A fall from 1000 to 997
        // (-0.3) becomes 0 and is shown as "+0%" in the colour of a gain.
        const auto change = qint64(std::round(double(current - p) * 100.0 / double(p)));
        // A negative number brings its own minus sign; zero and above need the plus added.
        const QString signedChange =
            change >= 0 ? QString(u"+"_s + QString::number(change)) : QString::number(change);
        return Delta{ui("{p0}보다 {p1}%", {period, signedChange}),
                     change < 0 ? Zede::color::red : Zede::color::brandText};
    }
    // No percentage can be taken of 0, so a rise from nothing is told in words.
    if (current > 0)
        return Delta{ui("{p0}엔 없었어요", {period}), Zede::color::muted};
    return std::nullopt;
}

QString periodLine(int period, const QString &from, const QDate &today)
{
    if (period == 0)
        return ui("처음부터 지금까지 전체");
    if (period == 1)
        return ui("오늘 ({p0})", {isoDay(today)});
    return ui("{p0} ~ {p1} ({p2}일)", {from, isoDay(today), period});
}

QString failureText(const QString &error)
{
    QString text = error;
    // The prefix is looked for anywhere in the text; 11 is its length with the colon and the
    // space.
    const qsizetype at = text.indexOf(u"Exception: "_s);
    if (at >= 0)
        text.remove(at, 11);
    return text;
}

QString busiestLine(const Overview &overview)
{
    const auto hour = overview.busiestHour();
    if (!hour)
        return u" "_s;
    // The modulo turns the end of the last hour into 0, so hour 23 reads 23 to 0.
    return ui("가장 바쁜 시간 {p0}시~{p1}시", {*hour, (*hour + 1) % 24});
}

std::optional<qint64> repeatShare(qint64 unique, qint64 repeat)
{
    // Guards the division below. With 8 customers of whom 3 came back, the share is 37.5 and
    // rounds to 38.
    if (unique <= 0)
        return std::nullopt;
    return qint64(std::round(double(repeat) * 100.0 / double(unique)));
}

QString analysisFileName(const Overview &overview, const QDate &today)
{
    if (overview.days == 0)
        return ui("통계_분석_전체_{p0}.csv", {isoDay(today)});
    return ui("통계_분석_{p0}.csv", {QString(overview.from + u"~"_s + isoDay(today))});
}

CsvTable analysisTable(const Overview &o, const QDate &today)
{
    CsvTable rows;
    rows.append(pair("기간", o.days == 0 ? ui("전체") : QString(o.from + u"~"_s + isoDay(today))));
    rows.append(pair("주문 수", o.orders));
    rows.append(pair("주문 금액", o.amount));
    rows.append(pair("평균 주문", o.avg));
    rows.append(pair("취소|state", o.canceled));
    rows.append(pair("취소율(%)", o.cancelRate));
    rows.append(pair("받은 돈", o.received));
    rows.append(pair("아직 못 받은 돈", o.pending));
    rows.append(pair("돌려줄 돈", o.refundDue));
    rows.append(pair("쿠폰 할인", o.discount));
    rows.append(pair("받은 배달비", o.deliveryFee));
    // Without a previous period the row is left out, not written with an empty value.
    if (o.prevOrders)
        rows.append(pair("직전 기간 주문 수", *o.prevOrders));
    if (o.prevAmount)
        rows.append(pair("직전 기간 주문 금액", *o.prevAmount));

    rows.append(CsvRow());
    rows.append({ui("결제 방식"), ui("주문 수"), ui("주문 금액"), ui("받음"), ui("아직"),
                 ui("취소|state")});
    for (const PayStat &p : o.byPay)
        rows.append({p.shownLabel(), p.count, p.amount, p.received, p.pending, p.canceled});

    rows.append(CsvRow());
    rows.append({ui("순위"), ui("상품"), ui("수량"), ui("주문 수"), ui("금액")});
    for (int i = 0; i < o.topProducts.size(); ++i) {
        // The rank written is the position in the list plus one, so the order of topProducts is
        // taken as it comes.
        const ProductStat &p = o.topProducts.at(i);
        rows.append({i + 1, p.name, p.qty, p.orders, p.amount});
    }

    rows.append(CsvRow());
    rows.append({ui("요일"), ui("주문 수"), ui("주문 금액")});
    // All seven weekdays get a row, those without orders too; the hours below are written in full
    // the same way.
    for (int d = 0; d < 7; ++d)
        rows.append({weekdayName(d), o.weekdayCount[size_t(d)], o.weekdayAmount[size_t(d)]});

    rows.append(CsvRow());
    rows.append({ui("시간"), ui("주문 수")});
    for (int h = 0; h < 24; ++h)
        rows.append({ui("{p0}시", {h}), o.hourCount[size_t(h)]});

    rows.append(CsvRow());
    rows.append({ui("받는 방법"), ui("주문 수"), ui("주문 금액")});
    rows.append({ui("배달"), o.deliveryCount, o.deliveryAmount});
    rows.append({ui("직접 수령"), o.pickupCount, o.pickupAmount});

    rows.append(CsvRow());
    rows.append(pair("주문한 손님", o.uniqueCustomers));
    rows.append(pair("다시 시킨 손님", o.repeatCustomers));
    return rows;
}

bool daysBelong(const OrderStats &stats, const std::optional<MonthDays> &days, int month)
{
    // Days kept from another month or year must not be exported under the chosen one, so both are
    // compared.
    return days && days->year == stats.year && days->month == month;
}

QString monthlyFileName(const OrderStats &stats, const std::optional<MonthDays> &days, int month)
{
    QString name = QString::number(stats.year);
    // The month is padded to two digits: March 2024 gives "2024-03". Without matching days the
    // year stands alone.
    if (daysBelong(stats, days, month))
        name += u"-"_s + u"%1"_s.arg(month, 2, 10, QChar(u'0'));
    return ui("통계_{p0}.csv", {name});
}

CsvTable monthlyTable(const OrderStats &s, const std::optional<MonthDays> &days, int month)
{
    CsvTable rows;
    rows.append(
        {ui("{p0}년", {s.year}), ui("주문 수"), ui("주문 금액"), ui("완료"), ui("취소|state")});
    for (const MonthStat &m : s.months)
        rows.append({ui("{p0}월", {m.month}), m.count, m.amount, m.done, m.canceled});
    // The totals are the fields of the statistics themselves, not a sum of the rows above.
    rows.append({ui("합계"), s.count, s.amount, s.done, s.canceled});
    if (s.depositWait > 0) {
        rows.append(CsvRow());
        rows.append({ui("입금 대기"), s.depositWait, s.depositWaitAmount});
    }
    if (daysBelong(s, days, month)) {
        rows.append(CsvRow());
        rows.append(
            {ui("날짜"), ui("요일"), ui("주문 수"), ui("매출"), ui("완료"), ui("취소|state")});
        for (const DayStat &d : days->days) {
            // Successive arg calls fill the lowest marker left, so year, month and day must keep
            // this order.
            const QString date = u"%1-%2-%3"_s.arg(days->year)
                                     .arg(days->month, 2, 10, QChar(u'0'))
                                     .arg(d.day, 2, 10, QChar(u'0'));
            rows.append({date, weekdayName(d.weekday), d.count, d.amount, d.done, d.canceled});
        }
        // The empty variant fills the weekday column, so the totals stay under their headings.
        rows.append(
            {ui("합계"), QVariant(), days->count, days->amount, days->done, days->canceled});
    }
    return rows;
}

} // namespace statsfmt
