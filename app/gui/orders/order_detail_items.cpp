// The items card of the order detail: the pick count while packing, one line per item
// (kept and refilled from order to order) and the extras note.
#include "core/amount.h"
#include "orders/order_detail_cards.h"

#include "core/app_language.h"
#include "core/log.h"
#include "orders/order_cards.h"
#include "orders/order_detail_parts.h"
#include "orders/order_row.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/net_image.h"
#include "widgets/tinted_label.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using namespace OrderDetailParts;

namespace {

// A product picture, or the basket icon when it has none or cannot be loaded.
class ItemThumb final : public QWidget
{
public:
    ItemThumb()
    {
        setFixedSize(88, 88);
        setObjectName(u"itemThumb"_s);
    }

    // An unchanged address is left alone, so a line refilled for the same product neither flickers
    // nor asks again, and a failed picture is not retried until the address changes. m_asked lets
    // the first call through even when the address is empty and so equal to the initial m_url.
    void setUrl(const QString &url)
    {
        if (url == m_url && m_asked)
            return;
        m_url = url;
        m_asked = true;
        m_image = {};
        update();
        if (url.isEmpty())
            return;
        // The reply may come after the line has been refilled with another product, so it is used
        // only if the thumb still exists and still wants this address. A null image is stored as
        // well, which leaves the basket showing.
        QPointer<ItemThumb> self(this);
        ImageCache::i().get(QUrl(url), 176, this, [self, url](const QImage &image) {
            if (image.isNull())
                qCWarning(lcOrders) << "product thumbnail failed, showing the basket:" << url;
            if (self && self->m_url == url) {
                self->m_image = image;
                self->update();
            }
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(clip, Zede::color::page);
        if (m_image.isNull()) {
            const QPixmap basket =
                Zede::pixmap(u"basket"_s, Zede::color::muted, 40, false, devicePixelRatioF());
            // The 40-pixel icon is centred in the 88-pixel square: (88 - 40) / 2 = 24.
            p.drawPixmap(QRect(24, 24, 40, 40), basket);
            return;
        }
        p.setClipPath(clip);
        // The picture covers the whole square and the clip cuts off what sticks out. A 160x120
        // image becomes 117x88 and is drawn from x = -14, losing a strip on the left and right.
        const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(
            QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
            m_image);
    }

private:
    QString m_url;
    bool m_asked = false;
    QImage m_image;
};

// A large tick box in the brand colour, readable from a step back.
class TickBox final : public QCheckBox
{
public:
    TickBox() { setFixedSize(30, 30); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the 2-pixel outline, half of which falls outside the rectangle
        // it is drawn along.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        if (!isChecked()) {
            p.setPen(QPen(Zede::color::muted, 2));
            p.setBrush(Zede::color::white);
            p.drawRoundedRect(box, 7, 7);
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::color::brand);
        p.drawRoundedRect(box, 7, 7);
        QPen pen(Zede::color::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const QPointF c = box.center();
        // With the centre at (15, 15) the tick runs from (8, 15) down to (13, 20) and up to (22,
        // 10).
        p.drawPolyline(QPolygonF({c + QPointF(-7, 0), c + QPointF(-2, 5), c + QPointF(7, -5)}));
    }
};

// One line of the order; while the order can be packed, tapping anywhere on it ticks it.
class ItemLine final : public QFrame
{
public:
    explicit ItemLine(std::function<void()> onTap) : m_onTap(std::move(onTap)) {}

    void setTappable(bool tappable)
    {
        if (tappable == m_tappable)
            return;
        m_tappable = tappable;
        if (tappable)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }

protected:
    // The release must fall inside the row, so a press can be called off by sliding away before
    // letting go. The handler changes no tick itself; it only runs the callback given at
    // construction.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_tappable && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    bool m_tappable = false;
};

} // namespace

// Bare pointers to the widgets of one line. The widgets belong to their Qt parents, so deleting a
// Line frees none of them: row and divider have to be deleted separately, and row takes everything
// inside it along. box and size are null while the line has no tick box or no size text.
struct OrderDetailCards::Line
{
    QFrame *divider = nullptr;
    ItemLine *row = nullptr;
    QHBoxLayout *layout = nullptr;
    TickBox *box = nullptr;
    ItemThumb *thumb = nullptr;
    QVBoxLayout *names = nullptr;
    QLabel *name = nullptr;
    QLabel *size = nullptr;
    QLabel *qty = nullptr;
    QLabel *amount = nullptr;
};

// Only the Line records need freeing here, as the widgets go with the widget tree. The destructor
// sits in this file because Line is a complete type only here.
OrderDetailCards::~OrderDetailCards()
{
    qDeleteAll(m_lineList);
}

// --- Items: pick count and tick boxes while packing, one line per item, extras ---

void OrderDetailCards::buildItems(QVBoxLayout *column)
{
    m_items = new Card;
    m_items->setObjectName(u"itemsCard"_s);
    // The lines get a host with a layout of its own, so the pick head above and the extras below
    // can come and go without shifting the positions of the lines.
    m_linesHost = new QWidget;
    m_lines = new QVBoxLayout(m_linesHost);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(kCardSpacing);
    m_items->body()->addWidget(m_linesHost);
    column->addWidget(m_items);
}

// Makes an empty line at the end of the list; showLine fills it afterwards. i must be the current
// length of m_lineList, because the widgets are appended and the number is fixed into the object
// names and the tap callback.
OrderDetailCards::Line *OrderDetailCards::makeLine(int i)
{
    auto *l = new Line;
    l->divider = divider();
    m_lines->addWidget(l->divider);
    // The captured position stays right for the life of the line, since single lines are removed
    // only from the end of the list.
    l->row = new ItemLine([this, i] { Q_EMIT ticked(i); });
    l->row->setObjectName(u"itemRow%1"_s.arg(i));
    l->layout = new QHBoxLayout(l->row);
    l->layout->setContentsMargins(0, 8, 0, 8);
    l->layout->setSpacing(14);
    l->thumb = new ItemThumb;
    l->layout->addWidget(l->thumb);
    l->names = new QVBoxLayout;
    l->names->setSpacing(2);
    l->name = plainLabel({}, Zede::font(18, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
    l->name->setObjectName(u"itemName%1"_s.arg(i));
    l->names->addWidget(l->name);
    l->layout->addLayout(l->names, 1);
    l->qty = plainLabel({}, Zede::font(16, Zede::Bold), Zede::color::white, LabelWrap::Wrap);
    l->qty->setObjectName(u"itemQty%1"_s.arg(i));
    l->qty->setWordWrap(false);
    Zede::pill(l->qty, Zede::color::ink, Zede::color::white, 8, {10, 4, 10, 4});
    l->amount = plainLabel({}, Zede::font(17, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    l->amount->setObjectName(u"itemAmount%1"_s.arg(i));
    l->amount->setWordWrap(false);
    l->amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The arrangement is chosen once, when the line is made, so a later change of m_compact has no
    // effect on existing lines.
    if (m_compact) { // count and amount under the name
        auto *figures = new QHBoxLayout;
        figures->setSpacing(10);
        figures->addWidget(l->qty, 0, Qt::AlignVCenter);
        figures->addStretch(1);
        figures->addWidget(l->amount, 0, Qt::AlignVCenter);
        l->names->addSpacing(4);
        l->names->addLayout(figures);
    } else {
        // The shared minimum width and right alignment keep the amounts in one column from line to
        // line.
        l->amount->setMinimumWidth(96);
        l->layout->addWidget(l->qty, 0, Qt::AlignVCenter);
        l->layout->addWidget(l->amount, 0, Qt::AlignVCenter);
    }
    m_lines->addWidget(l->row);
    return l;
}

// Refills a kept line for the item now at position i. Parts that depend on the order (tick box,
// size) are made or deleted only when the need for them changes; the others just get new values.
void OrderDetailCards::showLine(Line &line, int i, const OrderItem &item, const Context &c)
{
    // The packed set holds positions in the order, not product ids, so two lines of the same
    // product are ticked separately.
    const bool done = c.packed.count(i) > 0;
    // The first line needs a divider only when the pick head stands above it.
    line.divider->setVisible(i > 0 || c.pickable);
    line.row->setTappable(c.pickable);
    if (c.pickable && !line.box) {
        line.box = new TickBox;
        line.box->setObjectName(u"pick%1"_s.arg(i));
        line.box->setFocusPolicy(Qt::NoFocus);
        line.box->setAttribute(Qt::WA_TransparentForMouseEvents); // the row takes the tap
        line.layout->insertWidget(0, line.box);
    } else if (!c.pickable && line.box) {
        delete line.box;
        line.box = nullptr;
    }
    // The box merely mirrors c.packed. A tap emits ticked, and the mark changes when the order is
    // shown again with an updated set.
    if (line.box)
        line.box->setChecked(done);
    line.thumb->setUrl(thumbUrl(item.image, 160));
    line.name->setText(item.shownName());
    setTone(line.name, done ? Zede::color::muted : Zede::color::ink);
    QFont nameFont = Zede::font(18, Zede::SemiBold);
    nameFont.setStrikeOut(done);
    setFontOnce(line.name, nameFont);
    if (!item.size.isEmpty() && !line.size) {
        line.size =
            plainLabel({}, Zede::font(14.5, Zede::Regular), Zede::color::muted, LabelWrap::Wrap);
        line.size->setObjectName(u"itemSize%1"_s.arg(i));
        // Index 1 is right below the name; in the compact layout that puts the size above the
        // spacing and the row with count and amount.
        line.names->insertWidget(1, line.size);
    } else if (item.size.isEmpty() && line.size) {
        delete line.size;
        line.size = nullptr;
    }
    if (line.size)
        line.size->setText(item.size);
    line.qty->setText(ui("{p0}개", {item.qty}));
    line.amount->setText(won(item.amount()));
}

// Brings the card in line with the order: pick head first, then the number of lines, then their
// contents, then the extras note. The lines must match the items in number before the refill loop,
// which indexes both lists with the same i.
void OrderDetailCards::showItems(const RazeVered &o, const Context &c)
{
    QVBoxLayout *body = m_items->body();
    if (c.pickable && !m_pickHead) {
        QHBoxLayout *head = nullptr;
        m_pickHead = rowWidget(head, kCardSpacing);
        head->setContentsMargins(0, 0, 0,
                                 4); // 4 more than the card spacing above the first divider
        auto *titles = new QVBoxLayout;
        titles->setSpacing(2);
        m_pickTitle = plainLabel({}, Zede::font(19, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
        m_pickHint =
            plainLabel({}, Zede::font(14, Zede::Regular), Zede::color::muted, LabelWrap::Wrap);
        titles->addWidget(m_pickTitle);
        titles->addWidget(m_pickHint);
        head->addLayout(titles, 1);
        m_pickCount =
            plainLabel({}, Zede::font(17, Zede::Bold), Zede::color::secondary, LabelWrap::Wrap);
        m_pickCount->setObjectName(u"pickCount"_s);
        m_pickCount->setWordWrap(false);
        head->addWidget(m_pickCount, 0, Qt::AlignVCenter);
        body->insertWidget(0, m_pickHead);
    } else if (!c.pickable && m_pickHead) {
        // The title, hint and count labels are children of the head and go with it. Their pointers
        // are not reset, so they may be used only while m_pickHead is set.
        delete m_pickHead;
        m_pickHead = nullptr;
    }
    if (m_pickHead) {
        m_pickTitle->setText(ui("담을 것"));
        m_pickHint->setText(ui("봉투에 넣은 줄을 눌러 표를 하세요"));
        // Only the number of ticks is compared: 2 of 3 shows the running count, 3 of 3 the
        // finished text. An order without items counts as finished, as 0 >= 0.
        const bool all = qsizetype(c.packed.size()) >= o.items.size();
        m_pickCount->setText(
            all ? ui("다 담았어요")
                : ui("{p0}/{p1} 담음", {qint64(c.packed.size()), qint64(o.items.size())}));
        setTone(m_pickCount, all ? Zede::color::brandText : Zede::color::secondary);
    }

    // Lines laid out for the other width are made again; the rest are kept and refilled.
    if (c.compact != m_compact) {
        for (Line *line : std::as_const(m_lineList)) {
            delete line->row;
            delete line->divider;
        }
        qDeleteAll(m_lineList);
        m_lineList.clear();
        // This has to be set before the loop below makes new lines, because makeLine reads it to
        // choose the arrangement.
        m_compact = c.compact;
    }
    // Surplus lines go from the end, so the remaining ones keep their positions. Going from 5
    // items to 3 drops positions 4 and 3.
    while (m_lineList.size() > o.items.size()) {
        Line *line = m_lineList.takeLast();
        delete line->row;
        delete line->divider;
        delete line;
    }
    while (m_lineList.size() < o.items.size())
        m_lineList << makeLine(int(m_lineList.size()));
    for (int i = 0; i < o.items.size(); ++i)
        showLine(*m_lineList.at(i), i, o.items.at(i), c);

    const QString extras = o.extrasLine();
    if (!extras.isEmpty() && !m_extras) {
        m_extras = plainLabel({}, Zede::font(16, Zede::Bold), Zede::color::blue, LabelWrap::Wrap);
        m_extras->setObjectName(u"extrasBox"_s);
        Zede::pill(m_extras, Zede::alpha(Zede::color::blue, 0.08), Zede::color::blue, 8,
                   {12, 10, 12, 10});
        // The spacing is added directly before the label, and the removal below relies on the two
        // being neighbours.
        body->addSpacing(6);
        body->addWidget(m_extras);
    } else if (extras.isEmpty() && m_extras) {
        // The index is looked up each time because the pick head shifts it when it comes or goes,
        // and it must be read before the delete, which takes the label out of the layout. With the
        // label at 2, its spacing is at 1. takeAt hands the spacing item over, so it is deleted
        // here.
        const int at = body->indexOf(m_extras);
        delete m_extras;
        m_extras = nullptr;
        delete body->takeAt(at - 1); // its spacing
    }
    if (m_extras)
        m_extras->setText(ui("{p0} 함께 넣어 주세요", {extras}));
}
