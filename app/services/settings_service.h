#pragma once

#include "models/mart_settings.h"

#include <QCoroTask>

class DiveVoz;

// The store settings operations of the server client, read into the models. A record
// of the wrong shape fails as ApiError::Unreadable.
class SettingsService final
{
public:
    explicit SettingsService(DiveVoz &api) : m_api(api) {}

    QCoro::Task<MartSettings> load();
    QCoro::Task<MartSettings> save(MartSettings settings);
    QCoro::Task<MartInfo> me();

private:
    DiveVoz &m_api;
};
