#pragma once

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "core/clock.h"
#include "services/updater.h"
#include "shell/shell_top_bar.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class AlertHistory;
class DiveVoz;
class Launcher;
class Preferences;
class PrinterLink;
class QStackedWidget;
class QTimer;
class ShellRail;
class ShellUpdateBar;
class UpdateOffer;
class Watcher;

// The main window of a session: the top bar (the counter's dashboard), the
// navigation rail with seven entries, the content area that keeps all seven
// screens alive, and the update bar.
class Shell final : public QWidget
{
    Q_OBJECT

public:
    struct Services
    {
        DiveVoz &api;
        Watcher &watcher;
        Preferences &prefs;
        AlertHistory &history;
        Updater &updater;
        Launcher &launcher;
        PrinterLink *printer; // null: no receipt printing
        // The session's update offer; null: the shell keeps its own and checks now and
        // every 6 hours (a shell on its own, in tests and tools).
        UpdateOffer *updates = nullptr;
        // Ends the session from the settings' logout; empty: the settings screen does it.
        std::function<void()> logout = {};
    };

    explicit Shell(Services services, QWidget *parent = nullptr);
    ~Shell() override;

    static constexpr int kEntries = 7;
    static constexpr int kSettingsEntry = 6;
    // A screen shown again reloads when its data is older than this.
    static constexpr std::chrono::minutes kStaleAfter{5};
    // The label of a menu entry, looked up.
    static QString label(int index);

    int index() const { return m_index; }
    void select(int index);
    bool railFolded() const { return m_railFolded; }
    void toggleFold();
    // Puts the real screen of an entry in place of its placeholder.
    void setScreen(int index, QWidget *screen);
    QWidget *screen(int index) const;

    // Reported by the orders screen.
    void onLive(qint64 count);
    void onToday(qint64 count, qint64 amount);
    qint64 pending() const { return m_figures.pending; }

    // The time source of the clock (tests move it).
    void setNow(std::function<QDateTime()> now) { m_nowSource = std::move(now); }
    void setClockInterval(std::chrono::milliseconds interval);

    // Flips the new-order sound; turning it off silences a ringing alert at once.
    void toggleSound();

    // The update offered in the update bar.
    UpdateOffer &updates() const { return *m_updates; }
    std::optional<AppUpdate> offeredUpdate() const;
    bool downloading() const;
    QCoro::Task<void> lookForUpdate();
    QCoro::Task<void> getUpdate();
    void skipUpdate();
    // Stops the download under way.
    void cancelUpdate();
    // How long the bar stays busy after the installer started: if the application is still
    // running by then (the install was cancelled at the system's prompt), the offer returns.
    void setInstallWait(std::chrono::milliseconds wait);
    bool installing() const;
    // Puts the update bar in a given state (screenshots of a download in progress).
    void setUpdateState(std::optional<AppUpdate> update, bool downloading, double progress);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // F5 that no screen took for itself reloads the shown screen.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reloadIfStale(int index);
    void render();
    void renderTopBar();
    void renderRail();
    void tick();
    QWidget *makeScreen(int index);
    void ensureScreen(int index);
    // Builds the first entry's screen not built yet, then the next in the next turn.
    void buildNext();

    Services m_services;
    int m_index = 0;
    bool m_railFolded = false;
    ShellTopBar::Figures m_figures;
    std::function<QDateTime()> m_nowSource;
    QString m_versionText;

    QTimer *m_clock;
    QStackedWidget *m_content;
    ShellTopBar *m_topBar = nullptr;
    ShellRail *m_rail = nullptr;
    UpdateOffer *m_updates = nullptr;
    ShellUpdateBar *m_updateBar = nullptr;

    std::array<QWidget *, kEntries> m_screens{}; // null: not built yet
    QHash<int, QWidget *> m_pendingScreens;      // given before their screen was built
};
