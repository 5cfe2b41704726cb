#pragma once

#include <QByteArray>
#include <QString>

// The pictures the marketplace serves besides JSON. Shapes only, no text, so they need no
// fonts and no GUI application object.

// A stand-in product or flyer picture, the same for the same key.
QByteArray placeholderPng(const QString &key, int width, int height);

// An uploaded picture scaled to the given width (never enlarged); empty when it cannot be read.
QByteArray scaledPng(const QByteArray &image, int width);

// A street map centred on a point, at the scale the client projects with: the world is
// 32,617,000 / 2^(level - 3) pixels wide (Web Mercator). The delivery place is pinned at the
// centre and the store is marked when it falls inside.
QByteArray mapPng(double lat, double lng, int width, int height, int level, double martLat,
                  double martLng);
