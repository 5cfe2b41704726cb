/*
 * Draws each order of a list as a three-line card and supplies those cards to a Qt list view. The
 * model holds the orders, the selected id and the clock, and the delegate reads them back from it
 * by row. The delegate paints a card into a pixmap kept under the order's id and draws that pixmap
 * again for as long as everything it was painted from stays equal. The height calculation and the
 * painter share one table of sizes, so a change to a card's layout has to be made in both or rows
 * will overlap or leave gaps.
 */
#include "orders/order_row.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/status_chip.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

struct Metrics
{
    int pad;   // inner space above and below
    int gap;   // between the lines
    int line2; // height of the items line
    int tag;   // height of the tags line
    QFont items;
    QFont time;
    QFont tag_;
    QFont tagBold;
    QFont total;
};

// The two tables are function-local statics, so their fonts are made at the first measured or
// painted row, not at program start. The references stay valid until the program ends.
const Metrics &metrics(bool finished)
{
    static const Metrics live{12,
                              8,
                              24,
                              26,
                              Zede::font(17, Zede::Medium),
                              Zede::font(14, Zede::Medium),
                              Zede::font(13.5, Zede::Medium),
                              Zede::font(13.5, Zede::Bold),
                              Zede::font(18, Zede::Bold)};
    static const Metrics past{9,
                              5,
                              21,
                              24,
                              Zede::font(15, Zede::Regular),
                              Zede::font(13, Zede::Regular),
                              Zede::font(12.5, Zede::Medium),
                              Zede::font(12.5, Zede::Medium),
                              Zede::font(16, Zede::SemiBold)};
    return finished ? past : live;
}

constexpr int kChipHeight = 26;
constexpr int kStripe = 4;
constexpr int kSide = 14;

// A rounded tag with its text; returns its width.
int drawTag(QPainter &p, int x, int top, int height, const QString &text, const QFont &font,
            const QColor &bg, const QColor &fg, int maxWidth)
{
    const QFontMetrics fm(font);
    // The 16 px are 8 px of padding on either side of the text: with maxWidth 60 the text is
    // elided to fit 44. The qMax covers callers whose remaining room has gone negative.
    const QString shown = fm.elidedText(text, Qt::ElideRight, qMax(0, maxWidth - 16));
    const int w = qMin(maxWidth, fm.horizontalAdvance(shown) + 16);
    // At 16 px or less only padding would be left, which is also the case for empty text.
    // Returning 0 tells the caller that no room was used.
    if (w <= 16)
        return 0;
    const QRect r(x, top, w, height);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(fg);
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, shown);
    return w;
}

// Unfinished orders take the colour of their status chip, so stripe and chip match.
QColor stripeColor(const RazeVered &order)
{
    return order.status.finished() ? Zede::color::line : StatusChip::colorFor(order.status);
}

} // namespace

// Counts whole minutes, rounded down: 59 s gives "방금", 90 s one minute, 150 minutes two hours. A
// time ahead of now is clamped to 0 and also reads "방금". 1,500 minutes is one day with withDays
// and 25 hours without it.
QString OrderRow::ago(const QDateTime &at, const QDateTime &now, bool withDays)
{
    const qint64 minutes = qMax<qint64>(0, at.secsTo(now) / 60);
    if (minutes < 1)
        return ui("방금");
    if (minutes < 60)
        return ui("{p0}분 전", {minutes});
    if (minutes < 1440 || !withDays)
        return ui("{p0}시간 전", {minutes / 60});
    return ui("{p0}일 전", {minutes / 1440});
}

// This is the only place where painting a row uses the clock. The delegate relies on that: an
// equal time text means an equal picture, even though now has moved.
QString OrderRow::timeText(const RazeVered &order, bool showDate, const QDateTime &now)
{
    if (order.status.finished())
        return showDate ? shortDateTime(order.createdAt) : order.createdAt.toString(u"HH:mm"_s);
    return ago(order.createdAt, now);
}

// Must add up the same steps by which paint() moves y. A live row is 8 + 24 + 26 + 8 + 24 + 8 + 26
// = 124 px and a finished one 8 + 18 + 26 + 5 + 21 + 5 + 24 = 107 px.
int OrderRow::heightFor(const RazeVered &order)
{
    const Metrics &m = metrics(order.status.finished());
    return 2 * kVerticalGap + 2 * m.pad + kChipHeight + m.gap + m.line2 + m.gap + m.tag;
}

void OrderRow::paint(QPainter &p, const QRect &rect, const RazeVered &order, bool selected,
                     bool showDate, const QDateTime &now)
{
    const bool finished = order.status.finished();
    const bool waiting = order.status == OrderStatus::newOrder;
    const Metrics &m = metrics(finished);
    const QRect card = rect.adjusted(kHorizontalGap, kVerticalGap, -kHorizontalGap, -kVerticalGap);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset puts a 1 px border on pixel centres, so antialiasing doesn't smear it
    // over two pixels.
    shape.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    QColor fill = Zede::color::white;
    QColor border = Zede::color::line;
    qreal borderWidth = 1;
    // Selection wins over the waiting look, and that over the finished one. A selected new order
    // therefore loses its orange border but keeps its orange time, which is chosen separately
    // below.
    if (selected) {
        fill = Zede::alpha(Zede::color::brand, 0.08);
        border = Zede::color::brand;
        borderWidth = 2;
    } else if (waiting) {
        border = Zede::color::orange;
        borderWidth = 1.5;
    } else if (finished) {
        fill = Zede::color::page;
    }
    p.fillPath(shape, fill);
    // The clip rounds the stripe's corners to the card's. It has to be dropped before the border
    // is drawn, or the outer half of the border would be cut away.
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRect(card.left(), card.top(), kStripe, card.height()), stripeColor(order));
    p.restore();
    p.setPen(QPen(border, borderWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);

    const int left = card.left() + kStripe + kSide;
    const int right = card.right() - kSide;
    int y = card.top() + m.pad;

    // Line 1: status chip, pickup tag, time.
    const QSize chip = StatusChip::paint(p, QPoint(left, y), order.status, order.pickup);
    const QString time = timeText(order, showDate, now);
    const QFont timeFont = waiting ? Zede::font(14, Zede::Bold) : m.time;
    // The time is measured before the pickup tag is drawn, because the tag only gets the room
    // between chip and time.
    const int timeWidth = QFontMetrics(timeFont).horizontalAdvance(time);
    p.setFont(timeFont);
    p.setPen(waiting ? Zede::color::orange : Zede::color::muted);
    p.drawText(QRect(right - timeWidth, y, timeWidth, kChipHeight),
               Qt::AlignRight | Qt::AlignVCenter, time);
    if (order.pickup) {
        // In a rect 400 px wide, left is 30 and right is 373. With a chip of 80 and a time of 50
        // the tag starts at 116 and may take 373 - 50 - 8 - 116 = 199 px.
        drawTag(p, left + chip.width() + 6, y + 2, kChipHeight - 4, ui("직접 수령"), m.tag_,
                Zede::alpha(Zede::color::secondary, 0.12), Zede::color::secondary,
                right - timeWidth - 8 - (left + chip.width() + 6));
    }
    y += kChipHeight + m.gap;

    // Line 2: what was ordered.
    p.setFont(m.items);
    p.setPen(finished ? Zede::color::secondary : Zede::color::ink);
    const QString items =
        QFontMetrics(m.items).elidedText(order.itemsLine(), Qt::ElideRight, right - left);
    p.drawText(QRect(left, y, right - left, m.line2), Qt::AlignLeft | Qt::AlignVCenter, items);
    y += m.line2 + m.gap;

    // Line 3: quantity, extras, total.
    const QString total = won(order.total);
    p.setFont(m.total);
    // The total is measured first and is not elided; the tags to its left shrink instead.
    const int totalWidth = QFontMetrics(m.total).horizontalAdvance(total);
    p.setPen(finished ? Zede::color::secondary : Zede::color::ink);
    p.drawText(QRect(right - totalWidth, y, totalWidth, m.tag), Qt::AlignRight | Qt::AlignVCenter,
               total);
    const int tagsRight = right - totalWidth - 8;
    int x = left;
    x += drawTag(p, x, y, m.tag, order.qtyLine(), finished ? m.tag_ : m.tagBold,
                 Zede::alpha(Zede::color::ink, 0.06),
                 finished ? Zede::color::secondary : Zede::color::ink, tagsRight - x);
    const QString extras = order.extrasLine();
    // The second tag starts 6 px further on, so more than 30 px left means more than 24 for the
    // tag, of which 16 are padding. With less room it is dropped.
    if (!extras.isEmpty() && tagsRight - x > 30)
        drawTag(p, x + 6, y, m.tag, extras, m.tag_, Zede::alpha(Zede::color::blue, 0.10),
                Zede::color::blue, tagsRight - x - 6);
    p.restore();
}

OrderListModel::OrderListModel(QObject *parent)
    : QAbstractListModel(parent), m_now(QDateTime::currentDateTime())
{
}

// A flat list: rows have no children, so a valid parent must report 0.
int OrderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_orders.size());
}

QVariant OrderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_orders.size())
        return {};
    const RazeVered &order = m_orders.at(index.row());
    switch (role) {
    case OrderIdRole:
        return order.id;
    case SelectedRole:
        // With nothing selected the optional is empty and equals no id, so the result is false.
        return m_selected == order.id;
    case Qt::DisplayRole:
        return order.no();
    // The rows are painted, not built from widgets, so this string carries the row's content to
    // assistive tools.
    case Qt::AccessibleTextRole:
        return QString(order.status.label(order.pickup) + u" · "_s + order.itemsLine() + u" · "_s +
                       won(order.total));
    default:
        return {};
    }
}

// Resets the whole model, so the view also asks for row heights again, which differ between live
// and finished orders. The selected id is stored unchecked and may match no row.
void OrderListModel::setOrders(QList<RazeVered> orders, std::optional<qint64> selectedId,
                               bool showDate)
{
    beginResetModel();
    m_orders = std::move(orders);
    m_selected = selectedId;
    m_showDate = showDate;
    endResetModel();
}

int OrderListModel::rowOf(std::optional<qint64> id) const
{
    if (!id)
        return -1;
    for (int row = 0; row < m_orders.size(); ++row)
        if (m_orders.at(row).id == *id)
            return row;
    return -1;
}

// The old row is looked up before the id is replaced. Only the two affected rows are announced,
// and one that is no longer listed gives -1 and is skipped.
void OrderListModel::setSelected(std::optional<qint64> id)
{
    if (id == m_selected)
        return;
    const int before = rowOf(m_selected);
    m_selected = id;
    const int after = rowOf(id);
    for (int row : {before, after})
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
}

void OrderListModel::setNow(const QDateTime &now)
{
    m_now = now;
    // An empty list has no first and last index to announce, so only the clock is stored.
    if (!m_orders.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_orders.size()) - 1), {Qt::DisplayRole});
}

// The model is borrowed, not owned. Painting uses index.row() directly on it, so the view must
// show this same model without a sorting or filtering proxy in between.
OrderRowDelegate::OrderRowDelegate(OrderListModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void OrderRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_model->rowCount())
        return;
    const RazeVered &order = m_model->at(index.row());
    const bool selected = index.data(OrderListModel::SelectedRole).toBool();
    const qreal dpr = painter->device()->devicePixelRatio();
    const QString language = AppLanguage::instance().code();
    const QString time = OrderRow::timeText(order, m_model->showDate(), m_model->now());
    // Looked up by id and not by row, so an order that moves up or down in the list keeps its
    // picture.
    auto it = m_painted.find(order.id);
    const bool fresh = it != m_painted.end() && it->selected == selected && it->time == time &&
                       it->size == option.rect.size() && it->dpr == dpr &&
                       it->language == language && it->order == order;
    if (!fresh) {
        // Enough for the rows on screen and a scroll's worth either side.
        constexpr qsizetype kKept = 32;
        // A new id arriving at 32 entries empties the whole store, and the visible rows refill it
        // as they are painted. Repainting a known id replaces its entry and does not grow the
        // store.
        if (it == m_painted.end() && m_painted.size() >= kKept)
            m_painted.clear();
        // Opaque, on the list's own background, so text is drawn as it would be on the list.
        QPixmap pixmap(option.rect.size() * dpr);
        // The pixmap is sized in device pixels: at a ratio of 1.5 a 400 × 124 row takes 600 × 186.
        // Setting the ratio before the painter opens lets OrderRow::paint keep working in logical
        // pixels.
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(option.palette.color(QPalette::Base));
        {
            // The inner scope ends this painter before the pixmap is copied into the store.
            QPainter p(&pixmap);
            p.setRenderHints(painter->renderHints());
            OrderRow::paint(p, QRect(QPoint(0, 0), option.rect.size()), order, selected,
                            m_model->showDate(), m_model->now());
        }
        it = m_painted.insert(
            order.id, Painted{order, selected, time, option.rect.size(), dpr, language, pixmap});
    }
    painter->drawPixmap(option.rect.topLeft(), it->pixmap);
}

QSize OrderRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_model->rowCount())
        return {};
    return {option.rect.width(), OrderRow::heightFor(m_model->at(index.row()))};
}
