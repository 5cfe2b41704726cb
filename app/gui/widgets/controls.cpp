/*
 * Paints and sizes the small widgets that screens share, and filters digits for number fields.
 * Switch and ChoiceChip draw themselves from the checked state QAbstractButton keeps, Pill draws
 * its own text and colours, while Card and divider() leave their look to the theme's roles. The
 * validator rewrites the input in place and never rejects it.
 */
#include "widgets/controls.h"

#include "theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

Switch::Switch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Switch::sizeHint() const
{
    return {52, 32};
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1 because the 2-pixel outline is centred on the track's edge; without it the outer
    // half would be clipped.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool on = isChecked();
    p.setPen(on ? Qt::NoPen : QPen(Zede::color::muted, 2));
    p.setBrush(on ? Zede::color::brand : Zede::color::line);
    if (!isEnabled())
        p.setOpacity(0.45);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // The knob is larger when on. At 52 by 32 the track is 50 by 30: on gives a 22-pixel knob at x
    // = 25, 4 pixels from the right end; off gives 16 pixels at x = 8, 7 from the left end.
    const qreal d = on ? track.height() - 8 : track.height() - 14;
    const qreal x = on ? track.right() - 4 - d : track.left() + 7;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? Qt::white : Zede::color::muted);
    p.drawEllipse(QRectF(x, track.center().y() - d / 2, d, d));
}

ChoiceChip::ChoiceChip(const QString &text, QWidget *parent) : QAbstractButton(parent)
{
    setText(text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFont(Zede::font(16.5, Zede::SemiBold));
}

QSize ChoiceChip::sizeHint() const
{
    // Measured in the bold weight a chosen chip is painted in, so choosing never
    // pushes the text into the rounded ends.
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    const QFontMetrics fm(bold);
    // A 60-pixel text gives 60 + 32 = 92 wide. The height stays 40 until the font is taller than
    // 26.
    return {fm.horizontalAdvance(text()) + kChipPadding * 2, qMax(40, fm.height() + 14)};
}

QSize ChoiceChip::minimumSizeHint() const
{
    return sizeHint();
}

void ChoiceChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel border on whole pixels, so it stays sharp under
    // antialiasing.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool on = isChecked();
    p.setPen(on ? QPen(Zede::color::brand, 1.5) : QPen(Zede::color::line, 1));
    p.setBrush(on ? Zede::alpha(Zede::color::brand, 0.10) : QColor(Qt::white));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(on ? Zede::color::brandText : Zede::color::secondary);
    QFont f = font();
    f.setWeight(on ? QFont::Bold : QFont::DemiBold);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text());
}

Pill::Pill(const QString &text, const QColor &background, const QColor &foreground, QWidget *parent)
    : QWidget(parent), m_text(text), m_background(background), m_foreground(foreground)
{
    setFont(Zede::font(13, Zede::Bold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Pill::setText(const QString &text)
{
    m_text = text;
    // The size policy is Fixed and sizeHint() depends on the text, so the layout must ask again or
    // a longer text would be cut. The update() covers a text of equal width.
    updateGeometry();
    update();
}

QSize Pill::sizeHint() const
{
    const QFontMetrics fm(font());
    const int h = fm.height() + 4;
    // Never narrower than high, so a single digit sits in a circle: with a font height of 16, h is
    // 20, and a 5-pixel digit (5 + 14 = 19) is widened to 20.
    return {qMax(h, fm.horizontalAdvance(m_text) + 14), h};
}

void Pill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_background);
    const QRectF r = rect();
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(m_foreground);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, m_text);
}

// Creating the layout with the card as parent installs it, so widgets added through body() become
// the card's children.
Card::Card(QWidget *parent) : QFrame(parent), m_body(new QVBoxLayout(this))
{
    Zede::card(this);
    m_body->setContentsMargins(16, 16, 16, 16);
    m_body->setSpacing(12);
}

QFrame *divider(Qt::Orientation orientation, QWidget *parent)
{
    auto *line = new QFrame(parent);
    Zede::setRole(line, Zede::Role::Divider);
    line->setAttribute(Qt::WA_StyledBackground, true);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

// The cursor moves to the number of digits kept before it: "3,000" with the cursor at 5 becomes
// "3000" with it at 4. Only ASCII 0 to 9 survive. Empty text is Acceptable too, so callers must
// handle an empty field themselves.
QValidator::State DigitsOnly::validate(QString &input, int &pos) const
{
    QString digits;
    int cursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
            if (i < pos)
                ++cursor;
        }
    }
    input = digits;
    pos = cursor;
    return Acceptable;
}
