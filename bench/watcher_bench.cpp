// The new-order watcher against the stand-in server:
//   newOrderLatency  order created on the server until the alert starts, at the normal
//                    5 s poll (about 5 s a sample; BOSS_LATENCY_SAMPLES, default 20)
//   idleCpu          process CPU time over 60 s of polling without arrivals (BOSS_IDLE_SECONDS)
//   memoryGrowth     resident memory after 10,000 polls back to back, against after a warm-up;
//                    against an in-process canned peer, as the stand-in server holds each
//                    keep-alive answer ~40 ms (Nagle on its side) and 10,000 would take minutes
// Goals: latency p99 <= poll interval + 150 ms, idle CPU <= 0.5 % of one core, growth <= 1 MB.
// The quick pair: watcher_bench --benchmark_filter='idleCpu|memoryGrowth'
#include "await_task.h"
#include "canned_http.h"
#include "core/app_language.h"
#include "core/preferences.h"
#include "platform/alerts.h"
#include "platform/secret_store.h"
#include "quiet_alerts.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "stand_in_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace std::chrono_literals;

namespace {

// One server and one logged-in client for the whole run.
struct Stage
{
    QTemporaryDir dir;
    Preferences prefs{dir.filePath(QStringLiteral("prefs.ini"))};
    MemorySecretStore secrets;
    StandInServer server;
    DiveVoz api{prefs, secrets, server.baseUrl()};

    Stage() { awaitTask(api.login(server.loginId(), server.password())); }

    static Stage &get()
    {
        static Stage stage;
        return stage;
    }
};

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

qint64 residentBytes()
{
    malloc_trim(0); // count what is held, not what the allocator keeps spare
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

double nearestRank(std::vector<double> sorted, double share)
{
    const size_t rank = size_t(std::ceil(share * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

void newOrderLatency(benchmark::State &state)
{
    Stage &stage = Stage::get();
    const int samples = qEnvironmentVariableIsSet("BOSS_LATENCY_SAMPLES")
                            ? qEnvironmentVariableIntValue("BOSS_LATENCY_SAMPLES")
                            : 20;
    for (auto _ : state) {
        QuietAlerts alerts;
        Watcher watcher(stage.api, stage.prefs, alerts); // the real timing: a poll every 5 s
        QElapsedTimer clock;
        clock.start();
        qint64 alertedAt = -1;
        alerts.onAlert = [&] { alertedAt = clock.nsecsElapsed(); };
        awaitTask(watcher.start());

        std::vector<double> ms;
        QRandomGenerator rng(42);
        for (int i = 0; i < samples; ++i) {
            // Orders land at any moment of the poll cycle.
            runFor(std::chrono::milliseconds(rng.bounded(5000)));
            alertedAt = -1;
            const qint64 created = clock.nsecsElapsed();
            stage.server.addOrder();
            if (alertedAt < 0) {
                QEventLoop loop;
                alerts.onAlert = [&] {
                    alertedAt = clock.nsecsElapsed();
                    loop.quit();
                };
                QTimer::singleShot(20s, &loop, &QEventLoop::quit);
                loop.exec();
                alerts.onAlert = [&] { alertedAt = clock.nsecsElapsed(); };
            }
            if (alertedAt < 0) {
                state.SkipWithError("an order was never announced");
                break;
            }
            ms.push_back(double(alertedAt - created) / 1e6);
            awaitTask(watcher.quiet());
        }
        awaitTask(watcher.stop());
        if (ms.empty())
            continue;
        std::sort(ms.begin(), ms.end());
        state.counters["samples"] = double(ms.size());
        state.counters["min_ms"] = ms.front();
        state.counters["median_ms"] = nearestRank(ms, 0.5);
        state.counters["p90_ms"] = nearestRank(ms, 0.9);
        state.counters["p99_ms"] = nearestRank(ms, 0.99);
        state.counters["max_ms"] = ms.back();
        state.counters["floor_ms"] = 5000;
        state.counters["goal_p99_ms"] = 5150;
    }
}
BENCHMARK(newOrderLatency)->Iterations(1)->Unit(benchmark::kSecond);

void idleCpu(benchmark::State &state)
{
    Stage &stage = Stage::get();
    const int seconds = qEnvironmentVariableIsSet("BOSS_IDLE_SECONDS")
                            ? qEnvironmentVariableIntValue("BOSS_IDLE_SECONDS")
                            : 60;
    for (auto _ : state) {
        QuietAlerts alerts;
        Watcher watcher(stage.api, stage.prefs, alerts);
        awaitTask(watcher.start());
        runFor(2s); // past start-up
        QElapsedTimer wall;
        wall.start();
        const double before = cpuSeconds();
        runFor(std::chrono::seconds(seconds));
        const double used = cpuSeconds() - before;
        state.counters["cpu_percent_of_core"] = 100.0 * used / (double(wall.elapsed()) / 1000.0);
        state.counters["polls"] = double(seconds) / 5.0;
        awaitTask(watcher.stop());
    }
}
BENCHMARK(idleCpu)->Iterations(1)->Unit(benchmark::kSecond);

void memoryGrowth(benchmark::State &state)
{
    QTemporaryDir dir;
    Preferences prefs(dir.filePath(QStringLiteral("prefs.ini")));
    MemorySecretStore secrets;
    awaitTask(secrets.write(QStringLiteral("boss.token"), QStringLiteral("bench")));
    CannedHttp peer;
    peer.setJson(R"({"latest_id":120,"live":3,"new_ids":[]})");
    DiveVoz api(prefs, secrets, peer.baseUrl());
    awaitTask(api.restore());
    for (auto _ : state) {
        QuietAlerts alerts;
        Watcher::Timing timing;
        timing.poll = 1h; // polled back to back below, through the timer's own path
        Watcher watcher(api, prefs, alerts, nullptr, timing);
        awaitTask(watcher.start());
        for (int i = 0; i < 500; ++i)
            awaitTask(watcher.pollNow());
        const qint64 before = residentBytes();
        QElapsedTimer wall;
        wall.start();
        for (int i = 0; i < 10000; ++i)
            awaitTask(watcher.pollNow());
        const qint64 after = residentBytes();
        if (peer.requests() < 10500 || watcher.offline())
            state.SkipWithError("polls went unanswered");
        state.counters["growth_kB"] = double(after - before) / 1024.0;
        state.counters["resident_MB"] = double(after) / (1024.0 * 1024.0);
        state.counters["polls_per_s"] = 10000.0 / (double(wall.elapsed()) / 1000.0);
        awaitTask(watcher.stop());
    }
}
BENCHMARK(memoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir profile;
    Preferences::setInstance(
        std::make_unique<Preferences>(profile.filePath(QStringLiteral("prefs.ini"))));
    AppLanguage::instance().setInstallTranslators(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
