/*
 * Shows the overview's load state through a load page and lays out the figures by hand inside a
 * scroll area. render() fills the cards only when a value is present, then calls relayout(),
 * because the new texts can change the cards' heights. The same relayout() runs whenever the
 * viewport is resized, and it alone decides between the wide and narrow arrangement, places the
 * cards and sets the height of the scrolled body. Older figures therefore stay on screen during a
 * reload or after a failed one, with the period line telling which it is.
 */
#include "stats/stats_analysis.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "stats/stats_cards.h"
#include "stats/stats_charts.h"
#include "stats/stats_format.h"
#include "theme.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/pane.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace statspaint;

namespace {
constexpr int kSide = 24;
constexpr int kGap = 16;
constexpr int kSpinner = 18;
} // namespace

// ---- PeriodLine ----

PeriodLine::PeriodLine(QWidget *parent) : QWidget(parent), m_spinner(new Spinner(kSpinner, this))
{
    setObjectName(u"statsPeriodLine"_s);
    m_spinner->hide();
}

void PeriodLine::set(QString period, bool reloading, QString failure)
{
    m_period = std::move(period);
    // A running reload drops the old failure, so the spinner and the red text are not shown
    // together.
    m_failure = reloading ? QString() : std::move(failure);
    m_spinner->setVisible(reloading);
    placeSpinner();
    setToolTip(plainToolTip(m_failure)); // the whole text when the line cuts it; never markup
    update();
}

QSize PeriodLine::sizeHint() const
{
    return {600, QFontMetrics(Zede::font(17, Zede::Bold)).height() + 6};
}

void PeriodLine::placeSpinner()
{
    // The spinner sits 12 px after the period's text, so it has to move whenever that text
    // changes, and on a resize because it is centred in the height.
    const int x = QFontMetrics(Zede::font(17, Zede::Bold)).horizontalAdvance(m_period) + 12;
    m_spinner->move(x, (height() - kSpinner) / 2);
}

void PeriodLine::resizeEvent(QResizeEvent *)
{
    placeSpinner();
}

void PeriodLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = Zede::font(17, Zede::Bold);
    // The extra pixel keeps a period that just fits from being elided. When the widget is narrower
    // than the text, the period takes the whole width and the failure gets a width of 0.
    const int periodW = std::min(width(), QFontMetrics(f).horizontalAdvance(m_period) + 1);
    drawElided(p, QRect(0, 0, periodW, height()), f, Zede::color::secondary, m_period);
    if (!m_failure.isEmpty()) {
        const int x = periodW + 14;
        drawElided(p, QRect(x, 0, std::max(0, width() - x), height()),
                   Zede::font(15, Zede::SemiBold), Zede::color::red,
                   ui("새로 못 불러왔어요 — 아래는 앞서 받은 숫자예요. ({p0})", {m_failure}));
    }
}

// ---- AnalysisView ----

AnalysisView::AnalysisView(QWidget *parent)
    : QWidget(parent), m_scroll(new QScrollArea), m_page(new LoadPage(m_scroll, nullptr, this)),
      m_body(new QWidget)
{
    setObjectName(u"statsAnalysis"_s);
    m_page->setObjectName(u"statsLoadPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
    connect(m_page, &LoadPage::retry, this, &AnalysisView::retry);
    m_scroll->setObjectName(u"statsAnalysisScroll"_s);
    // The body's size is set by relayout(); a resizable scroll area would override it with a size
    // of its own.
    m_scroll->setWidgetResizable(false);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_body);
    // The viewport is watched rather than this widget because its width also changes when the
    // vertical scroll bar comes or goes, which relayout() itself can cause by making the body
    // taller.
    m_scroll->viewport()->installEventFilter(this);

    m_period = new PeriodLine(m_body);
    // "이 기간에는 주문이 없어요." under the period line, centred in its width.
    m_empty = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::secondary, LabelWrap::Wrap);
    m_empty->setParent(m_body);
    m_empty->setObjectName(u"statsNoOrders"_s);
    m_empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_empty->setContentsMargins(0, 40, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto *card = new FigureCard(m_body);
        card->setObjectName(u"statsFigure%1"_s.arg(i));
        m_figures.append(card);
    }
    m_pay = new PayCard(m_body);
    m_pay->setObjectName(u"statsPay"_s);
    m_fulfil = new FulfilCard(m_body);
    m_fulfil->setObjectName(u"statsFulfil"_s);
    m_weekdays = new WeekdayChart(m_body);
    m_weekdays->setObjectName(u"statsWeekdays"_s);
    m_hours = new HourChart(m_body);
    m_hours->setObjectName(u"statsHours"_s);
    m_sellers = new BestSellers(m_body);
    m_sellers->setObjectName(u"statsSellers"_s);
}

bool AnalysisView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        relayout();
    return QWidget::eventFilter(watched, event);
}

QWidget *AnalysisView::currentWidget() const
{
    switch (m_page->shows()) {
    case LoadPage::Shows::content:
        return m_scroll;
    case LoadPage::Shows::error:
        return m_page->error();
    default:
        return m_page;
    }
}

void AnalysisView::render(const Loadable<Overview> &state, QDate today, const QString &asOf)
{
    m_page->render(LoadView::of(state));
    // The name is given again on each render because page()->error() can be null until the page
    // has an error pane.
    if (LoadError *error = m_page->error())
        error->setObjectName(u"statsAnalysisError"_s);
    // Without a value there are no figures to fill in, and the page already shows its spinner or
    // error.
    if (!state.hasValue())
        return;
    const Overview &o = *state.value();
    const auto &failure = state.failure();
    QString period = statsfmt::periodLine(int(o.days), o.from, today);
    if (!asOf.isEmpty())
        period += u"  ·  "_s + ui("{p0} 기준", {asOf});
    m_period->set(period, state.loading(),
                  failure && !state.loading() ? statsfmt::failureText(failure->text) : QString());
    m_hasFigures = !o.isEmpty();
    m_empty->setText(ui("이 기간에는 주문이 없어요."));
    if (m_hasFigures) {
        // No comparison leaves the delta empty; the card then gets an empty line, whose height it
        // still reserves.
        const auto orders = statsfmt::delta(o.orders, o.prevOrders, o.days);
        const auto amount = statsfmt::delta(o.amount, o.prevAmount, o.days);
        m_figures[0]->setFigure(ui("주문"), ui("{p0}건", {groupedNumber(o.orders)}),
                                Zede::color::ink, orders ? orders->text : QString(),
                                orders ? orders->color : QColor());
        m_figures[1]->setFigure(ui("주문 금액"), won(o.amount), Zede::color::brandText,
                                amount ? amount->text : QString(),
                                amount ? amount->color : QColor());
        m_figures[2]->setFigure(ui("평균 주문"), won(o.avg), Zede::color::ink, {}, {});
        m_figures[3]->setFigure(ui("취소|state"), ui("{p0}건", {groupedNumber(o.canceled)}),
                                o.canceled >= 1 ? Zede::color::red : Zede::color::ink,
                                ui("들어온 주문의 {p0}%", {QString::number(o.cancelRate, 'f', 1)}),
                                Zede::color::muted);
        m_pay->setOverview(o);
        m_fulfil->setOverview(o);
        m_weekdays->setOverview(o);
        m_hours->setOverview(o);
        m_sellers->setProducts(o.topProducts);
    }
    relayout();
}

void AnalysisView::relayout()
{
    const int viewW = m_scroll->viewport()->width();
    // The content is the viewport less 24 px on each side, but at least 320. A viewport of 1000
    // gives 952 and the wide arrangement; one of 900 gives 852 and the narrow one, so wide begins
    // at a viewport of 948.
    const int w = std::max(320, viewW - 2 * kSide);
    m_wide = w >= kWideFrom;
    int y = 20;
    m_period->setGeometry(kSide, y, w, m_period->sizeHint().height());
    y += m_period->height() + 14;

    QList<QWidget *> cards{m_figures[0], m_figures[1], m_figures[2], m_figures[3], m_pay,
                           m_fulfil,     m_weekdays,   m_hours,      m_sellers};
    m_empty->setVisible(!m_hasFigures);
    for (QWidget *card : std::as_const(cards))
        card->setVisible(m_hasFigures);
    if (!m_hasFigures) {
        m_empty->setGeometry(kSide, y, w, 120);
        y += 120;
    } else {
        // Figures: one row of four, or two rows of two.
        const int perRow = m_wide ? 4 : 2;
        // The gaps are taken off before dividing: at 952 wide, (952 - 3 * 16) / 4 = 226 for each
        // card; at 700, (700 - 16) / 2 = 342.
        const int figW = (w - (perRow - 1) * kGap) / perRow;
        // The tallest of the four sets the height for all, so a label that wraps in one card does
        // not leave the row uneven.
        int figH = 0;
        for (FigureCard *f : std::as_const(m_figures))
            figH = std::max(figH, f->heightForWidth(figW));
        for (int i = 0; i < 4; ++i) {
            // With two per row, card 3 lands in row 1, column 1; with four, in row 0, column 3.
            const int row = i / perRow;
            const int col = i % perRow;
            m_figures[i]->setGeometry(kSide + col * (figW + kGap), y + row * (figH + kGap), figW,
                                      figH);
        }
        y += (4 / perRow) * (figH + kGap);

        // Pairs side by side (3 : 2 and 1 : 1) or stacked.
        const auto pair = [&](QWidget *a, QWidget *b, int shareA, int shareB) {
            if (m_wide) {
                // The second width is what remains, so rounding loses no pixel: for 3 : 2 at 952,
                // aw = 936 * 3 / 5 = 561 and bw = 375, and 561 + 16 + 375 is 952 again.
                const int aw = (w - kGap) * shareA / (shareA + shareB);
                const int bw = w - kGap - aw;
                // Both cards take the taller one's height so that their lower edges line up.
                const int h = std::max(a->heightForWidth(aw), b->heightForWidth(bw));
                a->setGeometry(kSide, y, aw, h);
                b->setGeometry(kSide + aw + kGap, y, bw, h);
                y += h + kGap;
            } else {
                for (QWidget *c : {a, b}) {
                    const int h = c->heightForWidth(w);
                    c->setGeometry(kSide, y, w, h);
                    y += h + kGap;
                }
            }
        };
        pair(m_pay, m_fulfil, 3, 2);
        pair(m_weekdays, m_hours, 1, 1);
        // Must come before heightForWidth(): the wide setting decides how many products are listed
        // and in how many columns.
        m_sellers->setWide(m_wide);
        const int sh = m_sellers->heightForWidth(w);
        m_sellers->setGeometry(kSide, y, w, sh);
        y += sh;
    }
    // The body's height is what gives the scroll area its range. Its width equals the viewport's,
    // and the last 28 px are the bottom margin.
    m_body->resize(viewW, y + 28);
}
