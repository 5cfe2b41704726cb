#pragma once

#include "models/order.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;
class QPushButton;
class Spinner;

// What the maps of one detail pane remember from order to order and from opening to
// opening: the big map's zoom level, the last image that loaded for each order and the
// delivery spots whose image failed. The pane owns it; the maps only read and report.
class OrderMapState final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 8;
    static constexpr int kSmallLevel = 3;

    explicit OrderMapState(QObject *parent = nullptr);

    int level() const { return m_level; }
    void setLevel(int level);

    // Zooms by one level (-1 closer, +1 wider) within 1..8; when the level changed,
    // preloads the next level in the same direction for `order`. Returns whether it changed.
    bool zoom(int step, const std::optional<RazeVered> &order);
    // A mouse-wheel tick: at most one zoom per 180 ms on the wheel clock; a delta of 0
    // or more zooms out, a negative one in.
    bool wheel(int deltaY, const std::optional<RazeVered> &order);
    // Monotonic milliseconds (tests step it); the wall clock may be set back or forward.
    void setWheelClock(std::function<qint64()> clock) { m_wheelClock = std::move(clock); }

    QString lastMap(qint64 orderId) const { return m_lastMap.value(orderId); }
    void rememberMap(qint64 orderId, const QString &url) { m_lastMap.insert(orderId, url); }
    const QSet<QString> &deadMaps() const { return m_deadMaps; }
    bool isDead(const RazeVered &order) const { return m_deadMaps.contains(deadKey(order)); }
    // Records a failed spot; emits died the first time only.
    void markDead(const QString &key);
    // The key a spot's failure is kept under: its default map address.
    static QString deadKey(const RazeVered &order);

    // The size the last big map asked for; the preload asks for the same.
    QSize bigMapSize() const { return m_bigMapSize; }
    void setBigMapSize(QSize size) { m_bigMapSize = size; }

Q_SIGNALS:
    void levelChanged(int level);
    void died(const QString &key);

private:
    void warm(int level, const RazeVered &order);

    int m_level = kSmallLevel;
    QHash<qint64, QString> m_lastMap;
    QSet<QString> m_deadMaps;
    QSize m_bigMapSize{1100, 600};
    std::function<qint64()> m_wheelClock;
    std::optional<qint64> m_lastWheel;
};

// A map image of the delivery spot with its label, the courier marker, the directions
// button and, on the big map, the zoom buttons. The small map is tapped to open the big one.
class OrderMapView final : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        small,
        big
    };
    static constexpr int kSmallHeight = 200;
    static constexpr int kBigHeight = 560;

    // The order must have a spot (hasSpot).
    OrderMapView(Kind kind, const RazeVered &order, OrderMapState &state,
                 QWidget *parent = nullptr);

    int level() const;
    QString url() const { return m_url; }
    QSize requested() const { return m_requested; }
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }

    // Another order in the same view (the detail keeps its small map from order to order).
    void setOrder(const RazeVered &order);
    void setSpot(std::optional<CourierSpot> spot);
    void retranslate();
    // Asks for the image that fits the current size and level.
    void refresh();
    // Where the courier marker is drawn, or none when it is off the image.
    std::optional<QPointF> markerAt() const;

    // Map sizes: ceil(x / step) × step, clamped to lo..hi.
    static int snap(int step, int lo, int hi, int x);
    // Where the courier marker sits on a map image shown at `shown` that was asked for
    // at `requested` around the order's spot; none when it falls off the image.
    static std::optional<QPointF> markerAt(int level, double lat, double lng,
                                           const CourierSpot &spot, QSize shown, QSize requested);

    // The big map in its dialog (24 px of margin, at most 1,100 wide), headed by the address.
    static QDialog *openBig(QWidget *window, const RazeVered &order, OrderMapState &state,
                            std::optional<CourierSpot> spot, OrderMapView **view);

Q_SIGNALS:
    void tapped();
    void directionsClicked();
    void zoomClicked(int step);
    void wheelTurned(int deltaY);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintCourier(QPainter &p, QPointF at);
    void placeChildren();

    Kind m_kind;
    RazeVered m_order;
    // The pane's; a card thrown away by a rebuild is deleted later and may outlive it.
    QPointer<OrderMapState> m_state;
    std::optional<CourierSpot> m_spot;
    QString m_url;
    QSize m_requested;
    QImage m_image;
    QImage m_placeholder;
    bool m_loading = false;
    bool m_failed = false;
    Spinner *m_spinner;
    QPushButton *m_directions;
    QString m_directionsText;
    QPushButton *m_zoomIn = nullptr;
    QPushButton *m_zoomOut = nullptr;
};
