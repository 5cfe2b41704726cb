#pragma once

#include "models/stats.h"
#include "services/export.h"
#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

// The statistics screen's texts and tables, apart from any widget.
namespace statsfmt {

// Monday 0 .. Sunday 6, looked up ("월" .. "일").
QString weekdayName(int weekday);
// Saturday blue, Sunday red, other days the given colour.
QColor weekdayColor(int weekday, const QColor &otherDays);

// The comparison line of a figure against the period before.
struct Delta
{
    QString text;
    QColor color;
};
// None when there is no previous figure, the period is all time, or both are 0.
std::optional<Delta> delta(qint64 current, std::optional<qint64> previous, qint64 days);

// The first line of the analysis: the period the figures cover.
QString periodLine(int period, const QString &from, const QDate &today);
// A load failure's text for the owner: its first "Exception: " removed.
QString failureText(const QString &error);

// "가장 바쁜 시간 {p0}시~{p1}시", or a single space when there are no orders.
QString busiestLine(const Overview &overview);
// round(repeat × 100 / unique), half away from zero; none without customers.
std::optional<qint64> repeatShare(qint64 unique, qint64 repeat);

// The analysis view as a table, with the file name to suggest.
CsvTable analysisTable(const Overview &overview, const QDate &today);
QString analysisFileName(const Overview &overview, const QDate &today);

// The monthly view as a table. The days are included only when they belong to the shown
// year and the chosen month.
bool daysBelong(const OrderStats &stats, const std::optional<MonthDays> &days, int month);
CsvTable monthlyTable(const OrderStats &stats, const std::optional<MonthDays> &days, int month);
QString monthlyFileName(const OrderStats &stats, const std::optional<MonthDays> &days, int month);

} // namespace statsfmt
