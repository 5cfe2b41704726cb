// Medians of the statistics screen with its figures loaded from the stand-in server:
// switching between the two views, choosing another period (the frame the owner sees at
// once: older figures and the reload spinner) and the period's figures painted when their
// answer arrives. Each to the painted frame of the whole screen.
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "stats/stats_analysis.h"
#include "stats/stats_monthly.h"
#include "stats/stats_screen.h"
#include "theme.h"

#include "await_task.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Fixture
{
    TestProfile profile;
    MemorySecretStore secrets;
    StandInServer server;
    DiveVoz api{profile.prefs(), secrets, server.baseUrl()};
    std::unique_ptr<StatsScreen> screen;
    // The content area of the 1280 × 820 window, beside the menu rail.
    QImage canvas{1084, 754, QImage::Format_ARGB32_Premultiplied};

    Fixture()
    {
        awaitTask(api.login(server.loginId(), server.password()));
        screen = std::make_unique<StatsScreen>(StatsScreen::Services{api});
        screen->resize(canvas.size());
        screen->show();
        settle();
        paint();
    }

    bool settled() const
    {
        return !screen->overviewLoading() && !screen->yearLoading() && !screen->daysLoading();
    }
    void settle()
    {
        if (!QTest::qWaitFor([this] { return settled(); }, 10000))
            qFatal("the statistics did not load");
    }
    void paint() { screen->render(&canvas); }

    static Fixture &i()
    {
        static Fixture fixture;
        return fixture;
    }
};

void switchView(benchmark::State &state)
{
    Fixture &f = Fixture::i();
    f.screen->setView(StatsScreen::Analysis);
    f.paint();
    for (auto _ : state) {
        f.screen->setView(f.screen->view() == StatsScreen::Analysis ? StatsScreen::Monthly
                                                                    : StatsScreen::Analysis);
        f.paint();
    }
    f.screen->setView(StatsScreen::Analysis);
}
BENCHMARK(switchView)->Unit(benchmark::kMillisecond)->Repetitions(11)->ReportAggregatesOnly(true);

// The chip's click to the painted frame; the answer is awaited outside the timing.
void choosePeriod(benchmark::State &state)
{
    Fixture &f = Fixture::i();
    f.screen->setView(StatsScreen::Analysis);
    int next = 0;
    for (auto _ : state) {
        // The answer is held back a moment so the server's own summing (on this machine)
        // does not compete with the frame being timed.
        state.PauseTiming();
        f.server.failNext(1, {{u"mode"_s, u"delay"_s},
                              {u"delay_ms"_s, 150},
                              {u"path"_s, u"/marts/me/stats/overview"_s}});
        state.ResumeTiming();
        next = (next + 1) % 5;
        f.screen->choosePeriod(StatsScreen::kPeriods[next]);
        f.paint();
        state.PauseTiming();
        f.settle();
        f.paint();
        state.ResumeTiming();
    }
}
BENCHMARK(choosePeriod)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// An arriving period's figures laid out and painted (the network left out).
void showPeriodFigures(benchmark::State &state)
{
    Fixture &f = Fixture::i();
    f.screen->setView(StatsScreen::Analysis);
    QList<Overview> periods;
    for (int days : StatsScreen::kPeriods)
        periods.append(awaitTask(f.api.overview(days)));
    const QDate today = QDate::currentDate();
    Loadable<Overview> shown;
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % int(periods.size());
        shown.succeed(shown.begin(), periods[next]);
        f.screen->analysisView()->render(shown, today, {});
        f.paint();
    }
}
BENCHMARK(showPeriodFigures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

// Another month chosen in the monthly view: its row and the calendar painted again.
void showMonthDays(benchmark::State &state)
{
    Fixture &f = Fixture::i();
    f.screen->setView(StatsScreen::Monthly);
    QList<MonthDays> months;
    const OrderStats stats = *f.screen->yearStats();
    for (const MonthStat &m : stats.months)
        months.append(awaitTask(f.api.statsDays(stats.year, m.month)));
    MonthlyView *view = f.screen->monthlyView();
    Loadable<OrderStats> year;
    year.succeed(year.begin(), stats);
    Loadable<MonthDays> days;
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % int(months.size());
        days.succeed(days.begin(), months[next]);
        view->render(year, months[next].month, days, QDate::currentDate());
        f.paint();
    }
}
BENCHMARK(showMonthDays)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zede::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
