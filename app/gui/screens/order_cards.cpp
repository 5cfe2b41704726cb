/*
 * Builds the cards of the order detail: each builder reads the order it is given, lays out labels
 * made by text() and hands back a widget without a parent for the caller to place. Taps travel out
 * through the callbacks passed in (onCall, onTick). Nothing here changes the order or remembers a
 * tick, so a tapped line looks packed only after items() has run again with the new set. The small
 * painted widgets at the top serve items(), while the string helpers at the end feed timeline()
 * and the courier line of who().
 */
#include "screens/order_cards.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "core/log.h"
#include "screens/order_row.h"
#include "services/config.h"
#include "widgets/controls.h"
#include "widgets/net_image.h"
#include "widgets/status_chip.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The pixmap is made at a fixed ratio of 2.0, since the label is on no screen yet whose ratio
// could be asked. Scaled contents then fit it into the size by size box.
QLabel *icon(const QString &name, const QColor &tint, int size)
{
    auto *l = new QLabel;
    l->setPixmap(Zede::pixmap(name, tint, size, false, 2.0));
    l->setFixedSize(size, size);
    l->setScaledContents(true);
    return l;
}

// Month abbreviation and day in the current language, then the 24-hour time.
QString headTime(const QDateTime &at)
{
    const QString code = AppLanguage::instance().code();
    // The Korean pattern doubles as the fallback for a language code that none of the branches
    // below names.
    QString pattern = u"M월 d일"_s;
    if (code == u"en"_s)
        pattern = u"MMM d"_s;
    else if (code == u"vi"_s)
        pattern = u"d 'thg' M"_s;
    else if (code == u"zh"_s)
        pattern = u"M月d日"_s;
    else if (code == u"th"_s)
        pattern = u"d MMM"_s;
    // The date goes through the application's locale so that MMM gives the month name in that
    // language, while the time is digits only. For 5 March, 14:07 the Korean pattern gives "3월 5일
    // 14:07". In the Vietnamese pattern "thg" stands in quotes because a bare t or h would be read
    // as a format letter.
    return AppLanguage::instance().locale().toString(at, pattern) + u' ' + at.toString(u"HH:mm"_s);
}

// A product picture, or the basket icon when it has none or cannot be loaded.
class ItemThumb final : public QWidget
{
public:
    // Without a URL nothing is requested: m_image stays null and paintEvent() draws the basket.
    explicit ItemThumb(const QString &url, QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedSize(88, 88);
        setObjectName(u"itemThumb"_s);
        if (url.isEmpty())
            return;
        // The card can be thrown away while the picture is still loading. The callback therefore
        // reaches the widget only through this pointer, which turns null when the widget is
        // deleted; the log line above the check uses the captured url alone.
        QPointer<ItemThumb> self(this);
        // 176 is twice the 88 pixel side of the widget, which leaves enough detail for a screen
        // with a pixel ratio of 2.
        ImageCache::i().get(QUrl(url), 176, this, [self, url](const QImage &image) {
            if (image.isNull())
                qCWarning(lcUi) << "product thumbnail failed, showing the basket:" << url;
            if (self) {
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
            // Drawn at the widget's real pixel ratio, as the widget is on a screen by now. The 40
            // pixel icon sits at 24 because 24 + 40 + 24 fills the 88 pixel side.
            const QPixmap basket =
                Zede::pixmap(u"basket"_s, Zede::color::muted, 40, false, devicePixelRatioF());
            p.drawPixmap(QRect(24, 24, 40, 40), basket);
            return;
        }
        p.setClipPath(clip);
        // Fills the square and lets the longer side run over. A 200x100 picture becomes 176x88 and
        // is drawn from x = (88 - 176) / 2 = -44, so 44 pixels fall away on the left and on the
        // right; the clip path cuts them and rounds the corners.
        const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(
            QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
            m_image);
    }

private:
    // Null until a picture has arrived, and still null after a failed load; paintEvent() takes
    // null as the sign to draw the basket.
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
        // The inset keeps the outline inside the widget: a pen 2 wide reaches 1 pixel beyond the
        // path it follows.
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
        // The offsets are counted from the centre. In the 30 pixel box that is (15, 15), so the
        // stroke runs (8, 15), (13, 20), (22, 10): down to the low point and up to the right.
        p.drawPolyline(QPolygonF({c + QPointF(-7, 0), c + QPointF(-2, 5), c + QPointF(7, -5)}));
    }
};

// One line of the order while it can be packed: tapping anywhere ticks it.
class PickRow final : public QFrame
{
public:
    explicit PickRow(std::function<void()> onTap, QWidget *parent = nullptr)
        : QFrame(parent), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A tap counts on release and only inside the row, so a finger or mouse that slides off before
    // letting go ticks nothing. The handler may be empty, and calling an empty std::function would
    // throw.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

namespace OrderCards {

Zede::ButtonLook buttonLook(const QColor &accent, int minHeight, int padding, int radius)
{
    Zede::ButtonLook look;
    look.accent = accent;
    look.minHeight = minHeight;
    look.padding = padding;
    look.radius = radius;
    return look;
}

QLabel *text(const QString &s, qreal px, int weight, const QColor &color, const QString &name)
{
    auto *l = new QLabel;
    // Customer and server text (names, addresses, memos) is never markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(s);
    l->setFont(Zede::font(px, weight));
    Zede::tone(l, color);
    // Wrapping is the default because names, addresses and memos can be long. Callers that show a
    // count or an amount switch it off again so that a figure is not broken over two lines.
    l->setWordWrap(true);
    // With no text interaction a label leaves mouse events to its parent, which is how a tap on a
    // product name in items() reaches the PickRow below it.
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QWidget *head(const RazeVered &o, QWidget *reprint, bool compact)
{
    auto *head = new QWidget;
    auto *lines = new QVBoxLayout(head);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    lines->addLayout(row);
    row->addWidget(new StatusChip(o.status, o.pickup), 0, Qt::AlignVCenter);
    row->addWidget(text(o.no(), 22, Zede::ExtraBold, Zede::color::ink, u"orderNo"_s), 0,
                   Qt::AlignVCenter);
    row->addStretch(1);
    auto *time =
        text(headTime(o.createdAt), 16, Zede::Medium, Zede::color::secondary, u"orderTime"_s);
    if (compact)
        lines->addWidget(time);
    else
        row->addWidget(time, 0, Qt::AlignVCenter);
    if (reprint) {
        // Only a real button gets the look; another kind of widget is placed as it is. The invalid
        // colour keeps the role's own accent, and a radius of 22 on a height of 44 rounds the ends
        // fully.
        if (auto *b = qobject_cast<QAbstractButton *>(reprint))
            Zede::button(b, Zede::Role::Outlined, OrderCards::buttonLook({}, 44, 0, 22));
        // The layout makes the head the parent of `reprint`, so the widget is deleted together
        // with this tree unless it is taken out before.
        row->addWidget(reprint, 0, Qt::AlignVCenter);
    }
    return head;
}

QWidget *who(const RazeVered &o, const Who &with)
{
    auto *card = new Card;
    card->setObjectName(u"whoCard"_s);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    const QString recipient = o.recipientLine();
    texts->addWidget(text(recipient.isEmpty() ? ui("받는 분 정보 없음") : recipient, 20, Zede::Bold,
                          Zede::color::ink, u"recipient"_s));
    auto *where = new QHBoxLayout;
    where->setSpacing(6);
    // A pickup order shows a fixed note in place of the address, under the same object name. The
    // icon is aligned to the top so that it stays beside the first line when the address wraps.
    if (o.pickup) {
        where->addWidget(icon(u"store"_s, Zede::color::secondary, 20), 0, Qt::AlignTop);
        where->addWidget(
            text(ui("직접 가지러 오세요"), 17, Zede::Medium, Zede::color::ink, u"address"_s), 1);
    } else {
        where->addWidget(icon(u"location"_s, Zede::color::secondary, 20), 0, Qt::AlignTop);
        where->addWidget(text(o.address, 17, Zede::Medium, Zede::color::ink, u"address"_s), 1);
    }
    texts->addLayout(where);
    top->addLayout(texts, 1);
    // A phone number made of spaces only counts as none, and the card then has no call button.
    if (!o.phone.trimmed().isEmpty()) {
        auto *callButton =
            new QPushButton(Zede::icon(u"call"_s, Zede::color::brandText), ui("전화"));
        callButton->setObjectName(u"callButton"_s);
        callButton->setCursor(Qt::PointingHandCursor);
        callButton->setMinimumHeight(44);
        callButton->setFont(Zede::font(16, Zede::Bold));
        Zede::button(callButton, Zede::Role::Outlined,
                     OrderCards::buttonLook(Zede::color::brandText, 44, 16, 10));
        // The callback is copied into the lambda because `with` is only a reference, and the
        // struct behind it may be gone by the time the button is clicked.
        QObject::connect(callButton, &QPushButton::clicked, callButton, [onCall = with.onCall] {
            if (onCall)
                onCall();
        });
        if (with.compact)
            texts->addWidget(callButton, 0, Qt::AlignLeft);
        else
            top->addWidget(callButton, 0, Qt::AlignTop);
    }
    card->body()->addLayout(top);
    if (!o.memo.isEmpty()) {
        auto *memo =
            text(ui("요청 · {p0}", {o.memo}), 16, Zede::Medium, Zede::color::ink, u"memo"_s);
        Zede::pill(memo, Zede::color::page, Zede::color::ink, 8, {12, 10, 12, 10});
        card->body()->addWidget(memo);
    }
    if (with.map) {
        // The card becomes the parent of the map and deletes it along with itself, so a map that
        // must outlive this card has to be taken out first.
        card->body()->addWidget(with.map);
        // The line needs the map as well as both courier coordinates; with one of them missing the
        // map stands alone.
        if (o.courierLat && o.courierLng) {
            auto *line = new QHBoxLayout;
            line->setSpacing(6);
            const bool delivered = o.status == OrderStatus::done;
            line->addWidget(icon(delivered ? u"check-circle"_s : u"scooter"_s,
                                 delivered ? Zede::color::brand : Zede::color::blue, 20));
            line->addWidget(text(courierLine(o, with.now), 15, Zede::Medium, Zede::color::secondary,
                                 u"courierLine"_s),
                            1);
            card->body()->addLayout(line);
        }
    }
    return card;
}

QWidget *items(const RazeVered &o, const Picks &picks, bool compact)
{
    auto *card = new Card;
    card->setObjectName(u"itemsCard"_s);
    const bool pickable = picks.pickable;
    // Holds positions in o.items counted from 0, the same numbers that onTick reports and the
    // object names below end in.
    const std::set<int> &packed = picks.packed;
    if (pickable) {
        auto *head = new QHBoxLayout;
        auto *titles = new QVBoxLayout;
        titles->setSpacing(2);
        titles->addWidget(text(ui("담을 것"), 19, Zede::Bold));
        titles->addWidget(
            text(ui("봉투에 넣은 줄을 눌러 표를 하세요"), 14, Zede::Regular, Zede::color::muted));
        head->addLayout(titles, 1);
        // Compares counts, not positions. With three lines and packed {0, 2} the label reads "2/3
        // 담음"; with the third tick 3 >= 3 holds and it turns to "다 담았어요". The cast avoids
        // comparing an unsigned size with Qt's signed one.
        const bool all = qsizetype(packed.size()) >= o.items.size();
        auto *count = text(
            all ? ui("다 담았어요")
                : ui("{p0}/{p1} 담음", {qint64(packed.size()), qint64(o.items.size())}),
            17, Zede::Bold, all ? Zede::color::brandText : Zede::color::secondary, u"pickCount"_s);
        count->setWordWrap(false);
        head->addWidget(count, 0, Qt::AlignVCenter);
        card->body()->addLayout(head);
        card->body()->addSpacing(4);
    }
    for (int i = 0; i < o.items.size(); ++i) {
        const OrderItem &item = o.items.at(i);
        const bool done = packed.count(i) > 0;
        // The first line gets a divider only when the pick heading stands above it.
        if (i > 0 || pickable)
            card->body()->addWidget(divider());
        // The callback and the position are captured by value, as `picks` and the loop variable
        // are gone when the tap comes.
        QFrame *row = pickable ? new PickRow([onTick = picks.onTick, i] {
            if (onTick)
                onTick(i);
        })
                               : new QFrame;
        row->setObjectName(u"itemRow%1"_s.arg(i));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 8, 0, 8);
        line->setSpacing(14);
        if (pickable) {
            auto *box = new TickBox;
            box->setObjectName(u"pick%1"_s.arg(i));
            box->setChecked(done);
            // Without focus the space key cannot toggle the box by itself, so the box keeps
            // showing what `packed` says.
            box->setFocusPolicy(Qt::NoFocus);
            box->setAttribute(Qt::WA_TransparentForMouseEvents); // the row takes the tap
            line->addWidget(box);
        }
        line->addWidget(new ItemThumb(thumbUrl(item.image, 160)));
        auto *names = new QVBoxLayout;
        names->setSpacing(2);
        auto *name = text(item.shownName(), 18, Zede::SemiBold,
                          done ? Zede::color::muted : Zede::color::ink, u"itemName%1"_s.arg(i));
        if (done) {
            // QWidget::font() gives read-only access, so the strike-out is set on a copy that is
            // then handed back to the label.
            QFont f = name->font();
            f.setStrikeOut(true);
            name->setFont(f);
        }
        names->addWidget(name);
        if (!item.size.isEmpty())
            names->addWidget(
                text(item.size, 14.5, Zede::Regular, Zede::color::muted, u"itemSize%1"_s.arg(i)));
        line->addLayout(names, 1);
        auto *qty = text(ui("{p0}개", {item.qty}), 16, Zede::Bold, Zede::color::white,
                         u"itemQty%1"_s.arg(i));
        qty->setWordWrap(false);
        Zede::pill(qty, Zede::color::ink, Zede::color::white, 8, {10, 4, 10, 4});
        auto *amount =
            text(won(item.amount()), 17, Zede::Bold, Zede::color::ink, u"itemAmount%1"_s.arg(i));
        amount->setWordWrap(false);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (compact) { // count and amount under the name
            auto *figures = new QHBoxLayout;
            figures->setSpacing(10);
            figures->addWidget(qty, 0, Qt::AlignVCenter);
            figures->addStretch(1);
            figures->addWidget(amount, 0, Qt::AlignVCenter);
            names->addSpacing(4);
            names->addLayout(figures);
        } else {
            // The minimum width and the right alignment keep the amounts of different lines in one
            // column, and with them the count pills to their left.
            amount->setMinimumWidth(96);
            line->addWidget(qty, 0, Qt::AlignVCenter);
            line->addWidget(amount, 0, Qt::AlignVCenter);
        }
        card->body()->addWidget(row);
    }
    const QString extras = o.extrasLine();
    if (!extras.isEmpty()) {
        auto *box = text(ui("{p0} 함께 넣어 주세요", {extras}), 16, Zede::Bold, Zede::color::blue,
                         u"extrasBox"_s);
        Zede::pill(box, Zede::alpha(Zede::color::blue, 0.08), Zede::color::blue, 8,
                   {12, 10, 12, 10});
        card->body()->addSpacing(6);
        card->body()->addWidget(box);
    }
    return card;
}

QWidget *money(const RazeVered &o)
{
    auto *card = new Card;
    card->setObjectName(u"moneyCard"_s);
    // Adds one label and amount to the card. The rows appear in the order of the calls below, and
    // the object name is what tells one amount from another.
    const auto moneyRow = [card](const QString &label, qint64 amount, const QString &name) {
        auto *row = new QHBoxLayout;
        row->addWidget(text(label, 16, Zede::Regular, Zede::color::secondary), 1);
        auto *value = text(won(amount), 16, Zede::SemiBold, Zede::color::ink, name);
        value->setWordWrap(false);
        row->addWidget(value);
        card->body()->addLayout(row);
    };
    moneyRow(ui("상품 가격"), o.goodsAmount(), u"goodsAmount"_s);
    // The extras row appears only when there is a fee, whereas the delivery fee row below depends
    // on the kind of order alone and is shown even for a fee of 0.
    if (o.extraFee >= 1)
        moneyRow(o.extrasLine(), o.extraFee, u"extraAmount"_s);
    if (!o.pickup)
        moneyRow(ui("배달비"), o.deliveryFee, u"deliveryFee"_s);
    card->body()->addWidget(divider());
    auto *row = new QHBoxLayout;
    row->addWidget(text(ui("합계"), 19, Zede::Bold));
    row->addWidget(text(ui("만나서 결제"), 14, Zede::Medium, Zede::color::muted), 1,
                   Qt::AlignVCenter);
    // The total is the order's own figure; the rows above are not added up here.
    auto *total = text(won(o.total), 26, Zede::ExtraBold, Zede::color::ink, u"totalAmount"_s);
    total->setWordWrap(false);
    row->addWidget(total);
    card->body()->addLayout(row);
    return card;
}

QWidget *timeline(const RazeVered &o)
{
    auto *card = new Card;
    card->setObjectName(u"timelineCard"_s);
    card->body()->addWidget(text(ui("진행"), 19, Zede::Bold));
    struct Step
    {
        QString label;
        std::optional<QDateTime> at;
    };
    // The steps stand in the order they happen, because the loop below measures each one against
    // the one before it. Only the wording of the last two depends on pickup.
    const Step steps[4] = {
        {ui("주문 들어옴"), o.createdAt},
        {ui("접수"), o.acceptedAt},
        {o.pickup ? ui("준비 완료") : ui("배송 시작|state"), o.deliveringAt},
        {o.pickup ? ui("수령 완료") : ui("배송 완료|state"), o.doneAt},
    };
    for (int i = 0; i < 4; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        const bool reached = steps[i].at.has_value();
        row->addWidget(icon(reached ? u"check-circle"_s : u"circle"_s,
                            reached ? Zede::color::brand : Zede::color::line, 22));
        row->addWidget(text(steps[i].label, 16, reached ? Zede::SemiBold : Zede::Regular,
                            reached ? Zede::color::ink : Zede::color::muted));
        QString time = timelineTime(steps[i].at);
        // A duration needs the times of this step and the one before, so a step without a time
        // leaves the next one without a duration too. From 10:05:00 to 10:47:30 is 2550 seconds,
        // and 2550 / 60 gives 42 whole minutes. Less than one minute, or a time that runs
        // backwards, adds nothing.
        if (i > 0 && steps[i].at && steps[i - 1].at) {
            const qint64 minutes = steps[i - 1].at->secsTo(*steps[i].at) / 60;
            if (minutes >= 1)
                time += u"  "_s + ui("({p0} 걸림)", {took(minutes)});
        }
        row->addStretch(1);
        row->addWidget(text(time, 15, Zede::Medium, Zede::color::secondary, u"step%1"_s.arg(i)));
        card->body()->addLayout(row);
    }
    // Cancelling is not one of the four steps: they keep the times they had reached, and the
    // reason follows below them.
    if (o.status == OrderStatus::canceled) {
        card->body()->addWidget(text(o.cancelReason.isEmpty() ? ui("취소된 주문이에요")
                                                              : ui("취소 · {p0}", {o.cancelReason}),
                                     16, Zede::Bold, Zede::color::red, u"cancelLine"_s));
    }
    return card;
}

// The switch to hours comes at 60: 59 gives "59분", 60 gives "1시간 0분" and 135 gives "2시간 15분".
QString took(qint64 minutes)
{
    if (minutes < 60)
        return ui("{p0}분", {minutes});
    return ui("{p0}시간 {p1}분", {minutes / 60, minutes % 60});
}

QString timelineTime(const std::optional<QDateTime> &at)
{
    return at ? at->toString(u"HH:mm"_s) : u"—"_s;
}

QString courierDistance(const RazeVered &order)
{
    // A distance that cannot be told becomes an empty string, which courierLine() tests before it
    // adds its last part.
    return distanceFigure(order.courierLat, order.courierLng, order.lat, order.lng)
        .value_or(QString());
}

// The text is put together from the parts that are known: without a courier time and a distance
// only "배달 중" is left. The age is counted up to the `now` of the caller, so the label stands still
// until who() is called again with a later one.
QString courierLine(const RazeVered &o, const QDateTime &now)
{
    const QString distance = courierDistance(o);
    // Once the order is done the age is left out, and the distance tells how far from the address
    // the courier's last place was.
    if (o.status == OrderStatus::done) {
        QString s = ui("배달 완료 — 도착한 자리");
        if (!distance.isEmpty())
            s += ui(" (배달지에서 {p0})", {distance});
        return s;
    }
    QString s = ui("배달 중");
    if (o.courierAt)
        s += ui(" · {p0} 자리", {OrderRow::ago(*o.courierAt, now, false)});
    if (!distance.isEmpty())
        s += ui(" — 배달지까지 약 {p0}", {distance});
    return s;
}

} // namespace OrderCards
