// The store's own record and settings.
#include "services/boss_api_calls.h"

using namespace Qt::StringLiterals;
using namespace boss_calls;

QCoro::Task<QJsonObject> DiveVoz::me()
{
    return fetch<QJsonObject>({"GET", u"/marts/me"_s}, readObject);
}

QCoro::Task<QJsonObject> DiveVoz::settings()
{
    return fetch<QJsonObject>({"GET", u"/marts/me/settings"_s}, readObject);
}

// JsonFields keeps the caller's field order on the wire, where a QJsonObject would sort its keys.
// The object returned is read from the server's answer, not from the fields sent.
QCoro::Task<QJsonObject> DiveVoz::saveSettings(JsonFields settings)
{
    return fetch<QJsonObject>({"PUT", u"/marts/me/settings"_s, {}, toJsonText(settings)},
                              readObject);
}
