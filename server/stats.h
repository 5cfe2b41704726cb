#pragma once

#include "records.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

// Sales figures summed from the orders, in the shapes the statistics screen reads.
// Counts are of kept orders; canceled ones are counted apart ("canceled") and never towards
// amounts, so the parts of each figure add up to it. Orders whose
// creation time cannot be read are left out: they belong to no day, weekday or hour.

// The last `days` days up to today (1: today only, 0: all time), with the period before.
// discounts: the coupon discount of each order that used a coupon, by order id.
QJsonObject overview(const QList<Order> &orders, int days, const QDateTime &now,
                     const QHash<qint64, qint64> &discounts = {});

// The coupon discounts recorded in the store document "coupon_uses"
// ({"<order id>": {"coupon_id", "discount"}}), by order id.
QHash<qint64, qint64> couponDiscounts(const QJsonObject &uses);
// What a coupon ({"kind": "amount"|"percent", "value", "max_discount", "min_order"}) takes
// off an order of the given goods amount; 0 below its minimum order.
qint64 couponDiscount(const QJsonObject &coupon, qint64 goods);
// One year month by month; year 0 means the current one. The current year lists its months
// up to the present one; its deposit wait counts only that year's orders.
QJsonObject yearStats(const QList<Order> &orders, int year, const QDateTime &now);
// One month day by day.
QJsonObject monthDays(const QList<Order> &orders, int year, int month);
