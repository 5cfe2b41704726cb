/*
 * Shows text in a colour the label holds itself and builds ready-made labels for screens. Layouts
 * ask heightForWidth, which answers from a small cache tied to the current text and wrap mode;
 * event() empties that cache when the font, style or contents rectangle changes. Painting then
 * draws the text by hand with the stored colour, wrapped or cut to one line.
 */
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QPainter>

TintedLabel::TintedLabel(const QString &text, const QFont &font, const QColor &color,
                         QWidget *parent)
    : QLabel(parent), m_color(color)
{
    setTextFormat(Qt::PlainText);
    Zede::setElides(this);
    setFont(font);
    setText(text);
}

void TintedLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

int TintedLabel::heightForWidth(int width) const
{
    // QLabel's setText and setWordWrap are not virtual, so a change of either is noticed here, by
    // comparison, at the next query.
    if (m_measured != text() || m_measuredWrap != wordWrap()) {
        m_heights.clear();
        m_measured = text();
        m_measuredWrap = wordWrap();
    }
    for (const auto &[w, h] : m_heights)
        if (w == width)
            return h;
    const int height = QLabel::heightForWidth(width);
    // At most eight widths are kept; a ninth pushes out the one measured first.
    if (m_heights.size() >= 8)
        m_heights.removeFirst();
    m_heights.append({width, height});
    return height;
}

bool TintedLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        m_heights.clear();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void TintedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    // A disabled label keeps its hue at alpha 110 of 255, about 43 percent.
    p.setPen(isEnabled() ? m_color : QColor(m_color.red(), m_color.green(), m_color.blue(), 110));
    const QRect box = contentsRect();
    int flags = int(alignment());
    if (wordWrap()) {
        p.drawText(box, flags | Qt::TextWordWrap, text());
        return;
    }
    p.drawText(box, flags, fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}

TintedLabel *plainLabel(const QString &text, const QFont &font, const QColor &color, LabelWrap wrap)
{
    auto *label = new TintedLabel(text, font, color);
    label->setWordWrap(wrap == LabelWrap::Wrap);
    return label;
}

QLabel *namedLabel(const QString &objectName, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *iconLabel(const QString &icon, const QColor &tint, int size, QWidget *ref, int margin)
{
    auto *label = new QLabel;
    // The new label has no parent yet, so the pixel ratio comes from ref, which must not be null.
    label->setPixmap(Zede::pixmap(icon, tint, size, false, ref->devicePixelRatioF()));
    label->setFixedSize(size + margin, size + margin);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
