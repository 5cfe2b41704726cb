/*
 * Shows the orders as a filtered list beside the detail of the selected one, and keeps both in
 * step with the server. Every reload goes through load() to the order actions, which own the full
 * list and signal its changes; showList() then refills the model, settles the selection and
 * redraws the segments, bars, list and detail. The model holds only the rows that pass the current
 * filter, while m_selectedId is the selection that list and detail are both set from. The order
 * matters: the model is filled first, then pickDefault() chooses among its rows, and only then are
 * the render methods called.
 */
#include "orders/orders_screen.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "orders/order_actions.h"
#include "orders/order_detail.h"
#include "orders/order_row.h"
#include "orders/orders_segments.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/tinted_label.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kListWidth = 400;

// Indexed by the filter's number, so the order must follow the Filter values. These are keys: ui()
// looks up the text at each use, so the labels follow the current language.
const char *const kFilterLabels[OrdersScreen::kFilters] = {uiKey("전체"), uiKey("새 주문|tab"),
                                                           uiKey("담는 중|tab"),
                                                           uiKey("배달 중|tab"), uiKey("오늘 끝")};

// Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 two minutes later are different
// days. Both times must be in the same time zone.
bool sameDay(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date();
}

} // namespace

// The widgets are built first, then the signals are connected, and the first load comes last,
// because showList() uses the page, the model, the segments and the detail without checking that
// they exist.
OrdersScreen::OrdersScreen(Services services, OnLive onLive, OnToday onToday, QWidget *parent)
    : QWidget(parent), m_services(services), m_onLive(std::move(onLive)),
      m_onToday(std::move(onToday)), m_now(m_services.now),
      m_actions(new OrderActions(
          services.api, services.printer, [this]() -> QCoro::Task<void> { return changed(); },
          [this] { return m_now(); }, this))
{
    setObjectName(u"ordersScreen"_s);
    // The screen is the focus node of its shortcuts; they work while it or anything
    // inside it has the focus.
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_split = buildSplit();
    // A failed reload keeps the list and the detail (perhaps the order being packed) under
    // the dated bar; each segment has its own empty state inside the list.
    // The list's own words: how old the orders shown are.
    const auto wording = [](const LoadView &view) {
        // Without days the age goes on in hours, so a list from 30 hours ago reads "30시간 전". A
        // view with no recorded failure takes the no-internet wording too.
        const QString age = OrderRow::ago(view.loadedAt, view.now, false);
        const bool offline = !view.failure || view.failure->noNetwork;
        return offline ? ui("인터넷이 안 잡혀요 · {p0} 받은 주문입니다", {age})
                       : ui("주문 목록을 새로 받지 못했어요 · {p0} 받은 주문입니다", {age});
    };
    m_page = new LoadPage(m_split, nullptr,
                          {.keepOnFailure = true,
                           .sayCopy = true,
                           .wording = wording,
                           .wordingRetry = uiKey("다시")});
    m_page->setObjectName(u"ordersLoadPage"_s);
    connect(m_page, &LoadPage::retry, this, [this] { reload(); });
    column->addWidget(m_page);
    // Whatever changes the list, be it a load or an action in the detail, is drawn through this
    // one connection.
    connect(m_actions, &OrderActions::listChanged, this, [this] { showList(); });

    // The arrow keys belong to the screen and not to the list view, which takes no focus.
    // Auto-repeat lets a held arrow walk on through the rows.
    const auto shortcut = [this](QKeySequence key, auto run) {
        auto *s = new QShortcut(key, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        s->setAutoRepeat(true);
        connect(s, &QShortcut::activated, this, run);
    };
    shortcut(QKeySequence(Qt::Key_Up), [this] { move(-1); });
    shortcut(QKeySequence(Qt::Key_Down), [this] { move(1); });
    shortcut(QKeySequence(Qt::Key_F5), [this] { reload(); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { m_services.watcher.quiet(); });

    connect(&m_services.watcher, &Watcher::arrivalsChanged, this, [this] { reload(); });
    connect(&m_services.watcher, &Watcher::offlineChanged, this, [this] { renderBars(); });
    // changeEvent() redraws the list's own texts in the new language; the reload also brings the
    // detail up to date through showList().
    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { reload(); });
    // Ages ("3분 전") move on by themselves, and a bar's time gains its date past midnight.
    auto *ageTimer = new QTimer(this);
    // The clock goes to the model for the row ages, and the page is rendered again for the age in
    // its bar. Ages count whole minutes, so with a tick every 30 s a label lags by about half a
    // minute at most.
    connect(ageTimer, &QTimer::timeout, this, [this] {
        m_model->setNow(now());
        m_list->viewport()->update();
        m_page->render(LoadView::of(m_actions->list()));
    });
    ageTimer->start(std::chrono::seconds(30));

    retranslate();
    renderBars();
    reload();
}

// The actions were added as a child of this screen before the page was. Left to QWidget's own
// clean-up they could be deleted first, leaving the detail with a dangling reference.
OrdersScreen::~OrdersScreen()
{
    // The detail works through the actions: it goes first.
    delete m_page;
}

// Returns the split without a parent; the constructor hands it to the load page. It needs
// m_actions, which the detail is built on, and creates the model and the labels that the render
// methods and retranslate() fill.
QWidget *OrdersScreen::buildSplit()
{
    auto *split = new QWidget;
    auto *row = new QHBoxLayout(split);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *left = new QWidget;
    left->setObjectName(u"ordersListPane"_s);
    left->setFixedWidth(kListWidth);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);

    auto *bar = new QWidget;
    bar->setObjectName(u"filterBar"_s);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(6, 6, 6, 6);
    barRow->setSpacing(0);
    for (int i = 0; i < kFilters; ++i) {
        auto *segment = new SegmentButton(Filter(i));
        connect(segment, &QAbstractButton::clicked, this, [this, i] {
            setFilter(Filter(i));
            // Takes the focus back to the screen, so the shortcuts work after a click wherever the
            // focus was before.
            setFocus(Qt::MouseFocusReason);
        });
        // The position in m_segments is the filter's number; renderSegments() relies on it.
        m_segments << segment;
        barRow->addWidget(segment);
    }
    leftColumn->addWidget(bar);
    leftColumn->addWidget(divider());

    // While the watcher cannot reach the server.
    m_offlineBar = new QFrame;
    m_offlineBar->setObjectName(u"offlineBar"_s);
    Zede::surface(m_offlineBar, Zede::color::red);
    auto *offlineRow = new QHBoxLayout(m_offlineBar);
    offlineRow->setContentsMargins(16, 10, 12, 10);
    offlineRow->setSpacing(10);
    auto *offlineIcon = new QLabel;
    offlineIcon->setPixmap(
        Zede::pixmap(u"wifi-off"_s, Zede::color::white, 24, false, devicePixelRatioF()));
    offlineRow->addWidget(offlineIcon, 0, Qt::AlignTop);
    auto *offlineTexts = new QVBoxLayout;
    offlineTexts->setSpacing(2);
    m_offlineTitle = plainLabel({}, Zede::font(16, Zede::Bold), Zede::color::white);
    m_offlineTitle->setObjectName(u"offlineTitle"_s);
    m_offlineText = plainLabel({}, Zede::font(13.5), Zede::color::white, LabelWrap::Wrap);
    m_offlineText->setObjectName(u"offlineText"_s);
    offlineTexts->addWidget(m_offlineTitle);
    offlineTexts->addWidget(m_offlineText);
    offlineRow->addLayout(offlineTexts, 1);
    m_offlineRetry = new QPushButton;
    m_offlineRetry->setObjectName(u"offlineRetry"_s);
    Zede::button(
        m_offlineRetry, Zede::Role::DangerOutlined,
        {.accent = Zede::color::white, .padding = 14, .radius = 8, .fill = Qt::transparent});
    connect(m_offlineRetry, &QPushButton::clicked, this, [this] { reload(); });
    offlineRow->addWidget(m_offlineRetry, 0, Qt::AlignVCenter);
    leftColumn->addWidget(m_offlineBar);

    m_listPages = new QStackedWidget;
    m_model = new OrderListModel(this);
    m_list = new QListView;
    m_list->setObjectName(u"ordersList"_s);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new OrderRowDelegate(m_model, m_list));
    // The view has neither focus nor a selection of its own. The selected row is drawn from the
    // model's SelectedRole, so there is no second selection that could drift from m_selectedId.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(false);
    Zede::surface(m_list, Zede::color::page);
    m_list->setContentsMargins(0, 6, 0, 0); // room above the first row
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        select(index.data(OrderListModel::OrderIdRole).toLongLong());
        setFocus(Qt::MouseFocusReason);
    });
    // The list is page 0 and the empty state page 1; renderList() switches between them by these
    // numbers.
    m_listPages->addWidget(m_list);
    m_empty = new EmptyState(u"receipt"_s, QString());
    m_empty->setObjectName(u"ordersEmpty"_s);
    m_listPages->addWidget(m_empty);
    leftColumn->addWidget(m_listPages, 1);

    row->addWidget(left);
    row->addWidget(divider(Qt::Vertical));
    m_detail =
        new OrderDetail({m_services.api, m_services.launcher, m_services.printer}, *m_actions);
    row->addWidget(m_detail, 1);
    return split;
}

// Replaces the clock in every place that reads it. The model stores a moment and not a clock, so
// it gets the current value here and later ones from the age timer and showList().
void OrdersScreen::setNow(std::function<QDateTime()> now)
{
    m_now = std::move(now);
    m_actions->setNow([this] { return m_now(); });
    m_model->setNow(this->now());
    m_detail->setNow(m_now);
}

QDateTime OrdersScreen::now() const
{
    return m_now();
}

QString OrdersScreen::filterLabel(Filter filter)
{
    return ui(kFilterLabels[int(filter)]);
}

// A segment's relative width, as an integer in tenths. "새 주문" weighs 1.2 + 3 × 1.0 + 0.3 = 4.5,
// which gives 45; with a count of 12 another 2 × 0.6 + 1.3 = 2.5 makes it 70. Going through UCS-4
// counts a character outside the basic plane once, not as two halves.
int OrdersScreen::segFlex(const QString &label, qint64 count)
{
    double weight = 1.2;
    for (const uint c : label.toUcs4())
        weight += QChar::isSpace(char32_t(c)) ? 0.3 : 1.0;
    if (count > 0)
        weight += 0.6 * double(QString::number(count).size()) + 1.3;
    return int(std::round(weight * 10));
}

// Both the rows and the segment counts use this test, so a segment's number agrees with the rows
// it opens. For doneToday the day is that of createdAt, read against the screen's clock.
bool OrdersScreen::passes(const RazeVered &order, Filter filter) const
{
    switch (filter) {
    case Filter::all:
        return true;
    case Filter::isNew:
        return order.status == OrderStatus::newOrder;
    case Filter::working:
        return order.status == OrderStatus::accepted;
    case Filter::delivering:
        return order.status == OrderStatus::delivering;
    case Filter::doneToday:
        return order.status.finished() && sameDay(order.createdAt, now());
    }
    return false;
}

QList<RazeVered> OrdersScreen::orders() const
{
    return m_actions->orders();
}

bool OrdersScreen::loading() const
{
    return m_actions->list().loading();
}

// True only when there is nothing to show. A failure with an earlier list still in hand is
// reported by staleSince() or cachedAt() instead.
bool OrdersScreen::failed() const
{
    const auto &list = m_actions->list();
    return list.failure() && !list.hasValue();
}

// Set only while the orders on screen are a saved copy. staleSince() requires the opposite, so the
// two are never set together.
std::optional<QDateTime> OrdersScreen::cachedAt() const
{
    const auto &list = m_actions->list();
    if (!list.hasValue() || !list.savedCopy())
        return std::nullopt;
    return list.loadedAt();
}

QDateTime OrdersScreen::loadedAt() const
{
    return m_actions->list().loadedAt();
}

// Starts the load and returns at once; the loaded signal tells when it is over.
void OrdersScreen::reload()
{
    detached(load(), lcOrders());
}

// Builds a new list on each call. Under the "all" filter two passes keep the server's order within
// each group: 1 finished, 2 new, 3 finished, 4 accepted becomes 2, 4, 1, 3.
QList<RazeVered> OrdersScreen::shown() const
{
    const QList<RazeVered> all = orders();
    QList<RazeVered> out;
    out.reserve(all.size());
    if (m_filter == Filter::all) {
        // Live orders first, then the finished ones, each in server order.
        for (const RazeVered &o : all)
            if (!o.status.finished())
                out << o;
        for (const RazeVered &o : all)
            if (o.status.finished())
                out << o;
        return out;
    }
    for (const RazeVered &o : all)
        if (passes(o, m_filter))
            out << o;
    return out;
}

// Counts over the full list and not the filtered rows, so each segment's number is independent of
// the filter in use.
qint64 OrdersScreen::count(Filter filter) const
{
    const QList<RazeVered> all = orders();
    if (filter == Filter::all)
        return all.size();
    qint64 n = 0;
    for (const RazeVered &o : all)
        n += passes(o, filter) ? 1 : 0;
    return n;
}

// Reads the model's rows, so it must run after setOrders(). A selection that is still listed
// stays; otherwise the last new order is taken, or the first row if none is new. It only sets
// m_selectedId, and the render methods pass that on.
void OrdersScreen::pickDefault()
{
    const QList<RazeVered> list = m_model->orders();
    if (list.isEmpty()) {
        m_selectedId.reset();
        return;
    }
    if (m_selectedId && m_model->rowOf(m_selectedId) >= 0)
        return;
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).status == OrderStatus::newOrder) {
            m_selectedId = list.at(i).id; // the last new one: with newest first, the oldest waiting
            return;
        }
    }
    m_selectedId = list.first().id;
}

// Counts the orders created today over all filters. Canceled ones are left out of both the number
// and the sum.
void OrdersScreen::tellToday()
{
    const QDateTime today = now();
    qint64 count = 0;
    qint64 sum = 0;
    for (const RazeVered &o : orders()) {
        if (o.status != OrderStatus::canceled && sameDay(o.createdAt, today)) {
            ++count;
            sum = amount::add(sum, o.total);
        }
    }
    if (m_onToday)
        m_onToday(count, sum);
}

void OrdersScreen::showPage(const OrderPage &page, std::optional<QDateTime> cachedAt)
{
    m_actions->takeList(page, cachedAt);
}

QCoro::Task<void> OrdersScreen::load()
{
    // The screen may be destroyed while the load is suspended. The guard lives in the coroutine,
    // so it can be tested afterwards without touching this.
    QPointer<OrdersScreen> self(this);
    co_await m_actions->loadList();
    if (self)
        Q_EMIT loaded();
}

// The page is rendered before the early return, because it also has to show a first load under way
// or one that failed with no list to fall back on.
void OrdersScreen::showList()
{
    const auto &list = m_actions->list();
    m_page->render(LoadView::of(list));
    // The page has an error widget only in some states, so it may be null here.
    if (LoadError *error = m_page->error())
        error->setObjectName(u"ordersError"_s);
    // A reload under way changes nothing drawn: the list stays until the answer is in.
    if (!list.hasValue() || list.loading())
        return;
    if (list.failure())
        qCInfo(lcOrders, "the last list stays on screen after a failed reload");
    m_model->setNow(now());
    // The old selection goes in with the new rows; pickDefault() may then replace it, and
    // renderList() gives the model the final one. Finished orders show their date only under the
    // "all" filter, where days can mix.
    m_model->setOrders(shown(), m_selectedId, m_filter == Filter::all);
    pickDefault();
    renderSegments();
    renderBars();
    renderList();
    renderDetail();
    // The live number is the one the page brought along, whereas the figures for today are added
    // up here from the orders.
    if (m_onLive)
        m_onLive(list.value()->live);
    tellToday();
}

// Since when the list is out of date: set when the last reload failed over a list that is not a
// saved copy. It is empty while a new attempt is running.
std::optional<QDateTime> OrdersScreen::staleSince() const
{
    const auto &list = m_actions->list();
    if (!list.hasValue() || !list.failure() || list.loading() || list.savedCopy())
        return std::nullopt;
    return list.loadedAt();
}

// Passed to the actions as their callback. The screen can go away during the first wait, so it is
// tested before load() is called on it.
QCoro::Task<void> OrdersScreen::changed()
{
    QPointer<OrdersScreen> self(this);
    co_await m_services.watcher.quiet();
    if (!self)
        co_return;
    co_await load();
}

// Filters the orders already in hand and asks the server for nothing. The selected order stays
// selected if it passes the new filter.
void OrdersScreen::setFilter(Filter filter)
{
    m_filter = filter;
    m_model->setOrders(shown(), m_selectedId, m_filter == Filter::all);
    pickDefault();
    renderSegments();
    renderList();
    renderDetail();
}

// An id that is not among the filtered rows is ignored, so the selection can't point at a hidden
// order.
void OrdersScreen::select(qint64 id)
{
    if (m_model->rowOf(id) < 0)
        return;
    m_selectedId = id;
    renderList();
    renderDetail();
}

void OrdersScreen::move(int step)
{
    const QList<RazeVered> &list = m_model->orders();
    if (list.isEmpty())
        return;
    const int at = m_model->rowOf(m_selectedId);
    // Stops at either end: in a list of 5, moving down from row 4 stays at 4, and the check below
    // then skips the redraw. If the selection isn't listed, either arrow goes to the first row.
    const int to = at < 0 ? 0 : qBound(0, at + step, int(list.size()) - 1);
    if (list.at(to).id == m_selectedId)
        return;
    m_selectedId = list.at(to).id;
    renderList();
    renderDetail(true);
}

void OrdersScreen::renderSegments()
{
    for (int i = 0; i < kFilters; ++i) {
        const qint64 n = count(Filter(i));
        const QString label = filterLabel(Filter(i));
        m_segments[i]->set(label, n, m_filter == Filter(i));
    }
}

void OrdersScreen::renderBars()
{
    m_offlineBar->setVisible(m_services.watcher.offline());
}

void OrdersScreen::renderList()
{
    // This comes before the empty check, so the model gets the cleared selection too.
    m_model->setSelected(m_selectedId);
    const bool empty = m_model->rowCount() == 0;
    m_listPages->setCurrentIndex(empty ? 1 : 0);
    if (empty) {
        // In the order of the Filter values, like the labels at the top. Only the "all" filter
        // adds a second line below its title.
        static const char *const titles[kFilters] = {
            uiKey("아직 들어온 주문이 없어요."), uiKey("새 주문이 없어요."),
            uiKey("담는 중인 주문이 없어요."), uiKey("배달 중인 주문이 없어요."),
            uiKey("오늘 끝낸 주문이 없어요.")};
        m_empty->setTexts(ui(titles[int(m_filter)]),
                          m_filter == Filter::all ? ui("주문이 들어오면 소리와 함께 여기에 뜹니다.")
                                                  : QString());
        return;
    }
    const int row = m_model->rowOf(m_selectedId);
    if (row >= 0)
        m_list->scrollTo(m_model->index(row));
}

// Without a selected row the detail is emptied. Only move() passes soon as true; clicks, filter
// changes and reloads don't.
void OrdersScreen::renderDetail(bool soon)
{
    const int row = m_model->rowOf(m_selectedId);
    if (row < 0)
        m_detail->setOrder(std::nullopt);
    else
        m_detail->setOrder(m_model->at(row), soon);
}

// Covers only the offline bar, whose labels are created blank. The segments and the empty state
// get their texts each time they are rendered.
void OrdersScreen::retranslate()
{
    m_offlineTitle->setText(ui("새 주문을 못 받고 있어요"));
    m_offlineText->setText(ui("인터넷을 확인해 주세요. 그동안 들어온 주문은 못 봅니다."));
    m_offlineRetry->setText(ui("다시"));
}

void OrdersScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_actions->list().hasValue()) {
            renderSegments();
            renderBars();
            renderList();
            // The orders haven't changed, so the model announces nothing and the repaint has to be
            // asked for. The delegate then sees the new language code and paints the rows afresh.
            m_list->viewport()->update();
        }
    }
    QWidget::changeEvent(event);
}

void OrdersScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing takes the focus; later ones leave it where it was.
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        setFocus(Qt::OtherFocusReason);
    }
}
