#include "settings/settings_screen.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/log.h"
#include "core/preferences.h"
#include "core/signal_wait.h"
#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "services/pos_link.h"
#include "services/printer_link.h"
#include "services/scale_link.h"
#include "services/settings_service.h"
#include "services/watcher.h"
#include "settings/devices/pos_tab.h"
#include "settings/devices/printer_tab.h"
#include "settings/devices/scale_tab.h"
#include "settings/settings_account.h"
#include "settings/settings_alerts.h"
#include "settings/settings_language.h"
#include "settings/settings_orders.h"
#include "settings/settings_store.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kTabKey = u"settings_tab"_s;

struct TabEntry
{
    const char *name;
    const char *icon;
};
// "POS" is a name, not a word: it is shown as it is.
constexpr TabEntry kTabEntries[SettingsScreen::kTabs] = {
    {uiKey("알림"), "bell"},     {uiKey("주문 받기"), "shopping-bag"},
    {uiKey("결제"), "payments"}, {uiKey("정산 계좌"), "bank"},
    {"POS", "cash-register"},    {uiKey("저울"), "scale"},
    {uiKey("영수증"), "print"},  {uiKey("가게"), "store"},
    {uiKey("언어"), "language"},
};

QString tabName(int index)
{
    return index == 4 ? u"POS"_s : ui(kTabEntries[index].name);
}

} // namespace

QStringList SettingsScreen::banks()
{
    return AccountPage::banks();
}

SettingsScreen::SettingsScreen(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_states(new QStackedWidget(this)),
      m_spinnerPage(new QWidget)
{
    setObjectName(u"settingsScreen"_s);
    if (!m_services.deviceTab) {
        m_services.deviceTab = [](int index) -> QWidget * {
            if (index == 4)
                return new PosTab(PosLink::i(), FileDialogs::i());
            if (index == 5)
                return new ScaleTab(ScaleLink::i(), FileDialogs::i());
            return new PrinterTab(PrinterLink::i(), Launcher::i());
        };
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_states);

    auto *spinnerColumn = new QVBoxLayout(m_spinnerPage);
    auto *spinner = new Spinner(44);
    spinner->setObjectName(u"settingsSpinner"_s);
    spinnerColumn->addWidget(spinner, 0, Qt::AlignCenter);
    m_states->addWidget(m_spinnerPage);

    // The remembered tab; failures of the store are ignored.
    try {
        const qint64 remembered = m_services.prefs.integer(kTabKey, 0);
        if (remembered >= 1 && remembered < kTabs)
            m_pendingTab = int(remembered);
    } catch (...) {
        qCWarning(lcUi) << "remembered settings tab not read:" << BossLog::currentError();
    }

    connect(&m_services.watcher, &Watcher::audibleChanged, this, [this] { render(); });
    // The top bar's and the rail's sound buttons change the same preferences.
    connect(&m_services.watcher, &Watcher::prefsChanged, this, [this] { render(); });
    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { render(); });
    render();
    load();
}

SettingsScreen::~SettingsScreen() = default;

int SettingsScreen::tab() const
{
    return m_tabBar ? m_tabBar->currentIndex() : m_pendingTab;
}

void SettingsScreen::setTab(int index)
{
    if (index < 0 || index >= kTabs)
        return;
    if (m_tabBar)
        m_tabBar->setCurrentIndex(index);
    else
        m_pendingTab = index;
}

QCoro::Task<void> SettingsScreen::load()
{
    QPointer<SettingsScreen> self(this);
    auto fetching = fetch();
    const std::optional<QString> failure = co_await fetching;
    if (self && failure)
        SnackBar::show(this, ui("설정을 다시 불러오지 못했어요. {p0}", {*failure}));
}

QCoro::Task<std::optional<QString>> SettingsScreen::fetch()
{
    QPointer<SettingsScreen> self(this);
    SettingsService service(m_services.api);
    std::optional<QString> failure;
    bool noNetwork = false;
    std::optional<MartSettings> settings;
    try {
        auto loading = service.load();
        MartSettings answer = co_await loading;
        settings = answer;
    } catch (const ApiError &e) {
        failure = e.message();
        noNetwork = e.isNoNetwork();
    } catch (const std::exception &e) {
        failure = settingsrows::errorText(e);
    }
    if (!self)
        co_return std::nullopt;
    if (failure) {
        m_loading = false;
        if (m_settings) {
            // The tabs are on screen (a reload after a failed save): they stay, with the
            // local alert, device, language and logout tabs in reach.
            qCWarning(lcUi) << "settings reload failed";
            render();
            co_return failure;
        }
        if (m_errorPane) {
            // A new failure gets a pane with its own text.
            m_states->removeWidget(m_errorPane);
            m_errorPane->deleteLater();
            m_errorPane = nullptr;
        }
        m_error = failure;
        m_errorNoNetwork = noNetwork;
        render();
        co_return std::nullopt;
    }
    std::optional<MartInfo> mart;
    try {
        auto asking = service.me();
        MartInfo info = co_await asking;
        mart = info;
    } catch (...) {
        // Without it the store tab shows the name of the session.
        qCWarning(lcUi) << "store details not read:" << BossLog::currentError();
    }
    if (!self)
        co_return std::nullopt;
    m_confirmed = settings;
    m_settings = settings;
    m_mart = mart;
    m_error.reset();
    m_loading = false;
    render();
    co_return std::nullopt;
}

QCoro::Task<bool> SettingsScreen::save(MartSettings next)
{
    QPointer<SettingsScreen> self(this);
    // In the coroutine's frame: the service outlives a screen closed while it waits.
    SettingsService service(m_services.api);
    // Shown at once, without the account number: a later edit copies what is shown and
    // must not send the number again.
    MartSettings shown = next;
    shown.bankAccount.reset();
    m_settings = shown;
    ++m_pendingSaves;
    m_saving = true;
    render();

    // One at a time, in order: answers then arrive in the order the changes were made.
    const int generation = m_saveGeneration;
    while (m_saveRunning) {
        co_await signalOrGone(this, &SettingsScreen::saveFinished);
        if (!self)
            co_return false;
    }
    const auto finish = [this] {
        --m_pendingSaves;
        m_saving = m_pendingSaves > 0;
        render();
    };
    if (generation != m_saveGeneration) {
        // An earlier save failed and the server's values were shown again; this change
        // was made on top of the refused one.
        finish();
        co_return false;
    }

    m_saveRunning = true;
    QString failure;
    try {
        auto saving = service.save(next);
        MartSettings answer = co_await saving;
        if (!self)
            co_return true;
        m_confirmed = answer;
        // A later change waiting in line stays shown until its own answer.
        if (m_pendingSaves == 1)
            m_settings = answer;
        m_saveRunning = false;
        finish();
        Q_EMIT saveFinished();
        co_return true;
    } catch (const std::exception &e) {
        failure = settingsrows::errorText(e);
    }
    if (!self)
        co_return false;
    ++m_saveGeneration;
    if (m_confirmed)
        m_settings = m_confirmed; // the values shown too early go back
    render();
    SnackBar::show(this, failure);
    // The server's values replace the ones shown too early. When that fails too, the
    // tabs stay with the last values the server gave, and the snack bar keeps saying why.
    auto reloading = fetch();
    co_await reloading;
    if (!self)
        co_return false;
    m_saveRunning = false;
    finish();
    Q_EMIT saveFinished();
    co_return false;
}

void SettingsScreen::edit(const MartSettings::Edit &change)
{
    if (!m_settings)
        return;
    save(m_settings->copyWith(change));
}

void SettingsScreen::render()
{
    if (m_loading) {
        m_states->setCurrentWidget(m_spinnerPage);
        return;
    }
    if (m_error) {
        if (!m_errorPane) {
            m_errorPane = new LoadError(*m_error, m_errorNoNetwork);
            m_errorPane->setObjectName(u"settingsLoadError"_s);
            connect(m_errorPane, &LoadError::retry, this, [this] { load(); });
            m_states->addWidget(m_errorPane);
        }
        m_states->setCurrentWidget(m_errorPane);
        return;
    }
    if (m_errorPane) {
        m_states->removeWidget(m_errorPane);
        m_errorPane->deleteLater();
        m_errorPane = nullptr;
    }
    if (!m_main) {
        m_main = buildMain();
        m_states->addWidget(m_main);
    }
    m_states->setCurrentWidget(m_main);

    m_header->setTitle(ui("설정"));
    m_header->setSubtitle(m_saving ? ui("저장하는 중…") : ui("바꾸면 바로 저장됩니다"));
    for (int i = 0; i < kTabs; ++i) {
        const bool selected = i == m_tabBar->currentIndex();
        m_tabBar->setTabText(i, tabName(i));
        m_tabBar->setTabIcon(i, Zede::icon(QString::fromLatin1(kTabEntries[i].icon),
                                           selected ? Zede::color::brand : Zede::color::secondary,
                                           selected));
    }
    for (SettingsPage *page : std::as_const(m_ownPages))
        page->render();
}

QWidget *SettingsScreen::buildMain()
{
    auto *page = new QWidget;
    page->setObjectName(u"settingsMain"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new PaneHeader;
    m_header->setObjectName(u"settingsHeader"_s);
    column->addWidget(m_header);
    column->addWidget(divider());

    m_tabBar = new QTabBar;
    m_tabBar->setObjectName(u"settingsTabs"_s);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setExpanding(false);
    m_tabBar->setDrawBase(false);
    m_tabBar->setIconSize(QSize(22, 22));
    m_tabBar->setFont(Zede::font(16.5, Zede::SemiBold));
    auto *bar = new QWidget;
    bar->setObjectName(u"settingsTabStrip"_s);
    Zede::surface(bar, Zede::color::white);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->addWidget(m_tabBar);
    column->addWidget(bar);
    column->addWidget(divider());

    m_pages = new QStackedWidget;
    m_pages->setObjectName(u"settingsPages"_s);
    column->addWidget(m_pages, 1);
    auto *alerts = new AlertsPage(m_services.watcher);
    connect(alerts, &AlertsPage::alertsChanged, this, &SettingsScreen::alertsChanged);
    m_ownPages = {alerts,
                  new OrdersPage(*this),
                  new PaymentPage(*this),
                  new AccountPage(*this),
                  new StorePage(*this, m_services.api, m_services.watcher, m_services.logout),
                  new LanguagePage};
    const QList<QWidget *> pages{m_ownPages[0], m_ownPages[1], m_ownPages[2],
                                 m_ownPages[3], new QWidget,   new QWidget,
                                 new QWidget,   m_ownPages[4], m_ownPages[5]};
    for (int i = 0; i < kTabs; ++i) {
        m_tabBar->addTab(tabName(i));
        if (i >= 4 && i <= 6) {
            pages[i]->setObjectName(u"deviceTab%1"_s.arg(i));
            auto *holder = new QVBoxLayout(pages[i]);
            holder->setContentsMargins(0, 0, 0, 0);
        }
        m_pages->addWidget(pages[i]);
    }
    m_tabBar->setCurrentIndex(m_pendingTab);
    ensureDeviceTab(m_pendingTab);
    m_pages->setCurrentIndex(m_pendingTab);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        ensureDeviceTab(index);
        m_pages->setCurrentIndex(index);
        render();
        try {
            m_services.prefs.set(kTabKey, index);
        } catch (...) {
            qCWarning(lcUi) << "settings tab not remembered:" << BossLog::currentError();
        }
    });
    return page;
}

void SettingsScreen::ensureDeviceTab(int index)
{
    if (index < 4 || index > 6)
        return;
    QWidget *page = m_pages->widget(index);
    if (!page->layout()->isEmpty())
        return;
    page->layout()->addWidget(m_services.deviceTab(index));
}

void SettingsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void SettingsScreen::showEvent(QShowEvent *event)
{
    // The shell's sound button changes the watcher too.
    render();
    QWidget::showEvent(event);
}
