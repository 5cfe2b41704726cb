/*
 * Paints a column of image rows by hand and turns mouse input into requests to reorder or delete.
 * rowRect(), deleteRect() and rowAt() hold the geometry that painting, the mouse handlers and the
 * tooltip share. A press records the row, moves past the drag distance update the drop row, and
 * the release emits moved(). The widget does not reorder or remove images itself: it shows a new
 * list only when setImages() is called.
 */
#include "promotions/flyer_images.h"

#include "core/app_language.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/net_image.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {
constexpr int kThumbW = 68;
constexpr int kThumbH = 90;
constexpr int kGap = 8;
} // namespace

FlyerImageList::FlyerImageList(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"flyerImageList"_s);
    setMouseTracking(true);
    // The layout takes the height from sizeHint(), so setImages() has to call updateGeometry()
    // when the number of rows changes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FlyerImageList::setImages(const QList<FlyerImage> &images)
{
    m_images = images;
    // The row numbers refer to the old list, so a drag under way is dropped; -1 means no row is
    // pressed.
    m_pressRow = m_dropRow = -1;
    m_dragging = false;
    updateGeometry();
    loadThumbnails();
    update();
}

QSize FlyerImageList::sizeHint() const
{
    const int n = int(m_images.size());
    // The gaps lie only between rows: three images need 3 * kRowHeight + 16, and an empty list
    // takes no height.
    return QSize(360, n == 0 ? 0 : n * kRowHeight + (n - 1) * kGap);
}

QString FlyerImageList::badgeText(const FlyerImage &image)
{
    if (image.ok())
        return ui("손님에게 보여요");
    if (image.rejected())
        return ui("거절됨");
    return ui("확인 중");
}

// Tests the states in the same order as badgeText(), so that text and colour agree.
QColor FlyerImageList::badgeColor(const FlyerImage &image)
{
    if (image.ok())
        return Zede::color::brand;
    if (image.rejected())
        return Zede::color::red;
    return Zede::color::orange;
}

QRect FlyerImageList::rowRect(int index) const
{
    return QRect(0, index * (kRowHeight + kGap), width(), kRowHeight);
}

QRect FlyerImageList::deleteRect(int index) const
{
    const QRect row = rowRect(index);
    // For a row 360 px wide right() is 359, so the button covers x 307 to 350.
    return QRect(row.right() - 52, row.center().y() - 22, 44, 44);
}

int FlyerImageList::rowAt(int y) const
{
    if (m_images.isEmpty())
        return -1;
    // A gap belongs to the row above it, and a y outside the list gives the first or last row, so
    // a drag past either end still has a target. Only an empty list gives -1.
    return std::clamp(y / (kRowHeight + kGap), 0, int(m_images.size()) - 1);
}

void FlyerImageList::loadThumbnails()
{
    for (const FlyerImage &image : std::as_const(m_images)) {
        // Thumbnails are kept by url across setImages(), so a reorder does not fetch them again.
        if (image.url.isEmpty() || m_thumbs.contains(image.url))
            continue;
        const QString url = image.url;
        // In device pixels: 68 becomes 136 on a screen with a ratio of 2.
        const int width = qRound(kThumbW * devicePixelRatioF());
        ImageCache::i().get(QUrl(thumbUrl(url, 160)), width, this, [this, url](const QImage &img) {
            // Stored by url and not by row, because the rows may have changed before the image
            // arrives.
            m_thumbs.insert(url, img);
            update();
        });
    }
}

void FlyerImageList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // While dragging, the rows show the order they would have if dropped now.
    QList<int> order;
    for (int i = 0; i < m_images.size(); ++i)
        order.append(i);
    // With four rows, dragging row 0 to 2 turns 0, 1, 2, 3 into 1, 2, 0, 3.
    if (m_dragging && m_pressRow >= 0 && m_dropRow >= 0)
        order.move(m_pressRow, m_dropRow);
    const auto paintRow = [&](int slot, const FlyerImage &image, QRect row, bool lifted) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        p.fillPath(shape, lifted ? QColor(0xF6, 0xFB, 0xF8) : Zede::color::white);
        p.setPen(QPen(lifted ? Zede::color::brand : Zede::color::line, lifted ? 1.6 : 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        // Drag handle and position
        p.drawPixmap(row.left() + 8, row.center().y() - 12,
                     Zede::pixmap(u"drag"_s, Zede::color::muted, 24, false, devicePixelRatioF()));
        p.setPen(Zede::color::ink);
        p.setFont(Zede::font(20, Zede::ExtraBold));
        // The number follows the slot, so the positions count anew during a drag.
        p.drawText(QRect(row.left() + 34, row.top(), 30, row.height()), Qt::AlignCenter,
                   QString::number(slot + 1));
        // Thumbnail, or a grey box with an image icon
        const QRect thumb(row.left() + 72, row.center().y() - kThumbH / 2, kThumbW, kThumbH);
        QPainterPath thumbShape;
        thumbShape.addRoundedRect(QRectF(thumb), 8, 8);
        const QImage img = m_thumbs.value(image.url);
        if (!img.isNull()) {
            p.save();
            p.setClipPath(thumbShape);
            // Scaled to cover the whole box, then cropped evenly on both sides. At ratio 1 a 200 x
            // 200 image becomes 90 x 90, and src starts at x 11 and is 68 wide.
            const QImage scaled =
                img.scaled(thumb.size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding,
                           Qt::SmoothTransformation);
            const QRect src((scaled.width() - thumb.width() * devicePixelRatioF()) / 2,
                            (scaled.height() - thumb.height() * devicePixelRatioF()) / 2,
                            qRound(thumb.width() * devicePixelRatioF()),
                            qRound(thumb.height() * devicePixelRatioF()));
            p.drawImage(thumb, scaled, src);
            p.restore();
        } else {
            p.fillPath(thumbShape, Zede::color::page);
            p.drawPixmap(
                thumb.center().x() - 14, thumb.center().y() - 14,
                Zede::pixmap(u"image"_s, Zede::color::muted, 28, false, devicePixelRatioF()));
        }
        // Review badge on a light tint of its colour
        const QString badge = badgeText(image);
        const QColor color = badgeColor(image);
        const QFont badgeFont = Zede::font(15, Zede::Bold);
        const QFontMetrics fm(badgeFont);
        // The 28 is the 16 px before the pill and 12 px between it and the delete button. At 360
        // px wide this gives 307 - 139 - 28 = 140, of which 120 is for text. Only the x of
        // deleteRect(0) is used, which is the same for each row.
        const int maxBadge = std::max(60, deleteRect(0).left() - thumb.right() - 28);
        const QString shown = fm.elidedText(badge, Qt::ElideRight, maxBadge - 20);
        const QRect pill(thumb.right() + 16, row.center().y() - 16,
                         fm.horizontalAdvance(shown) + 20, 32);
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::alpha(color, 0.12));
        p.drawRoundedRect(pill, 16, 16);
        p.setPen(color);
        p.setFont(badgeFont);
        p.drawText(pill, Qt::AlignCenter, shown);
        // Delete button
        const QRect del(row.right() - 52, row.center().y() - 22, 44, 44);
        p.drawPixmap(
            del.center().x() - 12, del.center().y() - 12,
            Zede::pixmap(u"close"_s, Zede::color::secondary, 24, false, devicePixelRatioF()));
    };
    for (int slot = 0; slot < order.size(); ++slot) {
        const int index = order[slot];
        // The dragged row's slot stays empty to show where it would land.
        if (m_dragging && index == m_pressRow)
            continue;
        paintRow(slot, m_images[index], rowRect(slot), false);
    }
    if (m_dragging && m_pressRow >= 0) {
        QRect lifted = rowRect(m_pressRow);
        // Drawn last, so it lies over the others. It moves as far as the pointer has since the
        // press and stops at the widget's edges.
        lifted.moveTop(std::clamp(lifted.top() + m_dragY - m_pressY, 0, height() - kRowHeight));
        paintRow(m_dropRow, m_images[m_pressRow], lifted, true);
    }
}

void FlyerImageList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_images.isEmpty())
        return;
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    if (deleteRect(row).contains(pos)) {
        // A delete is asked for on the press, and with no pressed row the move and release that
        // follow are ignored.
        m_pressRow = -1;
        Q_EMIT deleteAsked(m_images[row].id);
        return;
    }
    m_pressRow = m_dropRow = row;
    m_pressY = m_dragY = pos.y();
    m_dragging = false;
}

void FlyerImageList::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking sends moves with no button held as well; they end here.
    if (m_pressRow < 0)
        return;
    m_dragY = int(event->position().y());
    // The distance matters only for starting: once dragging, coming back near the press point does
    // not end it.
    if (!m_dragging && std::abs(m_dragY - m_pressY) < QApplication::startDragDistance())
        return;
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    m_dropRow = rowAt(m_dragY);
    update();
}

void FlyerImageList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressRow < 0)
        return;
    const int from = m_pressRow;
    // Without a drag the target is the pressed row itself, so a plain click emits nothing.
    const int to = m_dragging ? rowAt(int(event->position().y())) : from;
    // Cleared before moved() goes out, since a receiver may call setImages() right away. The
    // target index counts as in QList::move(), with the row already taken out.
    m_pressRow = m_dropRow = -1;
    m_dragging = false;
    unsetCursor();
    update();
    if (to != from)
        Q_EMIT moved(from, to);
}

bool FlyerImageList::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowAt(help->pos().y());
        // rowAt() also answers for points in a gap, so the button's own rectangle decides.
        if (row >= 0 && deleteRect(row).contains(help->pos()))
            QToolTip::showText(help->globalPos(), ui("지우기"), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void FlyerImageList::changeEvent(QEvent *event)
{
    // The badge texts are looked up on each paint and the size does not depend on them, so a
    // repaint is enough.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}
