#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The sales figures the server sums up, as the statistics screen reads them.
// Integers accept any JSON number (reals truncated); missing or null gives 0. A value of
// the wrong type (a text where a number belongs, a non-list where a list belongs) refuses
// the whole record with ModelParseError. List entries that are not objects are skipped.

// One payment method of a period.
struct PayStat
{
    QString method; // "card", "bank" or another
    QString label;  // the server's own name for it
    qint64 count = 0;
    qint64 amount = 0;
    qint64 received = 0;
    qint64 pending = 0;
    qint64 canceled = 0;

    static PayStat fromJson(const QJsonObject &o);
    // The name shown: the owner's word for a method the client knows, else the server's.
    QString shownLabel() const;
};

// One best-selling product of a period.
struct ProductStat
{
    QString name;
    qint64 qty = 0;
    qint64 amount = 0;
    qint64 orders = 0;
    QString image; // the product's image key for thumbUrl

    static ProductStat fromJson(const QJsonObject &o);
};

// The figures of a recent period (the analysis view).
struct Overview
{
    qint64 days = 0; // 0: all time, 1: today
    QString from;    // first day of the period as the server writes it
    qint64 orders = 0;
    qint64 amount = 0;
    qint64 avg = 0;
    qint64 canceled = 0;
    double cancelRate = 0;
    qint64 discount = 0;
    qint64 deliveryFee = 0;
    qint64 received = 0;
    qint64 pending = 0;
    qint64 refundDue = 0;
    QList<PayStat> byPay;
    qint64 deliveryCount = 0;
    qint64 deliveryAmount = 0;
    qint64 pickupCount = 0;
    qint64 pickupAmount = 0;
    QList<ProductStat> topProducts;
    std::array<qint64, 7> weekdayCount{}; // 0 Monday .. 6 Sunday
    std::array<qint64, 7> weekdayAmount{};
    std::array<qint64, 24> hourCount{};
    qint64 uniqueCustomers = 0;
    qint64 repeatCustomers = 0;
    std::optional<qint64> prevOrders;
    std::optional<qint64> prevAmount;

    static Overview fromJson(const QJsonObject &o);

    // No orders and no cancellations in the period.
    bool isEmpty() const { return orders == 0 && canceled == 0; }
    // The largest weekday count, at least 1.
    qint64 weekdayMax() const;
    // The largest hour count, at least 1.
    qint64 hourMax() const;
    // The first hour with the largest count, or none when every count is 0.
    std::optional<int> busiestHour() const;
};

struct MonthStat
{
    int month = 0; // 1..12
    qint64 count = 0;
    qint64 amount = 0;
    qint64 done = 0;
    qint64 canceled = 0;

    static MonthStat fromJson(const QJsonObject &o);
};

// One year month by month (the monthly view).
struct OrderStats
{
    int year = 0;
    QList<int> years; // the years that have data
    qint64 count = 0;
    qint64 amount = 0;
    qint64 done = 0;
    qint64 canceled = 0;
    QList<MonthStat> months;
    qint64 depositWait = 0;
    qint64 depositWaitAmount = 0;

    // currentYear stands in for a missing "year".
    static OrderStats fromJson(const QJsonObject &o, int currentYear = QDate::currentDate().year());

    // The largest month amount, at least 1.
    qint64 maxAmount() const;
    // The month's figures, or none when the year has no entry for it.
    std::optional<MonthStat> month(int month) const;
};

struct DayStat
{
    int day = 0;
    int weekday = 0; // 0 Monday .. 6 Sunday
    qint64 count = 0;
    qint64 amount = 0;
    qint64 done = 0;
    qint64 canceled = 0;

    static DayStat fromJson(const QJsonObject &o);
};

// One month day by day.
struct MonthDays
{
    int year = 0;
    int month = 0;
    qint64 count = 0;
    qint64 amount = 0;
    qint64 done = 0;
    qint64 canceled = 0;
    QList<DayStat> days;

    static MonthDays fromJson(const QJsonObject &o);

    // The largest day amount, at least 1.
    qint64 maxAmount() const;
    // Days with at least one order.
    int busyDays() const;
    // The month's amount over its busy days, rounded down; 0 without busy days.
    qint64 dailyAverage() const;
    // The calendar's cells, seven to a row: -1 for an empty cell, else an index into days.
    // Empty cells before the first day (its weekday) and after the last up to a full week.
    QList<int> calendarCells() const;
};
