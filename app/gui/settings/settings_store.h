#pragma once

#include <functional>

#include "settings/settings_rows.h"

class DiveVoz;
class Watcher;

// The "가게" tab: the store's identity as the server knows it, and the logout.
class StorePage final : public SettingsPage
{
public:
    StorePage(SettingsHost &host, DiveVoz &api, Watcher &watcher,
              std::function<void()> endSession = {}, QWidget *parent = nullptr);

private:
    QCoro::Task<void> logout();

    SettingsHost &m_host;
    DiveVoz &m_api;
    Watcher &m_watcher;
    std::function<void()> m_endSession;
};
