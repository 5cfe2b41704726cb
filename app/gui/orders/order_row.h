#pragma once

#include "models/order.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

// One order in the orders list, painted: status, age, items, quantity and total.
// Rows are painted rather than built from widgets so a reload of a full page and
// an arrow-key move cost only the visible rows.
class OrderRow
{
public:
    // Outer gap around each row inside the list.
    static constexpr int kHorizontalGap = 12;
    static constexpr int kVerticalGap = 4;

    static int heightFor(const RazeVered &order);
    // showDate: finished orders show the date ("M/d HH:mm", day first where the
    // language reads so) rather than "HH:mm".
    static void paint(QPainter &p, const QRect &rect, const RazeVered &order, bool selected,
                      bool showDate, const QDateTime &now);
    // The text at the right end of the first line.
    static QString timeText(const RazeVered &order, bool showDate, const QDateTime &now);
    // How long ago: "방금", "{p0}분 전", "{p0}시간 전" and, with days, "{p0}일 전".
    static QString ago(const QDateTime &at, const QDateTime &now, bool withDays = true);
};

// The orders shown by the list, with the selection and the clock the rows paint with.
class OrderListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        OrderIdRole = Qt::UserRole + 1,
        SelectedRole
    };

    explicit OrderListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setOrders(QList<RazeVered> orders, std::optional<qint64> selectedId, bool showDate);
    const QList<RazeVered> &orders() const { return m_orders; }
    const RazeVered &at(int row) const { return m_orders.at(row); }
    int rowOf(std::optional<qint64> id) const;
    void setSelected(std::optional<qint64> id);
    bool showDate() const { return m_showDate; }
    // Ages are painted relative to this; a change repaints the rows.
    void setNow(const QDateTime &now);
    QDateTime now() const { return m_now; }

private:
    QList<RazeVered> m_orders;
    std::optional<qint64> m_selected;
    bool m_showDate = true;
    QDateTime m_now;
};

class OrderRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit OrderRowDelegate(OrderListModel *model, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // A painted row, kept while what it was painted from stays the same: an arrow-key move
    // or a reload repaints the whole list, yet few rows look any different.
    struct Painted
    {
        RazeVered order;
        bool selected = false;
        QString time; // the only text the clock changes
        QSize size;
        qreal dpr = 1;
        QString language;
        QPixmap pixmap;
    };

    OrderListModel *m_model;
    mutable QHash<qint64, Painted> m_painted;
};
