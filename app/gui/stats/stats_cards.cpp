/*
 * Paints the statistics cards with QPainter instead of child widgets. Each card first tells its
 * height for a given width and later paints into the rectangle it was given, so both passes must
 * add up the same fonts, gaps and wrapped lines; a step changed in one and not in the other cuts
 * text off or leaves a hole. StatsCard handles the frame, title and note and leaves the body to
 * its subclasses through bodyHeight() and paintBody(). The helpers at the top are shared by the
 * cards, and setters call both updateGeometry() and update() because new data can change the
 * height as well as the picture.
 */
#include "stats/stats_cards.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "services/config.h"
#include "stats/stats_format.h"
#include "theme.h"
#include "widgets/net_image.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace statspaint;

namespace statspaint {

QFont titleFont()
{
    return Zede::font(20, Zede::ExtraBold);
}

QFont noteFont()
{
    return Zede::font(15, Zede::Medium);
}

int wrappedHeight(const QFont &font, int width, const QString &text)
{
    const QFontMetrics fm(font);
    // An empty text still counts as one line, which keeps figures with and without a second line
    // equally high. The same answer covers a width of 0 or less, where wrapping has no meaning.
    if (text.isEmpty() || width <= 0)
        return fm.height();
    return std::max(fm.height(),
                    fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height());
}

// The height of rect is ignored, so callers pass 0 and move on by the returned height. It comes
// from wrappedHeight(), the function the measuring pass uses, which keeps the two in step.
int drawWrapped(QPainter &p, const QRect &rect, const QFont &font, const QColor &color,
                const QString &text, int flags)
{
    const int h = wrappedHeight(font, rect.width(), text);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(rect.left(), rect.top(), rect.width(), h),
               flags | Qt::AlignTop | Qt::TextWordWrap, text);
    return h;
}

void drawElided(QPainter &p, const QRect &rect, const QFont &font, const QColor &color,
                const QString &text, int flags)
{
    const QFontMetrics fm(font);
    p.setFont(font);
    p.setPen(color);
    p.drawText(rect, flags, fm.elidedText(text, Qt::ElideRight, rect.width()));
}

QFont fitted(qreal px, int weight, const QString &text, int width)
{
    QFont f = Zede::font(px, weight);
    // Shrinks in steps of 1.5 until the text fits and does not go below 10: from 30 the last size
    // tried is 10.5, since the next would be 9. If even that is too wide, the smallest size tried
    // is returned and the text may still exceed the width.
    for (qreal size = px; size >= 10; size -= 1.5) {
        f = Zede::font(size, weight);
        if (QFontMetrics(f).horizontalAdvance(text) <= width)
            break;
    }
    return f;
}

void drawCard(QPainter &p, const QRectF &rect)
{
    p.setPen(QPen(Zede::color::line, 1));
    p.setBrush(Qt::white);
    // A 1 px pen is centred on its path, so moving the edge in by half a pixel makes the line
    // cover whole pixels instead of blurring over two, and keeps it within the card.
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// Mirrors the steps of drawFigure(): label, 6, value, 6, line. The value counts at its full font
// size, so the height does not depend on how long the number is.
int figureHeight(int width, const QString &label, qreal valuePx, const QString &line)
{
    return wrappedHeight(Zede::font(16, Zede::SemiBold), width, label) + 6 +
           QFontMetrics(Zede::font(valuePx, Zede::ExtraBold)).height() + 6 +
           wrappedHeight(Zede::font(15, Zede::SemiBold), width, line);
}

void drawFigure(QPainter &p, const QRect &rect, const QString &label, const QString &value,
                const QColor &valueColor, const QString &line, const QColor &lineColor,
                qreal valuePx)
{
    int y = rect.top();
    y += drawWrapped(p, QRect(rect.left(), y, rect.width(), 0), Zede::font(16, Zede::SemiBold),
                     Zede::color::secondary, label) +
         6;
    const QFont big = fitted(valuePx, Zede::ExtraBold, value, rect.width());
    // The height is that of the unshrunk font, so a long number drawn smaller is centred in the
    // same band and the line below it stays where figureHeight() put it.
    const int bigH = QFontMetrics(Zede::font(valuePx, Zede::ExtraBold)).height();
    p.setFont(big);
    p.setPen(valueColor);
    p.drawText(QRect(rect.left(), y, rect.width(), bigH), Qt::AlignLeft | Qt::AlignVCenter, value);
    y += bigH + 6;
    if (!line.isEmpty()) // long languages take a second line
        drawWrapped(p, QRect(rect.left(), y, rect.width(), 0), Zede::font(15, Zede::SemiBold),
                    lineColor, line);
}

void drawBar(QPainter &p, const QRectF &track, qreal share, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Zede::color::line);
    const qreal r = track.height() / 2;
    p.drawRoundedRect(track, r, r);
    // Shares outside 0 to 1 are cut to that range, so the fill cannot run past the track.
    share = std::clamp<qreal>(share, 0, 1);
    if (share <= 0)
        return;
    p.setBrush(fill);
    // The fill is at least as wide as it is high, or its round ends would collapse: on a track 300
    // wide and 6 high, a share of 0.001 would be 0.3 px and is drawn as a 6 px dot.
    p.drawRoundedRect(QRectF(track.left(), track.top(),
                             std::max(track.height(), track.width() * share), track.height()),
                      r, r);
}

} // namespace statspaint

// ---- StatsCard ----

StatsCard::StatsCard(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets a Qt layout ask for heightForWidth(), since wrapped titles and notes make the height
    // depend on the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QColor StatsCard::noteColor() const
{
    return Zede::color::muted;
}

// Has to match what paintEvent() draws above the body. The 14 px gap before the body is added only
// if there is a title or a note: a title 28 high gives 28 + 4 + 14 = 46, a card with neither gives
// 0.
int StatsCard::headHeight(int width) const
{
    const int inner = width - 2 * kPad;
    int h = 0;
    if (!title().isEmpty())
        h += wrappedHeight(titleFont(), inner, title()) + 4;
    if (!note().isEmpty())
        h += wrappedHeight(noteFont(), inner, note());
    return h > 0 ? h + 14 : 0;
}

int StatsCard::heightForWidth(int width) const
{
    return kPad + headHeight(width) + bodyHeight(width - 2 * kPad) + kPad;
}

QRect StatsCard::bodyRect() const
{
    const int top = kPad + headHeight(width());
    // Uses the real height, not the one asked for, so a card stretched to match its neighbour has
    // the spare room at the bottom of its body.
    return QRect(kPad, top, width() - 2 * kPad, height() - top - kPad);
}

void StatsCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawCard(p, rect());
    const int inner = width() - 2 * kPad;
    int y = kPad;
    if (!title().isEmpty())
        y += drawWrapped(p, QRect(kPad, y, inner, 0), titleFont(), Zede::color::ink, title()) + 4;
    if (!note().isEmpty())
        drawWrapped(p, QRect(kPad, y, inner, 0), noteFont(), noteColor(), note());
    paintBody(p, bodyRect());
}

// ---- FigureCard ----

FigureCard::FigureCard(QWidget *parent) : StatsCard(parent) {}

void FigureCard::setFigure(QString label, QString value, QColor valueColor, QString line,
                           QColor lineColor)
{
    m_label = std::move(label);
    m_value = std::move(value);
    m_valueColor = valueColor;
    m_line = std::move(line);
    m_lineColor = lineColor;
    updateGeometry();
    update();
}

int FigureCard::heightForWidth(int width) const
{
    // These cards have no head and use 18 px above and below in place of kPad. paintBody() repeats
    // the same 18 on the full rectangle and ignores the body it is handed, so the two values must
    // change together.
    return 18 + bodyHeight(width - 2 * kPad) + 18;
}

int FigureCard::bodyHeight(int width) const
{
    return figureHeight(width, m_label, 30, m_line);
}

void FigureCard::paintBody(QPainter &p, const QRect &)
{
    drawFigure(p, rect().adjusted(kPad, 18, -kPad, -18), m_label, m_value, m_valueColor, m_line,
               m_lineColor);
}

// ---- PayCard ----

namespace {
QString payIcon(const QString &method)
{
    if (method == u"card")
        return u"payments"_s;
    if (method == u"bank")
        return u"bank"_s;
    // Any other method, including one added later, gets the cash register.
    return u"cash-register"_s;
}

int lineH(const QFont &f)
{
    return QFontMetrics(f).height();
}
} // namespace

PayCard::PayCard(QWidget *parent) : StatsCard(parent) {}

void PayCard::setOverview(const Overview &overview)
{
    m_data = overview;
    updateGeometry();
    update();
}

QString PayCard::title() const
{
    return ui("결제 방식");
}

int PayCard::bodyHeight(int width) const
{
    // A null painter makes layout() measure only. The height of 0 does no harm because layout()
    // reads just the left, top, right and width of the rectangle.
    return layout(nullptr, QRect(0, 0, width, 0));
}

void PayCard::paintBody(QPainter &p, const QRect &body)
{
    layout(&p, body);
}

// Measures and paints in one walk so that the two cannot drift apart. Each step that moves y must
// stay outside the if (p) blocks; inside one, it would count when painting but not when measuring.
// The result is the height used, whatever the top of body.
int PayCard::layout(QPainter *p, const QRect &body) const
{
    const int w = body.width();
    int y = body.top();
    // Received and pending, side by side.
    const int half = (w - 16) / 2;
    const QString receivedLabel = ui("받은 돈");
    const QString pendingLabel = ui("아직 못 받은 돈");
    const int figH =
        std::max(figureHeight(half, receivedLabel, 24), figureHeight(half, pendingLabel, 24));
    if (p) {
        drawFigure(*p, QRect(body.left(), y, half, figH), receivedLabel, won(m_data.received),
                   Zede::color::brandText, {}, {}, 24);
        drawFigure(*p, QRect(body.left() + half + 16, y, half, figH), pendingLabel,
                   won(m_data.pending), m_data.pending > 0 ? Zede::color::orange : Zede::color::ink,
                   {}, {}, 24);
    }
    // figureHeight() reserves a line below the number, which both figures here leave empty. About
    // that height is taken back and 4 px are put in its place.
    y += figH - lineH(Zede::font(15)) + 4;

    const QFont name = Zede::font(17, Zede::Bold);
    const QFont small = Zede::font(15, Zede::SemiBold);
    const QFont amount = Zede::font(17, Zede::Bold);
    // Starts at 1 so that the division for the bar length holds when all amounts are 0.
    qint64 top = 1;
    for (const PayStat &s : m_data.byPay)
        top = std::max(top, s.amount);
    for (const PayStat &s : m_data.byPay) {
        y += 14;
        // At least 24 high, to leave room for the 22 px icon when the name's font is lower.
        const int rowH = std::max(lineH(name), 24);
        if (p) {
            const QString amountText = won(s.amount);
            const int amountW = QFontMetrics(amount).horizontalAdvance(amountText);
            p->drawPixmap(body.left(), y + (rowH - 22) / 2,
                          Zede::pixmap(payIcon(s.method), Zede::color::secondary, 22, false,
                                       p->device()->devicePixelRatioF()));
            int x = body.left() + 30;
            // The amount on the right is given its room first; name, count and cancellations share
            // what lies to the left of it.
            const int right = body.right() - amountW - 12;
            const QString countText = ui("{p0}건", {s.count});
            const QString cancelText = s.canceled > 0 ? ui("취소 {p0}", {s.canceled}) : QString();
            const int countW = QFontMetrics(small).horizontalAdvance(countText);
            const int cancelW =
                cancelText.isEmpty() ? 0 : QFontMetrics(small).horizontalAdvance(cancelText) + 8;
            const QString payName = s.shownLabel();
            // The name is the first to be shortened, as the count and cancellation widths are set
            // aside beforehand. With right at 300, x at 30, a count of 40 and no cancellations, it
            // may take 300 - 30 - 40 - 8 = 222. The inner max() keeps the upper bound from falling
            // below 0, which std::clamp requires.
            const int labelW = std::clamp(QFontMetrics(name).horizontalAdvance(payName) + 2, 0,
                                          std::max(0, right - x - countW - cancelW - 8));
            drawElided(*p, QRect(x, y, labelW, rowH), name, Zede::color::ink, payName);
            x += labelW + 8;
            drawElided(*p, QRect(x, y, std::max(0, right - x), rowH), small, Zede::color::secondary,
                       countText);
            x += countW + 8;
            if (!cancelText.isEmpty())
                drawElided(*p, QRect(x, y, std::max(0, right - x), rowH), small, Zede::color::red,
                           cancelText);
            p->setFont(amount);
            p->setPen(Zede::color::ink);
            p->drawText(QRect(body.right() - amountW, y, amountW + 1, rowH),
                        Qt::AlignRight | Qt::AlignVCenter, amountText);
        }
        y += rowH + 6;
        if (p) {
            // The bar's length is the method's share of the largest; its fill splits received :
            // pending.
            const QRectF track(body.left(), y, w, 8);
            p->setPen(Qt::NoPen);
            p->setBrush(Zede::color::line);
            p->drawRoundedRect(track, 4, 4);
            // With a largest amount of 50000, a method with 20000 on a 300 px track gets a bar of
            // 120. If 15000 of that is received and 5000 pending, 90 px are green and 30 orange.
            const qreal length = w * std::clamp<qreal>(qreal(s.amount) / qreal(top), 0, 1);
            const qint64 parts = s.received + s.pending;
            // With nothing received or pending there is no ratio to split by, so just the grey
            // track remains.
            if (length > 0 && parts > 0) {
                QPainterPath clip;
                // Clipping to one rounded shape rounds the outer ends of the bar while the border
                // between the two colours stays straight.
                clip.addRoundedRect(QRectF(track.left(), track.top(), length, 8), 4, 4);
                p->save();
                p->setClipPath(clip);
                const qreal greenW = length * qreal(std::max<qint64>(0, s.received)) / qreal(parts);
                if (s.received > 0)
                    p->fillRect(QRectF(track.left(), track.top(), greenW, 8), Zede::color::brand);
                if (s.pending > 0)
                    p->fillRect(QRectF(track.left() + greenW, track.top(), length - greenW, 8),
                                Zede::color::orange);
                // Takes the clip off again; otherwise the texts and rows that follow would be cut
                // to this bar.
                p->restore();
            }
        }
        y += 8;
        // A method without orders has no line of text and its row is shorter. The test stands
        // outside the painting block so that the measured height follows it.
        if (s.count > 0) {
            y += 6;
            if (p) {
                const bool pending = s.pending > 0;
                const QString text = pending
                                         ? ui("받음 {p0}원 · 아직 {p1}원",
                                              {groupedNumber(s.received), groupedNumber(s.pending)})
                                         : ui("받음 {p0}원", {groupedNumber(s.received)});
                drawElided(*p, QRect(body.left(), y, w, lineH(small)), small,
                           pending ? Zede::color::orange : Zede::color::muted, text);
            }
            y += lineH(small);
        }
    }
    if (m_data.refundDue > 0) {
        y += 14;
        const QString text =
            ui("손님에게 돌려줄 돈 {p0}원이 남아 있어요.", {groupedNumber(m_data.refundDue)});
        const QFont f = Zede::font(15, Zede::Bold);
        // The text is inset by 12 px left and right, hence w - 24, and by 10 px above and below,
        // hence + 20.
        const int h = wrappedHeight(f, w - 24, text) + 20;
        if (p) {
            p->setPen(Qt::NoPen);
            p->setBrush(Zede::alpha(Zede::color::red, 0.08));
            p->drawRoundedRect(QRectF(body.left(), y, w, h), 8, 8);
            drawWrapped(*p, QRect(body.left() + 12, y + 10, w - 24, 0), f, Zede::color::red, text);
        }
        y += h;
    }
    // Legend and the note on pay-on-meeting orders.
    y += 16;
    const QFont legend = Zede::font(14, Zede::SemiBold);
    const int legendH = lineH(legend);
    if (p) {
        int x = body.left();
        for (const auto &[color, text] : {std::pair{Zede::color::brand, ui("받음")},
                                          std::pair{Zede::color::orange, ui("아직")}}) {
            p->setPen(Qt::NoPen);
            p->setBrush(color);
            p->drawRoundedRect(QRectF(x, y + legendH / 2.0 - 5, 10, 10), 3, 3);
            // 10 px for the colour square and 6 px before its text.
            x += 16;
            const int tw = QFontMetrics(legend).horizontalAdvance(text);
            drawElided(*p, QRect(x, y, tw + 2, legendH), legend, Zede::color::secondary, text);
            x += tw + 16;
        }
    }
    y += legendH + 6;
    const QString note = ui("만나서 결제는 완료한 주문을 받은 것으로 셉니다.");
    const QFont noteF = Zede::font(14);
    if (p)
        drawWrapped(*p, QRect(body.left(), y, w, 0), noteF, Zede::color::muted, note);
    y += wrappedHeight(noteF, w, note);
    return y - body.top();
}

// ---- FulfilCard ----

FulfilCard::FulfilCard(QWidget *parent) : StatsCard(parent) {}

void FulfilCard::setOverview(const Overview &overview)
{
    m_data = overview;
    updateGeometry();
    update();
}

QString FulfilCard::title() const
{
    return ui("받는 방법·손님");
}

QList<std::pair<QString, QString>> FulfilCard::rows() const
{
    const auto countAmount = [](qint64 count, qint64 amount) -> QString {
        return ui("{p0}건", {count}) + u" · "_s + won(amount);
    };
    // The empty name is what marks a divider: bodyHeight() and paintBody() test for nothing else,
    // so a real row must have a caption.
    const std::pair<QString, QString> rule; // a divider between groups
    QString repeat = ui("{p0}명", {m_data.repeatCustomers});
    // Without a share to tell, the count stands alone with no brackets.
    if (const auto share = statsfmt::repeatShare(m_data.uniqueCustomers, m_data.repeatCustomers))
        repeat += u" ("_s + QString::number(*share) + u"%)"_s;
    return {
        {ui("배달"), countAmount(m_data.deliveryCount, m_data.deliveryAmount)},
        {ui("직접 수령"), countAmount(m_data.pickupCount, m_data.pickupAmount)},
        rule,
        {ui("주문한 손님"), ui("{p0}명", {m_data.uniqueCustomers})},
        {ui("다시 시킨 손님"), repeat},
        rule,
        {ui("쿠폰 할인"), won(m_data.discount)},
        {ui("받은 배달비"), won(m_data.deliveryFee)},
    };
}

namespace {
constexpr int kFulfilRow = 40;
constexpr int kFulfilDivider = 17;
} // namespace

int FulfilCard::bodyHeight(int) const
{
    int h = 0;
    // Walks the same list as paintBody(). Six captioned rows and two dividers give 6 * 40 + 2 * 17
    // = 274.
    for (const auto &row : rows())
        h += row.first.isEmpty() ? kFulfilDivider : kFulfilRow;
    return h;
}

void FulfilCard::paintBody(QPainter &p, const QRect &body)
{
    const QFont label = Zede::font(17, Zede::Medium);
    const QFont value = Zede::font(17, Zede::Bold);
    int y = body.top();
    for (const auto &[name, text] : rows()) {
        if (name.isEmpty()) {
            // 17 / 2 is 8 in whole numbers, so the 1 px line has 8 px above and 8 below.
            p.fillRect(QRectF(body.left(), y + kFulfilDivider / 2, body.width(), 1),
                       Zede::color::line);
            y += kFulfilDivider;
            continue;
        }
        // The value may take up to two thirds of the width, so the caption keeps some room: in a
        // body 300 wide the value stops at 200 and the caption gets 300 - 200 - 12 = 88.
        const int valueW =
            std::min(QFontMetrics(value).horizontalAdvance(text) + 1, body.width() * 2 / 3);
        drawElided(p, QRect(body.right() - valueW, y, valueW + 1, kFulfilRow), value,
                   Zede::color::ink, text, Qt::AlignRight | Qt::AlignVCenter);
        drawElided(p, QRect(body.left(), y, body.width() - valueW - 12, kFulfilRow), label,
                   Zede::color::secondary, name);
        y += kFulfilRow;
    }
}

// ---- BestSellers ----

namespace {
constexpr int kSellerRow = 78;
constexpr int kThumb = 44;
} // namespace

BestSellers::BestSellers(QWidget *parent) : StatsCard(parent) {}

void BestSellers::setProducts(const QList<ProductStat> &products)
{
    m_products = products;
    updateGeometry();
    update();
}

void BestSellers::setWide(bool wide)
{
    // AnalysisView sets this on every relayout with figures, so an unchanged value must not ask
    // for a new layout and repaint.
    if (wide == m_wide)
        return;
    m_wide = wide;
    updateGeometry();
    update();
}

QString BestSellers::title() const
{
    return ui("많이 팔린 상품");
}

QString BestSellers::note() const
{
    return ui("금액 순 · 취소한 주문은 빼요");
}

QList<ProductStat> BestSellers::shown() const
{
    // The limits 20 and 10 are repeated in columnSizes(). They must agree, because paintBody()
    // uses those sizes to index into this list.
    return m_products.mid(0, m_wide ? 20 : 10);
}

QList<int> BestSellers::columnSizes(qsizetype count, bool wide)
{
    const int n = int(std::min<qsizetype>(count, wide ? 20 : 10));
    // A second column opens from six products on, and the first takes the odd one: 7 wide gives 4
    // and 3, 30 wide is cut to 20 and gives 10 and 10, while 5 stay in one column.
    if (wide && n > 5)
        return {(n + 1) / 2, n / 2};
    return {n};
}

QList<int> BestSellers::columnSizes() const
{
    return columnSizes(m_products.size(), m_wide);
}

int BestSellers::bodyHeight(int width) const
{
    if (m_products.isEmpty())
        return wrappedHeight(Zede::font(17, Zede::Medium), width, ui("아직 없어요."));
    // The first column is at least as long as the second, so it sets the height: 7 products in the
    // wide form need 4 * 78 = 312.
    return columnSizes().first() * kSellerRow;
}

QImage BestSellers::thumb(const QString &key)
{
    if (key.isEmpty())
        return {};
    // Called from painting, so it must answer at once. A null image found here means asked for but
    // not received, and the caller draws the basket.
    if (auto it = m_thumbs.constFind(key); it != m_thumbs.constEnd())
        return *it;
    // The entry goes in before the request, so repaints in the meantime do not ask again, and a
    // result delivered during the call is not overwritten by the empty image.
    m_thumbs.insert(key, QImage()); // asked once; a failure keeps the basket
    QPointer<BestSellers> self(this);
    ImageCache::i().get(QUrl(thumbUrl(key, 96)), 96, this, [self, key](const QImage &image) {
        // The picture may arrive after the card is gone, hence the guarded pointer. A null result
        // needs no repaint since the basket is already drawn.
        if (!self)
            return;
        self->m_thumbs.insert(key, image);
        if (!image.isNull())
            self->update();
    });
    return m_thumbs.value(key);
}

void BestSellers::paintBody(QPainter &p, const QRect &body)
{
    const QList<ProductStat> items = shown();
    if (items.isEmpty()) {
        drawWrapped(p, body, Zede::font(17, Zede::Medium), Zede::color::muted, ui("아직 없어요."));
        return;
    }
    // The largest amount among the listed products gets the full bar, and starting at 1 keeps the
    // division valid when all amounts are 0.
    qint64 top = 1;
    for (const ProductStat &s : items)
        top = std::max(top, s.amount);
    const QList<int> columns = columnSizes();
    const int gap = 32;
    // A body 800 wide gives two columns of (800 - 32) / 2 = 384, the second starting at 416.
    const int colW = columns.size() == 2 ? (body.width() - gap) / 2 : body.width();
    int index = 0;
    for (int c = 0; c < columns.size(); ++c) {
        const int x = body.left() + c * (colW + gap);
        // The index runs on from one column to the next, so ranks read downwards: 7 products stand
        // as 1 to 4 on the left and 5 to 7 on the right.
        for (int r = 0; r < columns[c]; ++r, ++index)
            paintRow(p, QRect(x, body.top() + r * kSellerRow, colW, kSellerRow), index + 1,
                     items.at(index), top);
    }
}

void BestSellers::paintRow(QPainter &p, const QRect &row, int rank, const ProductStat &item,
                           qint64 top)
{
    const int midY = row.top() + kSellerRow / 2;
    drawElided(p, QRect(row.left(), midY - 14, 30, 28), Zede::font(18, Zede::ExtraBold),
               rank <= 3 ? Zede::color::brandText : Zede::color::muted, QString::number(rank),
               Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF thumbRect(row.left() + 34, midY - kThumb / 2.0, kThumb, kThumb);
    const QImage image = thumb(item.image);
    QPainterPath rounded;
    rounded.addRoundedRect(thumbRect, 8, 8);
    p.save();
    p.setClipPath(rounded);
    if (!image.isNull()) {
        p.fillRect(thumbRect, Qt::white);
        // Keeps the picture's proportions inside the 44 px square and centres it on white: one of
        // 96 by 48 is drawn 44 by 22.
        const QSizeF size = QSizeF(image.size()).scaled(thumbRect.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(thumbRect.center() - QPointF(size.width() / 2, size.height() / 2), size),
                    image);
    } else {
        p.fillRect(thumbRect, Zede::color::page);
        // A 24 px icon in a 44 px square leaves 10 px on each side.
        p.drawPixmap(QPointF(thumbRect.left() + 10, thumbRect.top() + 10),
                     Zede::pixmap(u"basket"_s, Zede::color::muted, 24, false,
                                  p.device()->devicePixelRatioF()));
    }
    // Ends the rounded clip, without which the name, amount and bar to the right of the picture
    // would not show.
    p.restore();

    const int x = int(thumbRect.right()) + 12;
    const int w = row.right() - x;
    const QFont name = Zede::font(17, Zede::Bold);
    const QFont amount = Zede::font(17, Zede::Bold);
    const QString amountText = won(item.amount);
    // One pixel more than measured, so that the amount is not elided in a box of its own width.
    // The name gets what is left and is the one to be shortened.
    const int amountW = QFontMetrics(amount).horizontalAdvance(amountText) + 1;
    const int y = row.top() + 10;
    const int h = QFontMetrics(name).height();
    drawElided(p, QRect(x + w - amountW, y, amountW, h), amount, Zede::color::ink, amountText,
               Qt::AlignRight | Qt::AlignVCenter);
    drawElided(p, QRect(x, y, std::max(0, w - amountW - 10), h), name, Zede::color::ink, item.name);
    drawBar(p, QRectF(x, y + h + 5, w, 6), qreal(item.amount) / qreal(top), Zede::color::brand);
    const QFont small = Zede::font(14, Zede::Medium);
    drawElided(p, QRect(x, y + h + 15, w, QFontMetrics(small).height()), small, Zede::color::muted,
               ui("{p0}개 · {p1}건 주문", {item.qty, item.orders}));
}
