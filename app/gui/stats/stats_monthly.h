#pragma once

#include "core/loadable.h"
#include "models/stats.h"

#include <QDate>
#include <QWidget>

#include <optional>

class LoadPage;
class QScrollArea;
class TintedLabel;
class Spinner;

// The year's figures and one row per month, the last month first; clicking a row
// chooses that month.
class MonthList final : public QWidget
{
    Q_OBJECT

public:
    explicit MonthList(QWidget *parent = nullptr);
    void set(const OrderStats &stats, int chosenMonth);
    // The month row under a point, if any.
    std::optional<int> monthAt(const QPoint &pos) const;
    QRect rowRect(int month) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void monthChosen(int month);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int headHeight(int width) const;
    QList<MonthStat> rows() const;
    OrderStats m_stats;
    int m_chosen = 0;
};

// The chosen month: its figures and the calendar, days shaded by their amount.
class DayPane final : public QWidget
{
    Q_OBJECT

public:
    explicit DayPane(QWidget *parent = nullptr);
    void set(const std::optional<MonthDays> &days, bool loading, int chosenMonth,
             const QDate &today);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The calendar cell under a point: an index into the days, if any.
    std::optional<int> dayAt(const QPoint &pos) const;
    QString hoverText(int dayIndex) const;
    // Green at amount × 0.24 / max + 0.06 for a day with orders.
    static qreal shade(qint64 amount, qint64 max)
    {
        return qreal(amount) * 0.24 / qreal(std::max<qint64>(1, max)) + 0.06;
    }
    // What the pane shows.
    enum class Shows
    {
        Loading,
        NoOrders,
        Month
    };
    Shows shows() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int calendarTop(int width) const;
    static int tilesPerRow(int inner);
    static int tileHeight(int tileW);
    static int tilesHeight(int inner);
    QRect cellRect(int cell, int width) const;
    int rowsOfCells() const;
    int calendarBottom(int width) const;
    bool isFuture(const MonthDays &month, const DayStat &day) const;

    std::optional<MonthDays> m_days;
    QList<int> m_cells;
    bool m_loading = false;
    int m_chosen = 0;
    QDate m_today;
    Spinner *m_spinner;
};

// The monthly view: its load page (a spinner on the first load, the error pane when it
// failed) over the month list (320 wide) and the chosen month's pane.
class MonthlyView final : public QWidget
{
    Q_OBJECT

public:
    explicit MonthlyView(QWidget *parent = nullptr);
    void render(const Loadable<OrderStats> &year, int chosenMonth, const Loadable<MonthDays> &days,
                QDate today);
    LoadPage *page() const { return m_page; }
    MonthList *monthList() const { return m_months; }
    DayPane *dayPane() const { return m_dayPane; }

Q_SIGNALS:
    void retry();
    void monthChosen(int month);

private:
    TintedLabel *m_empty;
    QWidget *m_main;
    LoadPage *m_page;
    QScrollArea *m_monthScroll;
    QScrollArea *m_dayScroll;
    MonthList *m_months;
    DayPane *m_dayPane;
};
