// Coupons, promotional pushes and flyers.
#include "services/boss_api_calls.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace boss_calls;

// Manages coupons, promotional pushes and flyers, each method giving fetch() one request and the
// reader for its answer. The deletions and the push return nothing, so success shows only in the
// absence of an exception. The other writes return the record from the answer, which a caller can
// put in place of its own. No call here names a cached copy, so these lists are not kept for
// offline use.
QCoro::Task<QList<MartCoupon>> DiveVoz::coupons()
{
    // The rows are turned into coupons inside the reader, because fetch() catches ModelParseError
    // only around the reader; parsed after fetch() returned, a bad row would escape as that error
    // instead of Unreadable.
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
    // Id 0 marks a coupon the server has not numbered yet. Any other id goes into the path: 7
    // gives a PUT to /marts/me/coupons/7.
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

QCoro::Task<PromoPush> DiveVoz::promoPushOverview()
{
    return fetch<PromoPush>({"GET", u"/marts/me/promo-push"_s}, readRecord<PromoPush>);
}

QCoro::Task<void> DiveVoz::sendPromoPush(QString title, QString body)
{
    // A normal return means the server answered 200; it says nothing about how many customers
    // received the push.
    return fetch<void>({"POST",
                        u"/marts/me/promo-push"_s,
                        {},
                        toJsonText({{u"title"_s, title}, {u"body"_s, body}})},
                       readNothing);
}

QCoro::Task<QList<Flyer>> DiveVoz::flyers()
{
    return fetch<QList<Flyer>>({"GET", u"/marts/me/flyers"_s}, [](const QByteArray &body) {
        QList<Flyer> out;
        for (const QJsonObject &row : readRows(kItemsKey)(body))
            out.append(Flyer::fromJson(row));
        return out;
    });
}

namespace {

// The flyer of a write's answer, bare or under "item".
Flyer readFlyer(const QByteArray &body)
{
    return Flyer::fromJson(readItem(body));
}

} // namespace

QCoro::Task<Flyer> DiveVoz::createFlyer(QDate firstDay, QDate lastDay)
{
    // Both days must be valid, since an invalid QDate turns into empty text, and their order is
    // not checked before sending.
    return fetch<Flyer>({"POST",
                         u"/marts/me/flyers"_s,
                         {},
                         toJsonText({{u"starts_on"_s, firstDay.toString(Qt::ISODate)},
                                     {u"ends_on"_s, lastDay.toString(Qt::ISODate)}})},
                        readFlyer);
}

QCoro::Task<void> DiveVoz::deleteFlyer(qint64 id)
{
    return fetch<void>({"DELETE", idPath(u"/marts/me/flyers"_s, id)}, readNothing);
}

QCoro::Task<Flyer> DiveVoz::uploadFlyerImage(qint64 flyerId, QString filePath)
{
    return fetch<Flyer>({"POST",
                         idPath(u"/marts/me/flyers"_s, flyerId, u"/images"_s),
                         {},
                         {},
                         Upload{u"image"_s, filePath, {}}},
                        readFlyer);
}

QCoro::Task<Flyer> DiveVoz::reorderFlyerImages(qint64 flyerId, QList<qint64> imageIds)
{
    // The position in the array is the new order, so ids 12, 7, 9 must go out exactly in that
    // sequence and not be sorted.
    QJsonArray ids;
    for (qint64 id : imageIds)
        ids.append(id);
    return fetch<Flyer>({"PUT",
                         idPath(u"/marts/me/flyers"_s, flyerId, u"/order"_s),
                         {},
                         toJsonText({{u"image_ids"_s, ids}})},
                        readFlyer);
}

QCoro::Task<void> DiveVoz::deleteFlyerImage(qint64 flyerId, qint64 imageId)
{
    // The image id is part of the suffix: flyer 4 and image 12 give /marts/me/flyers/4/images/12.
    return fetch<void>({"DELETE", idPath(u"/marts/me/flyers"_s, flyerId,
                                         u"/images/"_s % QString::number(imageId))},
                       readNothing);
}
