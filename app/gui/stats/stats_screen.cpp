/*
 * Runs the statistics screen: a header of chips and an export button above two stacked views,
 * analysis and monthly. StatsActions holds the period, the month and the loaded figures; a click
 * asks it for something, and its changed signal leads to sync, which renders the header and both
 * views from that state. The screen itself keeps which view is shown and how the header is
 * arranged. A timer that runs while the screen is visible asks again for figures that have grown
 * old.
 */
#include "stats/stats_screen.h"

#include "core/app_language.h"
#include "services/boss_api.h"
#include "services/export.h"
#include "stats/stats_actions.h"
#include "stats/stats_analysis.h"
#include "stats/stats_format.h"
#include "stats/stats_monthly.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// One of the two large view switches in the header: green with white text when chosen.
class ViewChip final : public QAbstractButton
{
public:
    ViewChip(const QString &name, QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
        setFont(Zede::font(18, Zede::ExtraBold));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The chosen look is a flag of its own, not the button's checked state, so a click does not
    // change it; renderHeader sets it from the current view.
    void setChosen(bool chosen)
    {
        m_chosen = chosen;
        update();
    }
    bool chosen() const { return m_chosen; }
    QSize sizeHint() const override
    {
        // Leaves 20 at each side of the text, so the width changes with language and font.
        return {QFontMetrics(font()).horizontalAdvance(text()) + 40, 46};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel keeps the 1 wide border whole inside the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(m_chosen ? Qt::NoPen : QPen(Zede::color::line, 1));
        p.setBrush(
            m_chosen ? Zede::color::brand
                     : (underMouse() ? Zede::alpha(Zede::color::brand, 0.06) : QColor(Qt::white)));
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        p.setFont(font());
        p.setPen(m_chosen ? QColor(Qt::white) : Zede::color::secondary);
        p.drawText(r, Qt::AlignCenter, text());
    }
    // The hover tint is read while painting, so entering and leaving both have to ask for a
    // repaint.
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }

private:
    bool m_chosen = false;
};

namespace {
// Asking, or not yet asked: nothing answered the first request so far.
template <class T> bool firstOrLoading(const Loadable<T> &state)
{
    return state.loading() || (!state.hasValue() && !state.failure());
}

template <class T> std::optional<QString> failureText(const Loadable<T> &state)
{
    return state.failure() ? std::optional(state.failure()->text) : std::nullopt;
}

QString periodLabel(int days)
{
    if (days == 1)
        return ui("오늘");
    if (days == 0)
        return ui("전체");
    return ui("{p0}일", {days});
}
} // namespace

// The argument is moved into m_services first, so the later initialisers read the member and not
// the emptied argument.
StatsScreen::StatsScreen(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)),
      m_actions(new StatsActions(m_services.api, m_services.now, this)),
      m_freshness(new QTimer(this))
{
    // Done before the signals are connected: sync needs the views, which do not exist yet.
    m_actions->setMonth(m_services.today().month());
    setObjectName(u"statsScreen"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(divider());
    m_views = new QStackedWidget(this);
    m_analysis = new AnalysisView(m_views);
    m_monthly = new MonthlyView(m_views);
    // The order of the pages must match the values of View, because setView uses the value as the
    // index.
    m_views->addWidget(m_analysis);
    m_views->addWidget(m_monthly);
    column->addWidget(m_views, 1);

    // The returned task is dropped here and in the other handlers: a QCoro task starts at once and
    // runs on without being awaited.
    connect(m_analysis, &AnalysisView::retry, this, [this] { loadOverview(); });
    // Repeats the year last asked for, so a retry does not fall back to another one.
    connect(m_monthly, &MonthlyView::retry, this, [this] { loadYear(m_actions->askedYear()); });
    connect(m_actions, &StatsActions::changed, this, &StatsScreen::sync);
    connect(m_actions, &StatsActions::overviewSettled, this, &StatsScreen::overviewSettled);
    connect(m_actions, &StatsActions::yearSettled, this, &StatsScreen::yearSettled);
    connect(m_actions, &StatsActions::daysSettled, this, &StatsScreen::daysSettled);
    // The calendar pane has no error state, so a failed month is told in a snack bar.
    connect(m_actions, &StatsActions::daysFailed, this,
            [this](const QString &text) { SnackBar::show(this, text); });
    connect(m_freshness, &QTimer::timeout, this, &StatsScreen::checkFreshness);
    m_freshness->setObjectName(u"statsFreshness"_s);
    // The timer is only set up here; showEvent starts it.
    m_freshness->setInterval(m_services.checkEvery);
    connect(m_monthly, &MonthlyView::monthChosen, this, [this](int month) { chooseMonth(month); });

    // The period and view chips were made without text, so they get it here, before the first
    // sync.
    retranslate();
    sync();
    if (m_services.loadNow) {
        loadOverview();
        // 0 asks for the current year.
        loadYear(0);
    }
}

StatsScreen::~StatsScreen() = default;

// Sets the order that fitHeader counts on: view chips, rule, chip pages, a stretch, then the
// export button.
QWidget *StatsScreen::buildHeader()
{
    auto *bar = new QFrame(this);
    m_header = bar;
    bar->setObjectName(u"statsHeader"_s);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, Qt::white);
    bar->setPalette(pal);
    // A chip's text or font changed: the header may need its second row (or not any more).
    bar->installEventFilter(this);
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(24, 12, 24, 12);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    column->addLayout(row);
    m_headerRow = row;
    // The period or year chips, when the first row has no room for them (fitHeader).
    m_chipRow = new QHBoxLayout;
    column->addLayout(m_chipRow);
    for (int v = 0; v < 2; ++v) {
        auto *chip = new ViewChip(v == 0 ? u"statsViewAnalysis"_s : u"statsViewMonthly"_s, bar);
        // The number is both the index in m_viewChips and the View it selects.
        connect(chip, &QAbstractButton::clicked, this, [this, v] { setView(View(v)); });
        m_viewChips.append(chip);
        row->addWidget(chip);
    }
    row->addSpacing(8);
    auto *rule = divider(Qt::Vertical, bar);
    m_headerRule = rule;
    rule->setFixedHeight(28);
    row->addWidget(rule, 0, Qt::AlignVCenter);
    row->addSpacing(8);

    m_chipPages = new QStackedWidget(bar);
    auto *periods = new QWidget(m_chipPages);
    auto *periodRow = new QHBoxLayout(periods);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->setSpacing(8);
    // The chips follow the order of kPeriods; retranslate and renderHeader pair the two by index.
    for (int days : kPeriods) {
        auto *chip = new ChoiceChip({}, periods);
        chip->setObjectName(u"statsPeriod%1"_s.arg(days));
        chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(chip, &QAbstractButton::clicked, this, [this, days] { choosePeriod(days); });
        m_periodChips.append(chip);
        periodRow->addWidget(chip);
    }
    periodRow->addStretch();
    m_yearChipBox = new QWidget(m_chipPages);
    m_yearChipRow = new QHBoxLayout(m_yearChipBox);
    m_yearChipRow->setContentsMargins(0, 0, 0, 0);
    m_yearChipRow->setSpacing(8);
    // This stretch stays last in the row: the year chips are inserted before it, and
    // renderYearChips leaves it when it clears them.
    m_yearChipRow->addStretch();
    // Periods first, years second, because renderHeader picks the page by the value of m_view.
    m_chipPages->addWidget(periods);
    m_chipPages->addWidget(m_yearChipBox);
    // Ignored: the chips never widen the window; fitHeader gives them a row of their own.
    m_chipPages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(m_chipPages, 1);
    row->addStretch();

    m_export = new QPushButton(bar);
    m_export->setObjectName(u"statsExport"_s);
    m_export->setCursor(Qt::PointingHandCursor);
    m_export->setIcon(Zede::icon(u"download"_s, Zede::color::ink));
    m_export->setIconSize(QSize(22, 22));
    connect(m_export, &QPushButton::clicked, this, [this] { exportShown(); });
    row->addWidget(m_export);
    return bar;
}

void StatsScreen::retranslate()
{
    m_viewChips[0]->setText(ui("분석"));
    m_viewChips[1]->setText(ui("월별"));
    for (int i = 0; i < m_periodChips.size(); ++i)
        m_periodChips[i]->setText(periodLabel(kPeriods[i]));
    // Position i in the row is the chip of m_yearChipYears[i]; the stretch comes after them all.
    for (int i = 0; i < m_yearChipYears.size(); ++i)
        static_cast<QAbstractButton *>(m_yearChipRow->itemAt(i)->widget())
            ->setText(ui("{p0}년", {m_yearChipYears[i]}));
    // These chips have a fixed size taken from their text, so the layout is told to measure them
    // again before the widths are compared.
    for (QWidget *w : QList<QWidget *>{m_viewChips[0], m_viewChips[1]})
        w->updateGeometry();
    fitHeader();
}

// Tries the roomiest form first and gives up one thing at a time. If the header needs 900 with the
// button's text and 780 without, a width of 800 drops the text and a width of 700 also moves the
// chips to the second row.
void StatsScreen::fitHeader()
{
    const bool inRow = m_headerRow->indexOf(m_chipPages) >= 0;
    const QMargins margins = m_header->layout()->contentsMargins();
    // The width of the header with the chips in the first row.
    const auto oneRow = [&] {
        m_headerRow->invalidate(); // the export button's text may have just changed
        // With the Ignored policy the chip pages count as 0 in the row's size hint, so their own
        // width is added. While they are out of the row, the spacing they would bring is added as
        // well.
        return m_headerRow->sizeHint().width() + m_chipPages->sizeHint().width() +
               (inRow ? 0 : m_headerRow->spacing()) + margins.left() + margins.right();
    };
    // On a narrow window the export button keeps its icon and says its name on hover;
    // narrower still (the longer languages), the chips take a row of their own.
    m_export->setText(ui("엑셀로 내보내기"));
    // With the name on the button the tooltip is emptied, clearing what a narrower width had set.
    m_export->setToolTip({});
    bool chipsInRow = true;
    if (width() > 0 && oneRow() > width()) {
        m_export->setText({});
        m_export->setToolTip(ui("엑셀로 내보내기"));
        chipsInRow = oneRow() <= width();
    }
    // Nothing has to move. The layout request that follows a move calls this method again, and
    // that pass ends here.
    if (chipsInRow == inRow)
        return;
    m_headerRule->setVisible(chipsInRow); // it parts the view chips from the row's others
    if (chipsInRow) {
        m_chipRow->removeWidget(m_chipPages);
        // The place before the export button is the stretch. With the chips out, the button is
        // item 6 and the stretch item 5, so inserting at 5 puts the chips back between the rule
        // and the stretch.
        m_headerRow->insertWidget(m_headerRow->indexOf(m_export) - 1, m_chipPages, 1);
    } else {
        m_headerRow->removeWidget(m_chipPages);
        m_chipRow->addWidget(m_chipPages);
    }
}

void StatsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeader();
}

void StatsScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitHeader(); // a face loaded since (Thai) may have changed the chips' widths
    // The first check comes one full interval after the screen appears.
    m_freshness->start();
}

void StatsScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden screen does not ask for new figures.
    m_freshness->stop();
}

void StatsScreen::reload()
{
    loadOverview();
    loadYear(m_actions->askedYear());
}

QDateTime StatsScreen::loadedAt() const
{
    return m_actions->loadedAt();
}

void StatsScreen::checkFreshness()
{
    const auto &overview = m_actions->overview();
    // A request under way is left to finish and not doubled.
    if (!overview.loading() && overview.olderThan(kFreshFor))
        loadOverview();
    // A past year does not change; the current one (asked as 0) does.
    const auto &year = m_actions->year();
    const int current = m_services.today().year();
    // Without a loaded year this is false, so the age alone decides whether to ask again.
    const bool pastYear = year.hasValue() && year.value()->year != current;
    if (!year.loading() && !pastYear && year.olderThan(kFreshFor))
        loadYear(m_actions->askedYear());
}

bool StatsScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && event->type() == QEvent::LayoutRequest)
        fitHeader();
    // The event is only observed and goes on to the header, which still has to lay itself out.
    return QWidget::eventFilter(watched, event);
}

void StatsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The views build their texts from the figures while rendering, so a new language needs a
        // render as well as new chip texts.
        sync();
    }
    QWidget::changeEvent(event);
}

int StatsScreen::period() const
{
    return m_actions->period();
}

const std::optional<Overview> &StatsScreen::overview() const
{
    return m_actions->overview().value();
}

// True also before the first request, when there is neither a value nor a failure; daysLoading
// reports a running request alone.
bool StatsScreen::overviewLoading() const
{
    return firstOrLoading(m_actions->overview());
}

std::optional<QString> StatsScreen::overviewError() const
{
    return failureText(m_actions->overview());
}

const std::optional<OrderStats> &StatsScreen::yearStats() const
{
    return m_actions->year().value();
}

bool StatsScreen::yearLoading() const
{
    return firstOrLoading(m_actions->year());
}

std::optional<QString> StatsScreen::yearError() const
{
    return failureText(m_actions->year());
}

int StatsScreen::chosenMonth() const
{
    return m_actions->month();
}

const std::optional<MonthDays> &StatsScreen::days() const
{
    return m_actions->days().value();
}

bool StatsScreen::daysLoading() const
{
    return m_actions->days().loading();
}

bool StatsScreen::canExport() const
{
    // What counts is a value for the view shown, so figures still held during a reload can be
    // exported.
    return m_view == Analysis ? overview().has_value() : yearStats().has_value();
}

void StatsScreen::setView(View view)
{
    if (view == m_view)
        return;
    m_view = view;
    // Reads m_view, so it has to come after the assignment. The view itself needs no render here,
    // since sync keeps both up to date.
    renderHeader();
    m_views->setCurrentIndex(int(view));
}

void StatsScreen::renderYearChips()
{
    const std::optional<OrderStats> &stats = yearStats();
    const QList<int> years = stats ? stats->years : QList<int>();
    // The chips are rebuilt only when the list of years differs; otherwise just their checks are
    // set below.
    if (years != m_yearChipYears) {
        // Stops at one item, the stretch. takeAt gives up the layout item without deleting it or
        // its widget, hence the two deletes.
        while (m_yearChipRow->count() > 1) {
            QLayoutItem *item = m_yearChipRow->takeAt(0);
            delete item->widget();
            delete item;
        }
        m_yearChipYears = years;
        for (int i = 0; i < years.size(); ++i) {
            const int year = years[i];
            auto *chip = new ChoiceChip(ui("{p0}년", {year}), m_yearChipBox);
            chip->setObjectName(u"statsYear%1"_s.arg(year));
            chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            connect(chip, &QAbstractButton::clicked, this, [this, year] { loadYear(year); });
            m_yearChipRow->insertWidget(i, chip);
        }
        // Other chips mean another width, which may change the header's arrangement.
        fitHeader();
    }
    // Set at every call, because a clicked chip checks itself. The check belongs to the year whose
    // figures are loaded, not to the one being asked for.
    for (int i = 0; i < m_yearChipYears.size(); ++i)
        static_cast<QAbstractButton *>(m_yearChipRow->itemAt(i)->widget())
            ->setChecked(stats && stats->year == m_yearChipYears[i]);
}

void StatsScreen::renderHeader()
{
    m_viewChips[0]->setChosen(m_view == Analysis);
    m_viewChips[1]->setChosen(m_view == Monthly);
    m_chipPages->setCurrentIndex(int(m_view));
    for (int i = 0; i < m_periodChips.size(); ++i)
        m_periodChips[i]->setChecked(kPeriods[i] == period());
    renderYearChips();
    m_export->setEnabled(canExport());
}

void StatsScreen::sync()
{
    // Renders the header first, which also rebuilds the year chips when a new list has come.
    renderHeader();
    const QDate today = m_services.today();
    const auto &overview = m_actions->overview();
    const auto &year = m_actions->year();
    const auto &days = m_actions->days();
    // Every period ends today: the figures say as of when they are.
    QString asOf;
    if (overview.hasValue()) {
        const QDateTime at = overview.loadedAt();
        // Figures kept from another day (a failed reload overnight) say which day.
        asOf = at.toString(at.date() == overview.now().date() ? u"HH:mm"_s : u"yyyy-MM-dd HH:mm"_s);
    }
    // Both views are rendered, the hidden one too, so switching between them needs no more than a
    // change of page.
    m_analysis->render(overview, today, asOf);
    m_monthly->render(year, m_actions->month(), days, today);
}

void StatsScreen::choosePeriod(int days)
{
    if (days == period()) {
        renderHeader(); // the chip unchecked itself on the click
        return;
    }
    // The chips are not touched here; they are set again when changed leads to sync.
    m_actions->loadOverview(days);
}

QCoro::Task<void> StatsScreen::loadOverview()
{
    return m_actions->loadOverview(m_actions->period());
}

QCoro::Task<void> StatsScreen::loadYear(int year)
{
    return m_actions->loadYear(year);
}

QCoro::Task<void> StatsScreen::chooseMonth(int month)
{
    // loadDays takes no month, so the choice has to be stored before it is called.
    m_actions->setMonth(month);
    return m_actions->loadDays();
}

QCoro::Task<void> StatsScreen::loadDays()
{
    return m_actions->loadDays();
}

QCoro::Task<void> StatsScreen::exportShown()
{
    if (!canExport())
        co_return;
    // The screen may be destroyed while the file is being saved; the pointer then turns null and
    // is checked before this is used again.
    QPointer<StatsScreen> self(this);
    const QDate today = m_services.today();
    QString name;
    CsvTable rows;
    // Name and rows are built before the wait and from the same figures, so a load that ends
    // meanwhile cannot make them differ. As locals of the coroutine they live until the saving is
    // over.
    if (m_view == Analysis) {
        name = statsfmt::analysisFileName(*overview(), today);
        rows = statsfmt::analysisTable(*overview(), today);
    } else {
        name = statsfmt::monthlyFileName(*yearStats(), days(), chosenMonth());
        rows = statsfmt::monthlyTable(*yearStats(), days(), chosenMonth());
    }
    std::optional<QString> message;
    try {
        auto saving = saveCsv(name, rows);
        const std::optional<QString> path = co_await saving;
        // Without a path there is no message, neither of success nor of failure.
        if (path)
            message = ui("저장했어요 — {p0}", {*path});
    } catch (const ExportError &e) {
        // ExportError is caught before the general exceptions so that its own message is used.
        message = ui("저장하지 못했어요 — {p0}", {e.message()});
    } catch (const std::exception &e) {
        message = ui("저장하지 못했어요 — {p0}", {QString::fromUtf8(e.what())});
    } catch (...) {
        // Catches what is not a std::exception; there is no text to add, so the reason is left
        // empty.
        message = ui("저장하지 못했어요 — {p0}", {QString()});
    }
    if (!self)
        co_return;
    if (message)
        SnackBar::show(this, *message);
    // Sent after a failure or a save without a path as well as after success, but not when there
    // was nothing to export or the screen is gone.
    Q_EMIT exported();
}
