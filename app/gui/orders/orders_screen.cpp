#include "orders/orders_screen.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "orders/order_detail.h"
#include "orders/order_row.h"
#include "orders/orders_segments.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/spinner.h"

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

const char *const kFilterLabels[OrdersScreen::kFilters] = {uiKey("전체"), uiKey("새 주문|tab"),
                                                           uiKey("담는 중|tab"),
                                                           uiKey("배달 중|tab"), uiKey("오늘 끝")};

bool sameDay(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date();
}

QLabel *makeLabel(const QFont &font, const QColor &color, const QString &name)
{
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    Zede::tone(l, color);
    l->setObjectName(name);
    return l;
}

} // namespace

OrdersScreen::OrdersScreen(Services services, OnLive onLive, OnToday onToday, QWidget *parent)
    : QWidget(parent), m_services(services), m_onLive(std::move(onLive)),
      m_onToday(std::move(onToday)), m_now([] { return QDateTime::currentDateTime(); }),
      m_pages(new QStackedWidget(this))
{
    setObjectName(u"ordersScreen"_s);
    // The screen is the focus node of its shortcuts; they work while it or anything
    // inside it has the focus.
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pages);

    auto *loadingPage = new QWidget;
    auto *loadingLayout = new QVBoxLayout(loadingPage);
    auto *spinner = new Spinner(44);
    spinner->setObjectName(u"ordersLoading"_s);
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_pages->addWidget(loadingPage);
    m_pages->addWidget(new QWidget); // the error pane's place
    m_split = buildSplit();
    m_pages->addWidget(m_split);

    const auto shortcut = [this](QKeySequence key, auto run) {
        auto *s = new QShortcut(key, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        s->setAutoRepeat(true);
        connect(s, &QShortcut::activated, this, run);
    };
    shortcut(QKeySequence(Qt::Key_Up), [this] { move(-1); });
    shortcut(QKeySequence(Qt::Key_Down), [this] { move(1); });
    shortcut(QKeySequence(Qt::Key_F5), [this] { load(); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { m_services.watcher.quiet(); });

    connect(&m_services.watcher, &Watcher::arrivalsChanged, this, [this] { load(); });
    connect(&m_services.watcher, &Watcher::offlineChanged, this, [this] { renderBars(); });
    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { load(); });
    // Ages ("3분 전") move on by themselves.
    auto *ageTimer = new QTimer(this);
    connect(ageTimer, &QTimer::timeout, this, [this] {
        m_model->setNow(now());
        renderBars();
    });
    ageTimer->start(std::chrono::seconds(30));

    retranslate();
    sync();
    load();
}

OrdersScreen::~OrdersScreen() = default;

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
            setFocus(Qt::MouseFocusReason);
        });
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
    m_offlineTitle = makeLabel(Zede::font(16, Zede::Bold), Zede::color::white, u"offlineTitle"_s);
    m_offlineText = makeLabel(Zede::font(13.5), Zede::color::white, u"offlineText"_s);
    m_offlineText->setWordWrap(true);
    offlineTexts->addWidget(m_offlineTitle);
    offlineTexts->addWidget(m_offlineText);
    offlineRow->addLayout(offlineTexts, 1);
    m_offlineRetry = new QPushButton;
    m_offlineRetry->setObjectName(u"offlineRetry"_s);
    Zede::button(
        m_offlineRetry, Zede::Role::DangerOutlined,
        {.accent = Zede::color::white, .padding = 14, .radius = 8, .fill = Qt::transparent});
    connect(m_offlineRetry, &QPushButton::clicked, this, [this] { load(); });
    offlineRow->addWidget(m_offlineRetry, 0, Qt::AlignVCenter);
    leftColumn->addWidget(m_offlineBar);

    // While the list is the saved copy, or the last list kept after a reload failed.
    m_cachedBar = new QFrame;
    m_cachedBar->setObjectName(u"cachedBar"_s);
    Zede::surface(m_cachedBar, Zede::alpha(Zede::color::orange, 0.12));
    auto *cachedRow = new QHBoxLayout(m_cachedBar);
    cachedRow->setContentsMargins(16, 6, 8, 6);
    cachedRow->setSpacing(8);
    m_cachedIcon = new QLabel;
    m_cachedIcon->setObjectName(u"cachedIcon"_s);
    cachedRow->addWidget(m_cachedIcon);
    m_cachedText = makeLabel(Zede::font(14, Zede::Medium), Zede::color::ink, u"cachedText"_s);
    m_cachedText->setWordWrap(true);
    cachedRow->addWidget(m_cachedText, 1);
    m_cachedRetry = new QPushButton;
    m_cachedRetry->setObjectName(u"cachedRetry"_s);
    Zede::setRole(m_cachedRetry, Zede::Role::Text);
    connect(m_cachedRetry, &QPushButton::clicked, this, [this] { load(); });
    cachedRow->addWidget(m_cachedRetry);
    leftColumn->addWidget(m_cachedBar);

    m_listPages = new QStackedWidget;
    m_model = new OrderListModel(this);
    m_list = new QListView;
    m_list->setObjectName(u"ordersList"_s);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new OrderRowDelegate(m_model, m_list));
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
    m_listPages->addWidget(m_list);
    m_empty = new EmptyState(u"receipt"_s, QString());
    m_empty->setObjectName(u"ordersEmpty"_s);
    m_listPages->addWidget(m_empty);
    leftColumn->addWidget(m_listPages, 1);

    row->addWidget(left);
    row->addWidget(divider(Qt::Vertical));
    m_detail = new OrderDetail({m_services.api, m_services.launcher, m_services.printer},
                               [this]() -> QCoro::Task<void> { return changed(); });
    row->addWidget(m_detail, 1);
    return split;
}

void OrdersScreen::setNow(std::function<QDateTime()> now)
{
    m_now = std::move(now);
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

int OrdersScreen::segFlex(const QString &label, qint64 count)
{
    double weight = 1.2;
    for (const uint c : label.toUcs4())
        weight += QChar::isSpace(char32_t(c)) ? 0.3 : 1.0;
    if (count > 0)
        weight += 0.6 * double(QString::number(count).size()) + 1.3;
    return int(std::round(weight * 10));
}

QString OrdersScreen::savedAge(const QDateTime &at, const QDateTime &now)
{
    return OrderRow::ago(at, now, false);
}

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

QList<RazeVered> OrdersScreen::shown() const
{
    QList<RazeVered> out;
    out.reserve(m_orders.size());
    if (m_filter == Filter::all) {
        // Live orders first, then the finished ones, each in server order.
        for (const RazeVered &o : m_orders)
            if (!o.status.finished())
                out << o;
        for (const RazeVered &o : m_orders)
            if (o.status.finished())
                out << o;
        return out;
    }
    for (const RazeVered &o : m_orders)
        if (passes(o, m_filter))
            out << o;
    return out;
}

qint64 OrdersScreen::count(Filter filter) const
{
    if (filter == Filter::all)
        return m_orders.size();
    qint64 n = 0;
    for (const RazeVered &o : m_orders)
        n += passes(o, filter) ? 1 : 0;
    return n;
}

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

void OrdersScreen::tellToday()
{
    const QDateTime today = now();
    qint64 count = 0;
    qint64 sum = 0;
    for (const RazeVered &o : m_orders) {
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
    m_orders = page.items;
    m_cachedAt = cachedAt;
    m_listAt = cachedAt ? *cachedAt : now();
    m_refreshFailure.reset();
    m_error.reset();
    m_loading = false;
    m_model->setNow(now());
    m_model->setOrders(shown(), m_selectedId, m_filter == Filter::all);
    pickDefault();
    sync();
    if (m_onLive)
        m_onLive(page.live);
    tellToday();
}

QCoro::Task<void> OrdersScreen::load()
{
    QPointer<OrdersScreen> self(this);
    const int serial = ++m_loadSerial;
    std::optional<Failure> failure;
    bool noNetwork = false;
    try {
        OrderPage page = co_await m_services.api.orders();
        if (!self || serial != m_loadSerial)
            co_return;
        showPage(page, std::nullopt);
        Q_EMIT loaded();
        co_return;
    } catch (const ApiError &e) {
        failure = Failure{e.message(), e.isNoNetwork()};
        noNetwork = e.isNoNetwork();
    } catch (const std::exception &e) {
        failure = Failure{QString::fromUtf8(e.what()), false};
    }
    if (!self || serial != m_loadSerial)
        co_return;
    if (noNetwork && m_orders.isEmpty()) {
        if (auto saved = m_services.api.cachedOrders(); saved && !saved->second.items.isEmpty()) {
            showPage(saved->second, saved->first);
            Q_EMIT loaded();
            co_return;
        }
    }
    if (m_listAt) {
        // A list is on screen, perhaps with the order being packed: keep it and the
        // detail, and say above it that it could not be refreshed.
        qWarning("orders reload failed; the last list stays on screen");
        m_refreshFailure = failure;
        renderBars();
        Q_EMIT loaded();
        co_return;
    }
    m_error = failure;
    m_loading = false;
    sync();
    Q_EMIT loaded();
}

std::optional<QDateTime> OrdersScreen::staleSince() const
{
    if (!m_refreshFailure)
        return std::nullopt;
    return m_listAt;
}

QCoro::Task<void> OrdersScreen::changed()
{
    QPointer<OrdersScreen> self(this);
    co_await m_services.watcher.quiet();
    if (!self)
        co_return;
    co_await load();
}

void OrdersScreen::setFilter(Filter filter)
{
    m_filter = filter;
    m_model->setOrders(shown(), m_selectedId, m_filter == Filter::all);
    pickDefault();
    sync();
}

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
    const int to = at < 0 ? 0 : qBound(0, at + step, int(list.size()) - 1);
    if (list.at(to).id == m_selectedId)
        return;
    m_selectedId = list.at(to).id;
    renderList();
    renderDetail(true);
}

void OrdersScreen::sync()
{
    if (m_loading) {
        m_pages->setCurrentIndex(0);
        return;
    }
    if (m_error) {
        auto *pane = new LoadError(m_error->text, m_error->noNetwork);
        pane->setObjectName(u"ordersError"_s);
        connect(pane, &LoadError::retry, this, [this] { load(); });
        QWidget *old = m_pages->widget(1);
        m_pages->insertWidget(1, pane);
        m_pages->removeWidget(old);
        old->deleteLater();
        m_pages->setCurrentIndex(1);
        return;
    }
    m_pages->setCurrentIndex(2);
    renderSegments();
    renderBars();
    renderList();
    renderDetail();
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
    const bool show = m_listAt && (m_cachedAt || m_refreshFailure);
    m_cachedBar->setVisible(show);
    if (!show)
        return;
    // Offline: the saved-copy wording; the server failed: the list was not refreshed.
    const bool offline = m_refreshFailure ? m_refreshFailure->noNetwork : true;
    const QString age = savedAge(*m_listAt, now());
    m_cachedText->setText(offline
                              ? ui("인터넷이 안 잡혀요 · {p0} 받은 주문입니다", {age})
                              : ui("주문 목록을 새로 받지 못했어요 · {p0} 받은 주문입니다", {age}));
    m_cachedText->setToolTip(m_refreshFailure && !offline ? plainToolTip(m_refreshFailure->text)
                                                          : QString());
    const QString icon = offline ? u"wifi-off"_s : u"error"_s;
    if (m_cachedIcon->property("iconName").toString() != icon) {
        m_cachedIcon->setPixmap(
            Zede::pixmap(icon, Zede::color::orange, 20, false, devicePixelRatioF()));
        m_cachedIcon->setProperty("iconName", icon);
    }
}

void OrdersScreen::renderList()
{
    m_model->setSelected(m_selectedId);
    const bool empty = m_model->rowCount() == 0;
    m_listPages->setCurrentIndex(empty ? 1 : 0);
    if (empty) {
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

void OrdersScreen::renderDetail(bool soon)
{
    const int row = m_model->rowOf(m_selectedId);
    if (row < 0)
        m_detail->setOrder(std::nullopt);
    else
        m_detail->setOrder(m_model->at(row), soon);
}

void OrdersScreen::retranslate()
{
    m_offlineTitle->setText(ui("새 주문을 못 받고 있어요"));
    m_offlineText->setText(ui("인터넷을 확인해 주세요. 그동안 들어온 주문은 못 봅니다."));
    m_offlineRetry->setText(ui("다시"));
    m_cachedRetry->setText(ui("다시"));
}

void OrdersScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (!m_loading && !m_error) {
            renderSegments();
            renderBars();
            renderList();
            m_list->viewport()->update();
        }
    }
    QWidget::changeEvent(event);
}

void OrdersScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        setFocus(Qt::OtherFocusReason);
    }
}
