/*
 * Shows a map image centred on a delivery address, as a small tappable picture or a big one with
 * zoom buttons, and paints the address mark and the courier's position over it. OrderMapState
 * holds what outlasts a single image: the zoom level, the last loaded map of an order and the
 * spots whose map failed. The view does not change the level itself; it emits zoom and wheel
 * signals, and a level changed in the state comes back through levelChanged and makes the big view
 * refresh. A refresh builds the image address from spot, size and level, asks the image cache, and
 * ignores a reply that no longer matches the address wanted.
 */
#include "orders/order_map.h"

#include "core/app_language.h"
#include "core/log.h"
#include "orders/order_cards.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/net_image.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shortest time between two accepted wheel steps; one turn of a wheel or touchpad can send many
// events.
constexpr qint64 kWheelGapMs = 180;

} // namespace

// --- OrderMapState ---

OrderMapState::OrderMapState(QObject *parent) : QObject(parent)
{
    // Milliseconds on the monotonic clock: the wheel throttle must not stall or race
    // when the wall clock is set back or forward.
    auto started = std::make_shared<QElapsedTimer>();
    // The callback shares ownership of the timer, which therefore lives on after the constructor
    // ends.
    started->start();
    m_wheelClock = [started] { return started->elapsed(); };
}

// Out-of-range levels are pulled to the nearest limit. The signal goes out only on a real change,
// so setting the same level again causes no refresh.
void OrderMapState::setLevel(int level)
{
    const int bounded = qBound(kMinLevel, level, kMaxLevel);
    if (bounded == m_level)
        return;
    m_level = bounded;
    Q_EMIT levelChanged(m_level);
}

// Moves the level by step and returns whether it changed; at a limit it returns false and loads
// nothing. A step from 3 to 4 also warms 5, if the range reaches that far and the order has a
// spot.
bool OrderMapState::zoom(int step, const std::optional<RazeVered> &order)
{
    const int level = qBound(kMinLevel, m_level + step, kMaxLevel);
    if (level == m_level)
        return false;
    setLevel(level);
    // The next level in the same direction, ready for the next press.
    const int next = level + step;
    if (next >= kMinLevel && next <= kMaxLevel && order && order->hasSpot())
        warm(next, *order);
    return true;
}

bool OrderMapState::wheel(int deltaY, const std::optional<RazeVered> &order)
{
    const qint64 at = m_wheelClock();
    if (m_lastWheel && at - *m_lastWheel < kWheelGapMs)
        return false;
    // Only accepted events restart the gap, so steady turning still zooms. With events at 0, 100
    // and 200 ms, the first and third pass and the second is dropped.
    m_lastWheel = at;
    // Only the sign of the turn counts, not its size. A positive or zero delta raises the level,
    // the same direction as the zoom-out button.
    return zoom(deltaY >= 0 ? 1 : -1, order);
}

// The order must have a spot, since both coordinates are dereferenced; zoom checks this first. The
// size is the one the big view last reported, so the address equals the one that view will ask for
// and the preloaded image can be used.
void OrderMapState::warm(int level, const RazeVered &order)
{
    const QString url =
        orderMapUrl(*order.lat, *order.lng, m_bigMapSize.width(), m_bigMapSize.height(), level);
    ImageCache::i().get(QUrl(url), 0, this, [level](const QImage &image) {
        // Only a head start: the map asks again when it is shown.
        if (image.isNull())
            qCWarning(lcOrders) << "map preload failed for level" << level;
    });
}

void OrderMapState::markDead(const QString &key)
{
    if (m_deadMaps.contains(key))
        return;
    m_deadMaps.insert(key);
    Q_EMIT died(key);
}

// The key leaves out size and level, so a failure at one zoom level marks the spot as a whole.
// Missing coordinates count as 0.
QString OrderMapState::deadKey(const RazeVered &order)
{
    return orderMapUrl(order.lat.value_or(0), order.lng.value_or(0));
}

// --- OrderMapView ---

OrderMapView::OrderMapView(Kind kind, const RazeVered &order, OrderMapState &state, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_order(order), m_state(&state)
{
    const bool big = kind == Kind::big;
    setObjectName(big ? u"bigMap"_s : u"smallMap"_s);
    setFixedHeight(big ? kBigHeight : kSmallHeight);
    setMinimumWidth(200);
    if (!big)
        setCursor(Qt::PointingHandCursor);
    m_spinner = new Spinner(24, this);
    m_spinner->hide();

    m_directions = new QPushButton(this);
    m_directions->setObjectName(u"directions"_s);
    m_directions->setCursor(Qt::PointingHandCursor);
    m_directions->setIcon(Zede::icon(u"navigation"_s, Zede::color::white));
    m_directions->setIconSize(QSize(18, 18));
    m_directions->setFont(Zede::font(16, Zede::Bold));
    Zede::button(m_directions, Zede::Role::Filled,
                 OrderCards::buttonLook(Zede::alpha(Zede::color::ink, 0.86), 38, 14, 10));
    Zede::setElides(m_directions); // a long translation ends in "…" on a narrow map
    connect(m_directions, &QPushButton::clicked, this, &OrderMapView::directionsClicked);

    if (big) {
        const auto zoomButton = [this](const QString &name, const QString &iconName, int step) {
            auto *b = new QPushButton(this);
            b->setObjectName(name);
            b->setFixedSize(44, 44);
            b->setCursor(Qt::PointingHandCursor);
            b->setIcon(Zede::icon(iconName, Zede::color::ink));
            b->setIconSize(QSize(24, 24));
            Zede::button(b, Zede::Role::Outlined, OrderCards::buttonLook({}, 44, 0, 22));
            connect(b, &QPushButton::clicked, this, [this, step] { Q_EMIT zoomClicked(step); });
            return b;
        };
        // A lower level is a closer view, so zooming in steps by -1.
        m_zoomIn = zoomButton(u"zoomIn"_s, u"zoom-in"_s, -1);
        m_zoomOut = zoomButton(u"zoomOut"_s, u"zoom-out"_s, 1);
        // Only the big map follows the shared level; the small one stays at kSmallLevel.
        connect(m_state, &OrderMapState::levelChanged, this, &OrderMapView::refresh);
    }
    // This comes last because it sets texts on the buttons and places them, so they must exist by
    // now. No image is asked for here; that waits until the widget gets its size.
    retranslate();
}

int OrderMapView::level() const
{
    return m_kind == Kind::big && m_state ? m_state->level() : OrderMapState::kSmallLevel;
}

// The same order at the same spot keeps its image, and refresh then finds the address unchanged.
// For another spot the cleared m_url also makes replies still under way for the old one fail their
// check.
void OrderMapView::setOrder(const RazeVered &order)
{
    const bool sameSpot =
        order.id == m_order.id && order.lat == m_order.lat && order.lng == m_order.lng;
    m_order = order;
    if (!sameSpot) { // nothing of the last spot's image shows for this one
        m_url.clear();
        m_image = {};
        m_placeholder = {};
        m_loading = false;
        m_failed = false;
        m_spinner->hide();
    }
    retranslate();
    refresh();
}

void OrderMapView::setSpot(std::optional<CourierSpot> spot)
{
    m_spot = spot;
    // The courier is painted over the image, so a new position needs a repaint but no new image.
    update();
}

void OrderMapView::retranslate()
{
    QString label = ui("길안내");
    if (auto d = distanceText(m_order.lat, m_order.lng, m_order.martLat, m_order.martLng))
        label += u" · "_s + *d;
    m_directionsText = label;
    if (m_kind == Kind::big) {
        m_zoomIn->setToolTip(ui("당겨 보기"));
        m_zoomIn->setAccessibleName(ui("당겨 보기"));
        m_zoomOut->setToolTip(ui("넓게 보기"));
        m_zoomOut->setAccessibleName(ui("넓게 보기"));
    }
    // The direction text may have changed length, so the button has to be cut and placed again.
    placeChildren();
    update();
}

// Asks for the image that fits the present size, level and order, if it is not the one already
// asked for. The order must have both coordinates, as they are dereferenced.
void OrderMapView::refresh()
{
    if (width() <= 0 || !m_state)
        return;
    // Sizes are rounded up in steps so that dragging a window edge does not load a new image for
    // every pixel: widths from 401 to 500 all ask for 500.
    const int w = snap(100, 200, 1600, width());
    const int h = snap(50, 120, 700, height());
    const QString url = orderMapUrl(*m_order.lat, *m_order.lng, w, h, level());
    if (m_kind == Kind::big) {
        // Done before the early return below, so the preload size and the button states stay right
        // even when the image address has not changed.
        m_state->setBigMapSize(QSize(w, h));
        m_zoomIn->setEnabled(m_state->level() > OrderMapState::kMinLevel);
        m_zoomOut->setEnabled(m_state->level() < OrderMapState::kMaxLevel);
    }
    // This also covers an image that failed: it is not asked for again until the spot, size or
    // level gives another address.
    if (url == m_url)
        return;
    m_url = url;
    m_requested = QSize(w, h);
    m_loading = true;
    m_failed = false;
    // Until the new image is ready, the last one that loaded for this order.
    const QString last = m_state->lastMap(m_order.id);
    m_placeholder = {};
    if (!last.isEmpty() && last != url) {
        ImageCache::i().get(QUrl(last), 0, this, [this, url](const QImage &image) {
            if (m_loading && m_url == url)
                m_placeholder = image;
        });
    }
    m_spinner->setVisible(true);
    // Order id and key are copied now because m_order may be replaced before the reply comes; the
    // result must be recorded for the spot that was asked for.
    const qint64 orderId = m_order.id;
    const QString key = OrderMapState::deadKey(m_order);
    // The cache drops the call when this view (its context) goes first.
    ImageCache::i().get(QUrl(url), 0, this, [this, url, orderId, key](const QImage &image) {
        if (m_url != url)
            return;
        m_loading = false;
        m_spinner->hide();
        if (image.isNull()) {
            qCWarning(lcOrders) << "map image failed; the map is left out for this delivery spot";
            m_failed = true;
            // Dropping the old image leaves the plain background, and paintEvent then stops before
            // drawing any marks.
            m_image = {};
            if (m_state)
                m_state->markDead(key);
        } else {
            m_image = image;
            m_placeholder = {};
            if (m_state)
                m_state->rememberMap(orderId, url);
        }
        update();
    });
    update();
}

std::optional<QPointF> OrderMapView::markerAt() const
{
    if (!m_spot || m_requested.isEmpty())
        return std::nullopt;
    return markerAt(level(), *m_order.lat, *m_order.lng, *m_spot, size(), m_requested);
}

// Rounds x up to a multiple of step and then limits it to lo..hi. With step 100 and limits 200 and
// 1600, 430 gives 500, 400 stays 400 and 1650 gives 1600.
int OrderMapView::snap(int step, int lo, int hi, int x)
{
    const int up = int(std::ceil(double(x) / step)) * step;
    return qBound(lo, up, hi);
}

// Turns the courier's distance from the address into a point on the widget, or nothing if it falls
// outside. The factor is the larger ratio because the image is scaled to cover. A 500x300 image
// shown at 430x260 has factor 0.867, so an offset of (100, -50) lands about 87 right of and 43
// above the centre (215, 130), near (302, 87).
std::optional<QPointF> OrderMapView::markerAt(int level, double lat, double lng,
                                              const CourierSpot &spot, QSize shown, QSize requested)
{
    if (requested.isEmpty())
        return std::nullopt;
    const QPointF d = mapOffsetPx(level, lat, lng, spot.lat, spot.lng);
    const double f = std::max(double(shown.width()) / requested.width(),
                              double(shown.height()) / requested.height());
    const double x = d.x() * f;
    const double y = d.y() * f;
    // A NaN would pass the bounds test below (every comparison with it is false).
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > shown.width() / 2.0 ||
        std::abs(y) > shown.height() / 2.0)
        return std::nullopt;
    return QPointF(shown.width() / 2.0 + x, shown.height() / 2.0 + y);
}

// Children are placed even when refresh returns early, because their positions depend on the exact
// size, not on the rounded one.
void OrderMapView::resizeEvent(QResizeEvent *)
{
    refresh();
    placeChildren();
}

void OrderMapView::mouseReleaseEvent(QMouseEvent *event)
{
    // Clicks on the directions button do not get here, since the button takes its own mouse
    // events.
    if (m_kind == Kind::small && event->button() == Qt::LeftButton)
        Q_EMIT tapped();
}

void OrderMapView::wheelEvent(QWheelEvent *event)
{
    if (m_kind != Kind::big)
        return QWidget::wheelEvent(event);
    Q_EMIT wheelTurned(event->angleDelta().y());
    event->accept();
}

void OrderMapView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 12, 12);
    p.setClipPath(clip);
    p.fillRect(rect(), Zede::color::page);
    const QImage &shown = !m_image.isNull() ? m_image : m_placeholder;
    if (!shown.isNull()) {
        // The image was asked a little larger than shown: scale to cover, centred.
        const QSize scaled = shown.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(
            QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
            shown);
    }
    if (m_failed)
        return;

    // "배달 장소" above the centre, which is the delivery address; a long translation
    // is cut to the map's width rather than past its edges.
    const QFont labelFont = Zede::font(13, Zede::Bold);
    const QFontMetrics fm(labelFont);
    // The tag adds 20 to the text, so the 44 taken off leaves 12 free on each side: at a width of
    // 200 the text gets 156 and the tag at most 176.
    const QString label = fm.elidedText(ui("배달 장소"), Qt::ElideRight, qMax(40, width() - 44));
    const qreal tagWidth = fm.horizontalAdvance(label) + 20;
    // The tag ends 16 above the centre, which keeps it clear of the dot of radius 5.
    const QRectF tag(width() / 2.0 - tagWidth / 2.0, height() / 2.0 - 30 - 14, tagWidth, 28);
    // Ink at 220/255: dark enough to read over any map colour.
    QColor shade = Zede::color::ink;
    shade.setAlpha(220);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(tag, 8, 8);
    p.setPen(Zede::color::white);
    p.setFont(labelFont);
    p.drawText(tag, Qt::AlignCenter, label);
    p.setBrush(shade);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(width() / 2.0, height() / 2.0), 5, 5);

    // The courier comes last so that it lies on top when it is close to the address.
    if (const auto at = markerAt())
        paintCourier(p, *at);
}

void OrderMapView::paintCourier(QPainter &p, QPointF at)
{
    // Soft shadow, white ring, green dot; the "배달 중" tag above it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(at + QPointF(0, 2), 13, 13);
    p.setBrush(Zede::color::white);
    p.drawEllipse(at, 11, 11);
    p.setBrush(Zede::color::brand);
    p.drawEllipse(at, 8, 8);
    const QFont font = Zede::font(12.5, Zede::Bold);
    const QString label = ui("배달 중");
    const int w = QFontMetrics(font).horizontalAdvance(label) + 16;
    // The tag is 24 high and ends 6 above the ring, whose radius is 11.
    const QRectF tag(at.x() - w / 2.0, at.y() - 11 - 6 - 24, w, 24);
    p.setBrush(Zede::color::brand);
    p.drawRoundedRect(tag, 7, 7);
    p.setPen(Zede::color::white);
    p.setFont(font);
    p.drawText(tag, Qt::AlignCenter, label);
}

// Places the spinner and buttons for the current size and shortens the directions text if needed.
// It must run after each change of size or text.
void OrderMapView::placeChildren()
{
    m_spinner->move(width() / 2 - 12, height() / 2 + 12);
    // Never wider than the map: a long translation with the distance ends in "…"
    // instead of running past the edge.
    const int room = qMax(80, width() - 24);
    // The full text is set first each time, so a map that has grown wider gets back what was cut
    // before.
    m_directions->setText(m_directionsText);
    m_directions->setToolTip(QString());
    m_directions->adjustSize();
    if (m_directions->width() > room) {
        // The cut text stays readable in full as a tooltip. It is escaped because Qt shows a
        // tooltip that looks like markup as rich text.
        m_directions->setToolTip(m_directionsText.toHtmlEscaped());
        const QFontMetrics fm = m_directions->fontMetrics();
        // The excess comes off the text alone, leaving icon and padding whole. With room for 176,
        // a button of 240 holding a text of 200 keeps 200 - (240 - 176) = 136 for the text.
        const int textRoom =
            fm.horizontalAdvance(m_directionsText) - (m_directions->width() - room);
        m_directions->setText(fm.elidedText(m_directionsText, Qt::ElideRight, qMax(20, textRoom)));
        m_directions->adjustSize();
    }
    m_directions->move(width() - m_directions->width() - 12,
                       height() - m_directions->height() - 12);
    if (m_kind == Kind::big) {
        // Each button is 44 wide with a margin of 12, hence 56; the second starts at 12 + 44 + 8 =
        // 64.
        m_zoomIn->move(width() - 56, 12);
        m_zoomOut->move(width() - 56, 64);
    }
}

// Builds the dialog but does not show it; that is left to the caller. It deletes itself on
// closing, so neither the returned pointer nor the one put in view may be used after that. view
// may be null if the map is not wanted.
QDialog *OrderMapView::openBig(QWidget *owner, const RazeVered &order, OrderMapState &state,
                               std::optional<CourierSpot> spot, OrderMapView **view)
{
    // Parented to the pane that owns the state, so the dialog never outlives it.
    auto *dialog = new QDialog(owner);
    dialog->setObjectName(u"bigMapDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    const QString address = order.address.isEmpty() ? ui("배달 장소") : order.address;
    dialog->setWindowTitle(address);
    // The dialog stays 48 narrower than the window, within 320 to 1100: a window of 1000 gives
    // 952, one of 1300 gives 1100 and one of 340 gives 320.
    const int width = qMin(owner->window()->width() - 48, 1100);
    dialog->resize(qMax(320, width), kBigHeight + 90);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(12);
    auto *head = new QHBoxLayout;
    auto *title =
        plainLabel(address, Zede::font(19, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    title->setObjectName(u"bigMapTitle"_s);
    head->addWidget(title, 1);
    auto *close = new QToolButton; // borderless, icon only
    close->setIcon(Zede::icon(u"close"_s, Zede::color::ink));
    close->setIconSize(QSize(24, 24));
    close->setObjectName(u"bigMapClose"_s);
    close->setToolTip(ui("닫기"));
    close->setAccessibleName(ui("닫기"));
    close->setFixedSize(40, 40);
    QObject::connect(close, &QToolButton::clicked, dialog, &QDialog::close);
    head->addWidget(close);
    column->addLayout(head);
    auto *map = new OrderMapView(Kind::big, order, state);
    map->setSpot(spot);
    // The map was made without a parent; adding it to the layout gives it to the dialog, which
    // then deletes it.
    column->addWidget(map);
    if (view)
        *view = map;
    return dialog;
}
