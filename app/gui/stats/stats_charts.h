#pragma once

#include "stats/stats_cards.h"

#include <optional>

// A card of bars that tells a bar's figures in a tip while the mouse is over it.
class BarChart : public StatsCard
{
    Q_OBJECT

public:
    using StatsCard::StatsCard;
    // The hover text of a bar.
    virtual QString hoverText(int index) const = 0;
    // The bar under a point, if any.
    virtual std::optional<int> barAt(const QPoint &pos) const = 0;

protected:
    // The place of a bar (its whole column) in the body.
    virtual QRect barRect(const QRect &body, int index) const = 0;
    const std::optional<int> &hovered() const { return m_hover; }
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::optional<int> m_hover;
};

// "요일별 주문": seven columns Monday to Sunday; hovering a column tells its amount.
class WeekdayChart final : public BarChart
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
    QString hoverText(int weekday) const override;
    std::optional<int> barAt(const QPoint &pos) const override;

protected:
    QString title() const override;
    QString note() const override;
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;
    QRect barRect(const QRect &body, int weekday) const override;

private:
    Overview m_data;
};

// "시간대별 주문": 24 bars; the busiest hour solid, hovering a bar tells its count.
class HourChart final : public BarChart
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
    QString hoverText(int hour) const override;
    std::optional<int> barAt(const QPoint &pos) const override;

protected:
    QString title() const override;
    QString note() const override;
    QColor noteColor() const override;
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;
    QRect barRect(const QRect &body, int hour) const override;

private:
    Overview m_data;
};
