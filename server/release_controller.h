#pragma once

#include "api_context.h"

#include <QJsonObject>

#include <optional>

// The Windows application's latest release and its installer. Public, like the real
// update check and download are.
class ReleaseController final
{
public:
    explicit ReleaseController(ApiContext &ctx);
    void route(Router &router);

    // What the update check offers and how its installer is served; keys left out of
    // `fields` take the defaults of the command line.
    void setRelease(const QJsonObject &fields);

private:
    Reply latestRelease() const;
    Reply installer(const QString &version) const;

    struct Release
    {
        QString version;
        QString notes;
        std::optional<QString> url;    // unset: the served installer; empty: left out
        std::optional<QString> sha256; // unset: the served installer's; empty: left out
        int downloadStatus = 200;
        bool chunked = false; // the installer goes out without a Content-Length
    };

    ApiContext &m_ctx;
    Release m_release;
};
