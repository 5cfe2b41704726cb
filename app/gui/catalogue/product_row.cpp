/*
 * Lays out, paints and feeds the rows of the product list, and edits a price in place.
 * ProductRow::layout() supplies the geometry for both the painting and the editor, so a change
 * there moves both. The model keeps the products in m_all and the visible rows as positions in it,
 * so these two must change together. Thumbnails are requested while a row is painted and announced
 * later through dataChanged(). The delegate opens the editor and emits saveAsked(); it writes no
 * price into the model itself.
 */
#include "catalogue/product_row.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/net_image.h"
#include "widgets/pane.h"
#include "widgets/spinner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QColor kSoldOutFill{0xF7, 0xF7, 0xF9};
const QColor kReviewOrange{0xCC, 0x4E, 0x0A};
// Twice the 48 px side of the thumbnail, for screens with a scale of 2.
constexpr int kThumbDecode = 96;
constexpr int kButtonHeight = 40;
constexpr int kPillBelowHeight = 22;
constexpr int kIconRoom = 20 + 6; // a button's icon and the gap after it

// The fonts are functions shared by measuring and painting. A size changed in one place of use but
// not the other would make texts overflow the rectangles computed for them.
QFont nameFont()
{
    return Zede::font(18, Zede::SemiBold);
}
QFont sizeFont()
{
    return Zede::font(14.5);
}
QFont pillFont()
{
    return Zede::font(13, Zede::Bold);
}
QFont priceFont()
{
    return Zede::font(20, Zede::Bold);
}
QFont oldPriceFont()
{
    return Zede::font(13.5);
}
QFont buttonFont()
{
    return Zede::font(15.5, Zede::Bold);
}
QFont wordFont()
{
    return Zede::font(15.5, Zede::Bold);
}

// The text, cut only when it is wider than the room (measured as the layout measures it).
QString fitted(const QFont &font, const QString &text, int room)
{
    // Callers subtract their padding from a width first, so the room can come out negative; it is
    // then treated as 0.
    const QFontMetrics fm(font);
    return fm.horizontalAdvance(text) <= room ? text
                                              : fm.elidedText(text, Qt::ElideRight, qMax(0, room));
}

int pillWidth(const QString &text)
{
    // The 16 px are padding. drawPill() keeps 12 of them free, so a pill at its natural width
    // shows its text uncut: a text of 60 gives a pill of 76 with 64 for the text.
    return QFontMetrics(pillFont()).horizontalAdvance(text) + 16;
}

// Room for the wider of two labels, so the buttons of every row line up.
int buttonWidth(const QString &a, const QString &b)
{
    // Text, icon (20), gap (6) and padding (24): labels of 40 and 55 px give 105. An empty second
    // label leaves the first to decide.
    const QFontMetrics fm(buttonFont());
    return qMax(fm.horizontalAdvance(a), fm.horizontalAdvance(b)) + 20 + 6 + 24;
}

// The thumbnail's address doubles as the key under which the model stores the picture. It is empty
// for a product without a photo.
QString thumbKey(const MartProduct &p)
{
    return p.shownPhoto().isEmpty() ? QString() : thumbUrl(p.shownPhoto(), kThumbDecode);
}

// Leaves its pen, brush and font set on the painter, so whoever draws next has to set their own.
void drawPill(QPainter &p, const QRect &r, const QString &text, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Zede::alpha(colour, 0.12));
    p.drawRoundedRect(QRectF(r), 6, 6);
    p.setPen(colour);
    p.setFont(pillFont());
    p.drawText(r, Qt::AlignCenter, fitted(pillFont(), text, r.width() - 12));
}

void drawButton(QPainter &p, const QRect &r, const QString &icon, const QString &text,
                const QColor &colour, const QColor &border)
{
    p.setPen(QPen(border, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    // With a text of 40 px the icon needs a width of 40 + 26 + 20 = 86. The natural width from
    // buttonWidth() is 90, so it shows; after layout() takes the icon's 26 px away, 64 are left
    // and it goes.
    const QFontMetrics fm(buttonFont());
    // A button narrowed by its row loses its icon first, then the end of its text.
    const bool withIcon = r.width() >= fm.horizontalAdvance(text) + kIconRoom + 20;
    const QString shown = fitted(buttonFont(), text, r.width() - 16 - (withIcon ? kIconRoom : 0));
    const int textWidth = fm.horizontalAdvance(shown);
    // Icon and text are centred together as one group.
    int x = r.center().x() - (textWidth + (withIcon ? kIconRoom : 0)) / 2;
    if (withIcon) {
        // Without a paint device to ask, the icon is rendered for a scale of 1.
        p.drawPixmap(QRect(x, r.center().y() - 10, 20, 20),
                     Zede::pixmap(icon, colour, 20, false,
                                  p.device() ? p.device()->devicePixelRatioF() : 1.0));
        x += kIconRoom;
    }
    p.setFont(buttonFont());
    p.setPen(colour);
    // Two spare pixels keep the rectangle from clipping the last glyph.
    p.drawText(QRect(x, r.top(), textWidth + 2, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               shown);
}

} // namespace

QString ProductRow::toggleWord(bool inStock)
{
    return inStock ? ui("판매") : ui("품절");
}

QString ProductRow::saleLabel(bool onSale)
{
    return onSale ? ui("세일 중") : ui("세일");
}

// Also shown by the product dialog when a typed price undercuts a running sale, so both places
// give the same words.
QString ProductRow::undercutText(const MartProduct &p)
{
    return ui("세일 값 {p0}보다 높게 적어 주세요. 더 내리려면 세일을 먼저 끝내 주세요.",
              {won(p.salePrice)});
}

ProductRow::Parts ProductRow::layout(const QRect &item, const MartProduct &p)
{
    Parts parts;
    const int side = ReadableList::sidePaddingFor(item.width(), kMaxWidth);
    // Half of kGap goes above the box and half below, which puts a full kGap between neighbouring
    // rows.
    parts.box = QRect(item.left() + side, item.top() + kGap / 2, item.width() - 2 * side,
                      item.height() - kGap);
    const QRect in = parts.box.adjusted(14, 0, -14, 0);
    const int mid = in.center().y();
    parts.thumb = QRect(in.left(), mid - 24, 48, 48);

    // The right-hand parts at their natural widths; in a row too narrow to leave the name
    // its room, the buttons drop their icons, then they and the switch's word share what is
    // left (their texts cut).
    const QFontMetrics wm(wordFont());
    int word =
        qMax(wm.horizontalAdvance(toggleWord(true)), wm.horizontalAdvance(toggleWord(false)));
    int sale = buttonWidth(saleLabel(true), saleLabel(false));
    int edit = buttonWidth(ui("고치기"), QString());
    // What does not shrink, left to right: thumbnail and gap, the least room for the name, gap,
    // price column, gap, the switch track with the gap before its word, and the gaps around the
    // sale button. The literal numbers add up to 178 and must match the steps taken below.
    const int fixed = 48 + 14 + kMinNamesWidth + 12 + kPriceWidth + 20 + 52 + 8 + 16 + 8;
    const int room = in.width() - fixed;
    if (word + sale + edit > room) {
        sale -= kIconRoom;
        edit -= kIconRoom;
    }
    if (const int want = word + sale + edit; want > room) {
        // Each part gets room in proportion to its natural width, but not less than its floor.
        // With 240 px for parts of 50, 130 and 120 (300 together) they become 40, 104 and 96. When
        // the floors apply, the sum can exceed the room, and the name then falls below its
        // minimum. The 64-bit product avoids overflow.
        const auto share = [&](int natural, int least) {
            return qMax(least, int(qint64(natural) * qMax(0, room) / want));
        };
        word = share(word, 24);
        sale = share(sale, kButtonHeight + 8);
        edit = share(edit, kButtonHeight + 8);
    }
    // QRect::right() is the last pixel inside, so 1 is added to get the edge. From here right is
    // the exclusive edge of the space still free, moving left part by part.
    int right = in.right() + 1;
    parts.edit = QRect(right - edit, mid - kButtonHeight / 2, edit, kButtonHeight);
    right = parts.edit.left() - 8;
    parts.sale = QRect(right - sale, mid - kButtonHeight / 2, sale, kButtonHeight);
    right = parts.sale.left() - 16;
    const int toggleWidth = 52 + 8 + word;
    parts.toggle = QRect(right - toggleWidth, mid - 20, toggleWidth, 40);
    right = parts.toggle.left() - 20;
    // The widths used so far depend on the labels and the row's width, not on the product, so
    // prices line up down the list.
    parts.price =
        QRect(right - kPriceWidth, parts.box.top() + 6, kPriceWidth, parts.box.height() - 12);
    right = parts.price.left() - 12;

    QStringList pills; // in the order they are painted
    if (p.onSale)
        pills << ui("타임세일");
    if (p.photoWaiting())
        pills << ui("사진 확인 중");
    const int namesLeft = parts.thumb.right() + 1 + 14;
    // A trial run: where the name's space would end if the pills stood beside it. With right =
    // 500, namesLeft = 80 and pills of 70 and 90, it is 500 - 76 - 96 = 328, leaving 248 to
    // compare with kMinNamesWidth.
    int inline_ = right;
    for (const QString &text : pills)
        inline_ -= pillWidth(text) + 6;
    if (pills.isEmpty() || inline_ - namesLeft >= kMinNamesWidth) {
        // Beside the name, right to left from the price.
        for (const QString &text : pills) {
            // The first pill takes the place next to the price, so on screen the order runs from
            // right to left while parts.pills keeps the order of the list.
            const int w = pillWidth(text);
            parts.pills.append(QRect(right - w, mid - 13, w, 26));
            right -= w + 6;
        }
        parts.names =
            QRect(namesLeft, parts.box.top(), qMax(0, right - 6 - namesLeft), parts.box.height());
        return parts;
    }
    // A narrow row: the name takes the whole width and the labels go under it, in the same
    // left-to-right order, cut to the room there is.
    parts.pillsBelow = true;
    parts.names = QRect(namesLeft, parts.box.top(), qMax(0, right - namesLeft), parts.box.height());
    const int nameHeight = QFontMetrics(nameFont()).height();
    // Name, a gap of 4 and the pill line are centred as one block. With a name 24 px high the
    // block is 50, so the pills start at mid - 25 + 28 = mid + 3. paint() works back from this to
    // find the name's top.
    const int top = mid - (nameHeight + 4 + kPillBelowHeight) / 2 + nameHeight + 4;
    int natural = 0;
    for (const QString &text : pills)
        natural += pillWidth(text);
    // The 6 px gaps between pills come off first, as they do not shrink.
    const int space = qMax(0, parts.names.width() - 6 * int(pills.size() - 1));
    int x = namesLeft;
    QList<QRect> placed(pills.size());
    // Placed from the last pill to the first, which gives the same order on screen as beside the
    // name, while placed[i] still belongs to pills[i].
    for (qsizetype i = pills.size() - 1; i >= 0; --i) {
        // Pills of 70 and 90 in a space of 120 shrink to 70 * 120 / 160 = 52 and 67; rounding down
        // keeps them inside it. The division runs only when natural exceeds space, so natural is
        // above 0.
        const int w = natural <= space ? pillWidth(pills.at(i))
                                       : int(qint64(pillWidth(pills.at(i))) * space / natural);
        placed[i] = QRect(x, top, w, kPillBelowHeight);
        x += w + 6;
    }
    parts.pills = placed;
    return parts;
}

ProductRow::Parts ProductRow::paint(QPainter &painter, const QRect &item, const MartProduct &p,
                                    const QImage &thumb, bool editing)
{
    // The same rectangles are returned at the end, so the delegate can remember where this row's
    // parts were painted.
    const Parts parts = layout(item, p);
    // The view paints its rows with one painter, so pen, font and render hints must not leak into
    // the next row.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = p.inStock ? Zede::color::ink : Zede::color::muted;

    // The box: green edge while its price is being edited.
    painter.setPen(editing ? QPen(Zede::color::brand, 1.6) : QPen(Zede::color::line, 1));
    painter.setBrush(p.inStock ? Zede::color::white : kSoldOutFill);
    // The half pixel puts a line of width 1 on pixel centres, which keeps it sharp and inside the
    // box.
    painter.drawRoundedRect(QRectF(parts.box).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    // Photo, or the plain image icon.
    QPainterPath clip;
    clip.addRoundedRect(QRectF(parts.thumb), 8, 8);
    if (!thumb.isNull()) {
        painter.save();
        painter.setClipPath(clip);
        // The picture covers the thumbnail with its proportions kept, and the rounded clip cuts
        // what sticks out. A 96 × 64 picture becomes 72 × 48, losing 12 px at either side.
        const QSize fill = thumb.size().scaled(parts.thumb.size(), Qt::KeepAspectRatioByExpanding);
        QRect target(QPoint(0, 0), fill);
        target.moveCenter(parts.thumb.center());
        painter.drawImage(target, thumb);
        painter.restore();
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Zede::color::page);
        painter.drawPath(clip);
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.drawPixmap(QRect(parts.thumb.center() - QPoint(12, 12), QSize(24, 24)),
                           Zede::pixmap(u"image"_s, Zede::color::muted, 24, false, dpr));
    }

    // Names; in a narrow row the labels take the second line and the size follows them.
    const QFontMetrics nm(nameFont());
    const QFontMetrics sm(sizeFont());
    const bool hasSize = !p.size.isEmpty();
    int y = 0;
    QRect sizeLine;
    if (parts.pillsBelow) {
        // Undoes the step in layout(): the pill line starts 4 px below the name.
        y = parts.pills.first().top() - 4 - nm.height();
        // The first pill is the rightmost one in this arrangement, so the size text starts 10 px
        // after it.
        const int after = parts.pills.first().right() + 10;
        sizeLine = QRect(after, parts.pills.first().top(), parts.names.right() + 1 - after,
                         parts.pills.first().height());
    } else {
        // Name and size are centred together; without a size the name alone is centred.
        const int block = nm.height() + (hasSize ? sm.height() + 2 : 0);
        y = parts.names.center().y() - block / 2;
        sizeLine = QRect(parts.names.left(), y + nm.height() + 2, parts.names.width(), sm.height());
    }
    painter.setFont(nameFont());
    painter.setPen(ink);
    painter.drawText(QRect(parts.names.left(), y, parts.names.width(), nm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     nm.elidedText(p.shownName(), Qt::ElideRight, parts.names.width()));
    // Behind the pills the rest of the line can be tiny or even negative, so under 40 px the size
    // is left out.
    if (hasSize && sizeLine.width() >= 40) {
        painter.setFont(sizeFont());
        painter.setPen(Zede::color::muted);
        painter.drawText(sizeLine, Qt::AlignLeft | Qt::AlignVCenter,
                         sm.elidedText(p.size, Qt::ElideRight, sizeLine.width()));
    }

    // Labels: time sale, then the photo under review.
    int pill = 0;
    // The counter walks parts.pills in the order layout() filled it, so the two conditions here
    // must stay the same and in the same order. With just the photo label, that one is at index 0.
    if (p.onSale)
        drawPill(painter, parts.pills.at(pill++), ui("타임세일"), Zede::color::red);
    if (p.photoWaiting())
        drawPill(painter, parts.pills.at(pill++), ui("사진 확인 중"), kReviewOrange);

    // Price (the editor covers it while editing).
    if (!editing) {
        const QFontMetrics pm(priceFont());
        // On sale, the regular price stands struck out above the current one, and the pair is
        // centred in the column.
        if (p.onSale) {
            QFont old = oldPriceFont();
            old.setStrikeOut(true);
            const QFontMetrics om(old);
            const int h = om.height() + pm.height();
            const int top = parts.price.center().y() - h / 2;
            painter.setFont(old);
            painter.setPen(Zede::color::muted);
            painter.drawText(QRect(parts.price.left(), top, parts.price.width(), om.height()),
                             Qt::AlignRight | Qt::AlignVCenter, won(p.price));
            painter.setFont(priceFont());
            painter.setPen(Zede::color::red);
            painter.drawText(
                QRect(parts.price.left(), top + om.height(), parts.price.width(), pm.height()),
                Qt::AlignRight | Qt::AlignVCenter, won(p.priceNow));
        } else {
            painter.setFont(priceFont());
            painter.setPen(ink);
            painter.drawText(parts.price, Qt::AlignRight | Qt::AlignVCenter,
                             pm.elidedText(won(p.price), Qt::ElideLeft, parts.price.width()));
        }
    }

    // The selling/sold-out switch and its word.
    const QRectF track(parts.toggle.left() + 1, parts.toggle.center().y() - 15, 50, 30);
    // The outline is 2 px wide and reaches 1 px beyond the track. That is why the track is 50 wide
    // and starts 1 px into the 52 reserved for it.
    painter.setPen(p.inStock ? Qt::NoPen : QPen(Zede::color::muted, 2));
    painter.setBrush(p.inStock ? Zede::color::brand : Zede::color::line);
    painter.drawRoundedRect(track, 15, 15);
    // The knob is 30 - 8 = 22 px when selling and 30 - 14 = 16 when sold out. The offsets 4 and 7
    // are half of what is taken off, so its margin at the end equals that above and below.
    const qreal d = p.inStock ? track.height() - 8 : track.height() - 14;
    const qreal x = p.inStock ? track.right() - 4 - d : track.left() + 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(p.inStock ? Qt::white : Zede::color::muted);
    painter.drawEllipse(QRectF(x, track.center().y() - d / 2, d, d));
    painter.setFont(wordFont());
    painter.setPen(p.inStock ? Zede::color::brandText : Zede::color::red);
    // 60 is the 52 of the switch plus the gap of 8, as in layout(); the word gets what remains.
    painter.drawText(QRect(parts.toggle.left() + 60, parts.toggle.top(), parts.toggle.width() - 60,
                           parts.toggle.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     fitted(wordFont(), toggleWord(p.inStock), parts.toggle.width() - 60));

    drawButton(painter, parts.sale, u"tag"_s, saleLabel(p.onSale),
               p.onSale ? Zede::color::red : Zede::color::ink,
               p.onSale ? Zede::color::red : Zede::color::line);
    drawButton(painter, parts.edit, u"edit"_s, ui("고치기"), Zede::color::ink, Zede::color::line);
    painter.restore();
    return parts;
}

ProductListModel::ProductListModel(QObject *parent) : QAbstractListModel(parent) {}

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so a valid parent reports no rows.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const MartProduct &p = at(index.row());
    switch (role) {
    case ProductIdRole:
        return p.id;
    // Screen readers get the name with the price now charged, which during a sale is the sale
    // price.
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString(p.shownName() + u" · "_s + won(p.priceNow));
    default:
        return {};
    }
}

// The order matters: the index is rebuilt from the new m_all, and the matches are positions in
// that list. The search text is kept, so a reload stays filtered. The views see none of the steps
// between because they lie within one model reset.
void ProductListModel::setProducts(QList<MartProduct> products)
{
    beginResetModel();
    m_all = std::move(products);
    m_index.reset(m_all);
    m_shown = m_index.match(m_search);
    endResetModel();
}

// The product keeps its position in m_all, so m_shown stays valid and no reset is needed. One
// hidden by the search is updated without a signal, and an unknown id changes nothing.
void ProductListModel::replace(const MartProduct &product)
{
    for (qsizetype i = 0; i < m_all.size(); ++i) {
        if (m_all.at(i).id == product.id) {
            m_all[i] = product;
            const int row = rowOf(product.id);
            if (row >= 0)
                Q_EMIT dataChanged(index(row), index(row));
            return;
        }
    }
}

void ProductListModel::setSearch(const QString &typed)
{
    if (typed == m_search)
        return;
    m_search = typed;
    QList<int> shown = m_index.match(m_search);
    // Typing often leaves the same rows. Skipping the reset then spares the view, which would drop
    // its selection and close an open editor.
    if (shown == m_shown)
        return;
    beginResetModel();
    m_shown = std::move(shown);
    endResetModel();
}

QList<MartProduct> ProductListModel::shown() const
{
    QList<MartProduct> out;
    out.reserve(m_shown.size());
    for (int i : m_shown)
        out.append(m_all.at(i));
    return out;
}

std::optional<MartProduct> ProductListModel::byId(qint64 id) const
{
    // Looks through m_all, so a product hidden by the search is found as well.
    for (const MartProduct &p : m_all) {
        if (p.id == id)
            return p;
    }
    return std::nullopt;
}

// Gives the row in the filtered list, or -1 when the id is unknown or filtered out.
int ProductListModel::rowOf(qint64 id) const
{
    for (int row = 0; row < m_shown.size(); ++row) {
        if (m_all.at(m_shown.at(row)).id == id)
            return row;
    }
    return -1;
}

Qt::ItemFlags ProductListModel::flags(const QModelIndex &index) const
{
    // Without this flag the view refuses to open the price editor for a row.
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

void ProductListModel::setEditing(std::optional<qint64> id)
{
    const std::optional<qint64> before = m_editing;
    // Set before the signals, because the repaint they cause asks editing() to tell which row is
    // in edit. Both the row left and the row entered need one, for the green edge and the hidden
    // price.
    m_editing = id;
    for (const auto &changed : {before, id}) {
        if (changed) {
            const int row = rowOf(*changed);
            if (row >= 0)
                Q_EMIT dataChanged(index(row), index(row));
        }
    }
}

// Called from painting, so it does not wait: it returns a null image at first and the row shows
// the icon. When the picture arrives, the signal leads to another paint, which finds it in
// m_thumbs.
QImage ProductListModel::thumb(int row)
{
    const QString url = thumbKey(at(row));
    if (url.isEmpty())
        return {};
    if (auto it = m_thumbs.constFind(url); it != m_thumbs.constEnd())
        return *it;
    // Rows are painted many times before an answer comes; m_asked limits this to one request for
    // an address. A failed one is not asked for again by this model.
    if (!m_asked.contains(url)) {
        m_asked.insert(url);
        // The callback keeps the address and not the row, since a search or reload may have moved
        // the product by then. For the same reason it announces the whole range.
        ImageCache::i().get(QUrl(url), kThumbDecode, this, [this, url](const QImage &image) {
            m_thumbs.insert(url, image); // a null image: failed, the icon stays
            if (!m_shown.isEmpty())      // only the visible rows repaint
                Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1));
        });
    }
    return {};
}

PriceEditor::PriceEditor(QWidget *parent)
    : QWidget(parent), m_spinner(new Spinner(18)), m_field(new QLineEdit), m_unit(new QLabel)
{
    setObjectName(u"priceEditorBox"_s);
    setAutoFillBackground(false);
    auto *row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetNoConstraint); // the row's price column is its width
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Hidden explicitly, so it stays hidden when the view shows the editor.
    m_spinner->hide();
    row->addWidget(m_spinner);
    m_field->setObjectName(u"priceEditor"_s);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setMaxLength(12);
    m_field->setMinimumWidth(60);
    row->addWidget(m_field, 1);
    m_unit->setFont(Zede::font(17, Zede::SemiBold));
    row->addWidget(m_unit);
    // Focus given to the editor as a whole goes to the field, so typing can start at once.
    setFocusProxy(m_field);
    retranslate();
}

void PriceEditor::setSaving(bool saving)
{
    m_spinner->setVisible(saving);
    m_field->setEnabled(!saving);
}

void PriceEditor::retranslate()
{
    m_unit->setText(ui("원"));
}

ProductRowDelegate::ProductRowDelegate(ProductListModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void ProductRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const MartProduct &p = m_model->at(index.row());
    // With no row in edit the optional is empty and equals no id.
    const bool editing = m_model->editing() == p.id;
    // Keeps the cache from growing over a long list. The whole cache goes at once, so
    // paintedParts() finds nothing for a dropped id until its row is painted again.
    if (m_painted.size() > 256)
        m_painted.clear();
    m_painted.insert(
        p.id, ProductRow::paint(*painter, option.rect, p, m_model->thumb(index.row()), editing));
}

// No width of its own: a list item is then exactly as wide as the viewport, so the rectangle
// rows are painted in and the one clicks are mapped through (visualRect) are the same.
QSize ProductRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {0, ProductRow::kHeight + ProductRow::kGap};
}

std::optional<ProductRow::Parts> ProductRowDelegate::paintedParts(qint64 id) const
{
    if (auto it = m_painted.constFind(id); it != m_painted.constEnd())
        return *it;
    return std::nullopt;
}

QWidget *ProductRowDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *editor = new PriceEditor(parent);
    // Keys and focus changes reach the inner field, not the editor around it, so the filter has to
    // sit there. The casts are needed because the view calls this const method, while filtering
    // and signalling need a mutable delegate.
    editor->field()->installEventFilter(const_cast<ProductRowDelegate *>(this));
    Q_EMIT const_cast<ProductRowDelegate *>(this)->editorOpened(editor);
    return editor;
}

// The screen fills the field once; a repaint of the row must not overwrite what is typed.
void ProductRowDelegate::setEditorData(QWidget *, const QModelIndex &) const {}

// Saved by the screen, not written into the model.
void ProductRowDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const {}

QRect ProductRowDelegate::editorRect(const QRect &item, const MartProduct &p)
{
    // Computed afresh from layout(), so the editor lies over the painted price even after a
    // resize. It reaches 24 px further left than the column.
    const ProductRow::Parts parts = ProductRow::layout(item, p);
    // At most 56 px high, with at least 4 px of the box left above and below: a box of 60 gives an
    // editor of 52.
    const int height = qMin(parts.box.height() - 8, 56);
    return {parts.price.left() - 24, parts.box.center().y() - height / 2, parts.price.width() + 24,
            height};
}

void ProductRowDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    // The list may have become shorter while the editor was open, and at() needs a row that
    // exists.
    if (!index.isValid() || index.row() >= m_model->rowCount())
        return;
    editor->setGeometry(editorRect(option.rect, m_model->at(index.row())));
}

bool ProductRowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The view also installs the delegate as a filter on the editor itself. That object's parent
    // is no PriceEditor, so its events pass through here unhandled, and the base delegate's own
    // closing on keys or lost focus stays out of play.
    auto *editor = watched->parent() ? qobject_cast<PriceEditor *>(watched->parent()) : nullptr;
    if (!editor)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT saveAsked(editor);
            // Swallowed, so the key does not travel on to the view or a surrounding dialog.
            return true;
        }
        // Tab and Esc would close the editor through the view; nothing abandons the edit.
        return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape;
    }
    case QEvent::FocusOut: {
        // A press anywhere else takes the focus (the screen takes it for presses on its list)
        // and saves; the window merely losing its activation does not.
        // An editor the list hides (scrolled away, closed, its screen left) is no press either.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            editor->isVisible())
            Q_EMIT saveAsked(editor);
        // Not swallowed: the field must still handle its own loss of focus, such as stopping the
        // cursor.
        return false;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
