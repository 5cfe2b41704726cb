#pragma once

#include "api_context.h"

#include <QJsonObject>

// The store itself: who it is (GET /marts/me) and its order-taking, payment and
// settlement-account settings.
class AccountController final
{
public:
    explicit AccountController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

    // Replaces the stored settings whole, unchecked (tests start from a known store, or
    // from an answer of the wrong shape); an empty object brings back the seeded ones.
    void setSettingsDocument(const QJsonObject &settings);

private:
    ApiContext &m_ctx;
};
