/*
 * Shows the chosen order as scrolling cards above a bar of two buttons, or a hint when there is
 * none. setOrder() stores the order here and in OrderActions, then sync() and rebuild() fill the
 * cards, at once or on the next turn of the event loop. Clicks start coroutines that ask the owner
 * and hand a bound change to OrderActions, whose signals bring back the busy state, ticks and
 * messages. During a delivery a timer polls the courier's position and passes changes to the open
 * maps.
 */
#include "orders/order_detail.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "orders/order_actions.h"
#include "orders/order_cancel_dialog.h"
#include "orders/order_cards.h"
#include "orders/order_detail_cards.h"
#include "orders/order_map.h"
#include "platform/launcher.h"
#include "services/boss_api.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/dialog_answer.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/status_chip.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kActionWidth = 912;
// Below this pane width (the smallest window) the cards stack what sits side by side.
constexpr int kCompactBelow = 560;

} // namespace

OrderDetail::OrderDetail(Services services, OrderActions &actions, QWidget *parent)
    : QWidget(parent), m_services(services), m_now([] { return QDateTime::currentDateTime(); }),
      m_mapState(new OrderMapState(this)), m_actions(&actions), m_courierTimer(new QTimer(this)),
      m_pages(new QStackedWidget(this)), m_scroll(new QScrollArea), m_cancel(new QPushButton),
      m_main(new QPushButton)
{
    setObjectName(u"orderDetail"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);

    // The hint must be added first: the code below relies on page 0 being the hint and page 1 the
    // order.
    auto *empty = new EmptyState(u"touch"_s, ui("왼쪽에서 주문을 골라 주세요"),
                                 ui("자판 ↑ ↓ 로도 고를 수 있어요."));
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
    Zede::surface(m_scroll, Zede::color::page);
    column->addWidget(m_scroll, 1);
    column->addWidget(divider());

    auto *actionHost = new QWidget;
    actionHost->setObjectName(u"actionBar"_s);
    Zede::surface(actionHost, Zede::color::white);
    auto *actionOuter = new QHBoxLayout(actionHost);
    actionOuter->setContentsMargins(24, 14, 24, 14);
    auto *actionInner = new QWidget;
    actionInner->setMaximumWidth(kActionWidth);
    auto *actionRow = new QHBoxLayout(actionInner);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(12);
    m_cancel->setObjectName(u"cancelButton"_s);
    // 128 wide, or as wide as a longer translation ("Cancel order") needs.
    m_cancel->setMinimumWidth(128);
    m_cancel->setFixedHeight(60);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setFont(Zede::font(18, Zede::Bold));
    Zede::button(m_cancel, Zede::Role::DangerOutlined, OrderCards::buttonLook({}, 60, -1, 12));
    m_main->setObjectName(u"mainAction"_s);
    m_main->setFixedHeight(60);
    m_main->setCursor(Qt::PointingHandCursor);
    m_main->setFont(Zede::font(20, Zede::ExtraBold));
    actionRow->addWidget(m_cancel);
    actionRow->addWidget(m_main, 1);
    actionOuter->addStretch(0);
    actionOuter->addWidget(actionInner, 1);
    actionOuter->addStretch(0);
    column->addWidget(actionHost);
    m_pages->addWidget(content);

    connect(m_cancel, &QPushButton::clicked, this, [this] { detached(cancel(), lcOrders()); });
    connect(m_main, &QPushButton::clicked, this, [this] { detached(confirmMove(), lcOrders()); });
    connect(m_courierTimer, &QTimer::timeout, this,
            [this] { detached(pollCourier(), lcOrders()); });
    m_courierTimer->setInterval(30s);
    // A new spot goes straight to the maps; the cards are not rebuilt for it.
    connect(this, &OrderDetail::spotChanged, this, [this] {
        for (OrderMapView *map : maps())
            map->setSpot(m_spot);
    });
    // The buttons are updated before the signal is passed on, so listeners find the pane in its
    // new state.
    connect(m_actions, &OrderActions::busyChanged, this, [this](bool busy) {
        renderActions();
        Q_EMIT busyChanged(busy);
    });
    connect(m_actions, &OrderActions::picksChanged, this, [this] {
        if (m_order)
            rebuild();
    });
    connect(m_actions, &OrderActions::failed, this,
            [this](const QString &message) { SnackBar::show(this, message); });
    connect(m_actions, &OrderActions::told, this,
            [this](const QString &message) { SnackBar::show(this, message); });
    // A spot whose map failed leaves the card after the current frame, with its courier line.
    connect(m_mapState, &OrderMapState::died, this,
            [this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
    // There is no order yet, so this puts the hint in front.
    sync();
}

OrderDetail::~OrderDetail() = default;

QDateTime OrderDetail::now() const
{
    return m_now();
}

bool OrderDetail::busy() const
{
    return m_actions->busy();
}

std::set<int> OrderDetail::picked() const
{
    return m_actions->picked();
}

bool OrderDetail::canPick() const
{
    return m_actions->canPick();
}

void OrderDetail::setCourierInterval(std::chrono::milliseconds interval)
{
    m_courierTimer->setInterval(interval);
}

void OrderDetail::setWheelClock(std::function<qint64()> clock)
{
    m_mapState->setWheelClock(std::move(clock));
}

bool OrderDetail::courierPolling() const
{
    return m_courierTimer->isActive();
}

void OrderDetail::setOrder(std::optional<RazeVered> order, bool soon)
{
    // The whole order is compared, not just its id. While a rebuild is pending an equal order goes
    // on, so a call without soon draws it now instead of waiting.
    if (order == m_order && !m_rebuildPending)
        return; // a reload that changed nothing keeps the pane as it is
    // moved restarts the courier watch and sameOrder keeps the scroll place. Order 7 going from
    // delivering to done is both: its spot is dropped, but the pane stays where the owner had
    // scrolled.
    const bool moved =
        !order || !m_order || order->id != m_order->id || order->status != m_order->status;
    const bool sameOrder = order && m_order && order->id == m_order->id;
    // Read before the cards are refilled, which can change the scroll range.
    const int scroll = m_scroll->verticalScrollBar()->value();
    m_order = std::move(order);
    // Must come before any drawing, because picked(), canPick() and the bound moves all read the
    // order held there.
    m_actions->setOrder(m_order);
    if (moved) {
        m_spot.reset();
        watchCourier();
    }
    if (!sameOrder) // another order opens at its head
        m_scroll->verticalScrollBar()->setValue(0);
    // The buttons follow the new order at once while the cards wait for the event loop, so quick
    // steps through the list do not fill the cards each time.
    if (soon && m_order) {
        m_pages->setCurrentIndex(1);
        renderActions();
        // Calls made in the same turn share one timer shot, which draws whichever order is set
        // last.
        if (!m_rebuildPending) {
            m_rebuildPending = true;
            QTimer::singleShot(0, this, [this] {
                // A rebuild that ran in between has cleared the flag, leaving nothing to do.
                if (m_rebuildPending)
                    sync();
            });
        }
        return;
    }
    sync();
    // A reload of the same order keeps the owner's place in a long basket; another order
    // starts at its head.
    m_scroll->verticalScrollBar()->setValue(sameOrder ? scroll : 0);
}

void OrderDetail::watchCourier()
{
    // Raising the serial makes the answer of a poll already under way count as stale. The first
    // poll goes out directly, because the timer fires only after a full interval.
    m_courierTimer->stop();
    ++m_courierSerial;
    if (m_order && m_order->status == OrderStatus::delivering) {
        detached(pollCourier(), lcOrders());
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
    std::optional<CourierSpot> spot;
    try {
        std::optional<CourierSpot> answer = co_await m_services.api.courierSpot(id);
        spot = answer;
    } catch (...) {
        // The client answers none on failure; anything else is no spot as well.
        qCWarning(lcOrders) << "courier position for order" << id
                            << "not read:" << BossLog::currentError();
    }
    // The id alone is not enough: the same order may have changed status, or been left and chosen
    // again, during the wait. The serial changes in those cases, and the late answer is dropped.
    if (!self || serial != m_courierSerial || !m_order || m_order->id != id)
        co_return;
    // Two missing spots, or two with equal coordinates, raise no signal. A spot that turns into
    // none does count as a change, so a failed read clears the position shown before.
    const bool same = (!spot && !m_spot) ||
                      (spot && m_spot && spot->lat == m_spot->lat && spot->lng == m_spot->lng);
    if (same)
        co_return;
    m_spot = spot;
    Q_EMIT spotChanged();
}

void OrderDetail::sync()
{
    m_pages->setCurrentIndex(m_order ? 1 : 0);
    if (!m_order) {
        // With no order there is nothing to draw, so a waiting timer shot must find the flag down.
        m_rebuildPending = false;
        return;
    }
    rebuild();
}

QPushButton *OrderDetail::makeReprintButton()
{
    auto *button = new QPushButton;
    button->setObjectName(u"reprint"_s);
    button->setIcon(Zede::icon(u"print"_s, Zede::color::ink));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(44, 44);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this] { detached(reprint(), lcOrders()); });
    return button;
}

// Made with the first order shown, so the window's first frame does not wait for them.
OrderDetailCards *OrderDetail::cards()
{
    // Built once, so the signals are connected once. Until then m_cards and m_reprint are null,
    // which maps() and renderActions() check for.
    if (!m_cards) {
        m_reprint = makeReprintButton();
        m_cards = new OrderDetailCards(m_reprint, *m_mapState);
        connect(m_cards, &OrderDetailCards::callClicked, this, &OrderDetail::call);
        connect(m_cards, &OrderDetailCards::ticked, this,
                [this](int position) { detached(togglePick(position), lcOrders()); });
        connect(m_cards, &OrderDetailCards::mapTapped, this, &OrderDetail::openBigMap);
        connect(m_cards, &OrderDetailCards::directionsClicked, this, &OrderDetail::openMap);
        // The scroll area takes ownership of the cards.
        m_scroll->setWidget(m_cards);
    }
    return m_cards;
}

void OrderDetail::rebuild()
{
    // Cleared first, because this call does the work of any rebuild still waiting.
    m_rebuildPending = false;
    if (!m_order) {
        m_pages->setCurrentIndex(0);
        return;
    }
    const RazeVered &o = *m_order;
    // Remembered so that resizeEvent() rebuilds only when the width crosses the limit: 559 is
    // compact, 560 is not.
    m_compact = width() < kCompactBelow;
    OrderDetailCards *page = cards();
    // Set on each rebuild, so a change of language reaches the button, which is made only once.
    m_reprint->setToolTip(ui("영수증 다시 출력"));
    m_reprint->setAccessibleName(ui("영수증 다시 출력"));
    OrderDetailCards::Context context;
    context.now = now();
    context.compact = m_compact;
    context.pickable = canPick();
    context.packed = picked();
    // The map is left out when the order has no coordinates or when its map has been marked dead.
    context.map = o.hasSpot() && !m_mapState->isDead(o);
    context.spot = m_spot;
    page->setOrder(o, context);
    renderActions();
}

QList<OrderMapView *> OrderDetail::maps() const
{
    QList<OrderMapView *> out;
    // Either map may be missing: the small one before the cards exist or when they show none, the
    // big one once its dialog is gone.
    for (OrderMapView *map : {m_cards ? m_cards->smallMap() : nullptr, m_bigMap.data()})
        if (map)
            out << map;
    return out;
}

void OrderDetail::renderActions()
{
    const bool isBusy = busy();
    // Done before the check for an order, so the reprint button follows the busy state even when
    // the pane is empty.
    if (m_reprint)
        m_reprint->setEnabled(!isBusy);
    if (!m_order)
        return;
    const RazeVered &o = *m_order;
    const bool live = !o.status.finished();
    m_cancel->setVisible(live);
    m_cancel->setEnabled(!isBusy);
    m_cancel->setText(o.status == OrderStatus::newOrder ? ui("거절") : ui("주문 취소"));
    m_main->setEnabled(live && !isBusy);
    // A live order gets the label and colour of its status, or the sending text while busy. A
    // finished one hides the cancel button and turns the main button into a disabled notice.
    if (live) {
        const QColor c = StatusChip::colorFor(o.status);
        m_main->setText(isBusy ? ui("보내는 중…")
                               : o.status.nextLabel(o.pickup).value_or(QString()));
        Zede::button(m_main, Zede::Role::Filled, OrderCards::buttonLook(c, 60, -1, 12));
    } else {
        m_main->setText(o.status == OrderStatus::canceled ? ui("취소된 주문이에요")
                                                          : ui("끝난 주문이에요"));
        Zede::button(m_main, Zede::Role::Outlined,
                     OrderCards::buttonLook(Zede::color::muted, 60, -1, 12));
    }
}

QCoro::Task<void> OrderDetail::confirmMove()
{
    // The busy flag rises only in send(), so m_asking is what stops a second question while one is
    // open.
    if (busy() || m_asking)
        co_return;
    // Bound before the questions, so the answer stays tied to the order and status the owner saw.
    const std::optional<OrderActions::Move> move = m_actions->bindNext();
    if (!move)
        co_return;
    const RazeVered &order = move->order;
    const QString label = order.status.nextLabel(order.pickup).value_or(QString());
    QPointer<OrderDetail> self(this);
    m_asking = true;
    // Lowers the flag on every way out, after send() as well. It goes through the guarded pointer
    // because the pane may be gone by then.
    const auto asked = qScopeGuard([self] {
        if (self)
            self->m_asking = false;
    });
    if (move->to == OrderStatus::delivering && canPick()) {
        const std::set<int> packed = picked();
        // With 5 lines and 3 ticked, 2 are unpacked and the owner is asked; with all 5 or none
        // ticked, the question is skipped.
        const qint64 unpacked = order.items.size() - qsizetype(packed.size());
        // Nothing ticked at all: the owner does not use the ticks, so no warning.
        if (!packed.empty() && unpacked > 0) {
            const QString title = ui("아직 안 담은 것이 있어요");
            const QString body =
                ui("{p0}가지가 표가 안 되어 있습니다.\n그대로 보내시겠어요?", {unpacked});
            const QString no = ui("다시 볼게요");
            const bool yes =
                co_await ConfirmDialog::ask(this, title, body, label, ConfirmDialog::Filled, no);
            // A refusal, or a pane closed during the question, ends here with nothing sent.
            if (!yes || !self)
                co_return;
        }
    }
    // Finishing an order gets its own question, worded for pickup or delivery. The move has a
    // single target, so at most one of the two questions appears.
    if (move->to == OrderStatus::done) {
        const QString title = ui("{p0} 처리할까요?", {label});
        const QString body =
            order.pickup
                ? ui("손님이 물건을 가져가신 게 맞나요?\n누르면 되돌릴 수 없어요.")
                : ui("문 앞에 두고 오셨나요?\n손님에게 도착 알림이 가고, 되돌릴 수 없어요.");
        const QString no = ui("아직이에요");
        const bool yes =
            co_await ConfirmDialog::ask(this, title, body, label, ConfirmDialog::Filled, no);
        if (!yes || !self)
            co_return;
    }
    // The change goes only if the pane still shows the order as it was asked about.
    co_await m_actions->send(*move);
}

QCoro::Task<void> OrderDetail::cancel()
{
    if (busy() || m_asking)
        co_return;
    const std::optional<OrderActions::Move> move = m_actions->bindCancel();
    if (!move)
        co_return;
    // A new order opens the dialog as a rejection, any other as a cancellation.
    QPointer<OrderCancelDialog> dialog =
        new OrderCancelDialog(move->order.status == OrderStatus::newOrder, this);
    dialog->openFocused();
    QPointer<OrderDetail> self(this);
    m_asking = true;
    const int answer = co_await dialogAnswer(dialog.data());
    // Lowered before send(), whose own busy flag then keeps further changes out.
    if (self)
        m_asking = false;
    // The dialog went with the pane if the pane was closed meanwhile.
    const QString reason = dialog ? dialog->reason() : QString();
    if (dialog)
        dialog->deleteLater();
    // Tested only after the reason is read and the dialog scheduled for deletion, so a refused
    // dialog is cleaned up too.
    if (!self || answer != QDialog::Accepted)
        co_return;
    co_await m_actions->send(*move, reason);
}

QCoro::Task<void> OrderDetail::togglePick(int position)
{
    // The result is not needed here: failures arrive through failed() and new ticks through
    // picksChanged().
    co_await m_actions->togglePick(position);
}

QCoro::Task<void> OrderDetail::reprint()
{
    QPointer<OrderDetail> self(this);
    // The outcome comes back as text, not through failed() or told(), so it is shown here.
    const QString message = co_await m_actions->reprint();
    if (self && !message.isEmpty())
        SnackBar::show(this, message);
}

void OrderDetail::call()
{
    if (!m_order)
        return;
    const QString phone = m_order->phone;
    QString dial;
    // Keeps digits and plus signs only, so "02-123 45" is dialled as "0212345". The message on
    // failure shows the number as it was stored.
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
    const QString who = m_order->recipientLine();
    const QString name = who.isEmpty() ? ui("배달지") : who;
    // Reading lat and lng this way relies on the hasSpot() check above.
    if (!m_services.launcher.openUrl(QUrl(kakaoRouteUrl(name, *m_order->lat, *m_order->lng))))
        SnackBar::show(this, ui("지도를 열 수 없어요."));
}

void OrderDetail::openBigMap()
{
    if (!m_order || !m_order->hasSpot())
        return;
    OrderMapView *map = nullptr;
    // Hands the map back through the last argument, so it can be connected before the dialog
    // opens.
    QDialog *dialog = OrderMapView::openBig(this, *m_order, *m_mapState, m_spot, &map);
    connect(map, &OrderMapView::zoomClicked, this, &OrderDetail::zoom);
    connect(map, &OrderMapView::wheelTurned, this, &OrderDetail::wheelZoom);
    connect(map, &OrderMapView::directionsClicked, this, &OrderDetail::openMap);
    // Lets maps() reach the big map for new spots and language changes.
    m_bigMap = map;
    dialog->open();
    Q_EMIT bigMapOpened(dialog);
}

void OrderDetail::zoom(int step)
{
    // The zoom goes to the map state that the cards and the big map were both given.
    m_mapState->zoom(step, m_order);
}

void OrderDetail::wheelZoom(int deltaY)
{
    m_mapState->wheel(deltaY, m_order);
}

void OrderDetail::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a change between the two layouts needs new cards; other widths are left to the layouts.
    if (m_order && (width() < kCompactBelow) != m_compact)
        rebuild();
}

void OrderDetail::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The hint's texts were set at construction and no rebuild touches them, so they are
        // replaced here.
        if (auto *empty = qobject_cast<EmptyState *>(m_pages->widget(0)))
            empty->setTexts(ui("왼쪽에서 주문을 골라 주세요"), ui("자판 ↑ ↓ 로도 고를 수 있어요."));
        if (m_order)
            rebuild();
        // The big map sits in its own dialog, which rebuild() does not reach.
        for (OrderMapView *map : maps())
            map->retranslate();
    }
    QWidget::changeEvent(event);
}
