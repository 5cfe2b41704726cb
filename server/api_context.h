#pragma once

#include "exchange.h"
#include "options.h"
#include "records.h"
#include "router.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QString>

class Store;

// What the controllers of the store-owner API share: the database, the command line,
// the store's position, one random source (generated orders and upload names follow
// the seed in one sequence) and the switches tests may turn.
class ApiContext final
{
public:
    ApiContext(Store &store, const ServerOptions &options);
    ApiContext(const ApiContext &) = delete;
    ApiContext &operator=(const ApiContext &) = delete;

    Store &store;
    const ServerOptions &options;
    QRandomGenerator rng;
    const double martLat; // the store does not move while the server runs
    const double martLng;
    bool nightRule = true; // no promotion pushes at night
    QString baseUrl;       // this server's own address, for links in answers

    // The store's settings as stored, or the seeded ones.
    QJsonObject settings() const;
    QJsonObject orderJson(const Order &order, const QString &lang) const;

    // A route for the signed-in owner: the bearer token is checked and the request runs
    // as one transaction (an order and its lines, the settings and the account number,
    // an applied price import are written whole or not at all). A database error
    // answers 500 with a "detail" and rolls the request back.
    Router::Handler authed(Router::Handler handler) const;
};
