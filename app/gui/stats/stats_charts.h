#pragma once

#include "stats/stats_cards.h"

#include <optional>

// "요일별 주문": seven columns Monday to Sunday; hovering a column tells its amount.
class WeekdayChart final : public StatsCard
{
    Q_OBJECT

public:
    explicit WeekdayChart(QWidget *parent = nullptr);
    void setOverview(const Overview &overview);

    static int barHeight(qint64 count, qint64 max)
    {
        return int(count * 110 / std::max<qint64>(1, max)) + 3;
    }
    // Columns at the top count (above 0) are solid.
    static bool solid(qint64 count, qint64 max) { return count > 0 && count == max; }
    // The hover text of a weekday.
    QString hoverText(int weekday) const;
    // The column under a point, if any.
    std::optional<int> columnAt(const QPoint &pos) const;

protected:
    QString title() const override;
    QString note() const override;
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect column(const QRect &body, int weekday) const;
    Overview m_data;
    std::optional<int> m_hover;
};

// "시간대별 주문": 24 bars; the busiest hour solid, hovering a bar tells its count.
class HourChart final : public StatsCard
{
    Q_OBJECT

public:
    explicit HourChart(QWidget *parent = nullptr);
    void setOverview(const Overview &overview);

    // 1 high for no orders, else count × 130 / max + 3.
    static int barHeight(qint64 count, qint64 max)
    {
        return count == 0 ? 1 : int(count * 130 / std::max<qint64>(1, max)) + 3;
    }
    QString hoverText(int hour) const;
    std::optional<int> barAt(const QPoint &pos) const;

protected:
    QString title() const override;
    QString note() const override;
    QColor noteColor() const override;
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect slot(const QRect &body, int hour) const;
    Overview m_data;
    std::optional<int> m_hover;
};
