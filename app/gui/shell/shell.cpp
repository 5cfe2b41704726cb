#include "shell/shell.h"

#include "catalogue/products_screen.h"
#include "coupons/coupons_screen.h"
#include "orders/orders_screen.h"
#include "promotions/promotions_screen.h"
#include "purchasing/purchasing_screen.h"
#include "settings/settings_screen.h"
#include "shell/shell_history.h"
#include "shell/shell_rail.h"
#include "shell/shell_update_bar.h"
#include "stats/stats_screen.h"

#include "core/app_language.h"
#include "core/preferences.h"
#include "services/update_offer.h"
#include "services/watcher.h"
#include "widgets/controls.h"
#include "widgets/first_paint.h"
#include "widgets/pane.h"
#include "widgets/reloadable.h"
#include "widgets/snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

static_assert(Shell::kEntries == ShellMenu::kEntries);

namespace {
const QString kRailFolded = u"rail_folded"_s;

// A placeholder for a screen that is not built yet: its title and a short note.
QWidget *placeholderScreen(int index)
{
    auto *page = new QWidget;
    page->setObjectName(u"placeholder%1"_s.arg(index));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new PaneHeader;
    header->setTitle(Shell::label(index));
    column->addWidget(header);
    column->addWidget(divider());
    column->addWidget(new EmptyState(ShellMenu::icon(index), ui("준비 중인 화면이에요.")), 1);
    return page;
}
} // namespace

Shell::Shell(Services services, QWidget *parent)
    : QWidget(parent), m_services(services),
      m_nowSource([] { return QDateTime::currentDateTime(); }), m_clock(new QTimer(this)),
      m_content(new QStackedWidget(this))
{
    setObjectName(u"shell"_s);
    m_versionText =
        u"v"_s + QStringLiteral(BOSS_VERSION) + u"("_s + QStringLiteral(BOSS_BUILD_NUMBER) + u")"_s;
    m_figures.now = m_nowSource();

    // The session's offer and its schedule; a shell on its own keeps one of its own.
    const bool ownOffer = !m_services.updates;
    m_updates = ownOffer ? new UpdateOffer(m_services.updater, m_services.launcher, this)
                         : m_services.updates;

    m_topBar = new ShellTopBar(m_services.api, m_services.watcher, m_services.history, this);
    connect(m_topBar, &ShellTopBar::soundClicked, this, &Shell::toggleSound);
    connect(m_topBar, &ShellTopBar::historyClicked, this,
            [this] { showHistoryPopup(this, m_topBar->bell(), m_services.history); });
    m_updateBar = new ShellUpdateBar(*m_updates, m_versionText, this);
    connect(m_updates, &UpdateOffer::notice, this,
            [this](const QString &text) { SnackBar::show(this, text); });
    m_rail = new ShellRail(this);
    connect(m_rail, &ShellRail::chosen, this, &Shell::select);
    connect(m_rail, &ShellRail::soundClicked, this, &Shell::toggleSound);
    connect(m_rail, &ShellRail::foldClicked, this, &Shell::toggleFold);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topBar);
    column->addWidget(divider());
    column->addWidget(m_updateBar);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(m_rail);
    row->addWidget(divider(Qt::Vertical));
    row->addWidget(m_content, 1);
    column->addLayout(row, 1);

    // The orders screen is built now, for the first frame; the other six after that frame
    // is on screen, one per turn of the event loop, so the window answers meanwhile. All
    // seven then live for the whole session.
    auto *orders = new OrdersScreen(
        {m_services.api, m_services.watcher, m_services.launcher, m_services.printer,
         [this] { return m_nowSource(); }},
        [this](qint64 live) { onLive(live); },
        [this](qint64 count, qint64 amount) { onToday(count, amount); });
    m_screens[0] = orders;
    m_content->addWidget(orders);
    afterFirstPaint(this, [this](bool) { buildNext(); });

    // One state for every sound control: the rail's, the top bar's and the settings switch.
    connect(&m_services.watcher, &Watcher::prefsChanged, this, &Shell::render);
    // Without a desktop tray the arrival notice shows in the window, over the top bar's
    // figures: at the bottom it would cover the order's reject and accept buttons just as
    // the owner reaches for them.
    connect(&m_services.watcher, &Watcher::notice, this,
            [this](const QString &title, const QString &body) {
                SnackBar::showOver(this, title + u"\n"_s + body, [this] {
                    const QRect area = m_topBar->quietArea();
                    return QRect(m_topBar->mapTo(window(), area.topLeft()), area.size());
                });
            });
    // A receipt that did not come out by itself stays on screen until the owner closes it.
    connect(
        &m_services.watcher, &Watcher::printFailed, this, [this](qint64, const QString &reason) {
            SnackBar::show(this,
                           ui("새 주문 영수증을 뽑지 못했어요. 주문 화면에서 다시 뽑아 주세요.") +
                               u"\n"_s + reason,
                           std::nullopt, std::chrono::milliseconds(0));
        });

    // Set-up: the clock, then the folded state remembered from the last run.
    connect(m_clock, &QTimer::timeout, this, &Shell::tick);
    m_clock->start(std::chrono::seconds(20));
    m_railFolded = m_services.prefs.flag(kRailFolded, false);
    m_rail->setWidthFor(m_railFolded, false);
    // The session starts the update checks (and the POS link); a shell on its own checks
    // now and every 6 hours.
    if (ownOffer)
        m_updates->start();
    render();
    m_updateBar->render();
}

Shell::~Shell()
{
    qDeleteAll(m_pendingScreens);
}

const std::array<ShellMenu::Entry, ShellMenu::kEntries> &ShellMenu::entries()
{
    static const std::array<Entry, kEntries> menu{{
        // Built with the shell, for the first frame (it reports to the top bar).
        {uiKey("주문"), "orders", "ordersScreen", nullptr},
        {uiKey("통계"), "stats", "statsScreen",
         [](const Context &c) -> QWidget * {
             return new StatsScreen({.api = c.services.api,
                                     .today = [now = c.now] { return now().date(); },
                                     .now = c.now});
         }},
        {uiKey("상품"), "products", "productsScreen",
         [](const Context &c) -> QWidget * { return new ProductsScreen(c.services.api, c.now); }},
        {uiKey("발주"), "purchasing", "purchasingScreen",
         [](const Context &c) -> QWidget * {
             return new PurchasingScreen({c.services.api, c.now});
         }},
        {uiKey("쿠폰"), "coupons", "couponsScreen",
         [](const Context &c) -> QWidget * { return new CouponsScreen(c.services.api, c.now); }},
        {uiKey("프로모션"), "promotions", "promotionsScreen",
         [](const Context &c) -> QWidget * {
             return new PromotionsScreen({c.services.api, c.now});
         }},
        {uiKey("설정"), "settings", "settingsScreen",
         [](const Context &c) -> QWidget * {
             const Shell::Services &s = c.services;
             auto *settings = new SettingsScreen({s.api, s.watcher, s.prefs, {}, s.logout, c.now});
             QObject::connect(settings, &SettingsScreen::alertsChanged, settings, c.redraw);
             return settings;
         }},
    }};
    return menu;
}

// An entry's screen: the one given earlier, else its own, else a placeholder.
QWidget *Shell::makeScreen(int index)
{
    if (m_pendingScreens.contains(index))
        return m_pendingScreens.take(index);
    const ShellMenu::Entry &entry = ShellMenu::entries()[index];
    if (!entry.build)
        return placeholderScreen(index);
    QWidget *screen =
        entry.build({m_services, [this] { return m_nowSource(); }, [this] { render(); }});
    Q_ASSERT(screen->objectName() == QLatin1String(entry.screenName));
    return screen;
}

void Shell::ensureScreen(int index)
{
    if (m_screens[index])
        return;
    QWidget *screen = makeScreen(index);
    m_screens[index] = screen;
    m_content->addWidget(screen);
    m_content->setCurrentWidget(m_screens[m_index]);
}

void Shell::buildNext()
{
    const auto missing = std::find(m_screens.begin(), m_screens.end(), nullptr);
    if (missing == m_screens.end())
        return;
    ensureScreen(int(missing - m_screens.begin()));
    QTimer::singleShot(0, this, &Shell::buildNext);
}

QString Shell::label(int index)
{
    return ShellMenu::label(index);
}

void Shell::setClockInterval(std::chrono::milliseconds interval)
{
    m_clock->start(interval);
}

void Shell::tick()
{
    m_figures.now = m_nowSource();
    renderTopBar();
}

void Shell::select(int index)
{
    if (index < 0 || index >= kEntries)
        return;
    ensureScreen(index); // chosen before its turn came
    const bool again = index != m_index;
    m_index = index;
    m_content->setCurrentWidget(m_screens[index]);
    renderRail();
    if (again)
        reloadIfStale(index);
}

// The application stays open all day: a screen left in the morning is not shown with the
// morning's figures in the afternoon.
void Shell::reloadIfStale(int index)
{
    auto *screen = dynamic_cast<Reloadable *>(m_screens[index]);
    if (!screen || screen->loading())
        return;
    const QDateTime at = screen->loadedAt();
    if (at.isValid() && at.secsTo(m_nowSource()) <= std::chrono::seconds(kStaleAfter).count())
        return;
    screen->reload();
}

void Shell::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        if (auto *screen = dynamic_cast<Reloadable *>(m_content->currentWidget())) {
            screen->reload();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Shell::setScreen(int index, QWidget *screen)
{
    QWidget *old = m_screens[index];
    if (!old) { // not built yet
        delete m_pendingScreens.take(index);
        m_pendingScreens.insert(index, screen);
        return;
    }
    m_screens[index] = screen;
    m_content->addWidget(screen);
    m_content->setCurrentWidget(m_screens[m_index]);
    m_content->removeWidget(old);
    old->deleteLater();
}

QWidget *Shell::screen(int index) const
{
    if (!m_screens[index])
        return m_pendingScreens.value(index);
    return m_screens[index];
}

void Shell::onLive(qint64 count)
{
    if (count == m_figures.pending)
        return;
    m_figures.pending = count;
    render();
}

void Shell::onToday(qint64 count, qint64 amount)
{
    if (count == m_figures.todayCount && amount == m_figures.todayAmount)
        return;
    m_figures.todayCount = count;
    m_figures.todayAmount = amount;
    renderTopBar();
}

void Shell::toggleFold()
{
    m_railFolded = !m_railFolded;
    m_rail->setWidthFor(m_railFolded, true);
    renderRail();
    m_services.prefs.set(kRailFolded, m_railFolded);
}

void Shell::toggleSound()
{
    // The watcher tells every view (prefsChanged); this draws at once all the same.
    m_services.watcher.setSound(!m_services.watcher.sound);
    render();
}

void Shell::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        render();
        m_updateBar->render();
    }
    QWidget::changeEvent(event);
}

void Shell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    render();
    m_updateBar->render();
}

void Shell::render()
{
    renderTopBar();
    renderRail();
}

void Shell::renderTopBar()
{
    m_topBar->render(m_figures);
}

void Shell::renderRail()
{
    m_rail->render(
        {m_index, m_railFolded, m_figures.pending, m_services.watcher.sound, m_versionText});
}

std::optional<AppUpdate> Shell::offeredUpdate() const
{
    return m_updates->offered();
}

bool Shell::downloading() const
{
    return m_updates->downloading();
}

bool Shell::installing() const
{
    return m_updates->installing();
}

QCoro::Task<void> Shell::lookForUpdate()
{
    return m_updates->lookNow();
}

QCoro::Task<void> Shell::getUpdate()
{
    return m_updates->get();
}

void Shell::skipUpdate()
{
    m_updates->skip();
}

void Shell::cancelUpdate()
{
    m_updates->cancel();
}

void Shell::setInstallWait(std::chrono::milliseconds wait)
{
    m_updates->setInstallWait(wait);
}

void Shell::setUpdateState(std::optional<AppUpdate> update, bool downloading, double progress)
{
    m_updates->setState(std::move(update), downloading, progress);
}
