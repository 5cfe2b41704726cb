#pragma once

#include "models/supply.h"

#include <QAbstractListModel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>

// Small painted pieces of the purchasing screen and its dialogs. Texts from the supplier
// service are painted as plain text, never read as markup.

QColor supplyToneColor(SupplyOrder::Tone tone);

// A purchase order's status as a small coloured pill.
class SupplyPill final : public QWidget
{
    Q_OBJECT

public:
    explicit SupplyPill(QWidget *parent = nullptr);
    void setOrder(const SupplyOrder &order);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    // Paints a pill with its top-left corner at topLeft; returns its size.
    static QSize paint(QPainter &p, QPoint topLeft, const QString &text, const QColor &color);
    static QSize sizeFor(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_color;
};

// An outlined button in red, for the steps that take something back.
class DangerOutlineButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit DangerOutlineButton(QWidget *parent = nullptr);
    // Measured in the painted font, so a longer translation widens the button, not cuts it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The purchase history, painted: pill, supplier, time, total, chevron.
class SupplyOrderListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setOrders(QList<SupplyOrder> orders);
    const QList<SupplyOrder> &orders() const { return m_orders; }
    // Repaints every row (texts changed language).
    void refresh();
    // The widest pill of the list, so the names line up.
    int pillColumn() const { return m_pillColumn; }

private:
    void measure();

    QList<SupplyOrder> m_orders;
    int m_pillColumn = 0;
};

class SupplyOrderDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 84;
    static constexpr int kGap = 8;
    explicit SupplyOrderDelegate(SupplyOrderListModel *model, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // "발주 #{p0}" when the supplier's name is missing.
    static QString titleOf(const SupplyOrder &order);

private:
    SupplyOrderListModel *m_model;
};
