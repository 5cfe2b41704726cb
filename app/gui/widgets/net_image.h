#pragma once

#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QNetworkAccessManager;

// Pictures that declare more pixels than this are refused unread: even decoded at a small
// size, one of 30000 × 30000 keeps a thread busy for seconds.
inline constexpr qint64 kMaxPicturePixels = 50'000'000;

struct DecodedPicture
{
    QImage image;          // null when it could not be decoded or was refused
    bool tooLarge = false; // refused for its declared size
};

// Decodes on a worker thread, never the window's. Network bytes are decoded at
// ImageCache::decodeSize(…, decodeWidth); a local file to cover a box of `cover` pixels.
QFuture<DecodedPicture> decodePicture(QByteArray bytes, int decodeWidth);
QFuture<DecodedPicture> decodePictureFile(QString path, QSize cover);

// Decoded network images shared by every screen: thumbnails and map images are
// asked for again and again, so each address is fetched and decoded once.
class ImageCache final : public QObject
{
    Q_OBJECT

public:
    // The application's instance (see ServiceSlot); the composition root installs its own.
    static ImageCache &i();
    static void install(ImageCache *instance);
    explicit ImageCache(QObject *parent = nullptr);
    ~ImageCache() override;

    // Calls back with the image (null on failure), at once when cached. Requests for
    // the same address and width share one download.
    void get(const QUrl &url, int decodeWidth, QObject *context,
             std::function<void(const QImage &)> done);
    bool contains(const QUrl &url, int decodeWidth) const;
    void clear();
    int downloads() const { return m_downloads; }
    // The size an image declaring `declared` is decoded at for a decode width (0: as declared).
    static QSize decodeSize(QSize declared, int decodeWidth);

private:
    static QString key(const QUrl &url, int decodeWidth);
    void deliver(const QString &key, const QImage &image);

    QNetworkAccessManager *m_network;
    QCache<QString, QImage> m_images; // cost: bytes
    QHash<QString, QList<std::pair<QPointer<QObject>, std::function<void(const QImage &)>>>>
        m_waiting;
    int m_downloads = 0;
};

// An image from the network with a placeholder while it loads and a fallback
// when it cannot be loaded.
class NetImage final : public QWidget
{
    Q_OBJECT

public:
    enum State
    {
        Empty,
        Loading,
        Ready,
        Failed
    };

    explicit NetImage(QWidget *parent = nullptr);
    // decodeWidth: decode at this width (device pixels), 0 for the full size.
    // keepShown: keep showing the current image until the new one is ready.
    void setSource(const QUrl &url, int decodeWidth = 0, bool keepShown = false);
    QUrl source() const { return m_url; }
    State state() const { return m_state; }
    void setRadius(int radius) { m_radius = radius; }
    QImage image() const { return m_image; }

Q_SIGNALS:
    void stateChanged(NetImage::State state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setState(State state);

    QUrl m_url;
    QImage m_image;
    State m_state = Empty;
    int m_radius = 8;
};
