/*
 * Parses the server's sales figures into records for the analysis, monthly and daily views, and
 * derives chart scales, averages and calendar cells from them. The fromJson methods share the
 * small readers at the top, which settle how missing, null and wrongly typed values are treated.
 * Nested records are built through objects(), so a ModelParseError from one row passes up and
 * refuses the whole answer. The derived figures are computed from the parsed fields at each call
 * and nothing is cached.
 */
#include "models/stats.h"

#include "core/app_language.h"
#include "models/json_read.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// An explicit null is treated like an absent key wherever this is asked.
bool missing(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

// A nested object ("by_fulfil" → "delivery"); missing gives an empty one.
QJsonObject object(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (missing(v))
        return {};
    if (!v.isObject())
        throw ModelParseError(key);
    return v.toObject();
}

// T needs a static fromJson(QJsonObject). Entries that are not objects are skipped, but an object
// that T refuses throws out of the loop and the rows read so far are lost.
template <typename T> QList<T> objects(const QJsonObject &o, QLatin1StringView key)
{
    QList<T> list;
    for (const QJsonValue &v : json::array(o, key)) {
        if (v.isObject())
            list.append(T::fromJson(v.toObject()));
    }
    return list;
}

int smallInt(const QJsonObject &o, QLatin1StringView key)
{
    // Clamped while still 64 bits wide, because a bare cast would change the number: 3000000000
    // becomes 2147483647 and not a negative value.
    return int(std::clamp<qint64>(json::integer(o, key), INT_MIN, INT_MAX));
}

// Slots from an array of {index key, value key} objects: an index that is missing, not a
// number or out of range drops its object; a later object for the same slot wins.
template <size_t N>
void readSlots(const QJsonArray &entries, QLatin1StringView indexKey, QLatin1StringView valueKey,
               std::array<qint64, N> &values, std::array<qint64, N> *amounts = nullptr)
{
    for (const QJsonValue &v : entries) {
        if (!v.isObject())
            continue;
        const QJsonObject entry = v.toObject();
        const auto index = json::toInteger(entry.value(indexKey));
        // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
        if (!index || *index < 0 || *index >= qint64(N))
            continue;
        // An entry with a valid index but no value key still writes its slot, as 0.
        values[size_t(*index)] = json::integer(entry, valueKey);
        if (amounts)
            (*amounts)[size_t(*index)] = json::integer(entry, "amount"_L1);
    }
}

template <size_t N> qint64 largest(const std::array<qint64, N> &values)
{
    // The floor of 1 lets a caller divide by the result even when all counts are 0. N must be
    // above 0, as max_element of an empty array has nothing to point to.
    return std::max<qint64>(1, *std::max_element(values.begin(), values.end()));
}

// Whole-number fields, read in this order: the first of the wrong type refuses the record.
using Integers = std::initializer_list<std::pair<QLatin1StringView, qint64 *>>;
void readIntegers(const QJsonObject &o, Integers fields)
{
    // A throw midway leaves the earlier targets already written. The callers here fill a local
    // record that is dropped with the exception, so no half-read record gets out.
    for (const auto &[key, field] : fields)
        *field = json::integer(o, key);
}

// The four totals every period has: orders, their amount, done and canceled.
template <typename T> void readTotals(const QJsonObject &o, T &t)
{
    readIntegers(o, {{"count"_L1, &t.count},
                     {"amount"_L1, &t.amount},
                     {"done"_L1, &t.done},
                     {"canceled"_L1, &t.canceled}});
}

// The largest amount of a list of periods, at least 1.
template <typename T> qint64 largestAmount(const QList<T> &periods)
{
    // Starting at 1 covers an empty list and periods without sales, so the result can serve as a
    // divisor.
    qint64 top = 1;
    for (const T &p : periods)
        top = std::max(top, p.amount);
    return top;
}

std::optional<qint64> optionalInteger(const QJsonObject &o, QLatin1StringView key)
{
    // Keeps "not sent" apart from a sent 0, which json::integer alone would merge.
    if (missing(o.value(key)))
        return std::nullopt;
    return json::integer(o, key);
}
} // namespace

PayStat PayStat::fromJson(const QJsonObject &o)
{
    PayStat s;
    s.method = json::text(o, "method"_L1);
    s.label = json::text(o, "label"_L1);
    readIntegers(o, {{"count"_L1, &s.count},
                     {"amount"_L1, &s.amount},
                     {"received"_L1, &s.received},
                     {"pending"_L1, &s.pending},
                     {"canceled"_L1, &s.canceled}});
    return s;
}

QString PayStat::shownLabel() const
{
    // The method code decides first, so the server's label is not used for these two. For other
    // methods an empty label falls back to the code itself.
    if (method == u"card")
        return ui("카드");
    if (method == u"bank")
        return ui("계좌이체");
    return label.isEmpty() ? method : label;
}

ProductStat ProductStat::fromJson(const QJsonObject &o)
{
    ProductStat s;
    s.name = json::text(o, "name"_L1);
    readIntegers(o, {{"qty"_L1, &s.qty}, {"amount"_L1, &s.amount}, {"orders"_L1, &s.orders}});
    s.image = json::text(o, "image"_L1);
    return s;
}

Overview Overview::fromJson(const QJsonObject &o)
{
    Overview v;
    v.days = json::integer(o, "days"_L1);
    v.from = json::text(o, "from"_L1);
    readIntegers(o, {{"orders"_L1, &v.orders},
                     {"amount"_L1, &v.amount},
                     {"avg"_L1, &v.avg},
                     {"canceled"_L1, &v.canceled}});
    // The rate is a real number, so it is read apart from the integers; without one it is 0.
    v.cancelRate = json::real(o, "cancel_rate"_L1).value_or(0.0);
    readIntegers(o, {{"discount"_L1, &v.discount},
                     {"delivery_fee"_L1, &v.deliveryFee},
                     {"received"_L1, &v.received},
                     {"pending"_L1, &v.pending},
                     {"refund_due"_L1, &v.refundDue}});
    v.byPay = objects<PayStat>(o, "by_pay"_L1);
    // Two levels deep: when "by_fulfil" is missing, object() gives an empty object here and again
    // for both children, and the four figures below end as 0.
    const QJsonObject fulfil = object(o, "by_fulfil"_L1);
    const QJsonObject delivery = object(fulfil, "delivery"_L1);
    const QJsonObject pickup = object(fulfil, "pickup"_L1);
    readIntegers(delivery, {{"count"_L1, &v.deliveryCount}, {"amount"_L1, &v.deliveryAmount}});
    readIntegers(pickup, {{"count"_L1, &v.pickupCount}, {"amount"_L1, &v.pickupAmount}});
    v.topProducts = objects<ProductStat>(o, "top_products"_L1);
    // Weekdays fill counts and amounts from the same entries; the hours below pass no amounts
    // array and so keep counts alone.
    readSlots(json::array(o, "weekday"_L1), "weekday"_L1, "count"_L1, v.weekdayCount,
              &v.weekdayAmount);
    readSlots(json::array(o, "hour"_L1), "hour"_L1, "count"_L1, v.hourCount);
    const QJsonObject customers = object(o, "customers"_L1);
    readIntegers(customers, {{"unique"_L1, &v.uniqueCustomers}, {"repeat"_L1, &v.repeatCustomers}});
    // Without "prev" both optionals stay empty, so a caller can tell "no earlier period" from one
    // with 0 orders.
    const QJsonObject prev = object(o, "prev"_L1);
    v.prevOrders = optionalInteger(prev, "orders"_L1);
    v.prevAmount = optionalInteger(prev, "amount"_L1);
    return v;
}

qint64 Overview::weekdayMax() const
{
    return largest(weekdayCount);
}

qint64 Overview::hourMax() const
{
    return largest(hourCount);
}

std::optional<int> Overview::busiestHour() const
{
    const auto top = std::max_element(hourCount.begin(), hourCount.end()); // the first of equals
    // A top count of 0 means there were no orders at any hour; without this test the answer would
    // be hour 0.
    if (*top <= 0)
        return std::nullopt;
    // The distance from the start is the hour itself: if 12 and 18 share the top count, the result
    // is 12.
    return int(top - hourCount.begin());
}

MonthStat MonthStat::fromJson(const QJsonObject &o)
{
    MonthStat m;
    m.month = smallInt(o, "month"_L1);
    readTotals(o, m);
    return m;
}

OrderStats OrderStats::fromJson(const QJsonObject &o, int currentYear)
{
    OrderStats s;
    // currentYear replaces a missing or null year and nothing else; a year of the wrong type still
    // throws.
    s.year = missing(o.value("year"_L1)) ? currentYear : smallInt(o, "year"_L1);
    for (const QJsonValue &v : json::array(o, "years"_L1)) {
        // More lenient than "year" above: an entry that yields no integer is left out and the rest
        // of the list is kept.
        if (const auto year = json::toInteger(v))
            s.years.append(int(std::clamp<qint64>(*year, INT_MIN, INT_MAX)));
    }
    readTotals(o, s);
    s.months = objects<MonthStat>(o, "months"_L1);
    readIntegers(
        o, {{"deposit_wait"_L1, &s.depositWait}, {"deposit_wait_amount"_L1, &s.depositWaitAmount}});
    return s;
}

qint64 OrderStats::maxAmount() const
{
    return largestAmount(months);
}

std::optional<MonthStat> OrderStats::month(int month) const
{
    // Searches by month number and not by position, since the list may lack months or hold them in
    // another order. The first match is returned as a copy.
    for (const MonthStat &m : months) {
        if (m.month == month)
            return m;
    }
    return std::nullopt;
}

DayStat DayStat::fromJson(const QJsonObject &o)
{
    DayStat d;
    d.day = smallInt(o, "day"_L1);
    // Stored as sent, even outside 0..6; calendarCells() does the limiting where the value is
    // used.
    d.weekday = smallInt(o, "weekday"_L1);
    readTotals(o, d);
    return d;
}

MonthDays MonthDays::fromJson(const QJsonObject &o)
{
    MonthDays m;
    m.year = smallInt(o, "year"_L1);
    m.month = smallInt(o, "month"_L1);
    readTotals(o, m);
    m.days = objects<DayStat>(o, "days"_L1);
    return m;
}

qint64 MonthDays::maxAmount() const
{
    return largestAmount(days);
}

int MonthDays::busyDays() const
{
    return int(
        std::count_if(days.begin(), days.end(), [](const DayStat &d) { return d.count > 0; }));
}

qint64 MonthDays::dailyAverage() const
{
    const int busy = busyDays();
    // Guards the division below. With busy days, 100000 over 3 of them gives 33333, and a negative
    // amount gives 0.
    if (busy == 0)
        return 0;
    // Amounts are never negative, so integer division rounds down.
    return std::max<qint64>(0, amount) / busy;
}

QList<int> MonthDays::calendarCells() const
{
    QList<int> cells;
    if (days.isEmpty())
        return cells;
    // A weekday outside 0..6 from the server would shift the whole month; clamp it.
    const int lead = std::clamp(days.first().weekday, 0, 6);
    // Sets the list to lead empty cells; a month starting on Monday has lead 0 and gets none.
    cells.fill(-1, lead);
    // Cells follow list order and not the day numbers, so the grid is right when the days come in
    // date order without gaps.
    for (int i = 0; i < days.size(); ++i)
        cells.append(i);
    // Fills up the last week: 30 days starting on a Wednesday (lead 2) make 32 cells, and 3 more
    // bring them to 35. A count already divisible by 7 gets no extra row.
    while (cells.size() % 7 != 0)
        cells.append(-1);
    return cells;
}
