#pragma once

#include "api_context.h"

#include <optional>

// Coupons, promotion pushes and flyers: /marts/me/coupons, /promo-push, /flyers...
class PromotionsController final
{
public:
    explicit PromotionsController(ApiContext &ctx) : m_ctx(ctx) {}
    void route(Router &router);

    // For tests and the demo. Each returns false for an unknown id.
    bool setFlyerImageReview(qint64 imageId, const QString &review);
    bool setCouponUses(qint64 couponId, qint64 used);
    void markPushSentToday(const QString &title, const QString &body);
    // Empties coupons, flyers and the push log, or brings back the seeded ones.
    void resetPromotions(bool seeded);

private:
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
    QString storeFlyerImage(const UploadPart &part, const QString &extension,
                            const QByteArray &contentType);

    ApiContext &m_ctx;
};
