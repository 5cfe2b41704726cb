#pragma once

#include "exchange.h"
#include "options.h"
#include "records.h"
#include "router.h"

#include <QRandomGenerator>

class Store;

// The marketplace's store-owner API: /marts/... and /supply/mart/...
class MartApi final
{
public:
    MartApi(Store &store, const ServerOptions &options);
    MartApi(const MartApi &) = delete;
    MartApi &operator=(const MartApi &) = delete;

    Reply handle(const ApiRequest &request) const { return m_router.dispatch(request); }

    // A customer places an order now; the given keys override the generated ones.
    Order placeOrder(const QJsonObject &overrides);
    // Changes any order field, bypassing the status rules; nullopt for an unknown id.
    std::optional<Order> patchOrder(qint64 id, const QJsonObject &fields);
    void clearOrders();
    QJsonObject orderJson(const Order &order, const QString &lang) const;

    void revokeTokens();
    // Coupons, flyers and pushes for tests and the demo. Each returns false for an unknown id.
    bool setFlyerImageReview(qint64 imageId, const QString &review);
    bool setCouponUses(qint64 couponId, qint64 used);
    void markPushSentToday(const QString &title, const QString &body);
    // Empties coupons, flyers and the push log, or brings back the seeded ones.
    void resetPromotions(bool seeded);
    void setNightRule(bool on) { m_nightRule = on; }
    void setBaseUrl(const QString &url) { m_baseUrl = url; }
    // What the update check offers and how its installer is served; keys left out of
    // `fields` take the defaults of the command line.
    void setRelease(const QJsonObject &fields);
    // Replaces the stored settings whole, unchecked (tests start from a known store, or
    // from an answer of the wrong shape); an empty object brings back the seeded ones.
    void setSettingsDocument(const QJsonObject &settings);
    // Ends a waiting photo's review at once: published, or rejected; false when none waits.
    bool reviewPhoto(qint64 id, bool publish);
    // Removes every product of the catalogue.
    void clearProducts();

    // Purchasing, for the demo and the tests: an invitation code still open for a supplier
    // the store is not linked to (made now when none is), or "" when every supplier is linked.
    QString openInvitation();
    // A new invitation code of a supplier, valid for the given seconds (negative: already
    // expired); "" for an unknown supplier.
    QString addInvitation(qint64 supplierId, qint64 validSeconds);
    // What the supplier does with a purchase order: its status set directly (accepted,
    // shipped, delivered, cancel_requested, rejected, …); nullopt for an unknown id.
    std::optional<QJsonObject> setSupplyStatus(qint64 id, const QString &status);

private:
    using Handler = Router::Handler;
    void routeSession();
    void routeOrders();
    void routeCatalogue();
    void routePromotion();
    void routeSupply();
    void routeMedia();
    void routeRelease();
    Handler authed(Handler handler) const;

    // Orders
    Reply listOrders(const ApiRequest &request) const;
    Reply watch(const ApiRequest &request) const;
    Reply getOrder(const ApiRequest &request, qint64 id) const;
    Reply setStatus(const ApiRequest &request, qint64 id);
    Reply setPicked(const ApiRequest &request, qint64 id);
    Reply spot(qint64 id);

    // Catalogue
    Reply listProducts(const ApiRequest &request);
    Reply saveProduct(const ApiRequest &request, qint64 id); // id 0 adds
    Reply deleteProduct(qint64 id);
    Reply uploadProductPhoto(const ApiRequest &request, qint64 id);
    Reply setSale(const ApiRequest &request, qint64 id);
    Reply posImport(const ApiRequest &request);
    Product reviewed(Product product); // passes a waiting photo once its review time is up
    QJsonObject productJson(const Product &product, const QString &language, const QDateTime &now) const;

    // Coupons, pushes and flyers
    Reply saveCoupon(const ApiRequest &request, std::optional<qint64> existing); // none adds
    Reply dropCoupon(qint64 id);
    Reply pushOverview() const;
    Reply sendPush(const ApiRequest &request);
    Reply listFlyers();
    Reply createFlyer(const ApiRequest &request);
    Reply deleteFlyer(qint64 id);
    Reply addFlyerImage(const ApiRequest &request, qint64 id);
    Reply orderFlyerImages(const ApiRequest &request, qint64 id);
    Reply deleteFlyerImage(qint64 flyerId, qint64 imageId);

    // Purchasing
    Reply suppliers() const;
    Reply joinSupplier(const ApiRequest &request);
    Reply supplierProducts(qint64 supplierId) const;
    Reply supplyOrders(const ApiRequest &request) const;
    Reply supplyOrder(qint64 id) const;
    Reply placeSupplyOrder(const ApiRequest &request);
    Reply cancelSupplyOrder(qint64 id);
    Reply receiveSupplyOrder(const ApiRequest &request, qint64 id);

    // The Windows application's latest release and its installer
    Reply latestRelease() const;
    Reply installer(const QString &version) const;

    // Pictures the client shows: thumbnails, uploads and order maps
    Reply upload(const QString &path) const;
    Reply thumbnail(const ApiRequest &request) const;
    Reply map(const ApiRequest &request) const;

    QJsonObject settings() const;
    QString storeUpload(const QString &folder, const UploadPart &part);
    QString storeFlyerImage(const UploadPart &part, const QString &extension,
                            const QByteArray &contentType);

    Store &m_store;
    const ServerOptions &m_options;
    Router m_router;
    QRandomGenerator m_rng;
    double m_martLat; // the store does not move while the server runs
    double m_martLng;
    bool m_nightRule = true;
    QString m_baseUrl;
    struct Release
    {
        QString version;
        QString notes;
        std::optional<QString> url;    // unset: the served installer; empty: left out
        std::optional<QString> sha256; // unset: the served installer's; empty: left out
        int downloadStatus = 200;
        bool chunked = false; // the installer goes out without a Content-Length
    };
    Release m_release;
};
