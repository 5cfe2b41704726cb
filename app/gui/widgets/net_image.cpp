/*
 * Downloads pictures, decodes them off the window's thread and paints them in a widget.
 * NetImage::setSource asks the shared ImageCache, which answers at once from its cache or puts the
 * callback on a waiting list for that address and width; the first callback on a list starts the
 * download. The reply's bytes go to decodePicture on a worker, and a watcher brings the result
 * back to deliver, which stores it and runs the waiting callbacks. Failures take the same way as a
 * null image, so their lists are emptied too.
 */
#include "widgets/net_image.h"

#include "core/service_slot.h"

#include "theme.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QtConcurrent>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Compared with the bytes received so far, so it bounds the transfer; kMaxPicturePixels bounds the
// declared size separately.
constexpr qint64 kMaxImageBytes = 20LL * 1024 * 1024;

// The declared size is read first (the header only); the pixels only when it is in bounds.
template <typename ScaledFor> DecodedPicture readPicture(QImageReader &reader, ScaledFor scaledFor)
{
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxPicturePixels)
        return {QImage(), true};
    const QSize scaled = scaledFor(declared);
    // An invalid size or one equal to the declared size leaves the reader at the picture's own
    // size.
    if (scaled.isValid() && scaled != declared)
        reader.setScaledSize(scaled);
    return {reader.read(), false};
}
} // namespace

QFuture<DecodedPicture> decodePicture(QByteArray bytes, int decodeWidth)
{
    // The worker owns its bytes through the capture, so the reply they came from may be deleted
    // while the decode runs.
    return QtConcurrent::run([bytes = std::move(bytes), decodeWidth] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        return readPicture(reader, [decodeWidth](QSize declared) {
            return ImageCache::decodeSize(declared, decodeWidth);
        });
    });
}

QFuture<DecodedPicture> decodePictureFile(QString path, QSize cover)
{
    return QtConcurrent::run([path = std::move(path), cover] {
        QImageReader reader(path);
        return readPicture(reader, [cover](QSize declared) {
            // A picture no wider than the box is never enlarged. For a box of 400 × 300, one of
            // 1600 × 900 becomes 533 × 300: the height just fits and the width sticks out.
            if (!declared.isValid() || declared.width() <= cover.width())
                return declared;
            return declared.scaled(cover, Qt::KeepAspectRatioByExpanding);
        });
    });
}

QSize ImageCache::decodeSize(QSize declared, int decodeWidth)
{
    if (decodeWidth <= 0 || !declared.isValid() || declared.width() <= decodeWidth)
        return declared;
    // The file declares its own size: the height × width product is taken in 64 bits
    // and the result kept within int.
    const qint64 height = qint64(declared.height()) * decodeWidth / declared.width();
    // 4000 × 3000 at width 400 gives height 300. A strip of 4000 × 5 would give 0 and is raised to
    // 1, so a row of pixels remains.
    return QSize(decodeWidth, int(std::clamp<qint64>(height, 1, std::numeric_limits<int>::max())));
}

namespace {
ServiceSlot<ImageCache> g_imageCache;
} // namespace

ImageCache &ImageCache::i()
{
    return g_imageCache.get();
}

void ImageCache::install(ImageCache *instance)
{
    g_imageCache.install(instance);
}

ImageCache::ImageCache(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_images(64 * 1024 * 1024)
{
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QString ImageCache::key(const QUrl &url, int decodeWidth)
{
    // The width is part of the key: one address asked for at 200 and at 0 is downloaded and kept
    // twice.
    return url.toString() % u'#' % QString::number(decodeWidth);
}

bool ImageCache::contains(const QUrl &url, int decodeWidth) const
{
    return m_images.contains(key(url, decodeWidth));
}

void ImageCache::clear()
{
    // Drops decoded images only. Running downloads keep their waiting lists and fill the cache
    // again when they end.
    m_images.clear();
}

ImageCache::~ImageCache()
{
    // Downloads still running end now, while the network manager can still wind them down.
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>())
        reply->abort();
}

void ImageCache::get(const QUrl &url, int decodeWidth, QObject *context,
                     std::function<void(const QImage &)> done)
{
    const QString k = key(url, decodeWidth);
    if (const QImage *hit = m_images.object(k)) {
        done(*hit);
        return;
    }
    auto &waiting = m_waiting[k];
    waiting.append({QPointer<QObject>(context), std::move(done)});
    // A longer list means a download or decode for this key is already under way, and its deliver
    // will answer this caller too.
    if (waiting.size() > 1)
        return;

    ++m_downloads;
    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Aborting also emits finished with an error, so the callers get a null image through the
        // handler below.
        if (received > kMaxImageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, k, decodeWidth] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Only a 200 counts. A reply without an HTTP status reads as 0 and fails as well.
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            deliver(k, QImage());
            return;
        }
        // Goes with the cache: a decode still running then delivers to no one.
        auto *decoding = new QFutureWatcher<DecodedPicture>(this);
        connect(decoding, &QFutureWatcherBase::finished, this, [this, decoding, k] {
            decoding->deleteLater();
            deliver(k, decoding->result().image);
        });
        // Set after the connect, so that a decode that ends quickly cannot finish unnoticed.
        decoding->setFuture(decodePicture(reply->readAll(), decodeWidth));
    });
}

void ImageCache::deliver(const QString &key, const QImage &image)
{
    // The cache owns the copy and drops it at once if it costs more than the whole 64 MiB: 5000 ×
    // 4000 at 4 bytes a pixel is 80,000,000 bytes, so it is delivered but not kept. Failures are
    // not stored, so the next get tries again.
    if (!image.isNull())
        m_images.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
    // Taken out before the callbacks run, so one that calls get again cannot change the list being
    // walked.
    const auto callbacks = m_waiting.take(key);
    for (const auto &[context, callback] : callbacks) {
        if (context)
            callback(image);
    }
}

NetImage::NetImage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"netImage"_s);
}

void NetImage::setSource(const QUrl &url, int decodeWidth, bool keepShown)
{
    m_url = url;
    if (!url.isValid() || url.isEmpty()) {
        m_image = QImage();
        setState(Empty);
        return;
    }
    if (!keepShown)
        m_image = QImage();
    // Must come before get: a cached picture calls back inside it, and Loading would then
    // overwrite Ready.
    setState(Loading);
    ImageCache::i().get(url, decodeWidth, this, [this, url](const QImage &image) {
        if (url != m_url)
            return; // a newer address was set meanwhile
        if (image.isNull()) {
            m_image = QImage();
            setState(Failed);
        } else {
            m_image = image;
            setState(Ready);
        }
    });
}

void NetImage::setState(State state)
{
    m_state = state;
    update();
    Q_EMIT stateChanged(state);
}

void NetImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.setClipPath(clip);
    if (!m_image.isNull()) {
        // Cover: fill the box, cut what sticks out, keep the centre.
        const QSizeF scaled = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        // A 200 × 100 picture in a 100 × 100 box keeps its size and starts at x = -50; the clip
        // cuts 50 from each side.
        const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                            scaled.width(), scaled.height());
        p.drawImage(target, m_image);
        return;
    }
    p.fillRect(rect(), Zede::color::page);
    // Half the shorter side, at most 32: a 48 pixel box gets 24. Under 16 pixels the icon would
    // fall below 8, and only the fill is drawn.
    const int iconSize = qMin(32, qMin(width(), height()) / 2);
    if (iconSize < 8)
        return;
    const QPixmap icon =
        Zede::pixmap(m_state == Failed ? u"image-off"_s : u"image"_s,
                     Zede::alpha(Zede::color::muted, 0.7), iconSize, false, devicePixelRatioF());
    p.drawPixmap((width() - iconSize) / 2, (height() - iconSize) / 2, icon);
}
