// Pictures: uploaded files, thumbnails of them and order maps. Public, like a CDN would be.

#include "media_controller.h"

#include "api_util.h"
#include "images.h"
#include "store.h"

using namespace api;

void MediaController::route(Router &router)
{
    // The group spans the whole path, prefix included, because upload() looks pictures up by their
    // full path.
    router.add("GET", QStringLiteral("(/uploads/.+)"),
               [this](const ApiRequest &, const QStringList &a) { return upload(a[0]); });
    router.add("GET", QStringLiteral("/marts/photo-thumb"),
               [this](const ApiRequest &r, auto) { return thumbnail(r); });
    router.add("GET", QStringLiteral("/marts/map"),
               [this](const ApiRequest &r, auto) { return map(r); });
}

Reply MediaController::upload(const QString &path) const
{
    // Two dots in a row are refused anywhere, even inside a name such as a..b.png.
    if (path.contains(u".."))
        return Reply::detail(404, QStringLiteral("파일을 찾을 수 없어요."));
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

Reply MediaController::thumbnail(const ApiRequest &request) const
{
    const QString source = request.queryValue(QStringLiteral("src"));
    // Clamped as a 64-bit number before the cast to int, so a huge w becomes 1600 and does not
    // wrap round.
    const int width =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("w"), 200), 16, 1600));
    if (!source.startsWith(u"/uploads/"))
        return Reply::detail(404, QStringLiteral("사진을 찾을 수 없어요."));
    // Going through upload() gives thumbnails of drawn pictures too, and applies its path check to
    // src.
    const Reply original = upload(source);
    if (original.status != 200)
        return original;
    const QByteArray scaled = scaledPng(original.body, width);
    if (scaled.isEmpty())
        return Reply::detail(404, QStringLiteral("사진을 읽을 수 없어요."));
    return Reply::bytes("image/png", scaled);
}

Reply MediaController::map(const ApiRequest &request) const
{
    bool latOk = false, lngOk = false;
    const double lat = request.queryValue(QStringLiteral("lat")).toDouble(&latOk);
    const double lng = request.queryValue(QStringLiteral("lng")).toDouble(&lngOk);
    // Mercator stretches without limit towards the poles, hence the cut at 85 degrees. The sine
    // there is about 0.9962, so the clamp inside worldPoint() is not reached.
    if (!latOk || !lngOk || std::abs(lat) > 85 || std::abs(lng) > 180)
        return Reply::detail(400, QStringLiteral("지도 위치(lat, lng)를 확인해 주세요."));
    const int width =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("w"), 1200), 50, 2000));
    const int height =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("h"), 280), 50, 2000));
    // Level 1 is the closest view and 14 the widest; a level of 20 is drawn as 14.
    const int level =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("level"), 3), 1, 14));
    return Reply::bytes("image/png",
                        mapPng(lat, lng, width, height, level, m_ctx.martLat, m_ctx.martLng));
}
