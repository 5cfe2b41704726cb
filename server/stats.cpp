/*
 * Turns lists of orders into statistics: a running period compared with the one before, a year by
 * months and a month by days. Each of these reports first drops orders without a readable creation
 * time, then groups the rest by their day in Seoul time. Canceled orders are counted but kept out
 * of the sales amounts. The coupon functions work out a single discount and read recorded ones
 * back into the map that the period report takes. Nothing is kept between calls.
 */
#include "stats.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

bool isCanceled(const Order &o)
{
    return o.status == OrderStatus::Canceled;
}

// The day in Seoul, not in the timestamp's own zone: 15:30 UTC is already 00:30 of the next day.
QDate dayOf(const Order &o)
{
    return toSeoul(o.createdAt).date();
}

// An order whose creation time cannot be read has no day, weekday or hour to count under.
QList<Order> dated(const QList<Order> &orders)
{
    QList<Order> kept;
    kept.reserve(orders.size());
    for (const Order &o : orders) {
        // The reports use weekday, hour, month and day as array indexes without checking again, so
        // they rely on this filter.
        if (o.createdAt.isValid())
            kept.append(o);
    }
    return kept;
}

// Bank transfers are paid once the store takes the order; taken and then canceled ones
// are owed back to the customer.
bool paid(const Order &o)
{
    if (isCanceled(o))
        return false;
    // Anything but "bank" counts as paid from the start. A bank order that is new or accepted is
    // still pending; it turns paid with "delivering".
    return o.pay != u"bank" || o.status == OrderStatus::Delivering || o.status == OrderStatus::Done;
}

bool refundDue(const Order &o)
{
    // Cancellation overwrites the status, so the acceptance time is what still shows that the
    // store had taken the order.
    return isCanceled(o) && o.pay == u"bank" && o.acceptedAt.isValid();
}

// Every count is of kept orders; canceled ones are counted apart and never towards an
// amount, so the parts of a figure (delivery and pickup, payment methods, days of a month)
// add up to it. Amounts are summed in 64 bits.
struct Tally
{
    qint64 count = 0;
    qint64 amount = 0;
    // Part of count, not in addition to it.
    qint64 done = 0;
    qint64 canceled = 0;

    void add(const Order &o)
    {
        if (isCanceled(o)) {
            ++canceled;
            return;
        }
        ++count;
        amount += o.total();
        if (o.status == OrderStatus::Done)
            ++done;
    }
    QJsonObject json() const
    {
        return {{QStringLiteral("count"), count},
                {QStringLiteral("amount"), amount},
                {QStringLiteral("done"), done},
                {QStringLiteral("canceled"), canceled}};
    }
};

// Received and pending split the amount between them, so the two always add up to it.
QJsonObject payStat(const QList<Order> &orders, const QString &method, const QString &label)
{
    qint64 count = 0, amount = 0, received = 0, pending = 0, cancels = 0;
    for (const Order &o : orders) {
        if (o.pay != method)
            continue;
        if (isCanceled(o)) {
            ++cancels;
            continue;
        }
        ++count;
        amount += o.total();
        (paid(o) ? received : pending) += o.total();
    }
    return {{QStringLiteral("method"), method},     {QStringLiteral("label"), label},
            {QStringLiteral("count"), count},       {QStringLiteral("amount"), amount},
            {QStringLiteral("received"), received}, {QStringLiteral("pending"), pending},
            {QStringLiteral("canceled"), cancels}};
}

QJsonArray topProducts(const QList<Order> &orders)
{
    struct Seller
    {
        QString name;
        QString image;
        qint64 qty = 0;
        qint64 amount = 0;
        qint64 orders = 0;
    };
    QHash<QString, Seller> sellers;
    for (const Order &o : orders) {
        if (isCanceled(o))
            continue;
        for (const OrderLine &line : o.items) {
            // Grouped by name, not product id. The first sight of a name creates an entry with
            // zeros.
            Seller &s = sellers[line.name];
            s.name = line.name;
            // The last line seen wins, so the picture follows the order of the list.
            s.image = line.image;
            s.qty += line.qty;
            // Widened before multiplying, so a large line cannot overflow int.
            s.amount += qint64(line.qty) * line.price;
            ++s.orders;
        }
    }
    QList<Seller> ranked = sellers.values();
    std::sort(ranked.begin(), ranked.end(), [](const Seller &a, const Seller &b) {
        // Names are unique here, so they settle equal amounts. Without that, ties would follow the
        // hash's order, which is not fixed.
        return a.amount != b.amount ? a.amount > b.amount : a.name < b.name;
    });
    QJsonArray top;
    for (qsizetype i = 0; i < std::min<qsizetype>(ranked.size(), 10); ++i) {
        const Seller &s = ranked.at(i);
        top.append(QJsonObject{{QStringLiteral("name"), s.name},
                               {QStringLiteral("qty"), s.qty},
                               {QStringLiteral("amount"), s.amount},
                               {QStringLiteral("orders"), s.orders},
                               {QStringLiteral("image"), s.image}});
    }
    return top;
}

// Both ends count. A `from` after `to` gives an empty list.
QList<Order> between(const QList<Order> &orders, const QDate &from, const QDate &to)
{
    QList<Order> result;
    for (const Order &o : orders) {
        const QDate day = dayOf(o);
        if (day >= from && day <= to)
            result.append(o);
    }
    return result;
}

} // namespace

// A positive `days` covers that many days including today, 0 means everything since the oldest
// order, and a negative value is treated as a single day.
QJsonObject overview(const QList<Order> &given, int days, const QDateTime &now,
                     const QHash<qint64, qint64> &discounts)
{
    const QList<Order> orders = dated(given);
    const QDate today = toSeoul(now).date();
    // Today is one of the days, hence the minus one: 7 days on the 15th start on the 9th.
    QDate from = today.addDays(-(std::max(days, 1) - 1));
    if (days == 0) {
        from = today;
        for (const Order &o : orders)
            from = std::min(from, dayOf(o));
    }
    const QList<Order> period = between(orders, from, today);

    Tally all;
    qint64 deliveryFees = 0, received = 0, pending = 0, refund = 0, discount = 0;
    qint64 deliveryCount = 0, deliveryAmount = 0, pickupCount = 0, pickupAmount = 0;
    qint64 weekdayCount[7] = {}, weekdayAmount[7] = {}, hourCount[24] = {};
    QHash<QString, int> perCustomer;
    for (const Order &o : period) {
        all.add(o);
        // Must come before the canceled orders are skipped, since only those can be owed a refund.
        if (refundDue(o))
            refund += o.total();
        if (isCanceled(o))
            continue;
        deliveryFees += o.deliveryFee;
        // Orders without a coupon add 0. The sum is reported beside the amount and not taken off
        // it.
        discount += discounts.value(o.id);
        (paid(o) ? received : pending) += o.total();
        if (o.pickup) {
            ++pickupCount;
            pickupAmount += o.total();
        } else {
            ++deliveryCount;
            deliveryAmount += o.total();
        }
        const QDateTime local = toSeoul(o.createdAt);
        // Qt counts Monday as 1; the array and the reply start with Monday as 0.
        const int weekday = local.date().dayOfWeek() - 1;
        ++weekdayCount[weekday];
        weekdayAmount[weekday] += o.total();
        ++hourCount[local.time().hour()];
        // A customer is a phone number; the name plays no part.
        ++perCustomer[o.phone];
    }
    // The base of the cancel rate, which is rounded to one decimal: 3 canceled of 40 give
    // round(75.0) / 10 = 7.5 percent.
    const qint64 cameIn = all.count + all.canceled;
    QJsonArray weekdays, hours;
    for (int d = 0; d < 7; ++d) {
        weekdays.append(QJsonObject{{QStringLiteral("weekday"), d},
                                    {QStringLiteral("count"), weekdayCount[d]},
                                    {QStringLiteral("amount"), weekdayAmount[d]}});
    }
    for (int h = 0; h < 24; ++h)
        hours.append(
            QJsonObject{{QStringLiteral("hour"), h}, {QStringLiteral("count"), hourCount[h]}});
    // Customers with at least two orders in the period that were not canceled.
    qint64 repeat = 0;
    for (int n : std::as_const(perCustomer))
        repeat += n > 1 ? 1 : 0;

    QJsonObject result{
        {QStringLiteral("days"), days},
        {QStringLiteral("from"), from.toString(Qt::ISODate)},
        {QStringLiteral("orders"), all.count},
        {QStringLiteral("amount"), all.amount},
        {QStringLiteral("avg"), all.count > 0 ? all.amount / all.count : 0},
        {QStringLiteral("canceled"), all.canceled},
        // The share of the orders that came in, canceled ones included.
        {QStringLiteral("cancel_rate"),
         cameIn > 0 ? std::round(1000.0 * all.canceled / cameIn) / 10.0 : 0.0},
        {QStringLiteral("discount"), discount},
        {QStringLiteral("delivery_fee"), deliveryFees},
        {QStringLiteral("received"), received},
        {QStringLiteral("pending"), pending},
        {QStringLiteral("refund_due"), refund},
        {QStringLiteral("by_pay"),
         QJsonArray{payStat(period, QStringLiteral("card"), QStringLiteral("카드")),
                    payStat(period, QStringLiteral("bank"), QStringLiteral("계좌이체"))}},
        {QStringLiteral("by_fulfil"),
         QJsonObject{
             {QStringLiteral("delivery"), QJsonObject{{QStringLiteral("count"), deliveryCount},
                                                      {QStringLiteral("amount"), deliveryAmount}}},
             {QStringLiteral("pickup"), QJsonObject{{QStringLiteral("count"), pickupCount},
                                                    {QStringLiteral("amount"), pickupAmount}}}}},
        {QStringLiteral("top_products"), topProducts(period)},
        {QStringLiteral("weekday"), weekdays},
        {QStringLiteral("hour"), hours},
        {QStringLiteral("customers"),
         QJsonObject{{QStringLiteral("unique"), qint64(perCustomer.size())},
                     {QStringLiteral("repeat"), repeat}}},
    };
    // The same number of days right before the period: if it starts on the 9th with 7 days, this
    // covers the 2nd to the 8th. Everything since the start has nothing before it, so "prev" is
    // left out.
    if (days > 0) {
        Tally before;
        for (const Order &o : between(orders, from.addDays(-days), from.addDays(-1)))
            before.add(o);
        result.insert(QStringLiteral("prev"),
                      QJsonObject{{QStringLiteral("orders"), before.count},
                                  {QStringLiteral("amount"), before.amount}});
    }
    return result;
}

// A year of 0 or less means the current one in Seoul.
QJsonObject yearStats(const QList<Order> &all, int year, const QDateTime &now)
{
    const QList<Order> orders = dated(all);
    const QDate today = toSeoul(now).date();
    const int current = today.year();
    if (year <= 0)
        year = current;
    // Starts with the current year, so it can be chosen even before its first order.
    QSet<int> years{current};
    Tally total;
    Tally months[12];
    qint64 depositWait = 0, depositWaitAmount = 0;
    for (const Order &o : orders) {
        const QDate day = dayOf(o);
        // Collected before the year filter, so the list names every year with orders and not just
        // the one shown.
        years.insert(day.year());
        if (day.year() != year)
            continue;
        // Waiting deposits of the year shown: the ones its amount holds.
        if (!paid(o) && !isCanceled(o)) {
            ++depositWait;
            depositWaitAmount += o.total();
        }
        total.add(o);
        months[day.month() - 1].add(o);
    }
    // A QSet has no order of its own, so the years are sorted for the reply.
    QList<int> sortedYears = years.values();
    std::sort(sortedYears.begin(), sortedYears.end());
    QJsonArray yearList, monthList;
    for (int y : std::as_const(sortedYears))
        yearList.append(y);
    // The current year only up to this month: months still to come have nothing to show.
    const int lastMonth = year == current ? today.month() : 12;
    for (int m = 0; m < lastMonth; ++m) {
        QJsonObject month = months[m].json();
        month.insert(QStringLiteral("month"), m + 1);
        monthList.append(month);
    }
    QJsonObject result = total.json();
    result.insert(QStringLiteral("year"), year);
    result.insert(QStringLiteral("years"), yearList);
    result.insert(QStringLiteral("months"), monthList);
    result.insert(QStringLiteral("deposit_wait"), depositWait);
    result.insert(QStringLiteral("deposit_wait_amount"), depositWaitAmount);
    return result;
}

// For a month outside 1 to 12 the date is invalid and has 0 days: no order matches, and the reply
// holds zeros and an empty day list.
QJsonObject monthDays(const QList<Order> &all, int year, int month)
{
    const QList<Order> orders = dated(all);
    const QDate first(year, month, 1);
    // One zeroed tally per day, so days without orders still appear in the reply.
    QList<Tally> days(first.daysInMonth());
    Tally total;
    for (const Order &o : orders) {
        const QDate day = dayOf(o);
        if (day.year() != year || day.month() != month)
            continue;
        total.add(o);
        days[day.day() - 1].add(o);
    }
    QJsonArray dayList;
    for (int d = 0; d < days.size(); ++d) {
        QJsonObject day = days.at(d).json();
        day.insert(QStringLiteral("day"), d + 1);
        // Monday is 0, as in overview().
        day.insert(QStringLiteral("weekday"), first.addDays(d).dayOfWeek() - 1);
        dayList.append(day);
    }
    QJsonObject result = total.json();
    result.insert(QStringLiteral("year"), year);
    result.insert(QStringLiteral("month"), month);
    result.insert(QStringLiteral("days"), dayList);
    return result;
}

// Reads back what the seeding records: {"5001": {"discount": 2000}} becomes 5001 to 2000. Keys
// that are not numbers and discounts that are missing, zero or negative are skipped.
QHash<qint64, qint64> couponDiscounts(const QJsonObject &uses)
{
    QHash<qint64, qint64> discounts;
    for (auto it = uses.begin(); it != uses.end(); ++it) {
        bool ok = false;
        const qint64 id = it.key().toLongLong(&ok);
        const qint64 discount = it.value().toObject().value(u"discount").toInteger();
        if (ok && discount > 0)
            discounts.insert(id, discount);
    }
    return discounts;
}

// Returns 0 when the goods stay below the coupon's minimum; a missing minimum counts as 0.
qint64 couponDiscount(const QJsonObject &coupon, qint64 goods)
{
    if (goods < coupon.value(u"min_order").toInteger())
        return 0;
    const qint64 value = coupon.value(u"value").toInteger();
    if (coupon.value(u"kind").toString() == u"percent") {
        // Multiplied before dividing, and the fraction is dropped: 10 percent of 15995 is 159950 /
        // 100 = 1599. A cap of 0 or a missing one means no limit.
        const qint64 off = goods * value / 100;
        const qint64 cap = coupon.value(u"max_discount").toInteger();
        return cap > 0 ? std::min(off, cap) : off;
    }
    // A fixed amount never exceeds the goods, so the coupon cannot push them below zero.
    return std::min(value, goods);
}
