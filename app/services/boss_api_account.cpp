// The store's own record and settings.
#include "services/boss_api_calls.h"

using namespace Qt::StringLiterals;
using namespace boss_calls;

// Pairs each request on the store's own record with readRecord, so a body that is not an object
// throws as Unreadable and never comes back as default values.
QCoro::Task<MartInfo> DiveVoz::me()
{
    return fetch<MartInfo>({"GET", u"/marts/me"_s}, readRecord<MartInfo>);
}

QCoro::Task<MartSettings> DiveVoz::settings()
{
    return fetch<MartSettings>({"GET", u"/marts/me/settings"_s}, readRecord<MartSettings>);
}

QCoro::Task<MartSettings> DiveVoz::saveSettings(MartSettings settings)
{
    return fetch<MartSettings>(
        {"PUT", u"/marts/me/settings"_s, {}, toJsonText(settings.toSaveBody())},
        readRecord<MartSettings>);
}
