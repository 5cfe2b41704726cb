#pragma once

#include "models/order.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>

class DiveVoz;
class Launcher;
class PrinterLink;
class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class MapBody;

// The right-hand pane of the orders screen: everything about one order, the
// buttons that move it on or cancel it, packing ticks, the call and reprint
// buttons and, for deliveries, the map with the courier. Changes go to the server;
// the pane never edits the order it shows, the reload after a change brings the
// server's version.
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
    using Changed = std::function<QCoro::Task<void>()>;

    OrderDetail(Services services, Changed onChanged, QWidget *parent = nullptr);
    ~OrderDetail() override;

    // soon: build the cards on the next turn of the event loop, so a run of held-key
    // moves builds only the last one; the buttons follow at once either way.
    void setOrder(std::optional<RazeVered> order, bool soon = false);
    const std::optional<RazeVered> &order() const { return m_order; }

    bool busy() const { return m_busy; }
    std::optional<CourierSpot> spot() const { return m_spot; }
    // The packed line positions in force for the shown order.
    std::set<int> picked() const;
    bool canPick() const;
    bool courierPolling() const;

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
    void setWheelClock(std::function<qint64()> clock) { m_wheelClock = std::move(clock); }

    // Shared by every pane for the life of the process.
    static int zoomLevel() { return s_level; }
    static void setZoomLevel(int level);
    static const QSet<QString> &deadMaps() { return s_deadMaps; }
    static QString lastMap(qint64 orderId) { return s_lastMap.value(orderId); }

    // "{p0}분" or "{p0}시간 {p1}분": how long a step took.
    static QString took(qint64 minutes);
    // Map sizes: ceil(x / step) × step, clamped to lo..hi.
    static int snap(int step, int lo, int hi, int x);
    // Bare distance figure with its unit, as the courier line shows it; empty when unknown.
    static QString courierDistance(const RazeVered &order);
    // Where the courier marker sits on a map image shown at `shown` that was asked for
    // at `requested` around the order's spot; none when it falls off the image.
    static std::optional<QPointF> markerAt(int level, double lat, double lng, const CourierSpot &spot, QSize shown,
                                           QSize requested);
    static QString timelineTime(const std::optional<QDateTime> &at);

Q_SIGNALS:
    void busyChanged(bool busy);
    void spotChanged();
    void bigMapOpened(QDialog *dialog);

protected:
    void changeEvent(QEvent *event) override;

private:
    friend class MapBody;

    QCoro::Task<void> moveTo(RazeVered order, OrderStatus status, QString reason);
    // After a question: whether the pane still shows the order it was asked about,
    // with the same status; if not, tells the owner that nothing was sent.
    bool stillShows(const RazeVered &asked);
    QCoro::Task<void> pollCourier();
    void watchCourier();
    void setBusy(bool busy);
    void sync();
    void renderActions();
    QWidget *buildHead();
    QWidget *buildWho();
    QWidget *buildItems();
    QWidget *buildMoney();
    QWidget *buildTimeline();
    void rebuild();
    QString courierLine() const;
    QList<MapBody *> maps() const;
    QDateTime now() const;
    static void markDead(const QString &mapUrl, OrderDetail *detail);
    static void rememberMap(qint64 orderId, const QString &url);

    Services m_services;
    Changed m_onChanged;
    std::function<QDateTime()> m_now;

    std::optional<RazeVered> m_order;
    bool m_busy = false;
    std::optional<CourierSpot> m_spot;
    std::optional<std::set<int>> m_pickedOverride;
    qint64 m_pickedOrderId = 0;
    int m_bigMapWidth = 1100;
    int m_bigMapHeight = 600;
    std::function<qint64()> m_wheelClock;
    std::optional<qint64> m_lastWheelZoom;
    QTimer *m_courierTimer;
    int m_courierSerial = 0;
    bool m_rebuildPending = false;

    QStackedWidget *m_pages;
    QScrollArea *m_scroll;
    QPushButton *m_reprint = nullptr;
    QPushButton *m_cancel;
    QPushButton *m_main;
    // The card's small map is rebuilt with the card; the big map lives in its dialog.
    QPointer<MapBody> m_smallMap;
    QPointer<MapBody> m_bigMap;

    static int s_level;
    static QHash<qint64, QString> s_lastMap;
    static QSet<QString> s_deadMaps;
};
