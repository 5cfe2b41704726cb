#pragma once

#include "models/supply.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

// The lines of one purchase order, painted by a delegate: an order of a hundred thousand
// lines costs the rows on screen, not a widget per line.
class SupplyLineListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setLines(QList<SupplyOrderLine> lines);
    const QList<SupplyOrderLine> &lines() const { return m_lines; }

    // "이름 없음" when the name is missing.
    static QString nameOf(const SupplyOrderLine &line);
    // Received as ordered (or not yet received).
    static bool asOrdered(const SupplyOrderLine &line);
    // "{p0}개", or "{p0} → 받음 {p1}" when the received quantity differs.
    static QString qtyOf(const SupplyOrderLine &line);

private:
    QList<SupplyOrderLine> m_lines;
};

// One row: the name (cut with an ellipsis, whole in the tooltip), the quantity (orange when
// the receipt differs) and the line's total; a thin line between rows.
class SupplyLineDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SupplyLineDelegate(SupplyLineListModel *model, QObject *parent = nullptr);
    static int rowHeight();
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    SupplyLineListModel *m_model;
};
