/*
 * Holds what the controllers share and guards their owner-only routes. authed() wraps a plain
 * handler in a token check and a Store transaction, while settings() and orderJson() read the
 * shared state for the answers.
 */
#include "api_context.h"

#include "seed.h"
#include "store.h"

#include <cstdio>

// The position is read from the stored document once, here; MartLat and MartLng replace a missing
// or non-numeric value.
ApiContext::ApiContext(Store &store, const ServerOptions &options)
    : store(store), options(options), rng(options.seed ^ 0x5eed1234u),
      martLat(store.document(QStringLiteral("mart"))[u"lat"].toDouble(MartLat)),
      martLng(store.document(QStringLiteral("mart"))[u"lng"].toDouble(MartLng))
{
}

QJsonObject ApiContext::settings() const
{
    const QJsonValue stored = store.document(QStringLiteral("settings"));
    return stored.isObject() ? stored.toObject() : defaultSettings();
}

QJsonObject ApiContext::orderJson(const Order &order, const QString &lang) const
{
    return order.toJson(lang, martLat, martLng);
}

Router::Handler ApiContext::authed(Router::Handler handler) const
{
    return
        [this, handler = std::move(handler)](const ApiRequest &request, const QStringList &args) {
            const QByteArray auth = request.header("authorization");
            // The seven characters include the space and case is ignored: "BEARER abc" gives the
            // token "abc".
            const QByteArray scheme = auth.left(7).toLower();
            const QString token =
                scheme == "bearer " ? QString::fromLatin1(auth.mid(7).trimmed()) : QString();
            try {
                Store::Transaction tx(store);
                if (!store.tokenValid(token))
                    return Reply::detail(
                        401, QStringLiteral("로그인이 풀렸어요. 다시 로그인해 주세요."));
                // A reply of any status is committed; only an exception skips the commit, so a
                // handler has to refuse before it writes.
                Reply reply = handler(request, args);
                tx.commit();
                return reply;
            } catch (const StoreError &e) {
                std::fprintf(stderr, "boss-server: %s %s: database error: %s\n",
                             request.method.constData(), qPrintable(request.path), e.what());
                return Reply::detail(
                    500, QStringLiteral("서버에 저장하지 못했어요. 잠시 뒤 다시 해 주세요."));
            }
        };
}
