/*
 * Builds the main window around a stack of pages and runs the start-up sequence.
 * startApplication() loads the language within a time limit, creates the window, restores the
 * session and then shows the shell or the login page. After that, a login or an expired session
 * swaps the page through replaceAll(). The sessionStarted signal is sent after the shell is in
 * place, both at start and after a login.
 */
#include "root_app.h"

#include "services/printer_link.h"

#include "screens/login_screen.h"
#include "screens/shell.h"
#include "services/app_language.h"
#include "platform/preferences.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "platform/launcher.h"

#include <QApplication>
#include <QCoroSignal>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZudeRivivevAva::ZudeRivivevAva(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new QStackedWidget(this))
{
    setObjectName(u"root"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);

    setWindowTitle(baseTitle());
    resize(1280, 820);
    setMinimumSize(1000, 640);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF6));
    setPalette(pal);

    // A press anywhere outside a text field takes the cursor out of the field.
    qApp->installEventFilter(this);
}

QString ZudeRivivevAva::baseTitle()
{
    return u"켈보로드 - 마트 사장님"_s;
}

bool ZudeRivivevAva::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *focused = QApplication::focusWidget();
        // The filter sits on the application, so it also sees the press sent to the native
        // QWindow. That is no QWidget, the cast gives null, and the press is skipped until it
        // reaches a widget.
        auto *target = qobject_cast<QWidget *>(watched);
        if (focused && target && target->window() == window() && target != focused
            && qobject_cast<QLineEdit *>(focused) && !focused->isAncestorOf(target)
            && !qobject_cast<QLineEdit *>(target)) {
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
    // The new page goes in first, so the stack is not empty in between and index 0 is an old page
    // until one is left.
    push(page);
    while (m_navigator->count() > 1) {
        QWidget *old = m_navigator->widget(0);
        m_navigator->removeWidget(old);
        // The old page may be the one whose signal led here, as with loggedIn, so it must outlive
        // this call.
        old->deleteLater();
    }
}

void ZudeRivivevAva::showLogin()
{
    auto *login = new LoginScreen(DiveVoz::i());
    connect(login, &LoginScreen::loggedIn, this, [this] {
        showShell();
        Q_EMIT sessionStarted();
    });
    replaceAll(login);
}

void ZudeRivivevAva::showShell()
{
    replaceAll(new Shell({DiveVoz::i(), Watcher::i(), Preferences::i(), AlertHistory::i(), Updater::i(),
                          Launcher::i(), &PrinterLink::i()}));
}

namespace {
// Owns the task until it ends, then wakes the waiter if it still waits.
QCoro::Task<void> finishThenWake(QCoro::Task<void> task, std::weak_ptr<QTimer> waiter)
{
    try {
        co_await task;
    } catch (...) {
    }
    // The timer is gone once the bound has passed, and lock() then gives null. Otherwise
    // restarting it with 0 ends the wait on the next turn of the event loop.
    if (auto timer = waiter.lock())
        timer->start(0);
}

// Waits for a task, but no longer than the bound; a slow task goes on by itself.
QCoro::Task<void> awaitBounded(QCoro::Task<void> task, std::chrono::milliseconds bound)
{
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    // Started before the task: a task that ends at once restarts the timer with 0, and starting
    // the bound afterwards would overwrite that and wait the full time.
    timer->start(bound);
    finishThenWake(std::move(task), timer);
    co_await qCoro(timer.get(), &QTimer::timeout);
}
} // namespace

QCoro::Task<ZudeRivivevAva *> startApplication(DiveVoz &client, StartupOptions options)
{
    // 1-2. The language, bounded; failures and a slow load are swallowed.
    try {
        auto load = options.loadLanguage ? options.loadLanguage()
                                         : AppLanguage::instance().load();
        co_await awaitBounded(std::move(load), options.languageBound);
    } catch (...) {
    }

    // 3-5. The window, centred; the version goes into the title.
    auto *root = new ZudeRivivevAva;
    // Connected before the session is restored, so the signal sent further down reaches it.
    if (options.onSessionStarted)
        QObject::connect(root, &ZudeRivivevAva::sessionStarted, root, options.onSessionStarted);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // With the area's centre at (960, 520), a 1280 x 820 window goes to (320, 110).
        root->move(area.center() - QPoint(root->width() / 2, root->height() / 2));
    }
    if (options.showWindow) {
        root->show();
        root->activateWindow();
    }
    QTimer::singleShot(0, root, [root] {
        root->setWindowTitle(ZudeRivivevAva::baseTitle() + u"   v"_s + QStringLiteral(BOSS_VERSION));
    });

    // 6-7. The saved session, and the hook that ends it.
    try {
        // An exception is dropped here; hasSession() alone decides which page follows.
        co_await client.restore();
    } catch (...) {
    }
    // The window does not own the client, so the hook may run after the window is gone and then
    // does nothing.
    QPointer<ZudeRivivevAva> guard(root);
    client.onExpired = [guard] {
        if (guard)
            guard->showLogin();
    };

    // 8-10. The first page follows the session.
    if (client.hasSession()) {
        root->showShell();
        Q_EMIT root->sessionStarted();
        client.refresh(); // not waited for; it never fails
    } else {
        root->showLogin();
    }
    co_return root;
}
