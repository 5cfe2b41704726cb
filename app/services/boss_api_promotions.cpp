// Coupons, promotional pushes and flyers.
#include "services/boss_api_calls.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace boss_calls;

QCoro::Task<QList<MartCoupon>> DiveVoz::coupons()
{
    return fetch<QList<MartCoupon>>({"GET", u"/marts/me/coupons"_s}, [](const QByteArray &body) {
        QList<MartCoupon> coupons;
        for (const QJsonObject &row : readRows(kItemsKey)(body))
            coupons.append(MartCoupon::fromJson(row));
        return coupons;
    });
}

QCoro::Task<MartCoupon> DiveVoz::saveCoupon(MartCoupon coupon)
{
    const QByteArray body = toJsonText(coupon.toBody());
    if (coupon.id == 0)
        return fetch<MartCoupon>({"POST", u"/marts/me/coupons"_s, {}, body},
                                 readRecord<MartCoupon>);
    return fetch<MartCoupon>({"PUT", idPath(u"/marts/me/coupons"_s, coupon.id), {}, body},
                             readRecord<MartCoupon>);
}

QCoro::Task<void> DiveVoz::dropCoupon(qint64 id)
{
    return fetch<void>({"DELETE", idPath(u"/marts/me/coupons"_s, id)}, readNothing);
}

QCoro::Task<QJsonObject> DiveVoz::promoPushOverview()
{
    return fetch<QJsonObject>({"GET", u"/marts/me/promo-push"_s}, readObject);
}

QCoro::Task<void> DiveVoz::sendPromoPush(QString title, QString body)
{
    return fetch<void>({"POST",
                        u"/marts/me/promo-push"_s,
                        {},
                        toJsonText({{u"title"_s, title}, {u"body"_s, body}})},
                       readNothing);
}

QCoro::Task<QList<QJsonObject>> DiveVoz::flyers()
{
    return fetch<Rows>({"GET", u"/marts/me/flyers"_s}, readRows(kItemsKey));
}

QCoro::Task<QJsonObject> DiveVoz::createFlyer(QDate firstDay, QDate lastDay)
{
    return fetch<QJsonObject>({"POST",
                               u"/marts/me/flyers"_s,
                               {},
                               toJsonText({{u"starts_on"_s, firstDay.toString(Qt::ISODate)},
                                           {u"ends_on"_s, lastDay.toString(Qt::ISODate)}})},
                              readItem);
}

QCoro::Task<void> DiveVoz::deleteFlyer(qint64 id)
{
    return fetch<void>({"DELETE", idPath(u"/marts/me/flyers"_s, id)}, readNothing);
}

QCoro::Task<QJsonObject> DiveVoz::uploadFlyerImage(qint64 flyerId, QString filePath)
{
    return fetch<QJsonObject>({"POST",
                               idPath(u"/marts/me/flyers"_s, flyerId, u"/images"_s),
                               {},
                               {},
                               Upload{u"image"_s, filePath, {}}},
                              readItem);
}

QCoro::Task<QJsonObject> DiveVoz::reorderFlyerImages(qint64 flyerId, QList<qint64> imageIds)
{
    QJsonArray ids;
    for (qint64 id : imageIds)
        ids.append(id);
    return fetch<QJsonObject>({"PUT",
                               idPath(u"/marts/me/flyers"_s, flyerId, u"/order"_s),
                               {},
                               toJsonText({{u"image_ids"_s, ids}})},
                              readItem);
}

QCoro::Task<void> DiveVoz::deleteFlyerImage(qint64 flyerId, qint64 imageId)
{
    return fetch<void>({"DELETE", idPath(u"/marts/me/flyers"_s, flyerId,
                                         u"/images/"_s % QString::number(imageId))},
                       readNothing);
}
