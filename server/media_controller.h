#pragma once

#include "api_context.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QString>

// Pictures the client shows: uploaded files, thumbnails of them and order maps. Public,
// like a CDN would be.
class MediaController final
{
public:
    explicit MediaController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

private:
    Reply upload(const QString &path) const;
    Reply thumbnail(const ApiRequest &request) const;
    Reply map(const ApiRequest &request) const;

    ApiContext &m_ctx;
    // Uploads never change under their address, so what was drawn from one is kept: each
    // original decoded once, at most as wide as the widest thumbnail, and each thumbnail
    // made once per width (costs in KB).
    mutable QCache<QString, QImage> m_decoded{256 * 1024};
    mutable QCache<QString, QByteArray> m_thumbnails{64 * 1024};
};
