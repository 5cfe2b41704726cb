/*
 * Builds the fixed widgets of the detail cards in the constructor, through the build functions,
 * and refills them in setOrder through the matching show functions. Parts that depend on the
 * order, such as the call button, memo, map and fee lines, are created when an order needs them
 * and deleted when it does not; a null pointer means the part is absent. They go into their card
 * by position, so the index of one depends on which others are there. Widgets are also moved when
 * the compact flag differs from the one kept from the previous refill. The helpers at the top
 * create small widgets and skip styling that would change nothing.
 */
#include "orders/order_detail_cards.h"
#include "core/amount.h"
#include "orders/order_detail_parts.h"

#include "core/app_language.h"
#include "core/log.h"
#include "orders/order_cards.h"
#include "orders/order_map.h"
#include "orders/order_row.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/net_image.h"
#include "widgets/status_chip.h"
#include "widgets/tinted_label.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace OrderDetailParts;

namespace {

// Widest the column of cards grows, in pixels; on a wider pane the rest goes to the stretches on
// its two sides, which keeps it centred.
constexpr int kColumnWidth = 960;

// Month abbreviation and day in the current language, then the 24-hour time.
QString headTime(const QDateTime &at)
{
    const QString code = AppLanguage::instance().code();
    // The Korean pattern is also the fallback for any code not listed below. For 3 May, "en" gives
    // "May 3" and "vi" gives "3 thg 5"; "thg" is quoted because t and h are format letters and
    // would otherwise be replaced.
    QString pattern = u"M월 d일"_s;
    if (code == u"en"_s)
        pattern = u"MMM d"_s;
    else if (code == u"vi"_s)
        pattern = u"d 'thg' M"_s;
    else if (code == u"zh"_s)
        pattern = u"M月d日"_s;
    else if (code == u"th"_s)
        pattern = u"d MMM"_s;
    // The date goes through the app's locale because MMM needs month names in that language; the
    // time is plain digits and needs no locale.
    return AppLanguage::instance().locale().toString(at, pattern) + u' ' + at.toString(u"HH:mm"_s);
}

} // namespace

namespace OrderDetailParts {

// Creates a square label that stretches its pixmap to fit, so the pixmap's own pixel size does not
// affect the layout. It has no parent until a layout takes it.
QLabel *iconLabel(int size)
{
    auto *l = new QLabel;
    l->setFixedSize(size, size);
    l->setScaledContents(true);
    return l;
}

// Remembers the icon's name and colour in a property on the label and returns early when they
// match, so a refill with the same state renders no pixmap. The size and the colour's alpha are
// not in the key: call it with one size per label, as a change in either alone would not show.
void setIcon(QLabel *l, const QString &name, const QColor &tint, int size)
{
    const QString key = name + u'|' + tint.name();
    if (l->property("iconKey").toString() == key)
        return;
    l->setPixmap(Zede::pixmap(name, tint, size, false, 2.0));
    l->setProperty("iconKey", key);
}

// Sets the text colour after comparing it with the current one, so labels that already have it are
// left untouched.
void setTone(QLabel *l, const QColor &color)
{
    // The cards' texts are TintedLabels, which paint their own colour.
    if (auto *tinted = qobject_cast<TintedLabel *>(l)) {
        if (tinted->color() != color)
            tinted->setColor(color);
        return;
    }
    if (Zede::toneOf(l) != color)
        Zede::tone(l, color);
}

void setFontOnce(QWidget *w, const QFont &font)
{
    if (w->font() != font)
        w->setFont(font);
}

// Makes a widget with a margin-free horizontal layout and hands the layout back through row,
// overwriting what the caller had there. What is added to the layout becomes a child of the
// widget, so an optional line can be dropped by deleting this one widget.
QWidget *rowWidget(QHBoxLayout *&row, int spacing)
{
    auto *w = new QWidget;
    row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return w;
}

} // namespace OrderDetailParts

// The order of the build calls is the order of the cards from top to bottom. buildHead must come
// first, since it creates the row that takes the reprint button. That button is made by the caller
// but gets a parent inside these cards when added, so it is destroyed with them.
OrderDetailCards::OrderDetailCards(QPushButton *reprint, OrderMapState &mapState, QWidget *parent)
    : QWidget(parent), m_mapState(mapState)
{
    setObjectName(u"detailPage"_s);
    Zede::surface(this, Zede::color::page);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 24);
    auto *columnHost = new QWidget;
    columnHost->setMaximumWidth(kColumnWidth);
    auto *column = new QVBoxLayout(columnHost);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    buildHead(column);
    Zede::button(reprint, Zede::Role::Outlined, OrderCards::buttonLook({}, 44, 0, 22));
    m_headRow->addWidget(reprint, 0, Qt::AlignVCenter);
    buildWho(column);
    buildItems(column);
    buildMoney(column);
    buildTimeline(column);
    column->addStretch(1);
    outer->addStretch(0);
    outer->addWidget(columnHost, 1);
    outer->addStretch(0);
}

// Refills everything from the order. m_compact must be stored after showHead and showWho: both
// compare it with the new context to find out whether to move widgets, and storing it earlier
// would leave them in their old places.
void OrderDetailCards::setOrder(const RazeVered &order, const Context &context)
{
    showHead(order, context);
    showWho(order, context);
    showItems(order, context);
    showMoney(order);
    showTimeline(order);
    m_compact = context.compact;
    m_pickable = context.pickable;
}

// --- Head line: status chip, order number, creation time, reprint ---

void OrderDetailCards::buildHead(QVBoxLayout *column)
{
    // Two nested layouts: a vertical one whose first line is the horizontal row. In compact mode
    // the time becomes the second line.
    auto *head = new QWidget;
    m_headLines = new QVBoxLayout(head);
    m_headLines->setContentsMargins(0, 0, 0, 0);
    m_headLines->setSpacing(4);
    m_headRow = new QHBoxLayout;
    m_headRow->setSpacing(10);
    m_headLines->addLayout(m_headRow);
    m_chip = new StatusChip(OrderStatus::newOrder, false);
    m_headRow->addWidget(m_chip, 0, Qt::AlignVCenter);
    m_no = plainLabel({}, Zede::font(22, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_no->setObjectName(u"orderNo"_s);
    m_headRow->addWidget(m_no, 0, Qt::AlignVCenter);
    // The row holds the chip at 0, the number at 1, this stretch at 2 and the time at 3, and the
    // constructor then appends the reprint button. showHead puts the time back at index 3, so a
    // widget added before it means changing that number.
    m_headRow->addStretch(1);
    m_time = plainLabel({}, Zede::font(16, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_time->setObjectName(u"orderTime"_s);
    m_headRow->addWidget(m_time, 0, Qt::AlignVCenter);
    column->addWidget(head);
}

void OrderDetailCards::showHead(const RazeVered &o, const Context &c)
{
    m_chip->setStatus(o.status, o.pickup);
    m_no->setText(o.no());
    m_time->setText(headTime(o.createdAt));
    if (c.compact != m_compact) { // the time goes under the number, or back beside it
        // The time is in one of the two layouts; removing it from the other does nothing, so there
        // is no need to know which.
        m_headRow->removeWidget(m_time);
        m_headLines->removeWidget(m_time);
        if (c.compact)
            m_headLines->addWidget(m_time);
        else
            m_headRow->insertWidget(3, m_time, 0, Qt::AlignVCenter); // before the reprint button
    }
}

// --- Customer: recipient, address or pickup, call, memo, small map, courier line ---

void OrderDetailCards::buildWho(QVBoxLayout *column)
{
    // The block with the texts is item 0 of the card's body. showWho inserts the memo, map and
    // courier line after it, counting from 1.
    m_who = new Card;
    m_who->setObjectName(u"whoCard"_s);
    m_whoTop = new QHBoxLayout;
    m_whoTop->setSpacing(12);
    m_whoTexts = new QVBoxLayout;
    m_whoTexts->setSpacing(6);
    m_recipient = plainLabel({}, Zede::font(20, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    m_recipient->setObjectName(u"recipient"_s);
    m_whoTexts->addWidget(m_recipient);
    auto *where = new QHBoxLayout;
    where->setSpacing(6);
    m_whereIcon = iconLabel(20);
    where->addWidget(m_whereIcon, 0, Qt::AlignTop);
    m_address = plainLabel({}, Zede::font(17, Zede::Medium), Zede::color::ink, LabelWrap::Wrap);
    m_address->setObjectName(u"address"_s);
    where->addWidget(m_address, 1);
    m_whoTexts->addLayout(where);
    m_whoTop->addLayout(m_whoTexts, 1);
    m_who->body()->addLayout(m_whoTop);
    column->addWidget(m_who);
}

void OrderDetailCards::showWho(const RazeVered &o, const Context &c)
{
    QVBoxLayout *body = m_who->body();
    const QString recipient = o.recipientLine();
    m_recipient->setText(recipient.isEmpty() ? ui("받는 분 정보 없음") : recipient);
    setIcon(m_whereIcon, o.pickup ? u"store"_s : u"location"_s, Zede::color::secondary, 20);
    m_address->setText(o.pickup ? ui("직접 가지러 오세요") : o.address);

    // A number made only of spaces counts as none, so it gets no call button.
    const bool phone = !o.phone.trimmed().isEmpty();
    if (phone && !m_call) {
        m_call = new QPushButton(Zede::icon(u"call"_s, Zede::color::brandText), QString());
        m_call->setObjectName(u"callButton"_s);
        m_call->setCursor(Qt::PointingHandCursor);
        m_call->setMinimumHeight(44);
        m_call->setFont(Zede::font(16, Zede::Bold));
        Zede::button(m_call, Zede::Role::Outlined,
                     OrderCards::buttonLook(Zede::color::brandText, 44, 16, 10));
        connect(m_call, &QPushButton::clicked, this, &OrderDetailCards::callClicked);
    } else if (!phone && m_call) {
        // Deleting the button also takes it out of its layout. The pointer must be cleared, as it
        // is what the next refill tests.
        delete m_call;
        m_call = nullptr;
    }
    if (m_call) {
        // Texts are set on each refill rather than at creation, so a kept widget follows what ui()
        // returns now.
        m_call->setText(ui("전화"));
        // A new button has no parent yet and must be placed whatever the mode; an existing one
        // moves only when the compact flag has changed. In compact mode it goes under the address,
        // otherwise to the right of the texts.
        if (m_call->parentWidget() == nullptr || c.compact != m_compact) {
            m_whoTexts->removeWidget(m_call);
            m_whoTop->removeWidget(m_call);
            if (c.compact)
                m_whoTexts->addWidget(m_call, 0, Qt::AlignLeft);
            else
                m_whoTop->addWidget(m_call, 0, Qt::AlignTop);
        }
    }

    if (!o.memo.isEmpty() && !m_memo) {
        m_memo = plainLabel({}, Zede::font(16, Zede::Medium), Zede::color::ink, LabelWrap::Wrap);
        m_memo->setObjectName(u"memo"_s);
        Zede::pill(m_memo, Zede::color::page, Zede::color::ink, 8, {12, 10, 12, 10});
        body->insertWidget(1, m_memo);
    } else if (o.memo.isEmpty() && m_memo) {
        delete m_memo;
        m_memo = nullptr;
    }
    if (m_memo)
        m_memo->setText(ui("요청 · {p0}", {o.memo}));

    const int mapAt = m_memo ? 2 : 1;
    // A new map gets the order through its constructor, a kept one through setOrder.
    if (c.map && !m_map) {
        m_map = new OrderMapView(OrderMapView::Kind::small, o, m_mapState);
        connect(m_map, &OrderMapView::tapped, this, &OrderDetailCards::mapTapped);
        connect(m_map, &OrderMapView::directionsClicked, this,
                &OrderDetailCards::directionsClicked);
        body->insertWidget(mapAt, m_map);
    } else if (!c.map && m_map) {
        delete m_map;
        m_map = nullptr;
    } else if (m_map) {
        m_map->setOrder(o);
    }
    // Passed on every refill, so a kept map does not go on showing the spot of the order before.
    if (m_map)
        m_map->setSpot(c.spot);

    // The courier line needs the map as well as both coordinates, so it goes away together with
    // the map.
    const bool courier = m_map && o.courierLat && o.courierLng;
    if (courier && !m_courier) {
        QHBoxLayout *line = nullptr;
        m_courier = rowWidget(line, 6);
        m_courierIcon = iconLabel(20);
        line->addWidget(m_courierIcon);
        m_courierText =
            plainLabel({}, Zede::font(15, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
        m_courierText->setObjectName(u"courierLine"_s);
        line->addWidget(m_courierText, 1);
        body->insertWidget(mapAt + 1, m_courier);
    } else if (!courier && m_courier) {
        // The icon and text labels are children of this row and die with it. Their pointers are
        // not cleared, so test m_courier before using them.
        delete m_courier;
        m_courier = nullptr;
    }
    if (m_courier) {
        const bool delivered = o.status == OrderStatus::done;
        setIcon(m_courierIcon, delivered ? u"check-circle"_s : u"scooter"_s,
                delivered ? Zede::color::brand : Zede::color::blue, 20);
        m_courierText->setText(OrderCards::courierLine(o, c.now));
    }
}

// --- Money: goods, extras, delivery fee, total ---

void OrderDetailCards::buildMoney(QVBoxLayout *column)
{
    // The body starts as goods 0, divider 1, total 2; showMoney inserts the optional lines between
    // the goods and the divider.
    m_money = new Card;
    m_money->setObjectName(u"moneyCard"_s);
    QHBoxLayout *row = nullptr;
    QWidget *goods = rowWidget(row, kCardSpacing);
    m_goodsLabel =
        plainLabel({}, Zede::font(16, Zede::Regular), Zede::color::secondary, LabelWrap::Wrap);
    row->addWidget(m_goodsLabel, 1);
    m_goods = plainLabel({}, Zede::font(16, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
    m_goods->setObjectName(u"goodsAmount"_s);
    // Keeps the amount on one line; the label beside it takes the spare width and may wrap.
    m_goods->setWordWrap(false);
    row->addWidget(m_goods);
    m_money->body()->addWidget(goods);
    m_money->body()->addWidget(divider());
    QWidget *total = rowWidget(row, kCardSpacing);
    m_totalLabel = plainLabel({}, Zede::font(19, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    row->addWidget(m_totalLabel);
    m_payLabel = plainLabel({}, Zede::font(14, Zede::Medium), Zede::color::muted, LabelWrap::Wrap);
    row->addWidget(m_payLabel, 1, Qt::AlignVCenter);
    m_total = plainLabel({}, Zede::font(26, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_total->setObjectName(u"totalAmount"_s);
    m_total->setWordWrap(false);
    row->addWidget(m_total);
    m_money->body()->addWidget(total);
    column->addWidget(m_money);
}

void OrderDetailCards::showMoney(const RazeVered &o)
{
    QVBoxLayout *body = m_money->body();
    // An optional line of the card: a label and an amount, made or dropped with the order.
    const auto line = [body](QWidget *&row, QLabel *&label, QLabel *&value, bool wanted, int at,
                             const QString &name) {
        // The pointers are references to the members, so the lambda fills and clears them
        // directly. On removal only row becomes null while label and value still point at deleted
        // children, which is why the code below checks the row first.
        if (wanted && !row) {
            QHBoxLayout *layout = nullptr;
            row = rowWidget(layout, kCardSpacing);
            label = plainLabel({}, Zede::font(16, Zede::Regular), Zede::color::secondary,
                               LabelWrap::Wrap);
            layout->addWidget(label, 1);
            value =
                plainLabel({}, Zede::font(16, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
            value->setObjectName(name);
            value->setWordWrap(false);
            layout->addWidget(value);
            body->insertWidget(at, row);
        } else if (!wanted && row) {
            delete row;
            row = nullptr;
        }
    };
    m_goodsLabel->setText(ui("상품 가격"));
    m_goods->setText(won(o.goodsAmount()));
    // An extra fee below 1 gives no line.
    line(m_extraRow, m_extraLabel, m_extraAmount, o.extraFee >= 1, 1, u"extraAmount"_s);
    if (m_extraRow) {
        m_extraLabel->setText(o.extrasLine());
        m_extraAmount->setText(won(o.extraFee));
    }
    // The fee follows the extras: index 2 when they have a line, else 1. If extras appear while
    // the fee is already at 1, their insertion at 1 moves it to 2, so the order holds. A delivery
    // with a zero fee still gets the line; a pickup does not.
    line(m_feeRow, m_feeLabel, m_feeAmount, !o.pickup, m_extraRow ? 2 : 1, u"deliveryFee"_s);
    if (m_feeRow) {
        m_feeLabel->setText(ui("배달비"));
        m_feeAmount->setText(won(o.deliveryFee));
    }
    m_totalLabel->setText(ui("합계"));
    m_payLabel->setText(ui("만나서 결제"));
    // The total is the order's own figure, not a sum of the lines above.
    m_total->setText(won(o.total));
}

// --- Timeline: the four steps with their times, the cancel reason ---

void OrderDetailCards::buildTimeline(QVBoxLayout *column)
{
    m_timeline = new Card;
    m_timeline->setObjectName(u"timelineCard"_s);
    m_timelineTitle = plainLabel({}, Zede::font(19, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    m_timeline->body()->addWidget(m_timelineTitle);
    // The rows are made once and match the steps array in showTimeline by index, so both must keep
    // the same length and order.
    for (int i = 0; i < 4; ++i) {
        QHBoxLayout *row = nullptr;
        QWidget *step = rowWidget(row, 10);
        m_stepIcons[i] = iconLabel(22);
        row->addWidget(m_stepIcons[i]);
        m_stepLabels[i] =
            plainLabel({}, Zede::font(16, Zede::Regular), Zede::color::muted, LabelWrap::Wrap);
        row->addWidget(m_stepLabels[i]);
        row->addStretch(1);
        m_stepTimes[i] =
            plainLabel({}, Zede::font(15, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
        m_stepTimes[i]->setObjectName(u"step%1"_s.arg(i));
        row->addWidget(m_stepTimes[i]);
        m_timeline->body()->addWidget(step);
    }
    column->addWidget(m_timeline);
}

void OrderDetailCards::showTimeline(const RazeVered &o)
{
    m_timelineTitle->setText(ui("진행"));
    struct Step
    {
        QString label;
        std::optional<QDateTime> at;
    };
    const Step steps[4] = {
        {ui("주문 들어옴"), o.createdAt},
        {ui("접수"), o.acceptedAt},
        {o.pickup ? ui("준비 완료|state") : ui("배송 시작|state"), o.deliveringAt},
        {o.pickup ? ui("수령 완료|state") : ui("배송 완료|state"), o.doneAt},
    };
    for (int i = 0; i < 4; ++i) {
        // A step counts as reached when it has a time, whatever the order's status; a canceled
        // order keeps the steps it got through.
        const bool reached = steps[i].at.has_value();
        setIcon(m_stepIcons[i], reached ? u"check-circle"_s : u"circle"_s,
                reached ? Zede::color::brand : Zede::color::line, 22);
        m_stepLabels[i]->setText(steps[i].label);
        setFontOnce(m_stepLabels[i], Zede::font(16, reached ? Zede::SemiBold : Zede::Regular));
        setTone(m_stepLabels[i], reached ? Zede::color::ink : Zede::color::muted);
        QString time = OrderCards::timelineTime(steps[i].at);
        // Shows how long the step took since the one directly before it; if either time is missing
        // there is no note. From 12:00:00 to 12:25:40 is 1540 seconds, and whole division by 60
        // gives 25 minutes. Under a minute, or with times in reverse order, nothing is added.
        if (i > 0 && steps[i].at && steps[i - 1].at) {
            const qint64 minutes = steps[i - 1].at->secsTo(*steps[i].at) / 60;
            if (minutes >= 1)
                time += u"  "_s + ui("({p0} 걸림)", {OrderCards::took(minutes)});
        }
        m_stepTimes[i]->setText(time);
    }
    // The cancel line depends on the status, not on the reason: a canceled order with an empty
    // reason gets a general sentence instead. It is appended, so it stands below the steps.
    const bool canceled = o.status == OrderStatus::canceled;
    if (canceled && !m_cancelLine) {
        m_cancelLine =
            plainLabel({}, Zede::font(16, Zede::Bold), Zede::color::red, LabelWrap::Wrap);
        m_cancelLine->setObjectName(u"cancelLine"_s);
        m_timeline->body()->addWidget(m_cancelLine);
    } else if (!canceled && m_cancelLine) {
        delete m_cancelLine;
        m_cancelLine = nullptr;
    }
    if (m_cancelLine)
        m_cancelLine->setText(o.cancelReason.isEmpty() ? ui("취소된 주문이에요")
                                                       : ui("취소 · {p0}", {o.cancelReason}));
}
