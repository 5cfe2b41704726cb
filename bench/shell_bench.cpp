// Medians of a menu switch: a click on a rail entry to the painted frame of the whole
// window, with all seven screens built and their first loads from the stand-in server done.
#include "core/app_language.h"
#include "orders/orders_screen.h"
#include "platform/secret_store.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "shell/shell.h"
#include "theme.h"

#include "await_task.h"
#include "fake_launcher.h"
#include "recording_alerts.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QAbstractButton>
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
    RecordingAlerts alerts;
    Watcher watcher{api, profile.prefs(), alerts};
    AlertHistory history;
    Updater updater;
    FakeLauncher launcher;
    std::unique_ptr<Shell> shell;
    QImage canvas{1280, 820, QImage::Format_ARGB32_Premultiplied};

    Fixture()
    {
        for (int i = 0; i < 40; ++i)
            server.addOrder(i % 5 == 0 ? QJsonObject{{u"pickup"_s, true}} : QJsonObject{});
        awaitTask(api.login(server.loginId(), server.password()));
        updater.setBaseUrl(server.baseUrl());
        updater.setPreferences(&profile.prefs());
        updater.setLauncher(&launcher);
        shell = std::make_unique<Shell>(
            Shell::Services{api, watcher, profile.prefs(), history, updater, launcher, nullptr});
        shell->resize(canvas.size());
        shell->show();
        auto *orders = qobject_cast<OrdersScreen *>(shell->screen(0));
        if (!orders || !QTest::qWaitFor([orders] { return !orders->loading(); }, 10000))
            qFatal("the orders did not load");
        // Every entry shown once, so each screen has asked for its data and laid out.
        for (int i = 0; i < Shell::kEntries; ++i) {
            click(i);
            QTest::qWait(300);
        }
        click(0);
        QTest::qWait(1000); // the last answers land
        paint();
    }

    void click(int index)
    {
        auto *item = shell->findChild<QAbstractButton *>(u"railItem%1"_s.arg(index));
        if (!item)
            qFatal("no rail entry %d", index);
        item->click();
    }
    void paint() { shell->QWidget::render(&canvas); }

    static std::unique_ptr<Fixture> &held()
    {
        static std::unique_ptr<Fixture> fixture;
        return fixture;
    }
    static Fixture &i()
    {
        if (!held())
            held() = std::make_unique<Fixture>();
        return *held();
    }
};

// Round the seven entries, one click and one frame each.
void switchEntry(benchmark::State &state)
{
    Fixture &f = Fixture::i();
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % Shell::kEntries;
        f.click(next);
        f.paint();
    }
    f.click(0);
}
BENCHMARK(switchEntry)->Unit(benchmark::kMillisecond)->Repetitions(11)->ReportAggregatesOnly(true);

// From the orders to one entry (the argument) and its frame; the way back is not timed.
void switchTo(benchmark::State &state)
{
    Fixture &f = Fixture::i();
    const int to = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        f.click(to == 0 ? 1 : 0);
        f.paint();
        state.ResumeTiming();
        f.click(to);
        f.paint();
    }
    f.click(0);
}
BENCHMARK(switchTo)
    ->DenseRange(0, Shell::kEntries - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppLanguage::instance().setInstallTranslators(false);
    Zede::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Fixture::held().reset(); // the shell and the server go while the application is still there
    return 0;
}
