/*
 * Draws one coupon as a card in a list and reports clicks on it. The constructor lays out the
 * title, summary, details and, for an active coupon, the button to withdraw it, while paintEvent()
 * draws the card and the value block behind and beside them. Both rely on kValueWidth to stay
 * clear of each other. The row changes nothing itself: it emits opened() or dropAsked() with the
 * coupon's id.
 */
#include "coupons/coupon_row.h"
#include "core/amount.h"
#include "coupons/coupon_tint.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kValueWidth = 92;
const QColor kWithdrawnFill{0xEE, 0xEE, 0xF0};

} // namespace

CouponRow::CouponRow(const MartCoupon &coupon, bool selected, QWidget *parent)
    : QWidget(parent), m_coupon(coupon), m_selected(selected)
{
    setObjectName(u"couponRow%1"_s.arg(coupon.id));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(92);
    auto *row = new QHBoxLayout(this);
    // The value block is painted and not a widget, so the layout doesn't know of it; the left
    // margin of 92 + 14 = 106 keeps the texts off it.
    row->setContentsMargins(kValueWidth + 14, 10, 8, 10);
    row->setSpacing(8);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(3);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    auto *title = plainLabel(coupon.title, Zede::font(18, Zede::Bold),
                             coupon.active ? Zede::color::ink : Zede::color::muted);
    title->setObjectName(u"couponTitle"_s);
    // Lets a long title shrink with the row and not force it wider.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLine->addWidget(title, 1);
    if (!coupon.active) {
        auto *off = plainLabel(ui("내림"), Zede::font(15, Zede::SemiBold), Zede::color::muted);
        off->setObjectName(u"couponWithdrawn"_s);
        titleLine->addWidget(off);
    }
    lines->addLayout(titleLine);
    auto *summary =
        plainLabel(coupon.summary(), Zede::font(16, Zede::SemiBold), Zede::color::secondary);
    summary->setObjectName(u"couponSummary"_s);
    lines->addWidget(summary);
    const QString detail = detailLine(coupon);
    if (!detail.isEmpty()) {
        auto *d = plainLabel(detail, Zede::font(15), Zede::color::muted);
        d->setObjectName(u"couponDetail"_s);
        d->setWordWrap(true);
        lines->addWidget(d);
    }
    row->addLayout(lines, 1);
    if (coupon.active) {
        auto *drop = new QToolButton;
        drop->setObjectName(u"couponDrop"_s);
        drop->setIcon(Zede::icon(u"block"_s, Zede::color::muted));
        drop->setIconSize(QSize(24, 24));
        drop->setAutoRaise(true);
        drop->setFixedSize(44, 44);
        drop->setToolTip(ui("쿠폰 내리기"));
        connect(drop, &QToolButton::clicked, this, [this] { Q_EMIT dropAsked(m_coupon.id); });
        row->addWidget(drop, 0, Qt::AlignVCenter);
    }
}

QString CouponRow::valueText(const MartCoupon &coupon)
{
    return coupon.isPercent() ? QString::number(coupon.value) + u'%' : won(coupon.value);
}

// Joins only the parts that apply and is empty when none does, in which case the constructor adds
// no label.
QString CouponRow::detailLine(const MartCoupon &coupon)
{
    QStringList parts;
    if (coupon.minOrder > 0)
        parts << ui("{p0}원 이상", {QString::number(coupon.minOrder)});
    if (!coupon.endsOn.isEmpty())
        parts << ui("{p0}까지", {coupon.endsOn});
    // With a limit the count is shown even at 0, as in 0/100; without one it appears only after
    // the first use.
    if (coupon.totalLimit >= 1)
        parts << ui("{p0}/{p1}장 쓰임", {coupon.usedCount, coupon.totalLimit});
    else if (coupon.usedCount > 0)
        parts << ui("{p0}장 쓰임", {coupon.usedCount});
    return parts.join(u" · "_s);
}

void CouponRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal border = m_selected ? 1.6 : 1.0;
    // A pen is centred on its path, so the box is drawn in by half the border: 0.8 for the
    // selected 1.6. Otherwise the outer half would be cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    p.fillPath(shape, m_selected ? kCouponTint : Zede::color::white);
    // The value block on the left, clipped to the card's rounded corners.
    p.save();
    p.setClipPath(shape);
    const QRectF block(box.left(), box.top(), kValueWidth, box.height());
    p.fillRect(block, m_coupon.active ? Zede::color::brand : kWithdrawnFill);
    // Lifts the clip again, which would otherwise cut the outer half of the border drawn at the
    // end.
    p.restore();
    p.setPen(m_coupon.active ? Zede::color::white : Zede::color::muted);
    QString value = valueText(m_coupon);
    // Longer values get a smaller font: 3,000원 has 6 characters and stays at 20, 10,000원 has 7 and
    // drops to 16. What still exceeds 92 - 8 = 84 is elided.
    QFont f = Zede::font(value.size() > 6 ? 16 : 20, Zede::ExtraBold);
    p.setFont(f);
    value = QFontMetrics(f).elidedText(value, Qt::ElideRight, kValueWidth - 8);
    p.drawText(block, Qt::AlignCenter, value);
    // Drawn last so that the border runs over the edge of the value block.
    p.setPen(QPen(m_selected ? Zede::color::brand : Zede::color::line, border));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void CouponRow::mouseReleaseEvent(QMouseEvent *event)
{
    // As on other buttons, letting go outside the row cancels the click. A click on the withdraw
    // button is handled by that button and doesn't open the coupon.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT opened(m_coupon.id);
    QWidget::mouseReleaseEvent(event);
}
