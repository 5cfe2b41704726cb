/*
 * Draws a grey ring with a coloured arc turned by a timer, which the show and hide events start
 * and stop.
 */
#include "widgets/spinner.h"

#include "theme.h"

#include <QPainter>
#include <QTimer>

Spinner::Spinner(int size, QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setFixedSize(size, size);
    m_timer->setInterval(40);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // 24 degrees every 40 ms makes 15 steps, or 600 ms, for a full turn.
        m_angle = (m_angle + 24) % 360;
        update();
    });
}

void Spinner::showEvent(QShowEvent *)
{
    m_timer->start();
}

void Spinner::hideEvent(QHideEvent *)
{
    m_timer->stop();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax(2.5, width() / 9.0);
    const QRectF r = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    p.setPen(QPen(Zede::color::line, pen));
    p.drawEllipse(r);
    p.setPen(QPen(Zede::color::brand, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise, so the minus sign makes the arc
    // turn clockwise.
    p.drawArc(r, -m_angle * 16, 100 * 16);
}
