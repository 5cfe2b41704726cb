/*
 * Draws order counts as bars per weekday and per hour, and shows a tip for the bar under the
 * mouse. The shared mouse handler asks the concrete chart for a bar index through barAt(), keeps
 * it as the hover state and repaints when it changes; paintBody() reads that state back to tint
 * the column. Hit tests and tip areas both come from barRect(), so they agree with each other.
 * Each chart holds its own Overview, replaced as a whole by setOverview().
 */
#include "stats/stats_charts.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "stats/stats_format.h"
#include "theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace statspaint;

namespace {
// Includes the label strip, unlike kHourArea, to which bodyHeight() adds kLabelH.
constexpr int kWeekArea = 170;
constexpr int kHourArea = 140;
constexpr int kLabelH = 26;
constexpr qreal kPale = 0.35;

// pos and area are in w's coordinates; only the position is mapped to the screen. Qt hides the tip
// once the mouse leaves area.
void showTip(QWidget *w, const QPoint &pos, const QString &text, const QRect &area)
{
    // Our own texts and numbers: nothing from outside needs escaping here.
    QToolTip::showText(w->mapToGlobal(pos), text, w, area);
}
} // namespace

// ---- BarChart ----

void BarChart::mouseMoveEvent(QMouseEvent *event)
{
    const auto at = barAt(event->position().toPoint());
    // Repaints only when the bar changes, as moves within one column arrive often; the tip below
    // is still refreshed on each move.
    if (at != m_hover) {
        m_hover = at;
        update();
    }
    if (at)
        showTip(this, event->position().toPoint(), hoverText(*at), barRect(bodyRect(), *at));
    else
        QToolTip::hideText();
}

void BarChart::leaveEvent(QEvent *event)
{
    m_hover.reset();
    update();
    StatsCard::leaveEvent(event);
}

// ---- WeekdayChart ----

WeekdayChart::WeekdayChart(QWidget *parent) : BarChart(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would do
    // nothing.
    setMouseTracking(true);
}

void WeekdayChart::setOverview(const Overview &overview)
{
    m_data = overview;
    update();
}

QString WeekdayChart::title() const
{
    return ui("요일별 주문");
}

QString WeekdayChart::note() const
{
    return ui("막대에 마우스를 올리면 금액이 보여요.");
}

int WeekdayChart::bodyHeight(int) const
{
    return kWeekArea;
}

// weekday indexes the arrays unchecked, so it must be 0 to 6, as barAt() returns.
QString WeekdayChart::hoverText(int weekday) const
{
    return ui("{p0}요일 · {p1}건 · {p2}원",
              {statsfmt::weekdayName(weekday), m_data.weekdayCount[size_t(weekday)],
               groupedNumber(m_data.weekdayAmount[size_t(weekday)])});
}

QRect WeekdayChart::barRect(const QRect &body, int weekday) const
{
    // The fractional width spreads rounding over the row: in a body 500 wide, columns start at 0,
    // 71, 142, 214.
    const qreal w = body.width() / 7.0;
    return QRect(int(body.left() + weekday * w), body.top(), int(w), body.height());
}

std::optional<int> WeekdayChart::barAt(const QPoint &pos) const
{
    const QRect body = bodyRect();
    for (int d = 0; d < 7; ++d) {
        if (barRect(body, d).contains(pos))
            return d;
    }
    return std::nullopt;
}

void WeekdayChart::paintBody(QPainter &p, const QRect &body)
{
    const qint64 max = m_data.weekdayMax();
    // The baseline is 144 below the top. The tallest bar is 113, which leaves 31 pixels above it
    // for its count.
    const int base = body.top() + kWeekArea - kLabelH;
    const QFont countFont = Zede::font(15, Zede::Bold);
    const QFont dayFont = Zede::font(16, Zede::Bold);
    const int countH = QFontMetrics(countFont).height();
    for (int d = 0; d < 7; ++d) {
        const QRect col = barRect(body, d);
        const qint64 count = m_data.weekdayCount[size_t(d)];
        // A count of 5 with a maximum of 10 gives 5 * 110 / 10 + 3 = 58; a day without orders
        // keeps a 3-pixel stub.
        const int h = barHeight(count, max);
        const int barW = std::min(44, col.width() - 10);
        const QRectF bar(col.center().x() - barW / 2.0 + 0.5, base - h, barW, h);
        // The tint goes first so that the bar and texts lie on top of it.
        if (hovered() == d) {
            p.setPen(Qt::NoPen);
            p.setBrush(Zede::alpha(Zede::color::brand, 0.06));
            p.drawRoundedRect(QRectF(col).adjusted(2, 0, -2, 0), 8, 8);
        }
        p.setPen(Qt::NoPen);
        // Days that tie for the maximum are all solid.
        p.setBrush(solid(count, max) ? Zede::color::brand : Zede::alpha(Zede::color::brand, kPale));
        p.drawRoundedRect(bar, 5, 5);
        drawElided(p, QRect(col.left(), int(bar.top()) - countH - 2, col.width(), countH),
                   countFont, Zede::color::ink, QString::number(count),
                   Qt::AlignHCenter | Qt::AlignBottom);
        drawElided(p, QRect(col.left(), base + 4, col.width(), kLabelH - 4), dayFont,
                   statsfmt::weekdayColor(d, Zede::color::secondary), statsfmt::weekdayName(d),
                   Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

// ---- HourChart ----

HourChart::HourChart(QWidget *parent) : BarChart(parent)
{
    setMouseTracking(true);
}

void HourChart::setOverview(const Overview &overview)
{
    m_data = overview;
    update();
}

QString HourChart::title() const
{
    return ui("시간대별 주문");
}

QString HourChart::note() const
{
    return statsfmt::busiestLine(m_data);
}

QColor HourChart::noteColor() const
{
    return Zede::color::brandText;
}

int HourChart::bodyHeight(int) const
{
    return kHourArea + kLabelH;
}

QString HourChart::hoverText(int hour) const
{
    // The modulo turns the end of the last hour into 0, so hour 23 reads 23 to 0.
    return ui("{p0}시~{p1}시 · {p2}건", {hour, (hour + 1) % 24, m_data.hourCount[size_t(hour)]});
}

QRect HourChart::barRect(const QRect &body, int hour) const
{
    const qreal w = body.width() / 24.0;
    // At least 1 wide, since an empty QRect contains no point and the hour could not be hit.
    return QRect(int(body.left() + hour * w), body.top(), std::max(1, int(w)), body.height());
}

std::optional<int> HourChart::barAt(const QPoint &pos) const
{
    const QRect body = bodyRect();
    for (int h = 0; h < 24; ++h) {
        if (barRect(body, h).contains(pos))
            return h;
    }
    return std::nullopt;
}

void HourChart::paintBody(QPainter &p, const QRect &body)
{
    const qint64 max = m_data.hourMax();
    const auto busiest = m_data.busiestHour();
    const int base = body.top() + kHourArea;
    const QFont hourFont = Zede::font(14, Zede::SemiBold);
    const qreal w = body.width() / 24.0;
    for (int h = 0; h < 24; ++h) {
        const qint64 count = m_data.hourCount[size_t(h)];
        const int barH = barHeight(count, max);
        // Leaves 2 pixels free on both sides: a body 480 wide gives 20 per hour and bars of 16.
        // Below 6 per hour the bar stays 2 wide.
        const qreal barW = std::max(2.0, w - 4);
        const QRectF bar(body.left() + h * w + (w - barW) / 2, base - barH, barW, barH);
        if (hovered() == h) {
            p.setPen(Qt::NoPen);
            p.setBrush(Zede::alpha(Zede::color::brand, 0.08));
            p.drawRoundedRect(QRectF(body.left() + h * w, body.top(), w, kHourArea), 4, 4);
        }
        p.setPen(Qt::NoPen);
        // Compares the hour, not the count, so another hour with an equal count stays pale.
        p.setBrush(busiest == h ? Zede::color::brand : Zede::alpha(Zede::color::brand, kPale));
        p.drawRoundedRect(bar, std::min(3.0, barW / 2), std::min(3.0, barW / 2));
        // Labels every third hour get a box three columns wide, centred on their bar; the boxes
        // for 0 and 3 meet at 2 * w without overlapping.
        if (h % 3 == 0)
            drawElided(p, QRect(int(body.left() + h * w - w), base + 4, int(3 * w), kLabelH - 4),
                       hourFont, Zede::color::muted, QString::number(h),
                       Qt::AlignHCenter | Qt::AlignVCenter);
    }
}
