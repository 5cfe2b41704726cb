#pragma once

#include "settings/settings_rows.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class DiveVoz;
class LoadError;
class PaneHeader;
class Preferences;
class QStackedWidget;
class QTabBar;
class Watcher;

// The seventh menu entry: the store's settings on the server (taking orders, fees,
// payment, settlement account), this computer's alert preferences, the device tabs,
// the store's identity with the logout, and the language. Every change is saved at
// once, except the account form. The screen holds the tab bar, the remembered tab and
// the loading and saving; each tab is a page of its own (settings_*.h, the device tabs).
class SettingsScreen final : public QWidget, public SettingsHost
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
    };

    explicit SettingsScreen(Services services, QWidget *parent = nullptr);
    ~SettingsScreen() override;

    static constexpr int kTabs = 9;
    static constexpr int kAccountTab = 3;
    static QStringList banks();

    bool loading() const { return m_loading; }
    bool saving() const override { return m_saving; }
    std::optional<MartSettings> settings() const override { return m_settings; }
    std::optional<MartInfo> mart() const override { return m_mart; }
    int tab() const;
    void setTab(int index) override;

    // Reads the settings and the store's identity; keeps the tabs shown while it runs.
    // A failure with the tabs on screen keeps them and says so in a snack bar.
    QCoro::Task<void> load();
    // Shows the new settings at once, then the server's answer; on failure says why and
    // reloads the server's values. Saves go to the server one after another, in order.
    // True when the server took them.
    QCoro::Task<bool> save(MartSettings next) override;
    void edit(const MartSettings::Edit &edit) override;

Q_SIGNALS:
    // The watcher's alert preferences were changed here (the shell's top bar shows them too).
    void alertsChanged();
    // A save is over (the next one in line may go).
    void saveFinished();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    // The load itself; gives the failure's text when the tabs stayed on screen.
    QCoro::Task<std::optional<QString>> fetch();
    QWidget *buildMain();
    void ensureDeviceTab(int index);

    Services m_services;
    std::optional<MartSettings> m_settings;
    std::optional<MartSettings> m_confirmed; // the server's last word
    std::optional<MartInfo> m_mart;
    bool m_loading = true;
    bool m_saving = false;
    int m_pendingSaves = 0;     // shown, not yet answered (one in flight, the rest in line)
    bool m_saveRunning = false; // one is with the server
    int m_saveGeneration = 0;   // raised by a failure: saves in line built on refused values drop
    std::optional<QString> m_error; // the load failure's text
    bool m_errorNoNetwork = false;

    QStackedWidget *m_states;
    QWidget *m_spinnerPage;
    QWidget *m_main = nullptr;
    QPointer<LoadError> m_errorPane;
    PaneHeader *m_header = nullptr;
    QTabBar *m_tabBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    int m_pendingTab = 0;
    // The tabs of the application's own, brought in line with the state and the language.
    QList<SettingsPage *> m_ownPages;
};
