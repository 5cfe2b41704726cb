/*
 * Shows the lines of one purchase order through a list model and a delegate that paints each row
 * by hand. setLines replaces the whole list, after which the view asks for sizes and paints the
 * rows it needs. paint bypasses data() and reads lines() by row number, so the delegate has to
 * serve a view on that same model, with rows in the same order. The static text helpers feed the
 * painting, the tooltip and the accessible text, which keeps their wording alike.
 */
#include "purchasing/supply_lines.h"

#include "core/amount.h"
#include "core/app_language.h"
#include "theme.h"
#include "widgets/pane.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QFont nameFont()
{
    return Zede::font(17, Zede::SemiBold);
}
QFont qtyFont()
{
    return Zede::font(16);
}
QFont amountFont()
{
    return Zede::font(17, Zede::Bold);
}

constexpr int kPadding = 10;
constexpr int kSpacing = 12;
constexpr int kAmountWidth = 110;
constexpr int kRightMargin = 8;

} // namespace

int SupplyLineListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant SupplyLineListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const SupplyOrderLine &l = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return nameOf(l);
    case Qt::ToolTipRole:
        return plainToolTip(nameOf(l));
    case Qt::AccessibleTextRole: {
        QString text = nameOf(l) + u" · "_s + qtyOf(l);
        // A total of zero or less is left out here and in paint, so no price is read out that the
        // row does not show.
        if (l.lineTotal() > 0)
            text += u" · "_s + wonRounded(l.lineTotal());
        return text;
    }
    default:
        return {};
    }
}

void SupplyLineListModel::setLines(QList<SupplyOrderLine> lines)
{
    // The reset makes views drop their old indexes, which could point past the end of a shorter
    // list.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

QString SupplyLineListModel::nameOf(const SupplyOrderLine &line)
{
    return line.name.isEmpty() ? ui("이름 없음") : line.name;
}

bool SupplyLineListModel::asOrdered(const SupplyOrderLine &line)
{
    // An unset recvQty counts as ordered; qtyOf relies on this test before it dereferences
    // recvQty.
    return !line.recvQty || *line.recvQty == line.qty;
}

QString SupplyLineListModel::qtyOf(const SupplyOrderLine &line)
{
    return asOrdered(line)
               ? ui("{p0}개", {supplyQtyText(line.qty)})
               : ui("{p0} → 받음 {p1}", {supplyQtyText(line.qty), supplyQtyText(*line.recvQty)});
}

SupplyLineDelegate::SupplyLineDelegate(SupplyLineListModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

int SupplyLineDelegate::rowHeight()
{
    // The extra pixel is the separator's; paint starts the text area below it, at 1 + kPadding.
    return QFontMetrics(nameFont()).height() + 2 * kPadding + 1;
}

QSize SupplyLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), rowHeight()};
}

void SupplyLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (index.row() >= m_model->lines().size())
        return;
    const SupplyOrderLine &l = m_model->lines().at(index.row());
    QPainter &p = *painter;
    p.save();
    const QRect row = option.rect;
    if (index.row() > 0) {
        p.setPen(Zede::color::line);
        p.drawLine(row.left(), row.top(), row.right() - kRightMargin, row.top());
    }
    const QRect inner = row.adjusted(0, 1 + kPadding, -kRightMargin, -kPadding);
    int right = inner.right();
    if (l.lineTotal() > 0) {
        const QString amount = wonRounded(l.lineTotal());
        // Amounts narrower than 110 still take the full column, so the quantities beside them line
        // up; a wider one pushes its quantity left.
        const int w = qMax(kAmountWidth, QFontMetrics(amountFont()).horizontalAdvance(amount));
        p.setFont(amountFont());
        p.setPen(Zede::color::ink);
        p.drawText(QRect(right - w + 1, inner.top(), w, inner.height()),
                   Qt::AlignRight | Qt::AlignVCenter, amount);
        right -= w + kSpacing;
    }
    const QString qty = SupplyLineListModel::qtyOf(l);
    const int qtyWidth = QFontMetrics(qtyFont()).horizontalAdvance(qty);
    p.setFont(qtyFont());
    p.setPen(SupplyLineListModel::asOrdered(l) ? Zede::color::secondary : Zede::color::orange);
    p.drawText(QRect(right - qtyWidth + 1, inner.top(), qtyWidth, inner.height()),
               Qt::AlignRight | Qt::AlignVCenter, qty);
    right -= qtyWidth + kSpacing;

    // For a row 400 wide at x 0, the amount takes 282 to 391, a quantity 40 wide takes 230 to 269,
    // and the name gets the 218 pixels from 0 to 217.
    const int room = qMax(0, right - inner.left() + 1);
    const QFontMetrics nm(nameFont());
    p.setFont(nameFont());
    p.setPen(Zede::color::ink);
    p.drawText(QRect(inner.left(), inner.top(), room, inner.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               nm.elidedText(SupplyLineListModel::nameOf(l), Qt::ElideRight, room));
    p.restore();
}
