#pragma once

#include "screens/settings_rows.h"

class DiveVoz;
class Watcher;

// The "가게" tab: the store's identity as the server knows it, and the logout.
class StorePage final : public SettingsPage
{
public:
    StorePage(SettingsHost &host, DiveVoz &api, Watcher &watcher, QWidget *parent = nullptr);

private:
    QCoro::Task<void> logout();

    SettingsHost &m_host;
    DiveVoz &m_api;
    Watcher &m_watcher;
};
