#pragma once

#include "models/order.h"

#include <QWidget>

// An order's status as a small coloured label.
class StatusChip final : public QWidget
{
    Q_OBJECT

public:
    StatusChip(OrderStatus status, bool pickup, QWidget *parent = nullptr);
    void setStatus(OrderStatus status, bool pickup);
    QString text() const;
    static QColor colorFor(OrderStatus status);
    QColor color() const { return colorFor(m_status); }
    QSize sizeHint() const override;
    // Paints a chip at a position; order lists draw chips without widgets.
    static QSize paint(QPainter &p, QPoint topLeft, OrderStatus status, bool pickup);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    OrderStatus m_status;
    bool m_pickup;
};
