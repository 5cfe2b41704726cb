#pragma once

#include "api_context.h"

// Signing in and keeping the session: login, token refresh; revocation for tests.
class SessionController final
{
public:
    explicit SessionController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

    // Every token stops working at once (the account was signed out elsewhere).
    void revokeTokens();

private:
    ApiContext &m_ctx;
};
