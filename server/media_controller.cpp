// Pictures: uploaded files, thumbnails of them and order maps. Public, like a CDN would be.

#include "media_controller.h"

#include "api_util.h"
#include "images.h"
#include "store.h"

#include <cmath>

using namespace api;

namespace {

constexpr qint64 ThumbMinWidth = 16;
// Also the width at which originals are decoded, so a kept original is wide enough for every
// thumbnail that can be asked for.
constexpr qint64 ThumbMaxWidth = 1600;

// Cache cost of a picture, at least 1 so that even one under a kilobyte counts against the limit:
// 500 bytes cost 1, 5,120 cost 5.
int costKb(qint64 bytes)
{
    return int(std::max<qint64>(1, bytes / 1024));
}

} // namespace

void MediaController::route(Router &router)
{
    // The captured group is the whole path with its leading /uploads/, the form in which upload()
    // looks it up. The handlers hold this, so the controller must outlive their use.
    router.add("GET", QStringLiteral("(/uploads/.+)"),
               [this](const ApiRequest &, const QStringList &a) { return upload(a[0]); });
    router.add("GET", QStringLiteral("/marts/photo-thumb"),
               [this](const ApiRequest &r, auto) { return thumbnail(r); });
    router.add("GET", QStringLiteral("/marts/map"),
               [this](const ApiRequest &r, auto) { return map(r); });
}

Reply MediaController::upload(const QString &path) const
{
    if (path.contains(u".."))
        return Reply::detail(404, QStringLiteral("파일을 찾을 수 없어요."));
    // A stored file comes first; a picture is drawn only for a path the store does not have.
    if (const auto stored = m_ctx.store.upload(path))
        return Reply::bytes(stored->first, stored->second);
    // Seeded pictures have no file behind them; they are drawn on request.
    if (path.startsWith(u"/uploads/products/") || path.startsWith(u"/uploads/flyers/") ||
        path.startsWith(u"/uploads/supply/")) {
        const bool flyer = path.startsWith(u"/uploads/flyers/");
        return Reply::bytes("image/png",
                            placeholderPng(path, flyer ? 600 : 480, flyer ? 800 : 480));
    }
    return Reply::detail(404, QStringLiteral("파일을 찾을 수 없어요."));
}

// Looks for the finished thumbnail first, then for the decoded original, and reads and decodes the
// upload only when both are absent. The caches have no lock, so calls must not overlap.
Reply MediaController::thumbnail(const ApiRequest &request) const
{
    const QString source = request.queryValue(QStringLiteral("src"));
    const int width = int(std::clamp<qint64>(queryNumber(request, QStringLiteral("w"), 200),
                                             ThumbMinWidth, ThumbMaxWidth));
    if (!source.startsWith(u"/uploads/") || source.contains(u".."))
        return Reply::detail(404, QStringLiteral("사진을 찾을 수 없어요."));
    // The width is already clamped here, so requests for 1,600 and 5,000 share one entry.
    const QString key = source + u'@' + QString::number(width);
    if (const QByteArray *made = m_thumbnails.object(key))
        return Reply::bytes("image/png", *made);
    const QImage *decoded = m_decoded.object(source);
    if (!decoded) {
        // Going through upload() gives drawn pictures thumbnails too; its refusal is passed on as
        // it stands.
        const Reply original = upload(source);
        if (original.status != 200)
            return original;
        const QImage image = decodedPicture(original.body, int(ThumbMaxWidth));
        if (image.isNull())
            return Reply::detail(404, QStringLiteral("사진을 읽을 수 없어요."));
        // The cache owns this copy and deletes it at once if it costs more than the whole cache
        // allows, hence the second lookup. The local image shares the pixels and stays usable
        // either way.
        auto *kept = new QImage(image);
        m_decoded.insert(source, kept, costKb(kept->sizeInBytes()));
        decoded = m_decoded.object(source);
        if (!decoded) // larger than the whole cache: used once, not kept
            return Reply::bytes("image/png", scaledPng(image, width));
    }
    auto *made = new QByteArray(scaledPng(*decoded, width));
    // Built before the insert, because the cache takes ownership of the bytes and may delete them
    // straight away.
    const Reply reply = Reply::bytes("image/png", *made);
    m_thumbnails.insert(key, made, costKb(made->size()));
    return reply;
}

Reply MediaController::map(const ApiRequest &request) const
{
    bool latOk = false, lngOk = false;
    const double lat = request.queryValue(QStringLiteral("lat")).toDouble(&latOk);
    const double lng = request.queryValue(QStringLiteral("lng")).toDouble(&lngOk);
    if (!latOk || !lngOk || !std::isfinite(lat) || !std::isfinite(lng) || std::abs(lat) > 85 ||
        std::abs(lng) > 180)
        return Reply::detail(400, QStringLiteral("지도 위치(lat, lng)를 확인해 주세요."));
    // The bounds hold the image to 2,000 by 2,000 pixels, about 16 MB while it is drawn.
    const int width =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("w"), 1200), 50, 2000));
    const int height =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("h"), 280), 50, 2000));
    const int level =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("level"), 3), 1, 14));
    return Reply::bytes("image/png",
                        mapPng(lat, lng, width, height, level, m_ctx.martLat, m_ctx.martLng));
}
