/*
 * Paints pictures in memory, checks and shrinks uploaded ones, and hands results out as PNG bytes.
 * An upload goes through pictureRefusal, which ends by really decoding the data with
 * decodedPicture, so both apply the same pixel limits. Each drawing function paints into a QImage
 * of its own and encodes it with png(). The map rests on worldWidth and worldPoint, which turn
 * latitude and longitude into world pixels; mapPng then subtracts the map's top left corner. No
 * state is kept between calls.
 */
#include "images.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each level up halves the world: 32,617,000 pixels at level 3, 16,308,500 at level 4, and
// 130,468,000 at level 1.
double worldWidth(int level)
{
    return 32617000.0 / std::pow(2.0, level - 3);
}

// Web Mercator position in world pixels, with x growing eastwards and y southwards. Latitude 0,
// longitude 0 lands in the middle, at (world / 2, world / 2).
QPointF worldPoint(double lat, double lng, double world)
{
    // At a pole the sine is 1 or -1 and the logarithm below would be infinite; the clamp keeps y
    // finite.
    const double s = std::clamp(std::sin(lat * M_PI / 180.0), -0.9999, 0.9999);
    const double y = 0.5 - std::log((1 + s) / (1 - s)) / (4 * M_PI);
    return {(lng + 180.0) / 360.0 * world, y * world};
}

// The tip is the exact point marked. The round head is centred 0.95 of the size above it, so a pin
// of size 30 reaches 43.5 pixels up. The painter's pen and brush are left changed.
void drawPin(QPainter &p, const QPointF &tip, const QColor &colour, double size)
{
    QPainterPath pin;
    pin.moveTo(tip);
    pin.cubicTo(tip + QPointF(-size * 0.2, -size * 0.45), tip + QPointF(-size * 0.5, -size * 0.6),
                tip + QPointF(-size * 0.5, -size * 0.95));
    // Starts where the left curve ended, at 180 degrees, and sweeps clockwise over the top to the
    // right side, where the last curve begins.
    pin.arcTo(QRectF(tip.x() - size * 0.5, tip.y() - size * 1.45, size, size), 180, -180);
    pin.cubicTo(tip + QPointF(size * 0.5, -size * 0.6), tip + QPointF(size * 0.2, -size * 0.45),
                tip);
    p.setPen(QPen(colour.darker(130), 1.5));
    p.setBrush(colour);
    p.drawPath(pin);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(tip.x(), tip.y() - size * 0.95), size * 0.18, size * 0.18);
}

} // namespace

QByteArray placeholderPng(const QString &key, int width, int height)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5);
    // Only the first hash byte picks the colour: 0 to 255 becomes a hue of 0 to 358, so 128 gives
    // 180.
    const int hue = (quint8(hash.at(0)) * 360) / 256;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsl(hue, 90, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All shapes are measured in tenths of the shorter side, so they keep their proportions in
    // square and portrait pictures alike.
    const double unit = std::min(width, height) / 10.0;
    const QPointF centre(width / 2.0, height / 2.0 + unit * 0.4);
    // A rounded "produce" shape with a leaf, tinted per key.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsl(hue, 150, 150));
    p.drawEllipse(centre, unit * 3.0, unit * 2.7);
    p.setBrush(QColor::fromHsl((hue + 120) % 360, 120, 120));
    QPainterPath leaf;
    leaf.moveTo(centre + QPointF(0, -unit * 2.6));
    leaf.quadTo(centre + QPointF(unit * 1.8, -unit * 4.2),
                centre + QPointF(unit * 2.2, -unit * 3.2));
    leaf.quadTo(centre + QPointF(unit * 1.2, -unit * 2.4), centre + QPointF(0, -unit * 2.6));
    p.drawPath(leaf);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(centre + QPointF(-unit * 1.2, -unit * 1.0), unit * 0.8, unit * 0.5);
    // The painter has to let go of the image before it is encoded.
    p.end();
    return png(image);
}

namespace {

// The pixel size a picture's header declares; invalid when it declares none.
QSize declaredSize(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

// Both the sides and the area count: 10,000 by 2,500 is exactly 25,000,000 pixels and passes,
// while 6,000 by 5,000 has short enough sides but too many pixels.
bool withinPixels(const QSize &size)
{
    return size.isValid() && size.width() <= PictureMaxSide && size.height() <= PictureMaxSide &&
           qint64(size.width()) * size.height() <= PictureMaxPixels;
}

} // namespace

// The checks run from cheap to costly: the byte count, then the size in the header, then a full
// decode.
std::optional<std::pair<int, QString>> pictureRefusal(const QByteArray &data, bool heic)
{
    if (data.size() > PictureMaxBytes)
        return std::pair(
            413,
            QStringLiteral("사진은 %1MB까지 올릴 수 있어요.").arg(PictureMaxBytes / (1024 * 1024)));
    if (heic)
        return std::nullopt;
    const QSize size = declaredSize(data);
    // A picture without a declared size is not called too large; it falls through to
    // decodedPicture, which returns null for it, and so gets the 400.
    if (size.isValid() && !withinPixels(size)) {
        const QLocale english(QLocale::English);
        return std::pair(413, QStringLiteral("사진이 너무 커요(%1×%2). 가로·세로 %3픽셀, 모두 "
                                             "%4만 화소까지 올려 주세요.")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(english.toString(PictureMaxSide))
                                  .arg(english.toString(PictureMaxPixels / 10'000)));
    }
    // Width 0 means no scaling; the decoded pixels are thrown away, as only their being readable
    // matters here.
    if (decodedPicture(data, 0).isNull())
        return std::pair(
            400,
            QStringLiteral("사진을 읽을 수 없어요. JPG, PNG, WEBP, HEIC, BMP 파일을 올려 주세요."));
    return std::nullopt;
}

// The header's size is checked before any pixels are read, because a small compressed file can
// unpack into a very large image.
QImage decodedPicture(const QByteArray &data, int width)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // Pictures stored before uploads were bounded, and headers that declare no size, are
    // not decoded blind.
    if (!withinPixels(size))
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // The height follows in proportion: 3,200 by 2,400 asked for at 1,600 becomes 1,600 by 1,200.
    if (width > 0 && image.width() > width)
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
    return image;
}

QByteArray scaledPng(const QImage &source, int width)
{
    if (width > 0 && source.width() > width)
        return png(source.scaledToWidth(width, Qt::SmoothTransformation));
    return png(source);
}

QByteArray mapPng(double lat, double lng, int width, int height, int level, double martLat,
                  double martLng)
{
    const double world = worldWidth(level);
    const QPointF centre = worldPoint(lat, lng, world);
    // World position of the image's top left corner; subtracting it turns world pixels into image
    // pixels.
    const QPointF origin = centre - QPointF(width / 2.0, height / 2.0);
    const auto toImage = [&](double pLat, double pLng) {
        return worldPoint(pLat, pLng, world) - origin;
    };
    // About a metre per pixel at level 3 in Seoul.
    const double metre = worldWidth(level) / 32617000.0 * 1.03;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xF2, 0xEF, 0xE9));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Blocks between a grid of side streets every 80 m and main roads every 400 m.
    const auto grid = [&](double spacing, const QColor &colour, double lineWidth) {
        p.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap));
        const double step = spacing * metre;
        // Lines sit on multiples of the step in world pixels, not image pixels, so streets stay in
        // place when the centre moves. With the origin at 1,000 and a step of 82.4, the first line
        // is at 1,071.2, drawn at x 71.2.
        for (double x = std::ceil(origin.x() / step) * step; x < origin.x() + width; x += step)
            p.drawLine(QPointF(x - origin.x(), 0), QPointF(x - origin.x(), height));
        for (double y = std::ceil(origin.y() / step) * step; y < origin.y() + height; y += step)
            p.drawLine(QPointF(0, y - origin.y()), QPointF(width, y - origin.y()));
    };
    // Side streets closer than 24 pixels are left out: they are 41.2 apart at level 4 but 20.6 at
    // level 5, where only the main roads remain.
    if (80 * metre >= 24)
        grid(80, Qt::white, std::max(2.0, 6 * metre));
    grid(400, QColor(0xFF, 0xE0, 0x8A), std::max(3.0, 14 * metre));

    // The Han river, south of the neighbourhood.
    const QPointF riverTop = toImage(37.5395, 126.90);
    // Only the two latitudes matter, as the band spans the full width. It is filled after the grid
    // and so covers the roads there.
    const QPointF riverBottom = toImage(37.5290, 126.90);
    p.fillRect(QRectF(0, riverTop.y(), width, riverBottom.y() - riverTop.y()),
               QColor(0xAA, 0xD3, 0xDF));

    // The old railway turned park that runs diagonally through 연남동.
    p.setPen(
        QPen(QColor(0xB5, 0xDC, 0x9F), std::max(4.0, 30 * metre), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(toImage(37.5687, 126.9160), toImage(37.5560, 126.9262));

    const QPointF mart = toImage(martLat, martLng);
    // The 20 pixel margin lets a store just beyond the edge still show the part of its mark that
    // reaches in.
    if (QRectF(0, 0, width, height).adjusted(-20, -20, 20, 20).contains(mart)) {
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(QColor(0x1E, 0x88, 0x5A));
        p.drawRoundedRect(QRectF(mart.x() - 9, mart.y() - 9, 18, 18), 4, 4);
    }
    // The map was centred on the delivery place, so the tip belongs at the middle. Drawn last, the
    // pin stays on top of the store's mark.
    drawPin(p, QPointF(width / 2.0, height / 2.0), QColor(0xE5, 0x39, 0x35), 30);
    p.end();
    return png(image);
}
