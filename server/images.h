#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <utility>

// The pictures the marketplace serves besides JSON. Shapes only, no text, so they need no
// fonts and no GUI application object.

// A stand-in product or flyer picture, the same for the same key.
QByteArray placeholderPng(const QString &key, int width, int height);

// What an uploaded picture (a product photo, a flyer image) may be: the bytes the client
// lets through, and pixels that decode in a fraction of a second.
constexpr qint64 PictureMaxBytes = 10 * 1024 * 1024;
constexpr qint64 PictureMaxPixels = 25'000'000;
constexpr int PictureMaxSide = 10'000;

// Why an uploaded picture is not kept: the status and the "detail" for the client; nullopt
// when it is kept. A HEIC picture is kept unread: this server may have no decoder for it.
std::optional<std::pair<int, QString>> pictureRefusal(const QByteArray &data, bool heic);

// A picture decoded no wider than `width` (never enlarged); null when it cannot be read or
// has more pixels than an upload may have.
QImage decodedPicture(const QByteArray &data, int width);

// A picture as PNG bytes, scaled to the given width (never enlarged).
QByteArray scaledPng(const QImage &image, int width);

// A street map centred on a point, at the scale the client projects with: the world is
// 32,617,000 / 2^(level - 3) pixels wide (Web Mercator). The delivery place is pinned at the
// centre and the store is marked when it falls inside.
QByteArray mapPng(double lat, double lng, int width, int height, int level, double martLat,
                  double martLng);
