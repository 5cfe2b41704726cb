/*
 * Paints the status pill, the red outlined button and the history rows of purchase orders. The
 * pill's static sizeFor and paint serve both the widget and the history delegate, so the two look
 * the same. Handing orders to the list model also measures its widest pill, and the delegate reads
 * that width to start the titles of all rows at one x. The delegate takes orders from the model by
 * row number, so its view has to show that same model in the same order.
 */
#include "purchasing/supply_widgets.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

QColor supplyToneColor(SupplyOrder::Tone tone)
{
    switch (tone) {
    case SupplyOrder::Tone::orange:
        return Zede::color::orange;
    case SupplyOrder::Tone::red:
        return Zede::color::red;
    case SupplyOrder::Tone::green:
        return Zede::color::brand;
    case SupplyOrder::Tone::grey:
        // Grey leaves the switch and shares the return below with a value outside the enum; with
        // no default label, a compiler can warn when a new tone is not handled.
        break;
    }
    return Zede::color::secondary;
}

// --- SupplyPill

namespace {
QFont pillFont()
{
    return Zede::font(15, Zede::Bold);
}
} // namespace

SupplyPill::SupplyPill(QWidget *parent) : QWidget(parent), m_color(Zede::color::secondary)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SupplyPill::setOrder(const SupplyOrder &order)
{
    m_text = order.statusLabel();
    m_color = supplyToneColor(order.statusTone());
    setAccessibleName(m_text);
    // The size policy is fixed, so the layout must ask for sizeHint again; update alone would
    // paint the new text in the old width.
    updateGeometry();
    update();
}

QSize SupplyPill::sizeFor(const QString &text)
{
    const QFontMetrics fm(pillFont());
    // Leaves 8 pixels on either side of the text and 3 above and below: a text 50 wide gives a
    // pill 66 wide.
    return {fm.horizontalAdvance(text) + 16, fm.height() + 6};
}

QSize SupplyPill::sizeHint() const
{
    return sizeFor(m_text);
}

QSize SupplyPill::paint(QPainter &p, QPoint topLeft, const QString &text, const QColor &color)
{
    const QSize size = sizeFor(text);
    const QRect r(topLeft, size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Zede::alpha(color, 0.10));
    p.drawRoundedRect(r, 8, 8);
    p.setFont(pillFont());
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
    return size;
}

void SupplyPill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // If the widget is taller than its hint, the pill stays centred: a height of 40 with a hint of
    // 24 starts it at y 8.
    paint(p, {0, (height() - sizeHint().height()) / 2}, m_text, m_color);
}

// --- DangerOutlineButton

DangerOutlineButton::DangerOutlineButton(QWidget *parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize DangerOutlineButton::sizeHint() const
{
    const int textWidth = QFontMetrics(Zede::font(18, Zede::Bold)).horizontalAdvance(text());
    const QSize base = QPushButton::sizeHint();
    // paintEvent keeps 32 pixels of margin, so 40 leaves the text uncut with 8 to spare; the
    // style's own width wins when it is larger.
    return {std::max(base.width(), textWidth + 40), base.height()};
}

QSize DangerOutlineButton::minimumSizeHint() const
{
    return sizeHint();
}

void DangerOutlineButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red = isEnabled() ? Zede::color::red : Zede::alpha(Zede::color::red, 0.45);
    // Half a pixel inwards puts the 1-pixel pen on pixel centres, so the outline is crisp and not
    // cut off at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(red, hasFocus() ? 2 : 1));
    p.setBrush(underMouse() && isEnabled() ? Zede::alpha(Zede::color::red, 0.06)
                                           : Zede::color::white);
    p.drawRoundedRect(r, 12, 12);
    p.setFont(Zede::font(18, Zede::Bold));
    p.setPen(red);
    p.drawText(
        rect().adjusted(16, 0, -16, 0), Qt::AlignCenter,
        QFontMetrics(Zede::font(18, Zede::Bold)).elidedText(text(), Qt::ElideRight, width() - 32));
}

// --- the history list

int SupplyOrderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_orders.size());
}

QVariant SupplyOrderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_orders.size())
        return {};
    const SupplyOrder &o = m_orders.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString(SupplyOrderDelegate::titleOf(o) + u" · "_s + o.statusLabel());
    if (role == Qt::UserRole)
        return o.id;
    return {};
}

void SupplyOrderListModel::setOrders(QList<SupplyOrder> orders)
{
    beginResetModel();
    m_orders = std::move(orders);
    // Measured before the reset ends, since views may lay out and paint from then on and need the
    // new column.
    measure();
    endResetModel();
}

void SupplyOrderListModel::measure()
{
    // Starts from zero so the column can shrink when the widest label is gone.
    m_pillColumn = 0;
    for (const SupplyOrder &o : std::as_const(m_orders))
        m_pillColumn = qMax(m_pillColumn, SupplyPill::sizeFor(o.statusLabel()).width());
}

void SupplyOrderListModel::refresh()
{
    // Labels in another language have other widths, so the column is measured before the repaint
    // is asked for.
    measure();
    // An empty list has no last row: index(-1) would be invalid, so nothing is signalled.
    if (!m_orders.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_orders.size()) - 1));
}

SupplyOrderDelegate::SupplyOrderDelegate(SupplyOrderListModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QString SupplyOrderDelegate::titleOf(const SupplyOrder &order)
{
    return order.supplierName.isEmpty() ? ui("발주 #{p0}", {order.id}) : order.supplierName;
}

QSize SupplyOrderDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The gap belongs to the row, 84 + 8 = 92 pixels; paint takes the 8 off again to leave space
    // between cards.
    return {option.rect.width(), kRowHeight + kGap};
}

void SupplyOrderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (index.row() >= m_model->orders().size())
        return;
    const SupplyOrder &o = m_model->orders().at(index.row());
    QPainter &p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -kGap);
    const bool hovered = option.state & QStyle::State_MouseOver;
    p.setPen(QPen(Zede::color::line, 1));
    p.setBrush(hovered ? Zede::alpha(Zede::color::brand, 0.04) : Zede::color::white);
    p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const QRect inner = card.adjusted(18, 0, -14, 0);
    const QString label = o.statusLabel();
    const QSize pill = SupplyPill::sizeFor(label);
    SupplyPill::paint(p, {inner.left(), inner.center().y() - pill.height() / 2}, label,
                      supplyToneColor(o.statusTone()));

    // Right side: the total and a chevron.
    const int chevron = 22;
    const QPointF c(inner.right() - chevron / 2.0, inner.center().y());
    p.setPen(QPen(Zede::color::muted, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QList<QPointF>{c + QPointF(-3.5, -7), c + QPointF(3.5, 0), c + QPointF(-3.5, 7)});
    int right = inner.right() - chevron - 10;
    if (o.total > 0) {
        const QFont amountFont = Zede::font(18, Zede::Bold);
        const QString amount = wonRounded(o.total);
        const int w = QFontMetrics(amountFont).horizontalAdvance(amount);
        p.setFont(amountFont);
        p.setPen(Zede::color::ink);
        p.drawText(QRect(right - w, inner.top(), w, inner.height()),
                   Qt::AlignRight | Qt::AlignVCenter, amount);
        right -= w + 16;
    }

    // With a pill column of 70, titles start 84 pixels from inner's left edge, however narrow the
    // row's own pill is.
    const int left = inner.left() + qMax(pill.width(), m_model->pillColumn()) + 14;
    const int room = qMax(0, right - left);
    const QFont titleFont = Zede::font(18, Zede::Bold);
    const QFont timeFont = Zede::font(15);
    const QFontMetrics tm(titleFont);
    const QFontMetrics sm(timeFont);
    const bool hasTime = !o.createdAt.isEmpty();
    // Title and time are centred as one block: heights of 24 and 20 make 46, so the title starts
    // 23 above the middle; without a time the title is centred alone.
    const int block = tm.height() + (hasTime ? 2 + sm.height() : 0);
    int y = inner.center().y() - block / 2;
    p.setFont(titleFont);
    p.setPen(Zede::color::ink);
    p.drawText(QRect(left, y, room, tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               tm.elidedText(titleOf(o), Qt::ElideRight, room));
    if (hasTime) {
        y += tm.height() + 2;
        p.setFont(timeFont);
        p.setPen(Zede::color::muted);
        p.drawText(QRect(left, y, room, sm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   sm.elidedText(o.createdAt, Qt::ElideRight, room));
    }
    p.restore();
}
