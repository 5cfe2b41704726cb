#include "models/stats.h"

#include "models/json_read.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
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

template <typename T>
QList<T> objects(const QJsonObject &o, QLatin1StringView key)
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
        if (!index || *index < 0 || *index >= qint64(N))
            continue;
        values[size_t(*index)] = json::integer(entry, valueKey);
        if (amounts)
            (*amounts)[size_t(*index)] = json::integer(entry, "amount"_L1);
    }
}

template <size_t N>
qint64 largest(const std::array<qint64, N> &values)
{
    return std::max<qint64>(1, *std::max_element(values.begin(), values.end()));
}

std::optional<qint64> optionalInteger(const QJsonObject &o, QLatin1StringView key)
{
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
    s.count = json::integer(o, "count"_L1);
    s.amount = json::integer(o, "amount"_L1);
    s.received = json::integer(o, "received"_L1);
    s.pending = json::integer(o, "pending"_L1);
    s.canceled = json::integer(o, "canceled"_L1);
    return s;
}

ProductStat ProductStat::fromJson(const QJsonObject &o)
{
    ProductStat s;
    s.name = json::text(o, "name"_L1);
    s.qty = json::integer(o, "qty"_L1);
    s.amount = json::integer(o, "amount"_L1);
    s.orders = json::integer(o, "orders"_L1);
    s.image = json::text(o, "image"_L1);
    return s;
}

Overview Overview::fromJson(const QJsonObject &o)
{
    Overview v;
    v.days = json::integer(o, "days"_L1);
    v.from = json::text(o, "from"_L1);
    v.orders = json::integer(o, "orders"_L1);
    v.amount = json::integer(o, "amount"_L1);
    v.avg = json::integer(o, "avg"_L1);
    v.canceled = json::integer(o, "canceled"_L1);
    v.cancelRate = json::real(o, "cancel_rate"_L1).value_or(0.0);
    v.discount = json::integer(o, "discount"_L1);
    v.deliveryFee = json::integer(o, "delivery_fee"_L1);
    v.received = json::integer(o, "received"_L1);
    v.pending = json::integer(o, "pending"_L1);
    v.refundDue = json::integer(o, "refund_due"_L1);
    v.byPay = objects<PayStat>(o, "by_pay"_L1);
    const QJsonObject fulfil = object(o, "by_fulfil"_L1);
    const QJsonObject delivery = object(fulfil, "delivery"_L1);
    const QJsonObject pickup = object(fulfil, "pickup"_L1);
    v.deliveryCount = json::integer(delivery, "count"_L1);
    v.deliveryAmount = json::integer(delivery, "amount"_L1);
    v.pickupCount = json::integer(pickup, "count"_L1);
    v.pickupAmount = json::integer(pickup, "amount"_L1);
    v.topProducts = objects<ProductStat>(o, "top_products"_L1);
    readSlots(json::array(o, "weekday"_L1), "weekday"_L1, "count"_L1, v.weekdayCount, &v.weekdayAmount);
    readSlots(json::array(o, "hour"_L1), "hour"_L1, "count"_L1, v.hourCount);
    const QJsonObject customers = object(o, "customers"_L1);
    v.uniqueCustomers = json::integer(customers, "unique"_L1);
    v.repeatCustomers = json::integer(customers, "repeat"_L1);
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
    if (*top <= 0)
        return std::nullopt;
    return int(top - hourCount.begin());
}

MonthStat MonthStat::fromJson(const QJsonObject &o)
{
    MonthStat m;
    m.month = smallInt(o, "month"_L1);
    m.count = json::integer(o, "count"_L1);
    m.amount = json::integer(o, "amount"_L1);
    m.done = json::integer(o, "done"_L1);
    m.canceled = json::integer(o, "canceled"_L1);
    return m;
}

OrderStats OrderStats::fromJson(const QJsonObject &o, int currentYear)
{
    OrderStats s;
    s.year = missing(o.value("year"_L1)) ? currentYear : smallInt(o, "year"_L1);
    for (const QJsonValue &v : json::array(o, "years"_L1)) {
        if (const auto year = json::toInteger(v))
            s.years.append(int(std::clamp<qint64>(*year, INT_MIN, INT_MAX)));
    }
    s.count = json::integer(o, "count"_L1);
    s.amount = json::integer(o, "amount"_L1);
    s.done = json::integer(o, "done"_L1);
    s.canceled = json::integer(o, "canceled"_L1);
    s.months = objects<MonthStat>(o, "months"_L1);
    s.depositWait = json::integer(o, "deposit_wait"_L1);
    s.depositWaitAmount = json::integer(o, "deposit_wait_amount"_L1);
    return s;
}

qint64 OrderStats::maxAmount() const
{
    qint64 top = 1;
    for (const MonthStat &m : months)
        top = std::max(top, m.amount);
    return top;
}

std::optional<MonthStat> OrderStats::month(int month) const
{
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
    d.weekday = smallInt(o, "weekday"_L1);
    d.count = json::integer(o, "count"_L1);
    d.amount = json::integer(o, "amount"_L1);
    d.done = json::integer(o, "done"_L1);
    d.canceled = json::integer(o, "canceled"_L1);
    return d;
}

MonthDays MonthDays::fromJson(const QJsonObject &o)
{
    MonthDays m;
    m.year = smallInt(o, "year"_L1);
    m.month = smallInt(o, "month"_L1);
    m.count = json::integer(o, "count"_L1);
    m.amount = json::integer(o, "amount"_L1);
    m.done = json::integer(o, "done"_L1);
    m.canceled = json::integer(o, "canceled"_L1);
    m.days = objects<DayStat>(o, "days"_L1);
    return m;
}

qint64 MonthDays::maxAmount() const
{
    qint64 top = 1;
    for (const DayStat &d : days)
        top = std::max(top, d.amount);
    return top;
}

int MonthDays::busyDays() const
{
    return int(std::count_if(days.begin(), days.end(), [](const DayStat &d) { return d.count > 0; }));
}

qint64 MonthDays::dailyAverage() const
{
    const int busy = busyDays();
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
    cells.fill(-1, lead);
    for (int i = 0; i < days.size(); ++i)
        cells.append(i);
    while (cells.size() % 7 != 0)
        cells.append(-1);
    return cells;
}
