/*
 * Reads a flyer and its images from JSON and derives changed copies of it. The editing methods
 * leave the original untouched, so their result must be kept.
 */
#include "models/flyer.h"

#include "models/json_read.h"

using namespace Qt::StringLiterals;

FlyerImage FlyerImage::fromJson(const QJsonObject &o)
{
    FlyerImage image;
    image.id = json::integer(o, "id"_L1);
    image.url = json::text(o, "url"_L1);
    if (const QJsonValue review = o.value("review"_L1); !review.isUndefined() && !review.isNull())
        image.review = json::textOf(review);
    return image;
}

Flyer Flyer::fromJson(const QJsonObject &o)
{
    Flyer f;
    f.id = json::integer(o, "id"_L1);
    f.startsOn = json::text(o, "starts_on"_L1);
    f.endsOn = json::text(o, "ends_on"_L1);
    for (const QJsonValue &v : json::array(o, "images"_L1)) {
        // Entries that are not objects are skipped, but a wrongly typed id inside one still throws
        // and loses the whole flyer.
        if (v.isObject())
            f.images.append(FlyerImage::fromJson(v.toObject()));
    }
    return f;
}

QList<qint64> Flyer::imageIds() const
{
    QList<qint64> ids;
    ids.reserve(images.size());
    for (const FlyerImage &image : images)
        ids.append(image.id);
    return ids;
}

Flyer Flyer::moved(qsizetype from, qsizetype to) const
{
    Flyer f = *this;
    if (from < 0 || to < 0 || from >= images.size() || to >= images.size())
        return f;
    // With images A, B, C, moving 0 to 2 gives B, C, A.
    f.images.move(from, to);
    return f;
}

Flyer Flyer::without(qint64 imageId) const
{
    Flyer f = *this;
    f.images.removeIf([imageId](const FlyerImage &image) { return image.id == imageId; });
    return f;
}
