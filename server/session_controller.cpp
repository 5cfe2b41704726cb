/*
 * Registers the login and token refresh endpoints and leaves the making, retiring and deleting of
 * tokens to the shared store. Login compares the posted id, trimmed, and the password, untrimmed,
 * with the configured pair before it asks for a token.
 */
#include "session_controller.h"

#include "api_util.h"
#include "store.h"

using namespace api;

void SessionController::route(Router &router)
{
    router.add("POST", QStringLiteral("/marts/auth/login"), [this](const ApiRequest &r, auto) {
        const auto body = r.jsonObject();
        if (!body)
            return badBody();
        const QJsonValue id = body->value(u"login_id");
        const QJsonValue pw = body->value(u"login_pw");
        if (!id.isString() || !pw.isString() || id.toString().trimmed().isEmpty() ||
            pw.toString().isEmpty())
            return Reply::detail(400, QStringLiteral("아이디와 비밀번호를 적어 주세요."));
        if (id.toString().trimmed() != m_ctx.options.loginId ||
            pw.toString() != m_ctx.options.loginPw)
            return Reply::detail(401, QStringLiteral("아이디 또는 비밀번호가 맞지 않아요."));
        return Reply::json(QJsonObject{{QStringLiteral("token"), m_ctx.store.issueToken()},
                                       {QStringLiteral("name"), m_ctx.options.martName}});
    });

    // The replaced token keeps working for a minute so that requests already under way
    // with it do not end the new session.
    router.add(
        "POST", QStringLiteral("/marts/me/refresh"),
        m_ctx.authed([this](const ApiRequest &r, auto) {
            // Skips seven characters, the length of the "Bearer " prefix, to get the bare token
            // that the store uses as its key.
            const QString old = QString::fromLatin1(r.header("authorization").mid(7).trimmed());
            // Issued before the old one is retired: if the insert throws, the old token has no
            // expiry yet and the client stays signed in.
            const QString token = m_ctx.store.issueToken();
            m_ctx.store.retireToken(old, 60);
            return Reply::json(QJsonObject{{QStringLiteral("token"), token},
                                           {QStringLiteral("name"), m_ctx.options.martName}});
        }));
}

void SessionController::revokeTokens()
{
    m_ctx.store.revokeTokens();
}
