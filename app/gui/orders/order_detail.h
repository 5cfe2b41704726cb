#pragma once

#include "models/order.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <set>

class DiveVoz;
class Launcher;
class OrderActions;
class OrderMapState;
class OrderDetailCards;
class OrderMapView;
class PrinterLink;
class QDialog;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;

// The right-hand pane of the orders screen: everything about one order, the
// buttons that move it on or cancel it, packing ticks, the call and reprint
// buttons and, for deliveries, the map with the courier. Changes go to the server
// through its OrderActions; the pane never edits the order it shows, the reload after
// a change brings the server's version. The cards (OrderDetailCards) are kept and refilled for
// each order; the maps
// are OrderMapViews sharing the pane's OrderMapState.
class OrderDetail final : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        DiveVoz &api;
        Launcher &launcher;
        PrinterLink *printer; // null: reprinting says it cannot print here
    };
    // actions: the screen's, which outlive the pane; the pane shows its order through them.
    OrderDetail(Services services, OrderActions &actions, QWidget *parent = nullptr);
    ~OrderDetail() override;

    // soon: build the cards on the next turn of the event loop, so a run of held-key
    // moves builds only the last one; the buttons follow at once either way.
    void setOrder(std::optional<RazeVered> order, bool soon = false);
    const std::optional<RazeVered> &order() const { return m_order; }

    bool busy() const;
    std::optional<CourierSpot> spot() const { return m_spot; }
    // The packed line positions in force for the shown order.
    std::set<int> picked() const;
    bool canPick() const;
    bool courierPolling() const;

    OrderActions &actions() const { return *m_actions; }
    // Zoom level, last images and failed spots of this pane's maps, kept between orders.
    OrderMapState &mapState() const { return *m_mapState; }

    // The actions, as the buttons run them (public for tests and shortcuts).
    QCoro::Task<void> confirmMove();
    QCoro::Task<void> cancel();
    QCoro::Task<void> togglePick(int position);
    QCoro::Task<void> reprint();
    void call();
    void openMap();
    void openBigMap();
    // Zooms the big map by one level (-1 closer, +1 wider), within 1..8.
    void zoom(int step);
    // A mouse-wheel tick over the big map: at most one zoom per 180 ms.
    void wheelZoom(int deltaY);

    // The courier poll interval (tests shorten it) and the clock for ages.
    void setCourierInterval(std::chrono::milliseconds interval);
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }
    // The monotonic milliseconds the wheel throttle counts in (tests step it).
    void setWheelClock(std::function<qint64()> clock);

Q_SIGNALS:
    void busyChanged(bool busy);
    void spotChanged();
    void bigMapOpened(QDialog *dialog);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<void> pollCourier();
    void watchCourier();
    void sync();
    void renderActions();
    void rebuild();
    OrderDetailCards *cards();
    QPushButton *makeReprintButton();
    QList<OrderMapView *> maps() const;
    QDateTime now() const;

    Services m_services;
    std::function<QDateTime()> m_now;
    OrderMapState *m_mapState;
    OrderActions *m_actions;

    std::optional<RazeVered> m_order;
    std::optional<CourierSpot> m_spot;
    QTimer *m_courierTimer;
    int m_courierSerial = 0;
    bool m_rebuildPending = false;
    bool m_compact = false; // the cards were built for a narrow pane
    bool m_asking = false;  // a question about a move or cancel is open: a second press waits

    QStackedWidget *m_pages;
    QScrollArea *m_scroll;
    QPushButton *m_cancel;
    QPushButton *m_main;
    QPushButton *m_reprint = nullptr;
    // The cards stay from order to order (with the small map); the big map lives in its dialog.
    OrderDetailCards *m_cards = nullptr;
    QPointer<OrderMapView> m_bigMap;
};
