#pragma once

#include "core/clock.h"
#include "settings/settings_rows.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class DiveVoz;
class LoadPage;
class PaneHeader;
class Preferences;
class QStackedWidget;
class QTabBar;
class SettingsActions;
class Watcher;

// The seventh menu entry: the store's settings on the server (taking orders, fees,
// payment, settlement account), this computer's alert preferences, the device tabs,
// the store's identity with the logout, and the language. Every change is saved at
// once, except the account form. The screen holds the tab bar and the remembered tab and
// draws what its actions hold; each tab is a page of its own (settings_*.h, the device tabs).
class SettingsScreen final : public QWidget, public SettingsHost, public Reloadable
{
    Q_OBJECT

public:
    struct Services
    {
        DiveVoz &api;
        Watcher &watcher;
        Preferences &prefs;
        // Builds the content of a device tab (4: POS, 5: scale, 6: receipt) the first
        // time it is shown; empty: the application's own tabs.
        std::function<QWidget *(int index)> deviceTab = {};
        // Ends the session (the session owner stops everything tied to it and brings the
        // login page); empty: the screen stops the watcher and logs the client out itself.
        std::function<void()> logout = {};
        BossClock::Wall now = BossClock::wallNow;
    };

    explicit SettingsScreen(Services services, QWidget *parent = nullptr);
    ~SettingsScreen() override;

    static constexpr int kTabs = 9;
    static constexpr int kAccountTab = 3;
    static QStringList banks();

    SettingsActions &actions() const { return *m_actions; }
    bool saving() const override;
    std::optional<MartSettings> settings() const override;
    std::optional<MartInfo> mart() const override;
    int tab() const;
    void setTab(int index) override;

    // Reads the settings and the store's identity; keeps the tabs shown while it runs.
    // A failure with the tabs on screen keeps them with the dated bar and says so in a
    // snack bar.
    QCoro::Task<void> load();
    // Shows the change at once, then the server's answer; a refusal or a lost answer is
    // told in a snack bar. True when the server holds the change.
    QCoro::Task<bool> save(MartSettings::Edit change) override;
    void edit(const MartSettings::Edit &edit) override;

    void reload() override;
    QDateTime loadedAt() const override;
    bool loading() const override;

Q_SIGNALS:
    // The watcher's alert preferences were changed here (the shell's top bar shows them too).
    void alertsChanged();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    QCoro::Task<void> editing(MartSettings::Edit change);
    QWidget *buildMain();
    void ensureTab(int index);

    Services m_services;
    SettingsActions *m_actions;
    LoadPage *m_loadPage = nullptr;
    PaneHeader *m_header = nullptr;
    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    int m_pendingTab = 0;
    // The tabs of the application's own that are built, brought in line with the state and
    // the language.
    QList<SettingsPage *> m_ownPages;
};
