/*
 * Paints a label's text itself, in a stored colour that setColor can change, wrapped or cut to one
 * line according to wordWrap.
 */
#include "widgets/promo_label.h"

#include "theme.h"

#include <QPainter>

ToneLabel::ToneLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
    : QLabel(parent), m_color(color)
{
    setTextFormat(Qt::PlainText);
    Zede::setElides(this);
    setFont(font);
    setText(text);
}

void ToneLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ToneLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    // A disabled label keeps its hue at an alpha of 110 out of 255.
    p.setPen(isEnabled() ? m_color : QColor(m_color.red(), m_color.green(), m_color.blue(), 110));
    const QRect box = contentsRect();
    int flags = int(alignment());
    if (wordWrap()) {
        p.drawText(box, flags | Qt::TextWordWrap, text());
        return;
    }
    // Cut only while painting, so text() still returns the full text.
    p.drawText(box, flags, fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}

ToneLabel *toneLabel(const QString &text, const QFont &font, const QColor &color)
{
    return new ToneLabel(text, font, color);
}
