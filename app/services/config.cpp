#include "services/config.h"

#include "core/app_language.h"
#include "services/boss_api.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr double kEarthDiameterM = 12'742'000.0;
constexpr double kWorldWidthAtLevel3 = 32'617'000.0;

QString currentApiBase()
{
    return DiveVoz::i().baseUrl().toString(QUrl::FullyEncoded);
}

// A stray trailing slash in the setting must not double the path's leading slash.
QString trimmedBase(const QString &apiBase)
{
    QString base = apiBase;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Shortest decimal text that reads back as the same double, always with a fraction.
QString coordText(double value)
{
    // to_chars without a precision gives the shortest round-trip text; fixed keeps
    // exponents (1e-05) out of URLs.
    std::array<char, 400> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buf.data(), res.ptr - buf.data());
    if (std::isfinite(value) && !text.contains(u'.'))
        text += ".0"_L1;
    return text;
}

// Great-circle distance in metres (haversine).
double distanceMeters(double lat1, double lng1, double lat2, double lng2)
{
    const double dLat = radians(lat2 - lat1);
    const double dLng = radians(lng2 - lng1);
    const double sLat = std::sin(dLat / 2);
    const double sLng = std::sin(dLng / 2);
    const double a = sLat * sLat + std::cos(radians(lat1)) * std::cos(radians(lat2)) * sLng * sLng;
    return kEarthDiameterM * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

} // namespace

QString thumbUrl(const QString &path, int width)
{
    if (path.isEmpty())
        return QString();
    return thumbUrl(currentApiBase(), path, width);
}

QString thumbUrl(const QString &apiBase, const QString &path, int width)
{
    if (path.isEmpty())
        return QString();
    const QString base = trimmedBase(apiBase);
    if (path.startsWith("/uploads/"_L1) || path.startsWith("http"_L1)) {
        // Query-component form: space as '+', everything but A-Z a-z 0-9 - . _ ~ escaped.
        QByteArray src = QUrl::toPercentEncoding(path, " ");
        src.replace(' ', '+');
        return base + "/marts/photo-thumb?src="_L1 + QString::fromLatin1(src) + "&w="_L1 +
               QString::number(width);
    }
    // Any other path stays under the API's own host: set as a path, never joined as text,
    // so "@other.host/x" or ".other.host/x" cannot become the address's host.
    QUrl url(base);
    QString rest = path;
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0) {
        url.setFragment(rest.mid(hash + 1), QUrl::TolerantMode);
        rest.truncate(hash);
    }
    const qsizetype question = rest.indexOf(u'?');
    if (question >= 0) {
        url.setQuery(rest.mid(question + 1), QUrl::TolerantMode);
        rest.truncate(question);
    }
    if (!rest.startsWith(u'/'))
        rest.prepend(u'/');
    url.setPath(url.path() + rest, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

QString orderMapUrl(double lat, double lng, int w, int h, int level)
{
    return orderMapUrl(currentApiBase(), lat, lng, w, h, level);
}

QString orderMapUrl(const QString &apiBase, double lat, double lng, int w, int h, int level)
{
    // Decimal numbers need no escaping: digits, '-' and '.' are unreserved.
    return trimmedBase(apiBase) + "/marts/map?lat="_L1 + coordText(lat) + "&lng="_L1 +
           coordText(lng) + "&w="_L1 + QString::number(w) + "&h="_L1 + QString::number(h) +
           "&level="_L1 + QString::number(level);
}

QString kakaoRouteUrl(const QString &name, double lat, double lng)
{
    // URI-component form: unreserved characters plus ! * ' ( ) stay as they are.
    const QByteArray encoded = QUrl::toPercentEncoding(name, "!*'()");
    return "https://map.kakao.com/link/to/"_L1 + QString::fromLatin1(encoded) + u',' +
           coordText(lat) + u',' + coordText(lng);
}

namespace {
// The rounded figure: {kilometres with one decimal, true} from 1,000 m on, else
// {whole tens of metres, false}. std::round rounds halves away from zero. None when
// a coordinate was not a finite number (the distance is then NaN or infinite, and
// converting it to an integer would be undefined).
std::optional<std::pair<QString, bool>> roundedDistance(double d)
{
    if (!std::isfinite(d) || d < 0)
        return std::nullopt;
    if (d >= 1000.0)
        return std::pair{QString::number(std::round(d / 100.0) / 10.0, 'f', 1), true};
    return std::pair{QString::number(static_cast<qint64>(std::round(d / 10.0)) * 10), false};
}
} // namespace

std::optional<QString> distanceText(std::optional<double> lat1, std::optional<double> lng1,
                                    std::optional<double> lat2, std::optional<double> lng2)
{
    if (!lat1 || !lng1 || !lat2 || !lng2)
        return std::nullopt;
    const auto rounded = roundedDistance(distanceMeters(*lat1, *lng1, *lat2, *lng2));
    if (!rounded)
        return std::nullopt;
    const auto &[figure, km] = *rounded;
    return km ? ui("마트에서 {p0}km", {figure}) : ui("마트에서 {p0}m", {figure});
}

std::optional<QString> distanceFigure(std::optional<double> lat1, std::optional<double> lng1,
                                      std::optional<double> lat2, std::optional<double> lng2)
{
    if (!lat1 || !lng1 || !lat2 || !lng2)
        return std::nullopt;
    const auto rounded = roundedDistance(distanceMeters(*lat1, *lng1, *lat2, *lng2));
    if (!rounded)
        return std::nullopt;
    return rounded->first + (rounded->second ? u"km"_s : u"m"_s);
}

QPointF mapOffsetPx(int level, double centerLat, double centerLng, double otherLat, double otherLng)
{
    const double world = std::ldexp(kWorldWidthAtLevel3, 3 - level);
    const auto y = [](double latDeg) {
        const double s = std::clamp(std::sin(radians(latDeg)), -0.9999, 0.9999);
        return 0.5 - std::log((1 + s) / (1 - s)) / (4 * std::numbers::pi);
    };
    return QPointF((otherLng - centerLng) / 360.0 * world, (y(otherLat) - y(centerLat)) * world);
}
