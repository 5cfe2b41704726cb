#pragma once

#include "records.h"

#include <QJsonObject>
#include <QList>

// Sales figures summed from the orders, in the shapes the statistics screen reads.
// Canceled orders count as orders and as cancellations, never towards amounts.

// The last `days` days up to today (1: today only, 0: all time), with the period before.
QJsonObject overview(const QList<Order> &orders, int days, const QDateTime &now);
// One year month by month; year 0 means the current one.
QJsonObject yearStats(const QList<Order> &orders, int year, const QDateTime &now);
// One month day by day.
QJsonObject monthDays(const QList<Order> &orders, int year, int month);
