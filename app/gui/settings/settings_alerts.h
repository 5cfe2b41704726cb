#pragma once

#include "settings/settings_rows.h"

class Watcher;

// The "알림" tab: this computer's new-order alert preferences, all the watcher's.
class AlertsPage final : public SettingsPage
{
    Q_OBJECT

public:
    explicit AlertsPage(Watcher &watcher, QWidget *parent = nullptr);

Q_SIGNALS:
    // The watcher's alert preferences were changed here.
    void alertsChanged();

private:
    QCoro::Task<void> changeAlerts(std::function<void()> change, bool quietFirst,
                                   bool testVoiceAfter);

    Watcher &m_watcher;
};
