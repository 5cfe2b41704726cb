/*
 * Runs the settings screen: a header and tab bar over a stack of pages, inside a load page that
 * can ask for a retry. It is the SettingsHost of the tabs built with it, so their edits come here,
 * go on to SettingsActions, and end as a snack bar for the owner. The actions object holds the
 * settings and the load state; its changed signal leads to render(), which refreshes the header,
 * the tabs and the pages. The table in settingsTabs() fixes the tab order, and its positions serve
 * as tab indexes throughout.
 */
#include "settings/settings_screen.h"

#include "services/boss_api.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "core/preferences.h"
#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "services/pos_link.h"
#include "services/printer_link.h"
#include "services/scale_link.h"
#include "services/watcher.h"
#include "settings/devices/pos_tab.h"
#include "settings/devices/printer_tab.h"
#include "settings/devices/scale_tab.h"
#include "settings/settings_account.h"
#include "settings/settings_actions.h"
#include "settings/settings_alerts.h"
#include "settings/settings_language.h"
#include "settings/settings_orders.h"
#include "settings/settings_store.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kTabKey = u"settings_tab"_s;

// One tab of the screen: its name, its icon, the name of its page and how the page is built.
struct SettingsTab
{
    const char *name; // looked up unless shownAsIs
    bool shownAsIs;
    const char *icon;
    const char *pageName;
    // Device tabs are built the first time they are shown: they read their devices.
    bool whenShown;
    // Returns a widget without a parent; ensureTab() puts it into the tab's holder, which then
    // owns it.
    std::function<QWidget *(SettingsScreen &screen, const SettingsScreen::Services &services,
                            int index)>
        build;
};

// The position in this list is the tab's index in the bar, in the stack, in the stored preference
// and in setTab(). The default device factory also expects the POS at 4, the scale at 5 and the
// receipt printer at 6, so moving an entry means changing those too.
const QList<SettingsTab> &settingsTabs()
{
    using S = SettingsScreen;
    using Services = SettingsScreen::Services;
    const auto device = [](S &, const Services &services, int index) {
        return services.deviceTab(index);
    };
    // "POS" is a name, not a word: it is shown as it is.
    static const QList<SettingsTab> tabs{
        {uiKey("알림"), false, "bell", "alertsTab", false,
         [](S &screen, const Services &services, int) -> QWidget * {
             auto *alerts = new AlertsPage(services.watcher);
             // The page knows only the watcher, so its signal is passed on as the screen's own for
             // listeners outside.
             QObject::connect(alerts, &AlertsPage::alertsChanged, &screen, &S::alertsChanged);
             return alerts;
         }},
        {uiKey("주문 받기"), false, "shopping-bag", "ordersTab", false,
         [](S &screen, const Services &, int) -> QWidget * { return new OrdersPage(screen); }},
        {uiKey("결제"), false, "payments", "paymentTab", false,
         [](S &screen, const Services &, int) -> QWidget * { return new PaymentPage(screen); }},
        {uiKey("정산 계좌"), false, "bank", "accountTab", false,
         [](S &screen, const Services &, int) -> QWidget * { return new AccountPage(screen); }},
        {"POS", true, "cash-register", "deviceTab4", true, device},
        {uiKey("저울"), false, "scale", "deviceTab5", true, device},
        {uiKey("영수증"), false, "print", "deviceTab6", true, device},
        {uiKey("가게"), false, "store", "storeTab", false,
         [](S &screen, const Services &services, int) -> QWidget * {
             return new StorePage(screen, services.api, services.watcher, services.logout);
         }},
        {uiKey("언어"), false, "language", "languageTab", false,
         [](S &, const Services &, int) -> QWidget * { return new LanguagePage; }},
    };
    return tabs;
}

// The table keeps untranslated keys and the lookup happens on each call, so a render after a
// language change gives the new names.
QString tabName(const SettingsTab &tab)
{
    return tab.shownAsIs ? QString::fromLatin1(tab.name) : ui(tab.name);
}

} // namespace

QStringList SettingsScreen::banks()
{
    return AccountPage::banks();
}

// m_actions is created from m_services, and members are initialised in the order of their
// declaration, so m_services must stay declared before it.
SettingsScreen::SettingsScreen(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)),
      m_actions(new SettingsActions(m_services.api, m_services.now, this))
{
    // The loops over the tabs run to kTabs and index the table directly, so the two must agree.
    // Q_ASSERT checks this in debug builds only.
    Q_ASSERT(settingsTabs().size() == kTabs);
    setObjectName(u"settingsScreen"_s);
    // A caller may supply its own factory for the device tabs; this default is installed only when
    // none was given.
    if (!m_services.deviceTab) {
        m_services.deviceTab = [api = &m_services.api](int index) -> QWidget * {
            if (index == 4)
                return new PosTab(PosLink::i(), FileDialogs::i());
            if (index == 5)
                return new ScaleTab(ScaleLink::i(), FileDialogs::i());
            auto *printer = new PrinterTab(PrinterLink::i(), Launcher::i());
            // Passed as a function, so the name can be asked of the API when it is needed instead
            // of being fixed while the tab is built.
            printer->setMartName([api] { return api->martName(); });
            return printer;
        };
    }
    // The remembered tab; failures of the store are ignored.
    try {
        const qint64 remembered = m_services.prefs.integer(kTabKey, 0);
        // Checked before narrowing to int. Zero or a number outside the table, for instance one
        // stored when there were more tabs, leaves m_pendingTab at its initial value.
        if (remembered >= 1 && remembered < kTabs)
            m_pendingTab = int(remembered);
    } catch (...) {
        qCWarning(lcSettings) << "remembered settings tab not read:" << BossLog::currentError();
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // buildMain() creates the header, the tab bar and the pages that render() uses, so this has to
    // come before the first render.
    m_loadPage = new LoadPage(buildMain(), nullptr);
    m_loadPage->setObjectName(u"settingsLoadPage"_s);
    column->addWidget(m_loadPage);
    connect(m_loadPage, &LoadPage::retry, this, [this] { reload(); });

    connect(m_actions, &SettingsActions::changed, this, [this] { render(); });
    connect(&m_services.watcher, &Watcher::audibleChanged, this, [this] { render(); });
    // The top bar's and the rail's sound buttons change the same preferences.
    connect(&m_services.watcher, &Watcher::prefsChanged, this, [this] { render(); });
    connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { render(); });
    // Drawn once before the load starts, so the header and the pages have their texts while the
    // settings are still being fetched.
    render();
    reload();
}

SettingsScreen::~SettingsScreen() = default;

bool SettingsScreen::saving() const
{
    return m_actions->saving();
}

std::optional<MartSettings> SettingsScreen::settings() const
{
    return m_actions->shown();
}

std::optional<MartInfo> SettingsScreen::mart() const
{
    return m_actions->mart();
}

int SettingsScreen::tab() const
{
    return m_tabBar->currentIndex();
}

void SettingsScreen::setTab(int index)
{
    // An index out of range is ignored. Only the bar is changed here; its currentChanged handler
    // builds the page, shows it and stores the choice, and does nothing if the tab was already
    // current.
    if (index >= 0 && index < kTabs)
        m_tabBar->setCurrentIndex(index);
}

QCoro::Task<void> SettingsScreen::load()
{
    QPointer<SettingsScreen> self(this);
    // Noted before loading. A failed reload over settings already shown is told in a snack bar,
    // while a failed first load is left to the load page, which renders the same state.
    const bool shown = m_actions->state().hasValue();
    auto loading = m_actions->load();
    const std::optional<LoadFailure> failure = co_await loading;
    if (self && failure && shown)
        SnackBar::show(this, ui("설정을 다시 불러오지 못했어요. {p0}", {failure->text}));
}

void SettingsScreen::reload()
{
    // Lets the load run without a caller waiting for it; the logging category goes along with the
    // task.
    detached(load(), lcSettings());
}

QDateTime SettingsScreen::loadedAt() const
{
    return m_actions->state().loadedAt();
}

bool SettingsScreen::loading() const
{
    return m_actions->state().loading();
}

// Awaits the save, tells the owner how it ended, and returns true only for Saved. Refused and
// Unknown show their text without offering another try, and Dropped ends silently.
QCoro::Task<bool> SettingsScreen::save(MartSettings::Edit change)
{
    QPointer<SettingsScreen> self(this);
    auto saving = m_actions->save(std::move(change));
    const SettingsActions::Result result = co_await saving;
    // The screen may have been destroyed during the wait. The outcome is still returned, but from
    // here on no member or snack bar may be touched.
    if (!self)
        co_return result.outcome == SettingsActions::Outcome::Saved;
    using Outcome = SettingsActions::Outcome;
    switch (result.outcome) {
    case Outcome::Saved:
        // A successful save may carry a message; without one nothing is shown.
        if (!result.text.isEmpty())
            SnackBar::show(this, result.text);
        co_return true;
    case Outcome::Refused:
    case Outcome::Unknown:
        SnackBar::show(this, result.text);
        break;
    case Outcome::NotSaved:
        // Nothing reached the server: the same change may go again.
        SnackBar::show(this, result.text, SnackBar::Action{ui("다시 시도"), [self, change] {
                                                               if (self)
                                                                   self->edit(change);
                                                           }});
        break;
    case Outcome::Dropped:
        break;
    }
    co_return false;
}

void SettingsScreen::edit(const MartSettings::Edit &change)
{
    detached(editing(change), lcSettings());
}

// Drops the bool of save(), which has told the owner already, so edit() has a plain task to
// detach.
QCoro::Task<void> SettingsScreen::editing(MartSettings::Edit change)
{
    auto saving = save(std::move(change));
    co_await saving;
}

// Brings everything in line with the current state and may be called at any time after
// construction, as it only sets texts, icons and values. Signals, tab changes and show events all
// lead here instead of updating single parts.
void SettingsScreen::render()
{
    m_loadPage->render(LoadView::of(m_actions->state()));
    m_header->setTitle(ui("설정"));
    m_header->setSubtitle(saving() ? ui("저장하는 중…") : ui("바꾸면 바로 저장됩니다"));
    const QList<SettingsTab> &tabs = settingsTabs();
    for (int i = 0; i < kTabs; ++i) {
        // The icon differs in both colour and form for the current tab, so the icons are set again
        // on each tab change too.
        const bool selected = i == m_tabBar->currentIndex();
        m_tabBar->setTabText(i, tabName(tabs[i]));
        m_tabBar->setTabIcon(i, Zede::icon(QString::fromLatin1(tabs[i].icon),
                                           selected ? Zede::color::brand : Zede::color::secondary,
                                           selected));
    }
    // Holds only pages that ensureTab() recognised as a SettingsPage; other tab contents are not
    // rendered from here.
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
    const QList<SettingsTab> &tabs = settingsTabs();
    for (int i = 0; i < kTabs; ++i) {
        m_tabBar->addTab(tabName(tabs[i]));
        // Each tab gets an empty holder at once, even if its content comes later, so that a page's
        // index in the stack equals its tab's index.
        auto *holder = new QWidget;
        holder->setObjectName(QString::fromLatin1(tabs[i].pageName));
        auto *holding = new QVBoxLayout(holder);
        holding->setContentsMargins(0, 0, 0, 0);
        m_pages->addWidget(holder);
        if (!tabs[i].whenShown)
            ensureTab(i);
    }
    // The starting tab is set before the handler is connected. The handler calls render(), which
    // needs m_loadPage, and that is assigned only after this method returns; connecting earlier
    // would also write the preference back during start-up.
    m_tabBar->setCurrentIndex(m_pendingTab);
    // Needed when the remembered tab is a device tab, which the loop above skipped; for the others
    // it returns at once.
    ensureTab(m_pendingTab);
    m_pages->setCurrentIndex(m_pendingTab);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        // The page is built before render() runs, so a new SettingsPage gets its texts and values
        // in the same pass.
        ensureTab(index);
        m_pages->setCurrentIndex(index);
        render();
        try {
            // Last, and with its own catch: if the store fails, the tab has still changed and only
            // the memory of it is lost.
            m_services.prefs.set(kTabKey, index);
        } catch (...) {
            qCWarning(lcSettings) << "settings tab not remembered:" << BossLog::currentError();
        }
    });
    return page;
}

// Builds a tab's content at most once. A filled holder layout marks a finished tab, so repeated
// calls are cheap, and an index without a holder is ignored.
void SettingsScreen::ensureTab(int index)
{
    QWidget *holder = m_pages->widget(index);
    if (!holder || !holder->layout()->isEmpty())
        return;
    QWidget *content = settingsTabs()[index].build(*this, m_services, index);
    holder->layout()->addWidget(content);
    // Keeps a list of the pages that can be rendered. The factories return a plain QWidget, so the
    // type has to be found out at run time.
    if (auto *own = dynamic_cast<SettingsPage *>(content))
        m_ownPages << own;
}

void SettingsScreen::changeEvent(QEvent *event)
{
    // Texts are set in code through ui(), so Qt's language event has to trigger a render for them
    // to change.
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
