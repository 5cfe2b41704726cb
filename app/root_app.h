#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class QStackedWidget;
class DiveVoz;

// The root view: the application's window with its page navigator. Moves
// between the login screen and the shell replace every page.
class ZudeRivivevAva final : public QWidget
{
    Q_OBJECT

public:
    explicit ZudeRivivevAva(QWidget *parent = nullptr);

    static QString baseTitle();

    // The page on top, or nullptr.
    QWidget *currentPage() const;
    int pageCount() const;
    void push(QWidget *page);
    // Removes every page and shows this one alone.
    void replaceAll(QWidget *page);

    void showLogin();
    void showShell();

Q_SIGNALS:
    // A session exists (restored at start or after a login): the watcher starts.
    void sessionStarted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStackedWidget *m_navigator;
};

// Start-up with its collaborators injectable, so tests can run it offscreen.
struct StartupOptions
{
    std::function<QCoro::Task<void>()> loadLanguage; // default: AppLanguage::instance().load()
    std::chrono::milliseconds languageBound{3000};
    bool showWindow = true;
    std::function<void()> onSessionStarted; // starts the new-order watcher
};

QCoro::Task<ZudeRivivevAva *> startApplication(DiveVoz &client, StartupOptions options = {});
