/*
 * Paints the monthly view by hand: the year's figures and month rows on the left, the chosen
 * month's calendar on the right. MonthlyView::render hands the data to both through set, which
 * stores it, works out the height again and asks for a repaint. Rows and cells are not widgets, so
 * clicks and hovering are matched to rectangles computed from the width. The measuring functions
 * and the paint events add up the same distances separately and have to be changed together. A
 * click leaves as monthChosen, and the highlight moves at the next set.
 */
#include "stats/stats_monthly.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "stats/stats_cards.h"
#include "stats/stats_format.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace statspaint;

namespace {
constexpr int kSide = 20;
constexpr int kMonthRow = 84;
constexpr int kMonthGap = 8;
constexpr int kCellH = 92;
// Holds for panes at least 600 wide; cellRect uses a smaller gap below that.
constexpr int kCellGap = 6;
constexpr int kListWidth = 320;

int lineH(const QFont &f)
{
    return QFontMetrics(f).height();
}

QScrollArea *scrollFor(QWidget *body, const QString &name)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name);
    // The body is stretched to the viewport but not below its minimum height. That is why the
    // bodies set a minimum height whenever width or content changes: it makes the area scroll
    // vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the body.
    scroll->setWidget(body);
    return scroll;
}

// The figure grid under a title: two columns.
constexpr int kGridGap = 12;
int gridCellHeight(int width)
{
    // Measured on a single letter, so the cell has room for one line of label however long the
    // real one is.
    return wrappedHeight(Zede::font(15, Zede::SemiBold), width, u"A"_s) + 4 +
           lineH(Zede::font(20, Zede::ExtraBold));
}
void drawGridCell(QPainter &p, const QRect &r, const QString &label, const QString &value,
                  const QColor &color)
{
    drawElided(p, QRect(r.left(), r.top(), r.width(), lineH(Zede::font(15))),
               Zede::font(15, Zede::SemiBold), Zede::color::secondary, label);
    const int y = r.top() + lineH(Zede::font(15)) + 4;
    // The value may get a smaller font to fit the width, while its rect keeps the height of the
    // full size, so the cells of a row stay aligned.
    const QFont f = fitted(20, Zede::ExtraBold, value, r.width());
    p.setFont(f);
    p.setPen(color);
    p.drawText(QRect(r.left(), y, r.width(), lineH(Zede::font(20, Zede::ExtraBold))),
               Qt::AlignLeft | Qt::AlignVCenter, value);
}
} // namespace

// ---- MonthList ----

MonthList::MonthList(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"statsMonthList"_s);
    setCursor(Qt::PointingHandCursor);
}

void MonthList::set(const OrderStats &stats, int chosenMonth)
{
    m_stats = stats;
    m_chosen = chosenMonth;
    // The height depends on the number of months and on the deposit note, so new figures can
    // change it without a resize.
    setMinimumHeight(heightForWidth(width()));
    update();
}

QList<MonthStat> MonthList::rows() const
{
    // A reversed copy: the last entry of the year comes first. Painting and rowRect both go
    // through it, so they agree on the order.
    QList<MonthStat> list(m_stats.months.rbegin(), m_stats.months.rend());
    return list;
}

// Gives the top of the first month row. It repeats the steps of paintEvent (title, figure grid,
// deposit note, hint); if the two differ, clicks land beside the painted rows.
int MonthList::headHeight(int width) const
{
    const int inner = width - 2 * kSide;
    int h = 20 + lineH(Zede::font(22, Zede::ExtraBold)) + 14;
    h += 2 * gridCellHeight(inner) + kGridGap + 16;
    // The wording must equal the painted one, since the text decides how many lines it wraps to.
    if (m_stats.depositWait > 0)
        h += wrappedHeight(
                 Zede::font(15, Zede::SemiBold), inner,
                 ui("입금 대기 {p0}건 · {p1}원은 주문 금액에 들어 있지만 아직 입금되지 않았어요.",
                    {m_stats.depositWait, groupedNumber(m_stats.depositWaitAmount)})) +
             12;
    h += wrappedHeight(Zede::font(14), inner, ui("달을 누르면 오른쪽에 그 달 달력이 나와요.")) + 14;
    return h;
}

int MonthList::heightForWidth(int width) const
{
    // A row counts with the gap below it: twelve months take 12 × 92 + 20 = 1124 under the head.
    return headHeight(width) + int(m_stats.months.size()) * (kMonthRow + kMonthGap) + 20;
}

// Finds the row by month number, not by position, and gives an empty rect for a month that is not
// listed.
QRect MonthList::rowRect(int month) const
{
    const QList<MonthStat> list = rows();
    int y = headHeight(width());
    for (const MonthStat &m : list) {
        if (m.month == month)
            return QRect(kSide, y, width() - 2 * kSide, kMonthRow);
        y += kMonthRow + kMonthGap;
    }
    return {};
}

std::optional<int> MonthList::monthAt(const QPoint &pos) const
{
    for (const MonthStat &m : m_stats.months) {
        // The gaps between rows and the head above them belong to no month.
        if (rowRect(m.month).contains(pos))
            return m.month;
    }
    return std::nullopt;
}

void MonthList::mousePressEvent(QMouseEvent *event)
{
    // Reacts to the press of any mouse button and only reports the month; m_chosen stays as it is
    // until set is called.
    if (const auto month = monthAt(event->position().toPoint()))
        Q_EMIT monthChosen(*month);
}

void MonthList::resizeEvent(QResizeEvent *)
{
    // A narrower list can wrap its notes onto more lines, which moves the rows down.
    setMinimumHeight(heightForWidth(width()));
}

void MonthList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int inner = width() - 2 * kSide;
    int y = 20;
    const QFont title = Zede::font(22, Zede::ExtraBold);
    drawElided(p, QRect(kSide, y, inner, lineH(title)), title, Zede::color::ink,
               ui("{p0}년", {m_stats.year}));
    y += lineH(title) + 14;

    const int cellW = (inner - kGridGap) / 2;
    // Measured with the same width as in headHeight, not with the cell's own, to keep both sums
    // equal.
    const int cellH = gridCellHeight(inner);
    const struct
    {
        QString label, value;
        QColor color;
    } grid[] = {
        {ui("주문"), ui("{p0}건", {groupedNumber(m_stats.count)}), Zede::color::ink},
        {ui("주문 금액"), won(m_stats.amount), Zede::color::brandText},
        {ui("완료"), ui("{p0}건", {groupedNumber(m_stats.done)}), Zede::color::ink},
        {ui("취소|state"), ui("{p0}건", {groupedNumber(m_stats.canceled)}),
         m_stats.canceled >= 1 ? Zede::color::red : Zede::color::ink},
    };
    // Fills the grid row by row: index 2 has column 0 and row 1, the left cell of the second row.
    for (int i = 0; i < 4; ++i)
        drawGridCell(p,
                     QRect(kSide + (i % 2) * (cellW + kGridGap), y + (i / 2) * (cellH + kGridGap),
                           cellW, cellH),
                     grid[i].label, grid[i].value, grid[i].color);
    y += 2 * cellH + kGridGap + 16;
    // The rect is passed with height 0; the height that drawWrapped returns moves y on, and has to
    // match what headHeight measured.
    if (m_stats.depositWait > 0)
        y += drawWrapped(
                 p, QRect(kSide, y, inner, 0), Zede::font(15, Zede::SemiBold), Zede::color::red,
                 ui("입금 대기 {p0}건 · {p1}원은 주문 금액에 들어 있지만 아직 입금되지 않았어요.",
                    {m_stats.depositWait, groupedNumber(m_stats.depositWaitAmount)})) +
             12;
    y += drawWrapped(p, QRect(kSide, y, inner, 0), Zede::font(14), Zede::color::muted,
                     ui("달을 누르면 오른쪽에 그 달 달력이 나와요.")) +
         14;

    const qint64 max = m_stats.maxAmount();
    const QFont monthFont = Zede::font(18, Zede::ExtraBold);
    const QFont small = Zede::font(15, Zede::SemiBold);
    const QFont amountFont = Zede::font(17, Zede::Bold);
    for (const MonthStat &m : rows()) {
        // Drawn inward by half of the 1.6 pen, so the chosen row's thicker border stays inside the
        // row.
        const QRectF r(kSide + 0.8, y + 0.8, inner - 1.6, kMonthRow - 1.6);
        const bool chosen = m.month == m_chosen;
        p.setPen(chosen ? QPen(Zede::color::brand, 1.6) : QPen(Zede::color::line, 1));
        p.setBrush(chosen ? Zede::alpha(Zede::color::brand, 0.07) : QColor(Qt::white));
        p.drawRoundedRect(r, 10, 10);
        const int left = kSide + 14;
        const int right = kSide + inner - 14;
        const int textY = y + 9;
        const int rowH = lineH(monthFont);
        const QString amount = won(m.amount);
        // The amount is measured first and may take two thirds of the line; the month name gets
        // what is left. In a list 320 wide the line is 252, so the amount is capped at 168.
        const int amountW = std::min(QFontMetrics(amountFont).horizontalAdvance(amount) + 1,
                                     (right - left) * 2 / 3);
        drawElided(p, QRect(right - amountW, textY, amountW, rowH), amountFont, Zede::color::ink,
                   amount, Qt::AlignRight | Qt::AlignVCenter);
        drawElided(p, QRect(left, textY, right - amountW - 10 - left, rowH), monthFont,
                   Zede::color::ink, ui("{p0}월", {m.month}));
        // Count and cancellations on a line of their own: the list is narrow.
        const int smallY = textY + rowH + 1;
        const QString count = ui("{p0}건", {groupedNumber(m.count)});
        const int countW = std::min(QFontMetrics(small).horizontalAdvance(count) + 1, right - left);
        drawElided(p, QRect(left, smallY, countW, lineH(small)), small, Zede::color::secondary,
                   count);
        // Follows the count on the same line. The width is held at 0 or more, since a long count
        // may already fill the line.
        if (m.canceled > 0)
            drawElided(p,
                       QRect(left + countW + 10, smallY, std::max(0, right - left - countW - 10),
                             lineH(small)),
                       small, Zede::color::red, ui("취소 {p0}", {m.canceled}));
        // The bar shows the month's share of the largest amount: half of it passes 0.5. It starts
        // 17 above the row's bottom and is 7 high, which leaves 10 below.
        drawBar(p, QRectF(left, y + kMonthRow - 17, right - left, 7), qreal(m.amount) / qreal(max),
                chosen ? Zede::color::brand : Zede::alpha(Zede::color::brand, 0.45));
        // The same step as in rowRect, so painted and clickable rows stay together.
        y += kMonthRow + kMonthGap;
    }
}

// ---- DayPane ----

DayPane::DayPane(QWidget *parent) : QWidget(parent), m_spinner(new Spinner(36, this))
{
    setObjectName(u"statsDayPane"_s);
    // Without tracking, move events come only while a button is held, and the tooltips would not
    // follow the pointer.
    setMouseTracking(true);
    m_spinner->hide();
}

DayPane::Shows DayPane::shows() const
{
    // Loading is asked first, so days still held from before are not shown during a request. A
    // month with a count of 0 is treated like a missing one.
    if (m_loading)
        return Shows::Loading;
    if (!m_days || m_days->count == 0)
        return Shows::NoOrders;
    return Shows::Month;
}

void DayPane::set(const std::optional<MonthDays> &days, bool loading, int chosenMonth,
                  const QDate &today)
{
    m_days = days;
    // Built together with m_days, because its entries are indexes into those days; a negative
    // entry is a blank cell.
    m_cells = days ? days->calendarCells() : QList<int>();
    m_loading = loading;
    m_chosen = chosenMonth;
    m_today = today;
    m_spinner->setVisible(loading);
    m_spinner->move((width() - m_spinner->width()) / 2, 80);
    // Has to follow the assignments above: the height is worked out from the days, the cells and
    // the loading flag.
    setMinimumHeight(heightForWidth(width()));
    update();
}

void DayPane::resizeEvent(QResizeEvent *)
{
    m_spinner->move((width() - m_spinner->width()) / 2, 80);
    setMinimumHeight(heightForWidth(width()));
}

// Today itself is not in the future, and with an invalid today no day is.
bool DayPane::isFuture(const MonthDays &month, const DayStat &day) const
{
    // A day still to come was not a closed day.
    return m_today.isValid() && QDate(month.year, month.month, day.day) > m_today;
}

int DayPane::calendarBottom(int width) const
{
    const int rows = rowsOfCells();
    // Measured at the last cell of the last week, cell 34 with five weeks. QRect::bottom() is the
    // last pixel inside, hence the + 1.
    return rows > 0 ? cellRect(rows * 7 - 1, width).bottom() + 1 : calendarTop(width);
}

int DayPane::rowsOfCells() const
{
    // Counts full weeks; cells of an incomplete last week would not add a row.
    return int(m_cells.size() / 7);
}

namespace {
// One source for the text, since calendarTop measures it and paintEvent draws it.
QString cancelLine(const MonthDays &d)
{
    return ui("취소 {p0}건은 위 숫자에서 빠져 있어요.", {d.canceled});
}
QString calendarNote()
{
    return ui("색이 진할수록 그날 주문 금액이 컸어요. 칸에 마우스를 올리면 완료·취소까지 보여요.");
}
} // namespace

int DayPane::tilesPerRow(int inner)
{
    // Both results divide the four tiles evenly, so 4 / perRow is the number of tile rows, 1 or 2.
    return inner >= 640 ? 4 : 2;
}

int DayPane::tileHeight(int tileW)
{
    // The tallest of the four labels decides, so all tiles are equally high. The 32 and 28 taken
    // into account here are the padding paintEvent puts around a figure, 16 at each side and 14
    // above and below.
    int h = 0;
    for (const QString &label : {ui("주문"), ui("주문 금액"), ui("장사한 날"), ui("하루 평균")})
        h = std::max(h, figureHeight(tileW - 32, label, 24));
    return h - QFontMetrics(Zede::font(15, Zede::SemiBold)).height() +
           28; // no line under the value
}

int DayPane::tilesHeight(int inner)
{
    const int perRow = tilesPerRow(inner);
    // The gaps of 12 come off before dividing: an inner width of 640 gives four tiles of 151, and
    // 400 gives two rows of tiles 194 wide.
    const int tileH = tileHeight((inner - (perRow - 1) * 12) / perRow);
    return (4 / perRow) * tileH + (4 / perRow - 1) * 12;
}

// The top of the first week. It adds up what paintEvent draws above the calendar, and the hit test
// rests on it through cellRect, so a change in one belongs in the other.
int DayPane::calendarTop(int width) const
{
    const int inner = width - 2 * 24;
    int y = 24 + lineH(Zede::font(22, Zede::ExtraBold)) + 16;
    y += tilesHeight(inner) + 14;
    if (m_days && m_days->canceled > 0)
        y += wrappedHeight(Zede::font(15, Zede::SemiBold), inner, cancelLine(*m_days)) + 12;
    y += lineH(Zede::font(15, Zede::Bold)) + 8; // weekday names
    return y;
}

QRect DayPane::cellRect(int cell, int width) const
{
    // A narrow pane gives the calendar the padding and gaps to keep its figures whole.
    const bool narrow = width < 600;
    const int side = narrow ? 12 : 24;
    const int gap = narrow ? 3 : kCellGap;
    // At a width of 700 a cell is (700 - 48 - 36) / 7 = 88 wide. Cell 8 is then row 1, column 1,
    // at x = 24 + 94 = 118 and 98 below the first week.
    const qreal cellW = (width - 2 * side - 6 * gap) / 7.0;
    const int row = cell / 7;
    const int col = cell % 7;
    // The fraction of the cell width is kept until the position is known, so rounding does not add
    // up across the columns.
    return QRect(int(side + col * (cellW + gap)), calendarTop(width) + row * (kCellH + gap),
                 int(cellW), kCellH);
}

int DayPane::heightForWidth(int width) const
{
    // A fixed height that holds the spinner, placed at 80, or the no-orders text, drawn at 90.
    if (shows() != Shows::Month)
        return 240;
    // The 8 above the note and the 48 of side padding are those paintEvent uses for it.
    return calendarBottom(width) + 8 + wrappedHeight(Zede::font(14), width - 48, calendarNote()) +
           28;
}

std::optional<int> DayPane::dayAt(const QPoint &pos) const
{
    if (shows() != Shows::Month)
        return std::nullopt;
    for (int c = 0; c < m_cells.size(); ++c) {
        // The result is an index into the days, not a day of the month; blank cells are passed
        // over.
        if (m_cells[c] >= 0 && cellRect(c, width()).contains(pos))
            return m_cells[c];
    }
    return std::nullopt;
}

QString DayPane::hoverText(int dayIndex) const
{
    if (!m_days || dayIndex < 0 || dayIndex >= m_days->days.size())
        return {};
    const DayStat &d = m_days->days.at(dayIndex);
    // Asked before the next case: a day still to come also has no orders, but gets its date alone
    // and not the word for closed.
    if (d.count == 0 && isFuture(*m_days, d))
        return ui("{p0}일|date", {d.day});
    if (d.count == 0)
        return ui("{p0}일 · 쉼", {d.day});
    return ui("{p0}일({p1}) · {p2}건 · {p3}원 · 완료 {p4} · 취소 {p5}",
              {d.day, statsfmt::weekdayName(d.weekday), d.count, groupedNumber(d.amount), d.done,
               d.canceled});
}

void DayPane::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (const auto day = dayAt(pos)) {
        // dayAt returns a day index, so its cell is looked up again for the rect. Qt hides the tip
        // once the pointer leaves that rect.
        const int cell = int(m_cells.indexOf(*day));
        QToolTip::showText(mapToGlobal(pos), hoverText(*day), this, cellRect(cell, width()));
    } else {
        QToolTip::hideText();
    }
}

void DayPane::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Shows what = shows();
    // The spinner is a child widget and paints itself.
    if (what == Shows::Loading)
        return;
    const int inner = width() - 48;
    if (what == Shows::NoOrders) {
        // When no days have arrived there is no month to read from them, so the chosen one is
        // named.
        const int month = m_days ? m_days->month : m_chosen;
        drawWrapped(p, QRect(24, 90, inner, 0), Zede::font(18, Zede::Bold), Zede::color::secondary,
                    ui("{p0}월에는 주문이 없어요.", {month}), Qt::AlignHCenter);
        return;
    }
    // shows() returns Month only when m_days holds a value.
    const MonthDays &d = *m_days;
    int y = 24;
    const QFont title = Zede::font(22, Zede::ExtraBold);
    drawElided(p, QRect(24, y, inner, lineH(title)), title, Zede::color::ink,
               ui("{p0}년 {p1}월", {d.year, d.month}));
    y += lineH(title) + 16;

    const struct
    {
        QString label, value;
        QColor color;
    } figures[] = {
        {ui("주문"), ui("{p0}건", {groupedNumber(d.count)}), Zede::color::ink},
        {ui("주문 금액"), won(d.amount), Zede::color::brandText},
        {ui("장사한 날"), ui("{p0}일", {d.busyDays()}), Zede::color::ink},
        {ui("하루 평균"), won(d.dailyAverage()), Zede::color::ink},
    };
    // Four tiles in a row, or two rows of two in a narrow pane.
    const int perRow = tilesPerRow(inner);
    // The same division as in tilesHeight, which moves y past the tiles further down.
    const int tileW = (inner - (perRow - 1) * 12) / perRow;
    const int tileH = tileHeight(tileW);
    for (int i = 0; i < 4; ++i) {
        const QRect card(24 + (i % perRow) * (tileW + 12), y + (i / perRow) * (tileH + 12), tileW,
                         tileH);
        drawCard(p, card);
        drawFigure(p, card.adjusted(16, 14, -16, -14), figures[i].label, figures[i].value,
                   figures[i].color, {}, {}, 24);
    }
    y += tilesHeight(inner) + 14;
    if (d.canceled > 0)
        y += drawWrapped(p, QRect(24, y, inner, 0), Zede::font(15, Zede::SemiBold),
                         Zede::color::red, cancelLine(d)) +
             12;

    // Weekday names over the columns.
    const QFont head = Zede::font(15, Zede::Bold);
    for (int c = 0; c < 7; ++c) {
        // Only the left edge and width of the first week's cells are used; the names sit above
        // them at y, with Monday in column 0.
        const QRect cell = cellRect(c, width());
        drawElided(p, QRect(cell.left(), y, cell.width(), lineH(head)), head,
                   statsfmt::weekdayColor(c, Zede::color::secondary), statsfmt::weekdayName(c),
                   Qt::AlignCenter);
    }

    const qint64 max = d.maxAmount();
    // The day number alone would mark the same day in other months, so year and month are compared
    // first.
    const bool thisMonth =
        m_today.isValid() && d.year == m_today.year() && d.month == m_today.month();
    const QFont dayFont = Zede::font(17, Zede::ExtraBold);
    const QFont small = Zede::font(14, Zede::SemiBold);
    const QFont amountFont = Zede::font(15, Zede::Bold);
    for (int c = 0; c < m_cells.size(); ++c) {
        const int index = m_cells[c];
        if (index < 0)
            continue;
        const DayStat &day = d.days.at(index);
        const QRect cell = cellRect(c, width());
        const bool today = thisMonth && day.day == m_today.day();
        p.setPen(today ? QPen(Zede::color::brand, 2) : QPen(Zede::color::line, 1));
        // The day with the largest amount gets an opacity of 0.30, one with half of it 0.18. A day
        // with orders but no amount still gets 0.06 and so differs from an empty one.
        p.setBrush(day.count > 0 ? Zede::alpha(Zede::color::brand, shade(day.amount, max))
                                 : Zede::color::page);
        // Drawn 1 inward so that the 2 wide border of today stays inside the cell.
        p.drawRoundedRect(QRectF(cell).adjusted(1, 1, -1, -1), 8, 8);
        const QRect in =
            cell.width() < 80 ? cell.adjusted(5, 6, -4, -6) : cell.adjusted(8, 6, -8, -6);
        drawElided(p, QRect(in.left(), in.top(), in.width(), lineH(dayFont)), dayFont,
                   statsfmt::weekdayColor(day.weekday, Zede::color::ink), QString::number(day.day));
        // Does not depend on the count, so a day on which all orders were cancelled still shows
        // them.
        if (day.canceled > 0)
            drawElided(p, QRect(in.left(), in.top() + lineH(dayFont), in.width(), lineH(small)),
                       small, Zede::color::red, ui("취소 {p0}", {day.canceled}));
        if (day.count == 0) {
            if (!isFuture(d, day))
                drawElided(p,
                           QRect(in.left(), in.bottom() - lineH(small), in.width(), lineH(small)),
                           small, Zede::color::muted, ui("쉼"));
        } else {
            // Narrow cells shrink the figures rather than cut them.
            const int amountTop = in.bottom() - lineH(amountFont);
            const QString amount = groupedNumber(day.amount);
            drawElided(p, QRect(in.left(), amountTop, in.width(), lineH(amountFont)),
                       fitted(15, Zede::Bold, amount, in.width()), Zede::color::ink, amount);
            const QString count = ui("{p0}건", {day.count});
            drawElided(p, QRect(in.left(), amountTop - lineH(small), in.width(), lineH(small)),
                       fitted(14, Zede::SemiBold, count, in.width()), Zede::color::secondary,
                       count);
        }
    }
    const int noteTop = calendarBottom(width()) + 8;
    drawWrapped(p, QRect(24, noteTop, inner, 0), Zede::font(14), Zede::color::muted,
                calendarNote());
}

// ---- MonthlyView ----

MonthlyView::MonthlyView(QWidget *parent)
    : QWidget(parent), m_months(new MonthList), m_dayPane(new DayPane)
{
    setObjectName(u"statsMonthly"_s);
    // "아직 볼 것이 없어요." in the middle of the view.
    m_empty = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::secondary, LabelWrap::Wrap);
    m_empty->setObjectName(u"statsNothingYet"_s);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(24, 0, 24, 0);

    m_main = new QWidget;
    auto *row = new QHBoxLayout(m_main);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // scrollFor hands over an area without a parent; adding it to the row's layout below puts it
    // under m_main.
    m_monthScroll = scrollFor(m_months, u"statsMonthScroll"_s);
    m_monthScroll->setFixedWidth(kListWidth);
    m_dayScroll = scrollFor(m_dayPane, u"statsDayScroll"_s);
    row->addWidget(m_monthScroll);
    row->addWidget(divider(Qt::Vertical));
    // The stretch gives the calendar all the width beside the fixed list.
    row->addWidget(m_dayScroll, 1);

    m_page = new LoadPage(m_main, m_empty, this);
    m_page->setObjectName(u"statsMonthlyLoadPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
    // Both signals are passed on as they are: the view loads nothing and leaves the answer to its
    // owner.
    connect(m_page, &LoadPage::retry, this, &MonthlyView::retry);
    connect(m_months, &MonthList::monthChosen, this, &MonthlyView::monthChosen);
}

void MonthlyView::render(const Loadable<OrderStats> &year, int chosenMonth,
                         const Loadable<MonthDays> &days, QDate today)
{
    // A year that loaded without any months counts as empty too, so the text replaces the two
    // panes.
    const bool empty = !year.hasValue() || year.value()->months.isEmpty();
    m_page->render(LoadView::of(year), empty);
    // Looked up after render, which may have brought up an error pane; at other times there may be
    // none.
    if (LoadError *error = m_page->error())
        error->setObjectName(u"statsMonthlyError"_s);
    if (empty) {
        // Set at each empty render and not in the constructor, so it follows the language.
        m_empty->setText(ui("아직 볼 것이 없어요."));
        return;
    }
    // Reached only with a value present, which the dereference needs.
    m_months->set(*year.value(), chosenMonth);
    m_dayPane->set(days.value(), days.loading(), chosenMonth, today);
}
