#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// Addresses of thumbnails, map images and map routes, and the distance and map
// projection used by the order detail. The thumbnail and map-image builders take the
// API base URL (scheme and host, no trailing slash) or read it from DiveVoz::i().

QString thumbUrl(const QString &path, int width);
QString thumbUrl(const QString &apiBase, const QString &path, int width);

QString orderMapUrl(double lat, double lng, int w = 1200, int h = 280, int level = 3);
QString orderMapUrl(const QString &apiBase, double lat, double lng, int w = 1200, int h = 280,
                    int level = 3);

QString kakaoRouteUrl(const QString &name, double lat, double lng);

// "마트에서 …km" / "마트에서 …m" (looked up), or none when a coordinate is missing.
std::optional<QString> distanceText(std::optional<double> lat1, std::optional<double> lng1,
                                    std::optional<double> lat2, std::optional<double> lng2);

// The same distance as a bare figure with its unit ("1.2km", "350m"), or none.
std::optional<QString> distanceFigure(std::optional<double> lat1, std::optional<double> lng1,
                                      std::optional<double> lat2, std::optional<double> lng2);

// Pixel offset (x right, y down) of the other point from the centre on a map image of
// the given zoom level.
QPointF mapOffsetPx(int level, double centerLat, double centerLng, double otherLat,
                    double otherLng);
