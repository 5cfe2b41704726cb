#pragma once

#include <QCoroTask>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AlertHistory;
class DiveVoz;
class Launcher;
class Preferences;
class PrinterLink;
class QAbstractNativeEventFilter;
class QDialog;
class QStackedWidget;
class Session;
class UpdateOffer;
class Updater;
class Watcher;

// What the pages of the window work with; built once by the composition root (AppRoot),
// or by a test.
struct RootServices
{
    DiveVoz &api;
    Session &session;
    Watcher &watcher;
    Preferences &prefs;
    AlertHistory &history;
    Updater &updater;
    Launcher &launcher;
    PrinterLink *printer = nullptr; // null: no receipt printing
    UpdateOffer *updates = nullptr; // null: each shell keeps its own offer
};

// The root view: the application's window with its page navigator. It follows the
// session: the shell while one is active, the login screen otherwise.
class ZudeRivivevAva final : public QWidget
{
    Q_OBJECT

public:
    explicit ZudeRivivevAva(RootServices services, QWidget *parent = nullptr);
    ~ZudeRivivevAva() override;

    static QString baseTitle();
    static constexpr QSize startSize{1280, 820};
    static constexpr QSize minimumStartSize{1000, 640};

    // The page on top, or nullptr.
    QWidget *currentPage() const;
    int pageCount() const;
    void push(QWidget *page);
    // Removes every page and shows this one alone.
    void replaceAll(QWidget *page);

    void showLogin();
    void showShell();

    // The system asks the application to end (shut-down, log-off, an installer closing
    // it) or calls that off. While it asks, closing the window does not ask the owner.
    void setSystemEnding(bool ending);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // With a session, closing asks first: a closed window announces no new orders.
    void closeEvent(QCloseEvent *event) override;

private:
    QCoro::Task<void> askBeforeClosing();

    RootServices m_services;
    QStackedWidget *m_navigator;
    std::unique_ptr<QAbstractNativeEventFilter> m_sessionEnd;
    bool m_systemEnding = false;
    bool m_closeConfirmed = false;
    QPointer<QDialog> m_closeQuestion;
};

// Where the window goes at start: the wanted size shrunk to the screen's free area (the
// frame counted), at least the minimum unless the screen is smaller still, centred with
// the title bar never above the area's top.
struct StartGeometry
{
    QPoint framePos; // for move(): the frame's top-left corner
    QSize size;      // for resize(): the inside of the window
    QSize minimum;
};
StartGeometry startGeometry(QSize wanted, QSize minimum, QRect available, QMargins frame);

// Start-up with its collaborators injectable, so tests can run it offscreen.
struct StartupOptions
{
    std::function<QCoro::Task<void>()> loadLanguage; // default: AppLanguage::instance().load()
    std::chrono::milliseconds languageBound{3000};
    bool showWindow = true;
    std::function<void()> onSessionStarted; // also told when a session begins (tests)
    std::optional<QRect> screenArea;        // default: the primary screen's available area
};

QCoro::Task<ZudeRivivevAva *> startApplication(RootServices services, StartupOptions options = {});

// The composition root: builds the application's services once, in order of need, and
// frees them in reverse, all while the QApplication lives. main() makes exactly one.
class AppRoot final
{
public:
    AppRoot();
    ~AppRoot();
    AppRoot(const AppRoot &) = delete;
    AppRoot &operator=(const AppRoot &) = delete;

    RootServices services();
    // Starts the application; the window is kept and deleted before the services.
    void start();
    // A later start handed over: the window comes to the front, restored when minimised.
    void bringToFront();
    // The system asks the application to end: it ends without asking the owner.
    void endBySystem();

private:
    struct Parts;
    std::unique_ptr<Parts> d;
    QPointer<ZudeRivivevAva> m_window;
};
