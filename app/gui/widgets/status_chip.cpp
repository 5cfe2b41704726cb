/*
 * Draws an order's status as tinted text on a pale rounded box of the same colour. The static
 * paint() does the drawing for both the widget and lists that have only a painter, and the label
 * is asked for anew each time, so it follows the status, the pickup flag and the language.
 */
#include "widgets/status_chip.h"

#include "theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

StatusChip::StatusChip(OrderStatus status, bool pickup, QWidget *parent)
    : QWidget(parent), m_status(status), m_pickup(pickup)
{
    setObjectName(QStringLiteral("statusChip"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusChip::setStatus(OrderStatus status, bool pickup)
{
    m_status = status;
    m_pickup = pickup;
    // Another label may have another width, and with the Fixed policy the layout has to ask for
    // sizeHint() again.
    updateGeometry();
    update();
}

QString StatusChip::text() const
{
    return m_status.label(m_pickup);
}

QColor StatusChip::colorFor(OrderStatus status)
{
    switch (status) {
    case OrderStatus::newOrder:
        return Zede::color::orange;
    case OrderStatus::accepted:
        return Zede::color::blue;
    case OrderStatus::delivering:
        return Zede::color::brand;
    case OrderStatus::done:
        return Zede::color::secondary;
    case OrderStatus::canceled:
        return Zede::color::red;
    }
    return Zede::color::secondary;
}

QSize StatusChip::sizeHint() const
{
    const QFontMetrics fm(Zede::font(15, Zede::Bold));
    // Must match the size computed in paint(), or the widget would cut the chip or leave a margin:
    // 8 pixels on the left and right, 3 above and below.
    return {fm.horizontalAdvance(text()) + 16, fm.height() + 6};
}

QSize StatusChip::paint(QPainter &p, QPoint topLeft, OrderStatus status, bool pickup)
{
    const QFont font = Zede::font(15, Zede::Bold);
    const QFontMetrics fm(font);
    const QString label = status.label(pickup);
    const QSize size(fm.horizontalAdvance(label) + 16, fm.height() + 6);
    const QColor c = colorFor(status);
    // The painter may belong to a list that goes on drawing, so its pen, brush, font and hints are
    // put back at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Zede::alpha(c, 0.10));
    p.drawRoundedRect(QRect(topLeft, size), 8, 8);
    p.setPen(c);
    p.setFont(font);
    p.drawText(QRect(topLeft, size), Qt::AlignCenter, label);
    p.restore();
    return size;
}

void StatusChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QPoint(0, 0), m_status, m_pickup);
}

void StatusChip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
