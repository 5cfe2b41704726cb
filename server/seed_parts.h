#pragma once

// The parts of seedStore() kept in files of their own.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

class Store;

// The seeded coupons, also what the seeded orders used.
QJsonArray seededCoupons(const QDateTime &now);

// Purchase orders over the last two months, the linked suppliers and an open invitation.
QJsonObject seededSupply(const QDateTime &now, quint32 seed);

// Three weeks of orders, the months before them, the live ones at the top and the coupons
// they used. `rng` goes on from the catalogue's draws.
void seedOrders(Store &store, QRandomGenerator &rng, quint32 seed, const QDateTime &now,
                const QJsonObject &settings);
