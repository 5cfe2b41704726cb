#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One image of a flyer with its review state.
struct FlyerImage
{
    qint64 id = 0;
    QString url;
    QString review = QStringLiteral("pending"); // "ok", "rejected", anything else: under review

    static FlyerImage fromJson(const QJsonObject &o);
    bool ok() const { return review == u"ok"; }
    bool rejected() const { return review == u"rejected"; }
    bool operator==(const FlyerImage &) const = default;
};

// A flyer: a period and up to kMaxImages images, shown to customers once reviewed.
struct Flyer
{
    static constexpr int kMaxImages = 10;

    qint64 id = 0;
    QString startsOn;
    QString endsOn;
    QList<FlyerImage> images;

    // Throws ModelParseError for a number field or an image list of the wrong type.
    static Flyer fromJson(const QJsonObject &o);

    bool isFull() const { return images.size() >= kMaxImages; }
    QList<qint64> imageIds() const;
    // The image at `from` moved to `to` (both in range, else unchanged).
    Flyer moved(qsizetype from, qsizetype to) const;
    Flyer without(qint64 imageId) const;
    bool operator==(const Flyer &) const = default;
};
