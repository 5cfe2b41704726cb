#pragma once

#include "orders/orders_screen.h"

#include <QAbstractButton>

// One segment of the orders screen's filter bar: its label and, when it has orders, a
// count badge. Longer languages get a smaller size, then two lines, before a label is cut.
class SegmentButton final : public QAbstractButton
{
public:
    explicit SegmentButton(OrdersScreen::Filter filter, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The least it can take: the smaller size, on two lines when the label has a space.
    QSize minimumSizeHint() const override;
    int badgeWidth() const;

    void set(const QString &label, qint64 count, bool selected);
    qint64 count() const { return m_count; }
    bool selected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    OrdersScreen::Filter m_filter;
    qint64 m_count = 0;
    bool m_selected = false;
};
