#include "root_app.h"

#include "core/api_error.h"
#include "core/app_language.h"
#include "core/log.h"
#include "core/preferences.h"
#include "desktop/system_alerts.h"
#include "platform/counter.h"
#include "platform/counter_os.h"
#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "platform/secret_store.h"
#include "services/alert_history.h"
#include "services/auto_printer.h"
#include "services/boss_api.h"
#include "services/pos_link.h"
#include "services/printer_link.h"
#include "services/scale_link.h"
#include "services/session.h"
#include "services/update_offer.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "shell/login_screen.h"
#include "shell/shell.h"
#include "widgets/confirm_dialog.h"
#include "widgets/dialog_answer.h"
#include "widgets/first_paint.h"
#include "widgets/net_image.h"
#include "widgets/snack_bar.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Hands the system's messages on the end of the session to the window.
class SessionEndFilter final : public QAbstractNativeEventFilter
{
public:
    explicit SessionEndFilter(ZudeRivivevAva *window) : m_window(window) {}
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        switch (os::sessionEndMessage(eventType.constData(), message)) {
        case os::SessionEnd::ending:
            m_window->setSystemEnding(true);
            break;
        case os::SessionEnd::cancelled:
            m_window->setSystemEnding(false);
            break;
        case os::SessionEnd::none:
            break;
        }
        return false; // Qt answers the system itself
    }

private:
    ZudeRivivevAva *m_window;
};
} // namespace

ZudeRivivevAva::ZudeRivivevAva(RootServices services, QWidget *parent)
    : QWidget(parent), m_services(services), m_navigator(new QStackedWidget(this)),
      m_sessionEnd(std::make_unique<SessionEndFilter>(this))
{
    setObjectName(u"root"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);

    setWindowTitle(baseTitle());
    resize(startSize);
    setMinimumSize(minimumStartSize);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF6));
    setPalette(pal);

    // The pages follow the session: whatever ends it (logout, a refused token) ends on
    // the login screen.
    connect(&m_services.session, &Session::started, this, &ZudeRivivevAva::showShell);
    connect(&m_services.session, &Session::ended, this, &ZudeRivivevAva::showLogin);
    connect(&m_services.session, &Session::logoutIncomplete, this, [this](const QString &message) {
        if (QWidget *page = currentPage())
            SnackBar::show(page, message);
    });

    // A press anywhere outside a text field takes the cursor out of the field.
    qApp->installEventFilter(this);

    // Shut-down, log-off or an installer: the window closes without a question, so an
    // update never waits for an answer nobody gives.
    // (A shut-down's SIGTERM on Linux comes through AppRoot::endBySystem.)
    qApp->installNativeEventFilter(m_sessionEnd.get());
}

ZudeRivivevAva::~ZudeRivivevAva()
{
    qApp->removeNativeEventFilter(m_sessionEnd.get());
}

void ZudeRivivevAva::setSystemEnding(bool ending)
{
    if (ending != m_systemEnding)
        qCInfo(lcStart) << (ending ? "the system asks the application to end"
                                   : "the system no longer asks the application to end");
    m_systemEnding = ending;
}

void ZudeRivivevAva::closeEvent(QCloseEvent *event)
{
    if (m_systemEnding || m_closeConfirmed || !m_services.session.active()) {
        m_closeConfirmed = false; // the answer was for that one close
        event->accept();
        return;
    }
    event->ignore();
    // Asked already: the question comes forward instead of a second one.
    if (m_closeQuestion && m_closeQuestion->isVisible()) {
        m_closeQuestion->raise();
        m_closeQuestion->activateWindow();
        return;
    }
    askBeforeClosing();
}

QCoro::Task<void> ZudeRivivevAva::askBeforeClosing()
{
    QPointer<ZudeRivivevAva> self(this);
    QPointer<ConfirmDialog> dialog = new ConfirmDialog(
        this, ui("창을 닫으면 새 주문을 알려 드릴 수 없어요. 닫을까요?"), {}, ui("닫기"),
        ConfirmDialog::Danger, ui("계속 켜 두기"), ConfirmDialog::NoByDefault);
    m_closeQuestion = dialog;
    dialog->open();
    const int answer = co_await dialogAnswer(dialog.data());
    if (dialog)
        dialog->deleteLater();
    if (!self || answer != QDialog::Accepted)
        co_return;
    qCInfo(lcStart) << "closed by the owner with the session open";
    m_closeConfirmed = true;
    close();
}

QString ZudeRivivevAva::baseTitle()
{
    return u"켈보로드 - 마트 사장님"_s;
}

bool ZudeRivivevAva::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *focused = QApplication::focusWidget();
        auto *target = qobject_cast<QWidget *>(watched);
        if (focused && target && target->window() == window() && target != focused &&
            qobject_cast<QLineEdit *>(focused) && !focused->isAncestorOf(target) &&
            !qobject_cast<QLineEdit *>(target)) {
            focused->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *ZudeRivivevAva::currentPage() const
{
    return m_navigator->currentWidget();
}

int ZudeRivivevAva::pageCount() const
{
    return m_navigator->count();
}

void ZudeRivivevAva::push(QWidget *page)
{
    m_navigator->addWidget(page);
    m_navigator->setCurrentWidget(page);
}

void ZudeRivivevAva::replaceAll(QWidget *page)
{
    push(page);
    while (m_navigator->count() > 1) {
        QWidget *old = m_navigator->widget(0);
        m_navigator->removeWidget(old);
        old->deleteLater();
    }
}

void ZudeRivivevAva::showLogin()
{
    auto *login = new LoginScreen(m_services.api);
    // The login screen logged the client in; the session begins and brings the shell.
    connect(login, &LoginScreen::loggedIn, this, [this] { m_services.session.begin(); });
    replaceAll(login);
}

void ZudeRivivevAva::showShell()
{
    replaceAll(new Shell({m_services.api, m_services.watcher, m_services.prefs, m_services.history,
                          m_services.updater, m_services.launcher, m_services.printer,
                          m_services.updates, [this] { m_services.session.logout(); }}));
}

StartGeometry startGeometry(QSize wanted, QSize minimum, QRect available, QMargins frame)
{
    const QSize room(qMax(1, available.width() - frame.left() - frame.right()),
                     qMax(1, available.height() - frame.top() - frame.bottom()));
    StartGeometry g;
    g.minimum = minimum.boundedTo(room);
    g.size = wanted.boundedTo(room).expandedTo(g.minimum);
    const QSize outer(g.size.width() + frame.left() + frame.right(),
                      g.size.height() + frame.top() + frame.bottom());
    g.framePos = QPoint(available.left() + qMax(0, (available.width() - outer.width()) / 2),
                        available.top() + qMax(0, (available.height() - outer.height()) / 2));
    return g;
}

namespace {
// The frame of a window not yet shown is unknown: a generous guess at a title bar and
// borders, corrected once the window is shown.
constexpr QMargins kFrameGuess{8, 32, 8, 8};

void place(ZudeRivivevAva *root, QRect area, QMargins frame)
{
    const StartGeometry g =
        startGeometry(ZudeRivivevAva::startSize, ZudeRivivevAva::minimumStartSize, area, frame);
    root->setMinimumSize(g.minimum);
    root->resize(g.size);
    root->move(g.framePos);
}

// A window that paints nothing (covered, minimised) still gets its session's work by then.
constexpr std::chrono::milliseconds kWorkBound{1000};

// Owns the task until it ends, then wakes the waiter if it still waits.
QCoro::Task<void> finishThenWake(QCoro::Task<void> task, std::weak_ptr<QTimer> waiter)
{
    try {
        co_await task;
    } catch (...) {
        qCWarning(lcUi) << "language not loaded:" << BossLog::currentError();
    }
    if (auto timer = waiter.lock())
        timer->start(0);
}

// Waits for a task, but no longer than the bound; a slow task goes on by itself.
QCoro::Task<void> awaitBounded(QCoro::Task<void> task, std::chrono::milliseconds bound)
{
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    timer->start(bound);
    finishThenWake(std::move(task), timer);
    co_await timer.get();
}
} // namespace

QCoro::Task<ZudeRivivevAva *> startApplication(RootServices services, StartupOptions options)
{
    // 1-2. The language, bounded; failures and a slow load are swallowed.
    try {
        auto load = options.loadLanguage ? options.loadLanguage() : AppLanguage::instance().load();
        co_await awaitBounded(std::move(load), options.languageBound);
    } catch (...) {
        qCWarning(lcUi) << "language not loaded:" << BossLog::currentError();
    }

    // 3-5. The window, fitted to the screen and centred; the version goes into the title.
    auto *root = new ZudeRivivevAva(services);
    if (options.onSessionStarted)
        QObject::connect(&services.session, &Session::started, root, options.onSessionStarted);
    QScreen *screen = QGuiApplication::primaryScreen();
    const std::optional<QRect> area =
        options.screenArea
            ? options.screenArea
            : (screen ? std::optional<QRect>(screen->availableGeometry()) : std::nullopt);
    if (area)
        place(root, *area, kFrameGuess);
    if (options.showWindow) {
        root->show();
        root->activateWindow();
        // Now the frame is known: a taller title bar than guessed must not push it off the top.
        const QRect outer = root->frameGeometry();
        const QRect inner = root->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        if (area && frame != kFrameGuess && !frame.isNull())
            place(root, *area, frame);
    }
    QTimer::singleShot(0, root, [root] {
        root->setWindowTitle(ZudeRivivevAva::baseTitle() + u"   v"_s +
                             QStringLiteral(BOSS_VERSION));
    });

    // 6-10. The saved session: with one, the session begins and the shell is the first page;
    // the watcher, the POS link and the update checks start, and one token refresh goes out,
    // once the shell's first frame is on screen.
    QPointer<ZudeRivivevAva> guard(root);
    services.session.setStartLater([guard](std::function<void()> work) {
        QWidget *page = guard ? guard->currentPage() : nullptr;
        if (!page) {
            work();
            return;
        }
        afterFirstPaint(
            page,
            [work = std::move(work)](bool painted) {
                if (painted)
                    qCInfo(lcStart) << "the first frame of the session is on screen";
                work();
            },
            kWorkBound);
    });
    co_await services.session.restore();
    if (guard && !services.session.active())
        guard->showLogin();
    co_return guard.data();
}

namespace {
// Automatic printing of new orders through the receipt printer's settings.
class PrinterLinkPrinter final : public AutoPrinter
{
public:
    explicit PrinterLinkPrinter(PrinterLink &printer) : m_printer(printer) {}
    QCoro::Task<void> load() override { co_await m_printer.load(); }
    bool enabled() const override { return m_printer.autoPrint() && m_printer.ready(); }
    QCoro::Task<void> print(RazeVered order, QString martName) override
    {
        const SewooResult result = co_await m_printer.printOrder(order, martName);
        // The watcher tells the owner; the message names the fix for this connection.
        if (!result.ok())
            throw ApiError(ApiError::Local, PrinterLink::message(result, PrinterLink::Job::reprint,
                                                                 m_printer.conn()));
    }

private:
    PrinterLink &m_printer;
};
} // namespace

// Declared in the order they are built; C++ frees them in reverse.
struct AppRoot::Parts
{
    Preferences &prefs = Preferences::i();
    KeychainSecretStore keychain{u"kelbo-boss"_s};
    DiveVoz api{prefs, keychain, DiveVoz::configuredBaseUrl(prefs)};
    DesktopLauncher launcher;
    QtFileDialogs fileDialogs;
    // The tray and the audio need the QApplication; they let go of the system's resources
    // before it ends.
    SystemAlerts alerts;
    PrinterLink printer;
    PrinterLinkPrinter autoPrinter{printer};
    PosLink pos;
    ScaleLink scale;
    ImageCache images;
    Watcher watcher{api, prefs, alerts, &autoPrinter};
    AlertHistory history;
    Updater updater;
    UpdateOffer updates{updater, launcher};
    Session session{{api, watcher, &updates, &pos}};
};

AppRoot::AppRoot() : d(std::make_unique<Parts>())
{
    // The first session sets the program to open when the computer starts.
    QObject::connect(&d->session, &Session::working, &d->session,
                     [this] { counter::settleLogonEntry(d->prefs); });
    DiveVoz::install(&d->api);
    Launcher::install(&d->launcher);
    FileDialogs::install(&d->fileDialogs);
    Watcher::install(&d->watcher);
    Updater::install(&d->updater);
    PrinterLink::install(&d->printer);
    PosLink::install(&d->pos);
    ScaleLink::install(&d->scale);
    ImageCache::install(&d->images);
    AlertHistory::install(&d->history);
    // The alert history records from the first poll on, whatever screen is shown.
    QObject::connect(&d->watcher, &Watcher::arrived, &d->history, &AlertHistory::addArrival);
    QObject::connect(&d->watcher, &Watcher::connectionChanged, &d->history,
                     &AlertHistory::addConnection);
}

AppRoot::~AppRoot()
{
    // The pages first: they hold references to every service.
    delete m_window.data();
    AlertHistory::install(nullptr);
    ImageCache::install(nullptr);
    ScaleLink::install(nullptr);
    PosLink::install(nullptr);
    PrinterLink::install(nullptr);
    Updater::install(nullptr);
    Watcher::install(nullptr);
    FileDialogs::install(nullptr);
    Launcher::install(nullptr);
    DiveVoz::install(nullptr);
    d.reset();
}

RootServices AppRoot::services()
{
    return {d->api,     d->session,  d->watcher,  d->prefs,   d->history,
            d->updater, d->launcher, &d->printer, &d->updates};
}

void AppRoot::bringToFront()
{
    d->alerts.bringToFront();
}

void AppRoot::endBySystem()
{
    if (m_window)
        m_window->setSystemEnding(true);
    QCoreApplication::quit();
}

void AppRoot::start()
{
    [](AppRoot *self, RootServices services) -> QCoro::Task<void> {
        ZudeRivivevAva *window = co_await startApplication(services);
        self->m_window = window;
    }(this, services());
}
