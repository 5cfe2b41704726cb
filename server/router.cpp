/*
 * Finds the handler for a request by trying the routes in the order they were added. The first one
 * that fits both path and method answers, so a narrower pattern must be added before a broader one
 * that also matches its paths.
 */
#include "router.h"

void Router::add(const QByteArray &method, const QString &pattern, Handler handler)
{
    m_routes.push_back({method, QRegularExpression(u'^' + pattern + u'$'), std::move(handler)});
}

Reply Router::dispatch(const ApiRequest &request) const
{
    QByteArrayList allowed;
    for (const Route &route : m_routes) {
        const QRegularExpressionMatch match = route.pattern.match(request.path);
        if (!match.hasMatch())
            continue;
        // HEAD is answered like GET; the HTTP library drops the body.
        const bool sameMethod =
            route.method == request.method || (route.method == "GET" && request.method == "HEAD");
        if (!sameMethod) {
            // Two routes can share a method, and Allow should list it once.
            if (!allowed.contains(route.method))
                allowed.append(route.method);
            continue;
        }
        QStringList args = match.capturedTexts();
        // The first captured text is the whole path; without it, args[0] is the pattern's first
        // group.
        args.removeFirst();
        return route.handler(request, args);
    }
    if (!allowed.isEmpty()) {
        Reply r = Reply::detail(405, QStringLiteral("이 주소에서는 %1 요청을 받지 않아요.")
                                         .arg(QString::fromLatin1(request.method)));
        r.headers.append({"Allow", allowed.join(", ")});
        return r;
    }
    return Reply::detail(404, QStringLiteral("없는 주소예요."));
}
