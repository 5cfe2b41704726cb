/*
 * Measures and paints one filter button whose label shares its width with a count badge. set()
 * stores the label, count and selection, then asks for a new layout and a repaint. The layout
 * reads the size hints, and paintEvent() fits the label again to the width really given, which may
 * be less than the hint. The badge arithmetic stands in both badgeWidth() and paintEvent(), so a
 * change to one needs the same change in the other.
 */
#include "orders/orders_segments.h"

#include "theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

SegmentButton::SegmentButton(OrdersScreen::Filter filter, QWidget *parent)
    : QAbstractButton(parent), m_filter(filter)
{
    setObjectName(u"segment%1"_s.arg(int(filter)));
    setCursor(Qt::PointingHandCursor);
    // A click on a segment leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // Each segment asks for the width of its label and badge; when the five do not fit
    // the layout shares the shortfall out, so short labels are never cut for long ones.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(48);
}

QSize SegmentButton::sizeHint() const
{
    // Measured in bold even when not selected, so selecting a segment does not change the width it
    // asks for.
    const QFontMetrics fm(Zede::font(14, Zede::Bold));
    return {fm.horizontalAdvance(text()) + badgeWidth() + 14, 48};
}

int SegmentButton::badgeWidth() const
{
    if (m_count <= 0)
        return 0;
    const QFontMetrics bm(Zede::font(11.5, Zede::Bold));
    // The badge is at least 18 px wide, plus the 3 px gap before it: a digit 7 px wide gives
    // max(18, 15) + 3 = 21.
    return qMax(18, bm.horizontalAdvance(QString::number(m_count)) + 8) + 3;
}

QSize SegmentButton::minimumSizeHint() const
{
    // Only the longest word has to fit, since paintEvent() can wrap the rest at the smaller sizes.
    const QFontMetrics fm(Zede::font(12, Zede::Bold));
    int word = 0;
    for (const QString &part : text().split(u' ', Qt::SkipEmptyParts))
        word = qMax(word, fm.horizontalAdvance(part));
    return {word + badgeWidth() + 8, 48};
}

void SegmentButton::set(const QString &label, qint64 count, bool selected)
{
    setText(label);
    m_count = count;
    m_selected = selected;
    setAccessibleName(count > 0 ? label + u" "_s + QString::number(count) : label);
    // The count changes the badge width, so the hints can change while the label stays the same.
    updateGeometry();
    update();
}

void SegmentButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool isNew = m_filter == OrdersScreen::Filter::isNew;
    const bool urgent = isNew && m_count > 0;
    QColor fill = Qt::transparent;
    QColor textColor = Zede::color::secondary;
    QColor badgeFill = Zede::alpha(Zede::color::ink, 0.08);
    QColor badgeText = Zede::color::secondary;
    if (m_selected) {
        fill = urgent ? Zede::color::orange : Zede::color::brand;
        textColor = Zede::color::white;
        badgeFill = Zede::alpha(Zede::color::white, 0.25);
        badgeText = Zede::color::white;
    } else if (urgent) {
        textColor = Zede::color::orange;
        badgeFill = Zede::color::orange;
        badgeText = Zede::color::white;
    }
    const QRectF r = QRectF(rect()).adjusted(1, 4, -1, -4);
    if (fill != Qt::transparent) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, 10, 10);
    }
    QFont font = Zede::font(14, m_selected || urgent ? Zede::Bold : Zede::SemiBold);
    const QFont badgeFont = Zede::font(11.5, Zede::Bold);
    const QFontMetrics bm(badgeFont);
    const QString badge = m_count > 0 ? QString::number(m_count) : QString();
    const int badgeWidth = badge.isEmpty() ? 0 : qMax(18, bm.horizontalAdvance(badge) + 8);
    const int gap = badge.isEmpty() ? 0 : 3;
    // At 100 px wide with an 18 px badge, r is 98 wide and the label gets 98 - 4 - 18 - 3 = 73.
    const int room = int(r.width()) - 4 - badgeWidth - gap;
    // Longer languages get a smaller size, then two lines, before anything is cut;
    // with count badges on every segment the narrowest steps go down to 10 px.
    QString label = text();
    int labelWidth = 0;
    int flags = Qt::AlignCenter;
    bool placed = false;
    for (const qreal px : {14.0, 12.0, 11.0, 10.0}) {
        font = Zede::font(px, font.weight());
        const QFontMetrics fm(font);
        labelWidth = fm.horizontalAdvance(label);
        if (labelWidth <= room) {
            placed = true;
            break;
        }
        const QRect wrapped = fm.boundingRect(QRect(0, 0, qMax(0, room), 1000),
                                              Qt::AlignCenter | Qt::TextWordWrap, label);
        // The width is checked too, because a single word wider than the room does not wrap. At 48
        // px high, two lines may take 38.
        if (px < 14 && wrapped.width() <= room && wrapped.height() <= int(r.height()) - 2) {
            labelWidth = wrapped.width();
            flags |= Qt::TextWordWrap;
            placed = true;
            break;
        }
    }
    if (!placed) {
        const QFontMetrics fm(font);
        label = fm.elidedText(label, Qt::ElideRight, qMax(0, room));
        labelWidth = fm.horizontalAdvance(label);
    }
    setProperty("zedeTextCut", label != text()); // read by the fit test
    // Label, gap and badge are centred as one group: 40 + 3 + 18 = 61 around x 50 starts at 19,
    // and the badge at 62.
    int x = int(r.center().x() - (labelWidth + gap + badgeWidth) / 2.0);
    p.setFont(font);
    p.setPen(textColor);
    p.drawText(QRect(x, int(r.top()), labelWidth, int(r.height())), flags, label);
    if (!badge.isEmpty()) {
        x += labelWidth + gap;
        const QRectF b(x, r.center().y() - 9, badgeWidth, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(badgeFill);
        p.drawRoundedRect(b, 9, 9);
        p.setFont(badgeFont);
        p.setPen(badgeText);
        p.drawText(b, Qt::AlignCenter, badge);
    }
}
