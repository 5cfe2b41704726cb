/*
 * Shows one order as a column of cards and carries the owner's actions on it to the server.
 * setOrder() stores the order and leads to rebuild(), which replaces the cards, while the action
 * bar stays and is restyled by renderActions(). Actions are coroutines: they copy the order, await
 * a question or a server call, then check that the pane still exists before touching it. Zoom
 * level, last loaded maps and failed maps are static, so they outlive a rebuild and are shared
 * between panes. During a delivery a timer polls the courier's position, which only repaints the
 * maps.
 */
#include "screens/order_detail.h"

#include "config.h"
#include "platform/launcher.h"
#include "screens/order_row.h"
#include "services/api_error.h"
#include "services/app_language.h"
#include "services/boss_api.h"
#include "services/printer_link.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/net_image.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"
#include "widgets/status_chip.h"

#include <QCheckBox>
#include <QCoroSignal>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Zoom level of the big map, from 1 (closest) to 8 (widest). Being static, it carries over to the
// next big map that is opened; the small map stays at 3.
int OrderDetail::s_level = 3;
// Order id to the URL of the last map that loaded for it, shown as a placeholder while another
// size or level is on its way.
QHash<qint64, QString> OrderDetail::s_lastMap;
// Keys come from mapUrlOf(), which passes no size or level, so a failed image at one size or level
// retires the small map for that spot altogether.
QSet<QString> OrderDetail::s_deadMaps;

namespace {

constexpr int kColumnWidth = 960;
constexpr int kActionWidth = 912;
constexpr int kSmallMapHeight = 200;
constexpr int kBigMapHeight = 560;

QLabel *text(const QString &s, qreal px, int weight = Zede::Regular, const QColor &color = Zede::color::ink,
             const QString &name = {})
{
    auto *l = new QLabel;
    // Customer and server text (names, addresses, memos) is never markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(s);
    l->setFont(Zede::font(px, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Zede::css(color)));
    l->setWordWrap(true);
    // A label without text interaction ignores mouse events, so a tap on a name or a price travels
    // on to the PickRow around it.
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel *icon(const QString &name, const QColor &tint, int size)
{
    auto *l = new QLabel;
    // Drawn at a pixel ratio of 2 whatever the screen has, then scaled into the fixed size by
    // setScaledContents().
    l->setPixmap(Zede::pixmap(name, tint, size, false, 2.0));
    l->setFixedSize(size, size);
    l->setScaledContents(true);
    return l;
}

// Milliseconds on the monotonic clock: the wheel throttle must not stall or race
// when the wall clock is set back or forward.
QElapsedTimer steadyStart()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

QString mapUrlOf(const RazeVered &order)
{
    // Serves as the key into s_deadMaps, so it must depend on the position alone. An order without
    // a position gives the key for (0, 0); buildWho() checks hasSpot() before it looks one up.
    return orderMapUrl(order.lat.value_or(0), order.lng.value_or(0));
}

// Month abbreviation and day in the current language, then the 24-hour time.
QString headTime(const QDateTime &at)
{
    const QString code = AppLanguage::instance().code();
    QString pattern = u"M월 d일"_s;
    if (code == u"en"_s)
        pattern = u"MMM d"_s;
    else if (code == u"vi"_s)
        pattern = u"d 'thg' M"_s;
    else if (code == u"zh"_s)
        pattern = u"M月d日"_s;
    else if (code == u"th"_s)
        pattern = u"d MMM"_s;
    // 9 March, 14:05 reads "Mar 9 14:05" in English and "9 thg 3 14:05" in Vietnamese, where the
    // quotes keep "thg" from being read as format letters. The time has a fixed pattern and so
    // stays on 24 hours in each language.
    return AppLanguage::instance().locale().toString(at, pattern) + u' ' + at.toString(u"HH:mm"_s);
}

// A product picture, or the basket icon when it has none or cannot be loaded.
class ItemThumb final : public QWidget
{
public:
    ItemThumb(const QString &url, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedSize(88, 88);
        setObjectName(u"itemThumb"_s);
        if (!url.isEmpty()) {
            // A rebuild replaces the cards, often while pictures are still loading, so the
            // callback has to check that this thumb still exists. The 176 asked for is twice the
            // 88 px side.
            QPointer<ItemThumb> self(this);
            ImageCache::i().get(QUrl(url), 176, this, [self](const QImage &image) {
                if (self) {
                    self->m_image = image;
                    self->update();
                }
            });
        }
    }
    bool hasImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(clip, Zede::color::page);
        // Covers three cases alike: no URL, a picture still loading, and a load that failed. The
        // basket sits at 24 because (88 - 40) / 2 = 24.
        if (m_image.isNull()) {
            const QPixmap basket = Zede::pixmap(u"basket"_s, Zede::color::muted, 40, false, devicePixelRatioF());
            p.drawPixmap(QRect(24, 24, 40, 40), basket);
            return;
        }
        p.setClipPath(clip);
        // Scales to cover the square and cuts off the rest: a 200 x 100 picture becomes 176 x 88,
        // is drawn from x = -44, and its middle half shows.
        const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled), m_image);
    }

private:
    QImage m_image;
};

// A large tick box in the brand colour, readable from a step back.
class TickBox final : public QCheckBox
{
public:
    TickBox() { setFixedSize(30, 30); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The outline is drawn centred on its path, so without the inset half of the 2 px pen
        // would fall outside the widget.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        if (!isChecked()) {
            p.setPen(QPen(Zede::color::muted, 2));
            p.setBrush(Zede::color::white);
            p.drawRoundedRect(box, 7, 7);
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::color::brand);
        p.drawRoundedRect(box, 7, 7);
        QPen pen(Zede::color::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const QPointF c = box.center();
        p.drawPolyline(QPolygonF({c + QPointF(-7, 0), c + QPointF(-2, 5), c + QPointF(7, -5)}));
    }
};

// One line of the order while it can be packed: tapping anywhere ticks it.
class PickRow final : public QFrame
{
public:
    PickRow(std::function<void()> onTap, QWidget *parent = nullptr)
        : QFrame(parent)
        , m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press that slides off the row before the release is not a tap. The handler rebuilds
        // the page this row belongs to; that works because rebuild() drops the old page with
        // deleteLater(), so the row outlives its own event.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QString roundButtonStyle()
{
    // For buttons of 44 x 44: the radius of 22 makes them circles.
    return u"QPushButton { background: white; border: 1px solid %1; border-radius: 22px; }"
           "QPushButton:disabled { background: rgba(255,255,255,0.55); border-color: rgba(0,0,0,0.05); }"_s.arg(
               Zede::css(Zede::color::line));
}

} // namespace

// A map image of the delivery spot with its label, the courier marker, the
// directions button and, on the big map, the zoom buttons.
class MapBody final : public QWidget
{
public:
    // Takes a copy of the order, so an open big map keeps its spot when the pane moves on to
    // another order. The order must have a position: refresh() dereferences lat and lng without a
    // check, and both places that build a map test hasSpot() first.
    MapBody(OrderDetail *detail, bool big, int displayHeight, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_detail(detail)
        , m_big(big)
        , m_order(*detail->m_order)
    {
        setObjectName(big ? u"bigMap"_s : u"smallMap"_s);
        setFixedHeight(displayHeight);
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
        m_directions->setStyleSheet(u"QPushButton { background: rgba(25,26,30,0.86); color: white; border: none;"
                                    " border-radius: 10px; padding: 8px 14px; font-weight: 700; }"_s);
        QObject::connect(m_directions, &QPushButton::clicked, detail, [detail] { detail->openMap(); });

        if (big) {
            // Levels grow as the view gets wider, so zooming in is the step of -1.
            const auto zoomButton = [this, detail](const QString &name, const QString &iconName, int step) {
                auto *b = new QPushButton(this);
                b->setObjectName(name);
                b->setFixedSize(44, 44);
                b->setCursor(Qt::PointingHandCursor);
                b->setIcon(Zede::icon(iconName, Zede::color::ink));
                b->setIconSize(QSize(24, 24));
                b->setStyleSheet(roundButtonStyle());
                QObject::connect(b, &QPushButton::clicked, detail, [detail, step] { detail->zoom(step); });
                return b;
            };
            m_zoomIn = zoomButton(u"zoomIn"_s, u"zoom-in"_s, -1);
            m_zoomOut = zoomButton(u"zoomOut"_s, u"zoom-out"_s, 1);
        }
        retranslate();
    }

    int level() const { return m_big ? OrderDetail::s_level : 3; }
    QString url() const { return m_url; }
    QSize requested() const { return m_requested; }

    void retranslate()
    {
        // The constructor ends with this call too, so the first texts and a later change of
        // language take the same path. Without a distance from the mart the button shows the bare
        // label.
        QString label = ui("길안내");
        if (auto d = distanceText(m_order.lat, m_order.lng, m_order.martLat, m_order.martLng))
            label += u" · "_s + *d;
        m_directions->setText(label);
        m_directions->adjustSize();
        if (m_big) {
            m_zoomIn->setToolTip(ui("당겨 보기"));
            m_zoomIn->setAccessibleName(ui("당겨 보기"));
            m_zoomOut->setToolTip(ui("넓게 보기"));
            m_zoomOut->setAccessibleName(ui("넓게 보기"));
        }
        placeChildren();
        update();
    }

    // Asks for the image that fits the current size and level.
    void refresh()
    {
        if (width() <= 0)
            return;
        // Sizes are rounded up to steps so that small resizes keep the same URL and cause no new
        // request. A 731 x 200 map asks for 800 x 200, and widening it to 790 still asks for 800 x
        // 200.
        const int w = OrderDetail::snap(100, 200, 1600, width());
        const int h = OrderDetail::snap(50, 120, 700, height());
        const QString url = orderMapUrl(*m_order.lat, *m_order.lng, w, h, level());
        if (m_big) {
            // zoom() loads the next level ahead with these sizes; they must equal the ones used
            // here, or it would fetch an image under a URL that no map asks for.
            m_detail->m_bigMapWidth = w;
            m_detail->m_bigMapHeight = h;
            m_zoomIn->setEnabled(OrderDetail::s_level > 1);
            m_zoomOut->setEnabled(OrderDetail::s_level < 8);
        }
        // Comes after the buttons are updated, since they depend on the level. It also means that
        // an image which failed is not asked for again at the same size and level.
        if (url == m_url)
            return;
        // Set before the request, because the callback compares its own URL with m_url to tell
        // whether its answer is still wanted.
        m_url = url;
        m_requested = QSize(w, h);
        m_loading = true;
        m_failed = false;
        // Until the new image is ready, the last one that loaded for this order.
        const QString last = OrderDetail::s_lastMap.value(m_order.id);
        m_placeholder = {};
        if (!last.isEmpty() && last != url) {
            QPointer<MapBody> self(this);
            ImageCache::i().get(QUrl(last), 0, this, [self](const QImage &image) {
                if (self && self->m_loading)
                    self->m_placeholder = image;
            });
        }
        m_spinner->setVisible(true);
        QPointer<MapBody> self(this);
        const qint64 orderId = m_order.id;
        const QString deadKey = mapUrlOf(m_order);
        // Answers can come back out of order. Zooming quickly from 3 to 4 to 5 leaves m_url at
        // level 5, so the late image for level 4 is dropped here instead of replacing the right
        // one.
        ImageCache::i().get(QUrl(url), 0, this, [self, url, orderId, deadKey](const QImage &image) {
            if (!self || self->m_url != url)
                return;
            self->m_loading = false;
            self->m_spinner->hide();
            if (image.isNull()) {
                // A null image means that the load failed. paintEvent() then leaves out the label
                // and the marker, and markDead() takes the small map off the card.
                self->m_failed = true;
                self->m_image = {};
                OrderDetail::markDead(deadKey, self->m_detail);
            } else {
                self->m_image = image;
                self->m_placeholder = {};
                OrderDetail::rememberMap(orderId, url);
            }
            self->update();
        });
        update();
    }

    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }

    // Where the courier marker is drawn, or none when it is off the image.
    std::optional<QPointF> markerAt() const
    {
        // This is the polled position. m_requested stays empty until refresh() has asked for an
        // image, and without it there is no scale to place a marker by.
        const auto spot = m_detail->m_spot;
        if (!spot || m_requested.isEmpty())
            return std::nullopt;
        return OrderDetail::markerAt(level(), *m_order.lat, *m_order.lng, *spot, size(), m_requested);
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // The first resize, when the layout gives the map its size, makes the first image request.
        // Apart from this, only zoom() calls refresh().
        refresh();
        placeChildren();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The directions button takes its own clicks, so only a tap elsewhere on the small map
        // opens the big one.
        if (!m_big && event->button() == Qt::LeftButton)
            m_detail->openBigMap();
    }

    void wheelEvent(QWheelEvent *event) override
    {
        // QWidget's handler ignores the event, which lets it travel on to the scroll area: the
        // pane still scrolls while the pointer is over the small map.
        if (!m_big)
            return QWidget::wheelEvent(event);
        m_detail->wheelZoom(event->angleDelta().y());
        event->accept();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        p.setClipPath(clip);
        p.fillRect(rect(), Zede::color::page);
        // m_image keeps the previous picture while a new one loads, so a zoom shows the old view
        // until the new one is there. The placeholder counts only while this map has no picture of
        // its own.
        const QImage &shown = !m_image.isNull() ? m_image : m_placeholder;
        if (!shown.isNull()) {
            // The image was asked a little larger than shown: scale to cover, centred.
            const QSize scaled = shown.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            // An 800 x 200 image on a 731 x 200 map keeps its size and starts at x = -34. Centre
            // stays on centre, which the label, the dot and markerAt() rely on.
            p.drawImage(QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
                        shown);
        }
        if (m_failed)
            return;

        // "배달 장소" above the centre, which is the delivery address.
        const QFont labelFont = Zede::font(13, Zede::Bold);
        const QString label = ui("배달 장소");
        const QFontMetrics fm(labelFont);
        // The tag reaches from 44 to 16 px above the centre, which leaves the dot of radius 5
        // below it free.
        const QRectF tag(width() / 2.0 - (fm.horizontalAdvance(label) + 20) / 2.0, height() / 2.0 - 30 - 14,
                         fm.horizontalAdvance(label) + 20, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 26, 30, 220));
        p.drawRoundedRect(tag, 8, 8);
        p.setPen(Zede::color::white);
        p.setFont(labelFont);
        p.drawText(tag, Qt::AlignCenter, label);
        p.setBrush(QColor(25, 26, 30, 220));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(width() / 2.0, height() / 2.0), 5, 5);

        // Painted last, so the courier lies on top of the place label when the two are close.
        if (const auto at = markerAt())
            paintCourier(p, *at);
    }

private:
    void paintCourier(QPainter &p, QPointF at)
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
        // Ring radius 11, a gap of 6 and a tag height of 24: the tag ends 17 px above the
        // courier's spot.
        const QRectF tag(at.x() - w / 2.0, at.y() - 11 - 6 - 24, w, 24);
        p.setBrush(Zede::color::brand);
        p.drawRoundedRect(tag, 7, 7);
        p.setPen(Zede::color::white);
        p.setFont(font);
        p.drawText(tag, Qt::AlignCenter, label);
    }

    void placeChildren()
    {
        // Half of the 24 px spinner to the left centres it; 12 px down keeps it clear of the dot
        // in the middle.
        m_spinner->move(width() / 2 - 12, height() / 2 + 12);
        m_directions->adjustSize();
        m_directions->move(width() - m_directions->width() - 12, height() - m_directions->height() - 12);
        if (m_big) {
            // 56 is the 44 px button plus a 12 px margin. The second button starts at 64, which is
            // 12 + 44 and a gap of 8.
            m_zoomIn->move(width() - 56, 12);
            m_zoomOut->move(width() - 56, 64);
        }
    }

    OrderDetail *m_detail;
    bool m_big;
    RazeVered m_order;
    QString m_url;
    // The rounded size of the request in m_url. The courier's pixel offset is counted in this size
    // and scaled from it to the size shown.
    QSize m_requested;
    QImage m_image;
    QImage m_placeholder;
    bool m_loading = false;
    bool m_failed = false;
    Spinner *m_spinner;
    QPushButton *m_directions;
    // Both zoom buttons stay null on the small map, so code that touches them tests m_big first.
    QPushButton *m_zoomIn = nullptr;
    QPushButton *m_zoomOut = nullptr;
};

// Page 0 of m_pages is the empty state and page 1 the order with its action bar. setOrder(),
// sync(), rebuild() and changeEvent() use these indexes, so the order of the two addWidget() calls
// matters.
OrderDetail::OrderDetail(Services services, Changed onChanged, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_onChanged(std::move(onChanged))
    , m_now([] { return QDateTime::currentDateTime(); })
    , m_wheelClock([started = steadyStart()] { return started.elapsed(); })
    , m_courierTimer(new QTimer(this))
    , m_pages(new QStackedWidget(this))
    , m_scroll(new QScrollArea)
    , m_cancel(new QPushButton)
    , m_main(new QPushButton)
{
    setObjectName(u"orderDetail"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);

    auto *empty = new EmptyState(u"touch"_s, ui("왼쪽에서 주문을 골라 주세요"), ui("자판 ↑ ↓ 로도 고를 수 있어요."));
    empty->setObjectName(u"detailEmpty"_s);
    m_pages->addWidget(empty);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scroll->setObjectName(u"detailScroll"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(u"QScrollArea { background: %1; }"_s.arg(Zede::css(Zede::color::page)));
    column->addWidget(m_scroll, 1);
    column->addWidget(divider());

    auto *actionHost = new QWidget;
    actionHost->setObjectName(u"actionBar"_s);
    actionHost->setStyleSheet(u"#actionBar { background: white; }"_s);
    auto *actionOuter = new QHBoxLayout(actionHost);
    actionOuter->setContentsMargins(24, 14, 24, 14);
    auto *actionInner = new QWidget;
    actionInner->setMaximumWidth(kActionWidth);
    auto *actionRow = new QHBoxLayout(actionInner);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(12);
    m_cancel->setObjectName(u"cancelButton"_s);
    m_cancel->setFixedSize(128, 60);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setStyleSheet(u"QPushButton { background: white; color: %1; border: 1.5px solid %1; border-radius: 12px;"
                            " font-size: 18px; font-weight: 700; }"
                            "QPushButton:hover { background: %2; }"
                            "QPushButton:disabled { color: %3; border-color: %3; }"_s.arg(
                                Zede::css(Zede::color::red), Zede::css(Zede::alpha(Zede::color::red, 0.06)),
                                Zede::css(Zede::alpha(Zede::color::red, 0.35))));
    m_main->setObjectName(u"mainAction"_s);
    m_main->setFixedHeight(60);
    m_main->setCursor(Qt::PointingHandCursor);
    m_main->setFont(Zede::font(20, Zede::ExtraBold));
    actionRow->addWidget(m_cancel);
    actionRow->addWidget(m_main, 1);
    // The stretches of factor 0 get only what is left once actionInner has reached its maximum
    // width, which centres it on a wide pane. rebuild() centres the cards the same way.
    actionOuter->addStretch(0);
    actionOuter->addWidget(actionInner, 1);
    actionOuter->addStretch(0);
    column->addWidget(actionHost);
    m_pages->addWidget(content);

    // The returned task is dropped. A QCoro task starts at once and runs on without an owner, so
    // it can outlast the pane; that is why these coroutines hold a QPointer to it.
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_main, &QPushButton::clicked, this, [this] { confirmMove(); });
    connect(m_courierTimer, &QTimer::timeout, this, [this] { pollCourier(); });
    m_courierTimer->setInterval(30s);
    // The marker is painted over the map image, so a new position needs a repaint but no new
    // image.
    connect(this, &OrderDetail::spotChanged, this, [this] {
        for (MapBody *map : maps())
            map->update();
    });
    sync();
}

OrderDetail::~OrderDetail() = default;

QDateTime OrderDetail::now() const
{
    return m_now();
}

void OrderDetail::setCourierInterval(std::chrono::milliseconds interval)
{
    m_courierTimer->setInterval(interval);
}

void OrderDetail::setZoomLevel(int level)
{
    // Keeps the level within the range in which refresh() and zoom() work; maps already open take
    // it up at their next refresh().
    s_level = qBound(1, level, 8);
}

void OrderDetail::markDead(const QString &mapUrl, OrderDetail *detail)
{
    // One rebuild per failed spot is enough: after it buildWho() leaves the small map out, so the
    // card does not ask for the image again.
    if (s_deadMaps.contains(mapUrl))
        return;
    s_deadMaps.insert(mapUrl);
    // After the current frame: the small map (and the courier line) leave the card.
    QPointer<OrderDetail> pane(detail);
    QTimer::singleShot(0, detail, [pane] {
        if (pane)
            pane->rebuild();
    });
}

void OrderDetail::rememberMap(qint64 orderId, const QString &url)
{
    s_lastMap.insert(orderId, url);
}

QString OrderDetail::took(qint64 minutes)
{
    // 45 gives "45분" and 135 gives "2시간 15분". A full hour keeps its zero: 60 gives "1시간 0분".
    if (minutes < 60)
        return ui("{p0}분", {minutes});
    return ui("{p0}시간 {p1}분", {minutes / 60, minutes % 60});
}

int OrderDetail::snap(int step, int lo, int hi, int x)
{
    // Rounds up first and clamps second, so the limits win over the step. With step 50 and limits
    // 120 to 700, 560 becomes 600, while 90 goes to 100 and is then raised to 120.
    const int up = int(std::ceil(double(x) / step)) * step;
    return qBound(lo, up, hi);
}

std::optional<QPointF> OrderDetail::markerAt(int level, double lat, double lng, const CourierSpot &spot,
                                             QSize shown, QSize requested)
{
    if (requested.isEmpty())
        return std::nullopt;
    // The offset is counted from the image centre in pixels of the requested size. The factor must
    // follow the same scale-to-cover rule as paintEvent(), or the marker drifts off the streets.
    // Requested 800 x 200 and shown at 731 x 200, the factor is max(0.91, 1) = 1, so an offset of
    // (100, -30) lands at (465.5, 70). Beyond half the shown width or height there is no marker.
    const QPointF d = mapOffsetPx(level, lat, lng, spot.lat, spot.lng);
    const double f = std::max(double(shown.width()) / requested.width(), double(shown.height()) / requested.height());
    const double x = d.x() * f;
    const double y = d.y() * f;
    // A NaN would pass the bounds test below (every comparison with it is false).
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > shown.width() / 2.0 || std::abs(y) > shown.height() / 2.0)
        return std::nullopt;
    return QPointF(shown.width() / 2.0 + x, shown.height() / 2.0 + y);
}

QString OrderDetail::timelineTime(const std::optional<QDateTime> &at)
{
    return at ? at->toString(u"HH:mm"_s) : u"—"_s;
}

QString OrderDetail::courierDistance(const RazeVered &order)
{
    // Measured from the courier position stored in the order, not from the polled m_spot, so this
    // text changes with a new order and not with each poll. An empty string stands for no figure.
    return distanceFigure(order.courierLat, order.courierLng, order.lat, order.lng).value_or(QString());
}

std::set<int> OrderDetail::picked() const
{
    if (!m_order)
        return {};
    // togglePick() puts its ticks here so that they show before the server has answered. They
    // count only for the order they were made on; another order falls back to its own set.
    if (m_pickedOverride && m_pickedOrderId == m_order->id)
        return *m_pickedOverride;
    return m_order->picked;
}

bool OrderDetail::canPick() const
{
    // Decides both whether the rows get tick boxes and whether confirmMove() may warn about lines
    // that are not ticked.
    return m_order && !m_order->items.isEmpty() && !m_order->status.finished();
}

bool OrderDetail::courierPolling() const
{
    return m_courierTimer->isActive();
}

void OrderDetail::setOrder(std::optional<RazeVered> order, bool soon)
{
    // An equal order still goes on while a rebuild is pending, because the cards on screen do not
    // show it yet.
    if (order == m_order && !m_rebuildPending)
        return; // a reload that changed nothing keeps the pane as it is
    // These values describe the change from the old order to the new one and the scroll position
    // before it, so they must be read before m_order is overwritten.
    const bool moved = !order || !m_order || order->id != m_order->id || order->status != m_order->status;
    const bool sameOrder = order && m_order && order->id == m_order->id;
    const int scroll = m_scroll->verticalScrollBar()->value();
    m_order = std::move(order);
    if (moved) {
        // The position belongs to the former order or status; keeping it would draw that courier
        // on the next map.
        m_spot.reset();
        watchCourier();
    }
    // The action bar follows the new order at once, and the costlier cards wait for the next turn
    // of the event loop.
    if (soon && m_order) {
        m_pages->setCurrentIndex(1);
        renderActions();
        // Several calls in one turn queue a single rebuild, which reads m_order when it runs:
        // stepping through orders 1, 2 and 3 builds only the cards of 3. If sync() runs before
        // that, it clears the flag and the queued call does nothing.
        if (!m_rebuildPending) {
            m_rebuildPending = true;
            QTimer::singleShot(0, this, [this] {
                if (m_rebuildPending)
                    sync();
            });
        }
        return;
    }
    sync();
    if (sameOrder) // a reload of the same order keeps the owner's place in a long basket
        m_scroll->verticalScrollBar()->setValue(scroll);
}

void OrderDetail::watchCourier()
{
    m_courierTimer->stop();
    // Makes answers that are still on their way stale, even when the new order needs no polling.
    ++m_courierSerial;
    if (m_order && m_order->status == OrderStatus::delivering) {
        // Asks at once, because the timer first fires after a whole interval.
        pollCourier();
        m_courierTimer->start();
    }
}

QCoro::Task<void> OrderDetail::pollCourier()
{
    if (!m_order)
        co_return;
    QPointer<OrderDetail> self(this);
    const qint64 id = m_order->id;
    const int serial = m_courierSerial;
    std::optional<CourierSpot> spot = co_await m_services.api.courierSpot(id);
    // self comes first, since the other tests read members. The id alone is not enough: going from
    // order 7 to 8 and back to 7 during one request leaves the id equal, but the serial has risen
    // by two, so the old answer is dropped.
    if (!self || serial != m_courierSerial || !m_order || m_order->id != id)
        co_return;
    // An unchanged position sends no signal and causes no repaint. An answer without a position
    // after one that had it is a change, and takes the marker away.
    const bool same = (!spot && !m_spot)
                      || (spot && m_spot && spot->lat == m_spot->lat && spot->lng == m_spot->lng);
    if (same)
        co_return;
    m_spot = spot;
    Q_EMIT spotChanged();
}

void OrderDetail::setBusy(bool busy)
{
    // busyChanged is sent on real changes only, so listeners see true and false in turn.
    if (m_busy == busy)
        return;
    m_busy = busy;
    renderActions();
    Q_EMIT busyChanged(busy);
}

void OrderDetail::sync()
{
    m_pages->setCurrentIndex(m_order ? 1 : 0);
    if (!m_order) {
        // Cancels a rebuild that setOrder() has queued, as there is nothing left to build.
        m_rebuildPending = false;
        return;
    }
    rebuild();
}

void OrderDetail::rebuild()
{
    m_rebuildPending = false;
    // Both belong to the page about to be replaced, which lives on until its deleteLater() runs.
    // Were the map pointer left in place, maps() would go on serving the old map when buildWho()
    // adds no new one. The big map sits in its own dialog and is not touched.
    m_smallMap = nullptr;
    m_reprint = nullptr;
    if (!m_order) {
        m_pages->setCurrentIndex(0);
        return;
    }
    const int scroll = m_scroll->verticalScrollBar()->value();
    auto *page = new QWidget;
    page->setObjectName(u"detailPage"_s);
    page->setStyleSheet(u"#detailPage { background: %1; }"_s.arg(Zede::css(Zede::color::page)));
    auto *outer = new QHBoxLayout(page);
    outer->setContentsMargins(24, 20, 24, 24);
    auto *columnHost = new QWidget;
    columnHost->setMaximumWidth(kColumnWidth);
    auto *column = new QVBoxLayout(columnHost);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(buildHead());
    column->addWidget(buildWho());
    column->addWidget(buildItems());
    column->addWidget(buildMoney());
    column->addWidget(buildTimeline());
    column->addStretch(1);
    outer->addStretch(0);
    outer->addWidget(columnHost, 1);
    outer->addStretch(0);
    // Taken out first because setWidget() deletes the widget it replaces on the spot. The rebuild
    // may come from a tap on a row of that very page, so the page has to outlive the event.
    QWidget *old = m_scroll->takeWidget();
    m_scroll->setWidget(page);
    if (old)
        old->deleteLater();
    m_scroll->verticalScrollBar()->setValue(scroll);
    renderActions();
}

QWidget *OrderDetail::buildHead()
{
    const RazeVered &o = *m_order;
    auto *head = new QWidget;
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new StatusChip(o.status, o.pickup), 0, Qt::AlignVCenter);
    row->addWidget(text(o.no(), 22, Zede::ExtraBold, Zede::color::ink, u"orderNo"_s), 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(text(headTime(o.createdAt), 16, Zede::Medium, Zede::color::secondary, u"orderTime"_s), 0,
                   Qt::AlignVCenter);
    m_reprint = new QPushButton;
    m_reprint->setObjectName(u"reprint"_s);
    m_reprint->setIcon(Zede::icon(u"print"_s, Zede::color::ink));
    m_reprint->setIconSize(QSize(24, 24));
    m_reprint->setFixedSize(44, 44);
    m_reprint->setCursor(Qt::PointingHandCursor);
    m_reprint->setToolTip(ui("영수증 다시 출력"));
    m_reprint->setAccessibleName(ui("영수증 다시 출력"));
    m_reprint->setStyleSheet(roundButtonStyle());
    // A rebuild can happen while an action is still being sent, so the new button has to start
    // from the current state.
    m_reprint->setEnabled(!m_busy);
    connect(m_reprint, &QPushButton::clicked, this, [this] { reprint(); });
    row->addWidget(m_reprint, 0, Qt::AlignVCenter);
    return head;
}

QWidget *OrderDetail::buildWho()
{
    const RazeVered &o = *m_order;
    auto *card = new Card;
    card->setObjectName(u"whoCard"_s);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    const QString who = o.recipientLine();
    texts->addWidget(text(who.isEmpty() ? ui("받는 분 정보 없음") : who, 20, Zede::Bold, Zede::color::ink, u"recipient"_s));
    auto *where = new QHBoxLayout;
    where->setSpacing(6);
    if (o.pickup) {
        where->addWidget(icon(u"store"_s, Zede::color::secondary, 20), 0, Qt::AlignTop);
        where->addWidget(text(ui("직접 가지러 오세요"), 17, Zede::Medium, Zede::color::ink, u"address"_s), 1);
    } else {
        where->addWidget(icon(u"location"_s, Zede::color::secondary, 20), 0, Qt::AlignTop);
        where->addWidget(text(o.address, 17, Zede::Medium, Zede::color::ink, u"address"_s), 1);
    }
    texts->addLayout(where);
    top->addLayout(texts, 1);
    // A number made only of spaces counts as none and gets no button.
    if (!o.phone.trimmed().isEmpty()) {
        auto *callButton = new QPushButton(Zede::icon(u"call"_s, Zede::color::brandText), ui("전화"));
        callButton->setObjectName(u"callButton"_s);
        callButton->setCursor(Qt::PointingHandCursor);
        callButton->setMinimumHeight(44);
        callButton->setStyleSheet(u"QPushButton { background: white; color: %1; border: 1.5px solid %1;"
                                  " border-radius: 10px; padding: 0 16px; font-size: 16px; font-weight: 700; }"_s.arg(
                                      Zede::css(Zede::color::brandText)));
        connect(callButton, &QPushButton::clicked, this, [this] { call(); });
        top->addWidget(callButton, 0, Qt::AlignTop);
    }
    card->body()->addLayout(top);
    if (!o.memo.isEmpty()) {
        auto *memo = text(ui("요청 · {p0}", {o.memo}), 16, Zede::Medium, Zede::color::ink, u"memo"_s);
        // Replaces the whole sheet that text() has set, so the colour has to be given again. The
        // same goes for the quantity and extras labels.
        memo->setStyleSheet(u"color: %1; background: %2; border-radius: 8px; padding: 10px 12px;"_s.arg(
            Zede::css(Zede::color::ink), Zede::css(Zede::color::page)));
        card->body()->addWidget(memo);
    }
    if (o.hasSpot() && !s_deadMaps.contains(mapUrlOf(o))) {
        auto *map = new MapBody(this, false, kSmallMapHeight);
        // Kept so that spotChanged, zoom() and a change of language reach the map through maps().
        m_smallMap = map;
        card->body()->addWidget(map);
        if (o.courierLat && o.courierLng) {
            auto *line = new QHBoxLayout;
            line->setSpacing(6);
            const bool delivered = o.status == OrderStatus::done;
            line->addWidget(icon(delivered ? u"check-circle"_s : u"scooter"_s,
                                 delivered ? Zede::color::brand : Zede::color::blue, 20));
            line->addWidget(text(courierLine(), 15, Zede::Medium, Zede::color::secondary, u"courierLine"_s), 1);
            card->body()->addLayout(line);
        }
    }
    return card;
}

QList<MapBody *> OrderDetail::maps() const
{
    // The result may be empty: there is no small map without a position or after its image failed,
    // and no big one before it has been opened.
    QList<MapBody *> out;
    for (MapBody *map : {m_smallMap.data(), m_bigMap.data()})
        if (map)
            out << map;
    return out;
}

QString OrderDetail::courierLine() const
{
    const RazeVered &o = *m_order;
    const QString distance = courierDistance(o);
    // For a delivered order the last courier position is read as the place of arrival, so its age
    // is left out. On the way, both the age and the distance are added when they are known.
    if (o.status == OrderStatus::done) {
        QString s = ui("배달 완료 — 도착한 자리");
        if (!distance.isEmpty())
            s += ui(" (배달지에서 {p0})", {distance});
        return s;
    }
    QString s = ui("배달 중");
    if (o.courierAt)
        s += ui(" · {p0} 자리", {OrderRow::ago(*o.courierAt, now(), false)});
    if (!distance.isEmpty())
        s += ui(" — 배달지까지 약 {p0}", {distance});
    return s;
}

QWidget *OrderDetail::buildItems()
{
    const RazeVered &o = *m_order;
    auto *card = new Card;
    card->setObjectName(u"itemsCard"_s);
    const bool pickable = canPick();
    const std::set<int> packed = picked();
    if (pickable) {
        auto *head = new QHBoxLayout;
        auto *titles = new QVBoxLayout;
        titles->setSpacing(2);
        titles->addWidget(text(ui("담을 것"), 19, Zede::Bold));
        titles->addWidget(text(ui("봉투에 넣은 줄을 눌러 표를 하세요"), 14, Zede::Regular, Zede::color::muted));
        head->addLayout(titles, 1);
        const bool all = qsizetype(packed.size()) >= o.items.size();
        auto *count = text(all ? ui("다 담았어요") : ui("{p0}/{p1} 담음", {qint64(packed.size()), qint64(o.items.size())}),
                           17, Zede::Bold, all ? Zede::color::brandText : Zede::color::secondary, u"pickCount"_s);
        count->setWordWrap(false);
        head->addWidget(count, 0, Qt::AlignVCenter);
        card->body()->addLayout(head);
        card->body()->addSpacing(4);
    }
    // A line's index in o.items is its identity for ticking: togglePick(), the packed set and the
    // object names all use it. Sorting or filtering rows here would tick the wrong line.
    for (int i = 0; i < o.items.size(); ++i) {
        const OrderItem &item = o.items.at(i);
        const bool done = packed.count(i) > 0;
        // The first row gets a divider only when the heading stands above it.
        if (i > 0 || pickable)
            card->body()->addWidget(divider());
        QFrame *row = pickable ? new PickRow([this, i] { togglePick(i); }) : new QFrame;
        row->setObjectName(u"itemRow%1"_s.arg(i));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 8, 0, 8);
        line->setSpacing(14);
        if (pickable) {
            auto *box = new TickBox;
            box->setObjectName(u"pick%1"_s.arg(i));
            box->setChecked(done);
            box->setFocusPolicy(Qt::NoFocus);
            box->setAttribute(Qt::WA_TransparentForMouseEvents); // the row takes the tap
            line->addWidget(box);
        }
        line->addWidget(new ItemThumb(thumbUrl(item.image, 160)));
        auto *names = new QVBoxLayout;
        names->setSpacing(2);
        auto *name = text(item.shownName(), 18, Zede::SemiBold, done ? Zede::color::muted : Zede::color::ink,
                          u"itemName%1"_s.arg(i));
        // Done after text(), which sets the font; the label's own font is copied so that size and
        // weight stay.
        if (done) {
            QFont f = name->font();
            f.setStrikeOut(true);
            name->setFont(f);
        }
        names->addWidget(name);
        if (!item.size.isEmpty())
            names->addWidget(text(item.size, 14.5, Zede::Regular, Zede::color::muted, u"itemSize%1"_s.arg(i)));
        line->addLayout(names, 1);
        auto *qty = text(ui("{p0}개", {item.qty}), 16, Zede::Bold, Zede::color::white, u"itemQty%1"_s.arg(i));
        qty->setWordWrap(false);
        qty->setStyleSheet(u"color: white; background: %1; border-radius: 8px; padding: 4px 10px;"_s.arg(
            Zede::css(Zede::color::ink)));
        line->addWidget(qty, 0, Qt::AlignVCenter);
        auto *amount = text(OrderRow::won(item.amount()), 17, Zede::Bold, Zede::color::ink, u"itemAmount%1"_s.arg(i));
        amount->setWordWrap(false);
        amount->setMinimumWidth(96);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(amount, 0, Qt::AlignVCenter);
        card->body()->addWidget(row);
    }
    const QString extras = o.extrasLine();
    if (!extras.isEmpty()) {
        auto *box = text(ui("{p0} 함께 넣어 주세요", {extras}), 16, Zede::Bold, Zede::color::blue, u"extrasBox"_s);
        box->setStyleSheet(u"color: %1; background: %2; border-radius: 8px; padding: 10px 12px;"_s.arg(
            Zede::css(Zede::color::blue), Zede::css(Zede::alpha(Zede::color::blue, 0.08))));
        card->body()->addSpacing(6);
        card->body()->addWidget(box);
    }
    return card;
}

QWidget *OrderDetail::buildMoney()
{
    const RazeVered &o = *m_order;
    auto *card = new Card;
    card->setObjectName(u"moneyCard"_s);
    const auto moneyRow = [card](const QString &label, qint64 amount, const QString &name) {
        auto *row = new QHBoxLayout;
        row->addWidget(text(label, 16, Zede::Regular, Zede::color::secondary), 1);
        auto *value = text(OrderRow::won(amount), 16, Zede::SemiBold, Zede::color::ink, name);
        value->setWordWrap(false);
        row->addWidget(value);
        card->body()->addLayout(row);
    };
    moneyRow(ui("상품 가격"), o.goodsAmount(), u"goodsAmount"_s);
    if (o.extraFee >= 1)
        moneyRow(o.extrasLine(), o.extraFee, u"extraAmount"_s);
    // An order that is picked up has no delivery row at all, while a free delivery still shows its
    // row with 0.
    if (!o.pickup)
        moneyRow(ui("배달비"), o.deliveryFee, u"deliveryFee"_s);
    card->body()->addWidget(divider());
    auto *row = new QHBoxLayout;
    row->addWidget(text(ui("합계"), 19, Zede::Bold));
    row->addWidget(text(ui("만나서 결제"), 14, Zede::Medium, Zede::color::muted), 1, Qt::AlignVCenter);
    // The total is the order's own figure and is not added up from the rows above.
    auto *total = text(OrderRow::won(o.total), 26, Zede::ExtraBold, Zede::color::ink, u"totalAmount"_s);
    total->setWordWrap(false);
    row->addWidget(total);
    card->body()->addLayout(row);
    return card;
}

QWidget *OrderDetail::buildTimeline()
{
    const RazeVered &o = *m_order;
    auto *card = new Card;
    card->setObjectName(u"timelineCard"_s);
    card->body()->addWidget(text(ui("진행"), 19, Zede::Bold));
    struct Step
    {
        QString label;
        std::optional<QDateTime> at;
    };
    // Must stay in the order of events, because each duration below is measured from the entry
    // before it.
    const Step steps[4] = {
        {ui("주문 들어옴"), o.createdAt},
        {ui("접수"), o.acceptedAt},
        {o.pickup ? ui("준비 완료") : ui("배송 시작|state"), o.deliveringAt},
        {o.pickup ? ui("수령 완료") : ui("배송 완료|state"), o.doneAt},
    };
    for (int i = 0; i < 4; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        const bool reached = steps[i].at.has_value();
        row->addWidget(icon(reached ? u"check-circle"_s : u"circle"_s,
                            reached ? Zede::color::brand : Zede::color::line, 22));
        row->addWidget(text(steps[i].label, 16, reached ? Zede::SemiBold : Zede::Regular,
                            reached ? Zede::color::ink : Zede::color::muted));
        QString time = timelineTime(steps[i].at);
        // Needs both times, so a step after a gap shows just its own time. From 14:05:00 to
        // 15:20:30 is 4530 s, which gives 75 minutes and "1시간 15분". Less than a minute, or a step
        // dated before the one above it, adds nothing.
        if (i > 0 && steps[i].at && steps[i - 1].at) {
            const qint64 minutes = steps[i - 1].at->secsTo(*steps[i].at) / 60;
            if (minutes >= 1)
                time += u"  "_s + ui("({p0} 걸림)", {took(minutes)});
        }
        row->addStretch(1);
        row->addWidget(text(time, 15, Zede::Medium, Zede::color::secondary, u"step%1"_s.arg(i)));
        card->body()->addLayout(row);
    }
    if (o.status == OrderStatus::canceled) {
        card->body()->addWidget(text(o.cancelReason.isEmpty() ? ui("취소된 주문이에요") : ui("취소 · {p0}", {o.cancelReason}),
                                     16, Zede::Bold, Zede::color::red, u"cancelLine"_s));
    }
    return card;
}

// Brings the bar in line with m_order and m_busy without touching the cards, so setOrder() can
// call it ahead of the rebuild and setBusy() on every change. The reprint button comes first
// because it may not exist yet and does not depend on the order. A finished order keeps the main
// button, disabled, as a notice of how it ended.
void OrderDetail::renderActions()
{
    if (m_reprint)
        m_reprint->setEnabled(!m_busy);
    if (!m_order)
        return;
    const RazeVered &o = *m_order;
    const bool live = !o.status.finished();
    m_cancel->setVisible(live);
    m_cancel->setEnabled(!m_busy);
    m_cancel->setText(o.status == OrderStatus::newOrder ? ui("거절") : ui("주문 취소"));
    m_main->setEnabled(live && !m_busy);
    if (live) {
        const QColor c = StatusChip::colorFor(o.status);
        m_main->setText(m_busy ? ui("보내는 중…") : o.status.nextLabel(o.pickup).value_or(QString()));
        m_main->setStyleSheet(u"QPushButton { background: %1; color: white; border: none; border-radius: 12px; }"
                              "QPushButton:disabled { background: %2; color: white; }"_s.arg(
                                  Zede::css(c), Zede::css(Zede::alpha(c, 0.55))));
    } else {
        m_main->setText(o.status == OrderStatus::canceled ? ui("취소된 주문이에요") : ui("끝난 주문이에요"));
        m_main->setStyleSheet(u"QPushButton { background: white; color: %1; border: 1.5px solid %2;"
                              " border-radius: 12px; }"_s.arg(Zede::css(Zede::color::muted), Zede::css(Zede::color::line)));
    }
}

QCoro::Task<void> OrderDetail::confirmMove()
{
    if (!m_order || m_busy)
        co_return;
    // A copy, because a reload may replace m_order while a question is open. Everything asked and
    // sent below is about this copy.
    const RazeVered order = *m_order;
    const std::optional<OrderStatus> next = order.status.next();
    if (!next)
        co_return;
    const QString label = order.status.nextLabel(order.pickup).value_or(QString());
    QPointer<OrderDetail> self(this);
    // The packing question belongs to sending the order out and the next one to completing it. As
    // next holds one value, a single press asks at most one of them.
    if (*next == OrderStatus::delivering && canPick()) {
        const std::set<int> packed = picked();
        // Five lines with three ticked leave 2.
        const qint64 unpacked = order.items.size() - qsizetype(packed.size());
        // Nothing ticked at all: the owner does not use the ticks, so no warning.
        if (!packed.empty() && unpacked > 0) {
            const QString title = ui("아직 안 담은 것이 있어요");
            const QString body = ui("{p0}가지가 표가 안 되어 있습니다.\n그대로 보내시겠어요?", {unpacked});
            const QString no = ui("다시 볼게요");
            const bool yes = co_await ConfirmDialog::ask(this, title, body, label, ConfirmDialog::Filled, no);
            // self has to be tested before stillShows(), which is a member call. Saying no ends
            // quietly; a changed order is reported by stillShows() itself.
            if (!yes || !self || !stillShows(order))
                co_return;
        }
    }
    if (*next == OrderStatus::done) {
        const QString title = ui("{p0} 처리할까요?", {label});
        const QString body = order.pickup ? ui("손님이 물건을 가져가신 게 맞나요?\n누르면 되돌릴 수 없어요.")
                                          : ui("문 앞에 두고 오셨나요?\n손님에게 도착 알림이 가고, 되돌릴 수 없어요.");
        const QString no = ui("아직이에요");
        const bool yes = co_await ConfirmDialog::ask(this, title, body, label, ConfirmDialog::Filled, no);
        if (!yes || !self || !stillShows(order))
            co_return;
    }
    co_await moveTo(order, *next, QString());
}

// Only the id and the status are compared, so a reload that changes something else, such as the
// ticks, still lets the answer through. An emptied pane counts as changed. Besides answering, it
// tells the owner when the answer is dropped.
bool OrderDetail::stillShows(const RazeVered &asked)
{
    // A reload while the question was open may have withdrawn the order, moved it on
    // or put another order here; the answer was about the order as it was asked.
    if (m_order && m_order->id == asked.id && m_order->status == asked.status)
        return true;
    qWarning("order %lld changed while its question was open; nothing sent", asked.id);
    SnackBar::show(this, ui("{p0} 주문이 그사이 바뀌어서 아무것도 보내지 않았어요. 다시 확인해 주세요.", {asked.no()}));
    return false;
}

// The arguments are taken by value so that the coroutine's frame holds its own copies across the
// awaits. Both confirmMove() and cancel() end here.
QCoro::Task<void> OrderDetail::moveTo(RazeVered order, OrderStatus status, QString reason)
{
    QPointer<OrderDetail> self(this);
    // Stays set through the reload as well: confirmMove(), cancel() and reprint() return while it
    // is on, so a second press cannot send a change based on the old status.
    setBusy(true);
    try {
        co_await m_services.api.setStatus(order, status, reason);
    } catch (const ApiError &e) {
        if (self)
            SnackBar::show(this, e.message());
    } catch (const std::exception &e) {
        if (self)
            SnackBar::show(this, QString::fromUtf8(e.what()));
    }
    // The list reloads either way, so a refused change shows the server's state.
    if (self && m_onChanged) {
        // The copy lives in this frame, so the callback survives if the pane, and m_onChanged with
        // it, is deleted during the reload.
        Changed changed = m_onChanged;
        co_await changed();
    }
    if (self)
        setBusy(false);
}

QCoro::Task<void> OrderDetail::cancel()
{
    if (!m_order || m_busy || m_order->status.finished())
        co_return;
    const RazeVered order = *m_order;
    const bool isNew = order.status == OrderStatus::newOrder;
    // The dialog is a child of the pane and is deleted with it, so it is watched through a
    // QPointer across the await.
    QPointer<QDialog> dialog = new QDialog(this);
    dialog->setObjectName(u"cancelDialog"_s);
    dialog->setModal(true);
    dialog->setMinimumWidth(460);
    const QString title = isNew ? ui("주문을 거절할까요?") : ui("주문을 취소할까요?");
    dialog->setWindowTitle(title);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    column->addWidget(text(title, 20, Zede::ExtraBold, Zede::color::ink, u"cancelTitle"_s));
    if (!isNew)
        column->addWidget(text(ui("손님에게 이미 접수 알림이 갔어요. 되돌릴 수 없습니다."), 16, Zede::SemiBold,
                               Zede::color::red, u"cancelWarning"_s));
    column->addWidget(text(ui("사유 (손님에게 그대로 보여요)"), 15, Zede::Medium, Zede::color::secondary));
    auto *field = new QLineEdit;
    field->setObjectName(u"cancelReason"_s);
    field->setPlaceholderText(ui("예: 재고가 없어요"));
    field->setMinimumHeight(48);
    field->setFont(Zede::font(17));
    column->addWidget(field);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *no = new QPushButton(ui("닫기"));
    no->setObjectName(u"cancelNo"_s);
    no->setProperty("role", u"text"_s);
    // In a QDialog, Enter presses an auto-default button, and this one would come first. With that
    // off on both buttons, Enter in the field goes through returnPressed to accept().
    no->setAutoDefault(false);
    auto *yes = new QPushButton(isNew ? ui("거절하기") : ui("취소하기"));
    yes->setObjectName(u"cancelYes"_s);
    yes->setProperty("role", u"danger"_s);
    yes->setAutoDefault(false);
    row->addWidget(no);
    row->addWidget(yes);
    column->addLayout(row);
    connect(no, &QPushButton::clicked, dialog.data(), &QDialog::reject);
    connect(yes, &QPushButton::clicked, dialog.data(), &QDialog::accept);
    connect(field, &QLineEdit::returnPressed, dialog.data(), &QDialog::accept);
    // Stays Rejected unless the dialog reports otherwise, so closing it by Escape or the window
    // frame sends nothing.
    int answer = QDialog::Rejected;
    // Connected ahead of the await below, so the answer is stored by the time the same signal
    // resumes the coroutine. The reference stays valid because the variable lives in the
    // coroutine's frame.
    connect(dialog.data(), &QDialog::finished, dialog.data(), [&answer](int r) { answer = r; });
    dialog->open();
    field->setFocus();
    QPointer<OrderDetail> self(this);
    co_await qCoro(dialog.data(), &QDialog::finished);
    // The field went with the dialog if the pane was closed meanwhile.
    const QString reason = dialog ? field->text().trimmed() : QString();
    if (dialog)
        dialog->deleteLater();
    if (!self || answer != QDialog::Accepted || !stillShows(order))
        co_return;
    co_await moveTo(order, OrderStatus::canceled, reason);
}

QCoro::Task<void> OrderDetail::togglePick(int position)
{
    if (!m_order || !canPick())
        co_return;
    QPointer<OrderDetail> self(this);
    const qint64 id = m_order->id;
    // Kept for the way back: if the server refuses, these ticks are shown again.
    const std::set<int> before = picked();
    std::set<int> copy = before;
    // erase() returns how many entries it removed, so 0 means that the line was not ticked. From
    // {0, 2}, position 2 gives {0} and position 1 gives {0, 1, 2}.
    if (!copy.erase(position))
        copy.insert(position);
    m_pickedOverride = copy;
    m_pickedOrderId = id;
    // Shows the tick at once, before the server has answered.
    rebuild();
    try {
        std::set<int> kept = co_await m_services.api.setPicked(id, copy);
        if (!self)
            co_return;
        // What the server kept is what counts, even where it differs from what was sent. If the
        // pane has moved on to another order meanwhile, picked() ignores this set, because the id
        // belongs to the old one.
        m_pickedOverride = kept;
        m_pickedOrderId = id;
        rebuild();
        if (m_onChanged) {
            Changed changed = m_onChanged;
            co_await changed();
        }
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_pickedOverride = before;
        m_pickedOrderId = id;
        rebuild();
        // One handler serves both kinds of error, since the way back is the same; only the text
        // differs.
        const auto *api = dynamic_cast<const ApiError *>(&e);
        SnackBar::show(this, api ? api->message() : QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> OrderDetail::reprint()
{
    if (!m_order || m_busy)
        co_return;
    QPointer<OrderDetail> self(this);
    const RazeVered order = *m_order;
    // Stays the result when there is no printer service, so the owner gets a message in that case
    // too.
    SewooResult result{-1, "notwindows"};
    if (m_services.printer) {
        const QString mart = m_services.api.martName();
        result = co_await m_services.printer->printOrder(order, mart);
    }
    if (self)
        SnackBar::show(this, PrinterLink::message(result, PrinterLink::Job::reprint));
}

void OrderDetail::call()
{
    if (!m_order)
        return;
    const QString phone = m_order->phone;
    QString dial;
    // Keeps digits and plus signs only: "010-0000-0000" becomes "01000000000". A text without any
    // of them leaves nothing to dial, and the call ends without a message. If the link cannot be
    // opened, the number is shown as it was stored.
    for (const QChar c : phone)
        if (c.isDigit() || c == u'+')
            dial += c;
    if (dial.isEmpty())
        return;
    QUrl url;
    url.setScheme(u"tel"_s);
    url.setPath(dial);
    if (!m_services.launcher.openUrl(url))
        SnackBar::show(this, ui("전화를 걸 수 없어요 · {p0}", {phone}));
}

void OrderDetail::openMap()
{
    if (!m_order || !m_order->hasSpot())
        return;
    // The route needs a name for its goal, so an order without recipient details gets a general
    // word.
    const QString who = m_order->recipientLine();
    const QString name = who.isEmpty() ? ui("배달지") : who;
    if (!m_services.launcher.openUrl(QUrl(kakaoRouteUrl(name, *m_order->lat, *m_order->lng))))
        SnackBar::show(this, ui("지도를 열 수 없어요."));
}

void OrderDetail::openBigMap()
{
    if (!m_order || !m_order->hasSpot())
        return;
    auto *dialog = new QDialog(window());
    dialog->setObjectName(u"bigMapDialog"_s);
    // Closing deletes the dialog together with its map, so each opening builds a new map at the
    // level last used.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    const QString address = m_order->address.isEmpty() ? ui("배달 장소") : m_order->address;
    dialog->setWindowTitle(address);
    // A window of 1280 px gives 1100 and one of 1000 px gives 952; the resize below does not go
    // under 320. The 90 px on top of the map's height are for the title row and the margins.
    const int width = qMin(window()->width() - 48, 1100);
    dialog->resize(qMax(320, width), kBigMapHeight + 90);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->addWidget(text(address, 19, Zede::Bold, Zede::color::ink, u"bigMapTitle"_s), 1);
    auto *close = new QPushButton(Zede::icon(u"close"_s, Zede::color::ink), QString());
    close->setObjectName(u"bigMapClose"_s);
    close->setToolTip(ui("닫기"));
    close->setAccessibleName(ui("닫기"));
    close->setFixedSize(40, 40);
    close->setStyleSheet(u"QPushButton { border: none; background: transparent; }"_s);
    connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    head->addWidget(close);
    column->addLayout(head);
    auto *map = new MapBody(this, true, kBigMapHeight);
    m_bigMap = map;
    column->addWidget(map);
    dialog->open();
    Q_EMIT bigMapOpened(dialog);
}

void OrderDetail::zoom(int step)
{
    // At either end the clamp gives back the same level, and nothing is loaded.
    const int level = qBound(1, s_level + step, 8);
    if (level == s_level)
        return;
    s_level = level;
    // The small map is in the list too, but it stays at level 3, so its URL does not change and
    // refresh() returns early.
    for (MapBody *map : maps())
        map->refresh();
    // The next level in the same direction, ready for the next press.
    const int warm = level + step;
    // Zooming in from 3 goes to 2 and loads 1 ahead; from there 0 would be next, which is out of
    // range. The callback is empty because the image is only meant to be in the cache when it is
    // asked for.
    if (warm >= 1 && warm <= 8 && m_order && m_order->hasSpot())
        ImageCache::i().get(QUrl(orderMapUrl(*m_order->lat, *m_order->lng, m_bigMapWidth, m_bigMapHeight, warm)), 0,
                            this, [](const QImage &) {});
}

void OrderDetail::wheelZoom(int deltaY)
{
    // A wheel or touchpad sends many events for one movement, so at most one in 180 ms counts.
    // Events at 0, 60, 120 and 200 ms zoom at 0 and at 200; the skipped ones do not move
    // m_lastWheelZoom, so steady turning goes on zooming.
    const qint64 at = m_wheelClock();
    if (m_lastWheelZoom && at - *m_lastWheelZoom < 180)
        return;
    m_lastWheelZoom = at;
    // A positive delta widens the view and a negative one moves closer.
    zoom(deltaY >= 0 ? 1 : -1);
}

void OrderDetail::changeEvent(QEvent *event)
{
    // The empty page is built once and needs its texts replaced, while the cards and the action
    // bar get theirs from a rebuild. The loop after that matters for an open big map, which a
    // rebuild does not reach.
    if (event->type() == QEvent::LanguageChange) {
        if (auto *empty = qobject_cast<EmptyState *>(m_pages->widget(0)))
            empty->setTexts(ui("왼쪽에서 주문을 골라 주세요"), ui("자판 ↑ ↓ 로도 고를 수 있어요."));
        if (m_order)
            rebuild();
        for (MapBody *map : maps())
            map->retranslate();
    }
    QWidget::changeEvent(event);
}
