#pragma once

#include "records.h"

#include <QJsonObject>
#include <QRandomGenerator>

class Store;

// Where the demo store stands (연남동, 마포구).
inline constexpr double MartLat = 37.56274;
inline constexpr double MartLng = 126.92438;

// Fills a new database with a neighbourhood mart: its catalogue, eight months of orders (the
// last three weeks in every status, the live ones newest), the coupons those orders used,
// flyers, push history and suppliers. The same seed gives the same data; times are counted
// back from now.
void seedStore(Store &store, quint32 seed, const QDateTime &now);

// Puts back the seeded coupons, flyers and push log (part of seedStore).
void seedPromotions(Store &store, const QDateTime &now);
// The supplier service's times: "yyyy-MM-dd HH:mm" in the store's time, as its screens show.
QString supplyTimeText(const QDateTime &time);

// A supplier's invitation code as the owner types it: "XXXX-XXXX".
QString invitationCode(QRandomGenerator &rng);

// A demo product's name in Vietnamese, Chinese or Thai; empty for another language or a
// product the demo catalogue does not have.
QString catalogueName(const QString &korean, const QString &lang);

// The store's settings as first seeded (also the fallback when none are stored).
QJsonObject defaultSettings();

// Customers' orders as they arrive: a realistic basket from the catalogue, a neighbour's name,
// phone and address, the fees the settings ask for.
class OrderFactory final
{
public:
    OrderFactory(QList<Product> products, QJsonObject settings);

    // A "new" order placed at the given time.
    Order place(QRandomGenerator &rng, const QDateTime &at) const;

private:
    QList<Product> m_products;
    QJsonObject m_settings;
};

// Moves a freshly placed order through the statuses up to `status`, with plausible times
// (never later than `notAfter`), packed lines and courier positions.
void advanceOrder(Order &order, const QString &status, QRandomGenerator &rng,
                  const QDateTime &notAfter, int etaMin);

// Where the courier of a delivering order is at `now`: on the straight way from the store to
// the customer, arriving after about 20 minutes.
std::pair<double, double> courierPosition(const Order &order, const QDateTime &now);
