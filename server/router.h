#pragma once

#include "exchange.h"

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <vector>

// Method-and-path routing with the answers a real API gives for misses:
// 404 when no route knows the path, 405 (with Allow) when only the method is wrong.
class Router final
{
public:
    // args holds the pattern's captured groups, in order.
    using Handler = std::function<Reply(const ApiRequest &, const QStringList &args)>;

    void add(const QByteArray &method, const QString &pattern, Handler handler);
    Reply dispatch(const ApiRequest &request) const;

private:
    struct Route
    {
        QByteArray method;
        QRegularExpression pattern;
        Handler handler;
    };
    std::vector<Route> m_routes;
};
