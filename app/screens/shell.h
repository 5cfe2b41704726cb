#pragma once

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "services/updater.h"

#include <chrono>
#include <optional>

class AlertHistory;
class DiveVoz;
class Launcher;
class QProgressBar;
class Preferences;
class PrinterLink;
class QLabel;
class QPropertyAnimation;
class QStackedWidget;
class QTimer;
class QToolButton;
class QPushButton;
class QVBoxLayout;
class Watcher;
class Pill;
class RailItem;
class SoundState;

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
    };

    explicit Shell(Services services, QWidget *parent = nullptr);
    ~Shell() override;

    static constexpr int kEntries = 7;
    static constexpr int kSettingsEntry = 6;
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
    qint64 pending() const { return m_pending; }

    // The time source of the clock (tests move it).
    void setNow(std::function<QDateTime()> now) { m_nowSource = std::move(now); }
    void setClockInterval(std::chrono::milliseconds interval);

    // Flips the new-order sound; turning it off silences a ringing alert at once.
    void toggleSound();

    // The update offered in the update bar.
    std::optional<AppUpdate> offeredUpdate() const { return m_update; }
    bool downloading() const { return m_downloading; }
    QCoro::Task<void> lookForUpdate();
    QCoro::Task<void> getUpdate();
    void skipUpdate();
    // Stops the download under way.
    void cancelUpdate();
    // How long the bar stays busy after the installer started: if the application is still
    // running by then (the install was cancelled at the system's prompt), the offer returns.
    void setInstallWait(std::chrono::milliseconds wait) { m_installWait = wait; }
    bool installing() const { return m_installing; }
    // Puts the update bar in a given state (screenshots of a download in progress).
    void setUpdateState(std::optional<AppUpdate> update, bool downloading, double progress);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildRail();
    void render();
    void renderTopBar();
    void renderRail();
    void tick();
    void showHistory();
    QWidget *buildUpdateBar();
    QWidget *buildScreen(int index);
    void renderUpdateBar();

    Services m_services;
    int m_index = 0;
    bool m_railFolded = false;
    qint64 m_pending = 0;
    qint64 m_todayCount = 0;
    qint64 m_todayAmount = 0;
    QDateTime m_now;
    std::function<QDateTime()> m_nowSource;
    QString m_versionText;

    QTimer *m_clock;
    QStackedWidget *m_content;
    QWidget *m_topBar = nullptr;
    QLabel *m_storeIcon = nullptr;
    QLabel *m_martName = nullptr;
    QLabel *m_pendingChip = nullptr;
    QLabel *m_todayCountCaption = nullptr;
    QLabel *m_todayCountValue = nullptr;
    QLabel *m_todayAmountCaption = nullptr;
    QLabel *m_todayAmountValue = nullptr;
    QList<QWidget *> m_separators;
    QLabel *m_clockLabel = nullptr;
    QPushButton *m_soundButton = nullptr;
    QToolButton *m_bell = nullptr;
    QLabel *m_silentWarning = nullptr;

    QWidget *m_rail = nullptr;
    QPropertyAnimation *m_railAnimation = nullptr;
    QList<RailItem *> m_railItems;
    SoundState *m_soundState = nullptr;
    QLabel *m_keyboardIcon = nullptr;
    QLabel *m_keyboardText = nullptr;
    QPushButton *m_foldButton = nullptr;
    QLabel *m_version = nullptr;

    QHash<int, QWidget *> m_pendingScreens; // given before the stack reached them
    std::optional<AppUpdate> m_update;
    bool m_downloading = false;
    bool m_installing = false;
    double m_progress = 0;
    std::chrono::milliseconds m_installWait{std::chrono::minutes(3)};
    QTimer *m_installWatch = nullptr;
    QTimer *m_updateTimer;
    QWidget *m_updateBar = nullptr;
    QLabel *m_updateText = nullptr;
    QProgressBar *m_updateProgress = nullptr;
    QLabel *m_updateProgressText = nullptr;
    QPushButton *m_updateGet = nullptr;
    QPushButton *m_updateLater = nullptr;
    QPushButton *m_updateCancel = nullptr;
};
