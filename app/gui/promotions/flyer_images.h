#pragma once

#include "models/flyer.h"

#include <QHash>
#include <QImage>
#include <QWidget>

// A flyer's images as rows the owner can drag into a new order: position number,
// thumbnail, review badge and a delete button, painted without a widget per row.
// A finished drag reports the old and the final position.
class FlyerImageList final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 106;

    explicit FlyerImageList(QWidget *parent = nullptr);
    void setImages(const QList<FlyerImage> &images);
    const QList<FlyerImage> &images() const { return m_images; }

    // The row's badge text and colour.
    static QString badgeText(const FlyerImage &image);
    static QColor badgeColor(const FlyerImage &image);
    // Where the row at `index` and its delete button are drawn.
    QRect rowRect(int index) const;
    QRect deleteRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void moved(int from, int to);
    void deleteAsked(qint64 imageId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int rowAt(int y) const;
    void loadThumbnails();

    QList<FlyerImage> m_images;
    QHash<QString, QImage> m_thumbs; // by url; a null image: failed to load
    int m_pressRow = -1;
    int m_dropRow = -1;
    int m_pressY = 0;
    int m_dragY = 0;
    bool m_dragging = false;
};
