#pragma once

#include "api_context.h"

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
};
