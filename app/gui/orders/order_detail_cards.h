#pragma once

#include "models/order.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <set>

class Card;
class OrderMapState;
class OrderMapView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class StatusChip;

// The page of the order detail: head line, customer card (with the small map), items,
// money and timeline, kept from order to order. Showing another order sets the texts in
// place and adds or drops only the parts that order has or lacks (memo, call button,
// tick boxes, fee lines, …); the small map stays and loads the new spot's image.
class OrderDetailCards final : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        QDateTime now;
        bool compact = false; // a narrow pane: parts that sit side by side go under each other
        bool pickable = false;
        std::set<int> packed;
        bool map = false; // the order has a spot whose map has not failed
        std::optional<CourierSpot> spot;
    };

    // reprint: the pane's button, placed at the end of the head line.
    OrderDetailCards(QPushButton *reprint, OrderMapState &mapState, QWidget *parent = nullptr);
    ~OrderDetailCards() override;

    void setOrder(const RazeVered &order, const Context &context);
    OrderMapView *smallMap() const { return m_map; }

Q_SIGNALS:
    void callClicked();
    void ticked(int position);
    void mapTapped();
    void directionsClicked();

private:
    struct Line;

    void buildHead(QVBoxLayout *column);
    void buildWho(QVBoxLayout *column);
    void buildItems(QVBoxLayout *column);
    void buildMoney(QVBoxLayout *column);
    void buildTimeline(QVBoxLayout *column);
    void showHead(const RazeVered &o, const Context &c);
    void showWho(const RazeVered &o, const Context &c);
    void showItems(const RazeVered &o, const Context &c);
    void showLine(Line &line, int i, const OrderItem &item, const Context &c);
    Line *makeLine(int i);
    void showMoney(const RazeVered &o);
    void showTimeline(const RazeVered &o);

    OrderMapState &m_mapState;
    bool m_compact = false;
    bool m_pickable = false;

    // Head line.
    QVBoxLayout *m_headLines = nullptr;
    QHBoxLayout *m_headRow = nullptr;
    StatusChip *m_chip = nullptr;
    QLabel *m_no = nullptr;
    QLabel *m_time = nullptr;

    // Customer.
    Card *m_who = nullptr;
    QHBoxLayout *m_whoTop = nullptr;
    QVBoxLayout *m_whoTexts = nullptr;
    QLabel *m_recipient = nullptr;
    QLabel *m_whereIcon = nullptr;
    QString m_whereIconName;
    QLabel *m_address = nullptr;
    QPushButton *m_call = nullptr;
    QLabel *m_memo = nullptr;
    OrderMapView *m_map = nullptr;
    QWidget *m_courier = nullptr;
    QLabel *m_courierIcon = nullptr;
    QLabel *m_courierText = nullptr;

    // Items.
    Card *m_items = nullptr;
    QWidget *m_pickHead = nullptr;
    QLabel *m_pickTitle = nullptr;
    QLabel *m_pickHint = nullptr;
    QLabel *m_pickCount = nullptr;
    QWidget *m_linesHost = nullptr;
    QVBoxLayout *m_lines = nullptr;
    QList<Line *> m_lineList;
    QLabel *m_extras = nullptr;

    // Money.
    Card *m_money = nullptr;
    QLabel *m_goodsLabel = nullptr;
    QLabel *m_goods = nullptr;
    QWidget *m_extraRow = nullptr;
    QLabel *m_extraLabel = nullptr;
    QLabel *m_extraAmount = nullptr;
    QWidget *m_feeRow = nullptr;
    QLabel *m_feeLabel = nullptr;
    QLabel *m_feeAmount = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_payLabel = nullptr;
    QLabel *m_total = nullptr;

    // Timeline.
    Card *m_timeline = nullptr;
    QLabel *m_timelineTitle = nullptr;
    QLabel *m_stepIcons[4] = {};
    QLabel *m_stepLabels[4] = {};
    QLabel *m_stepTimes[4] = {};
    QLabel *m_cancelLine = nullptr;
};
