/*
 * Declares the statistics controller, which must outlive the routes it registers.
 */
#pragma once

#include "api_context.h"

// Sales figures: /marts/me/stats...
class StatsController final
{
public:
    explicit StatsController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

private:
    ApiContext &m_ctx;
};
