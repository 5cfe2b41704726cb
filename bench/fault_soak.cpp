// The new-order watcher against the stand-in server for a day and more of polls, with
// one answer in ten spoiled (cut, time-out, 500, non-JSON, truncated, 401 then a good
// refresh) and a new order every 40 polls. Reports: arrivals announced exactly once,
// the longest wait from an order's creation to its announcement, and resident memory
// growth after a warm-up. A crash ends the run (and the report) early.
//   fault_soak [POLLS=24000] [INTERVAL_MS=50]
// Goals: every arrival announced once, growth < 5 MB, no crash.
#include "await_task.h"
#include "core/preferences.h"
#include "platform/secret_store.h"
#include "quiet_alerts.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "stand_in_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace std::chrono_literals;

namespace {

// Resident memory of this process in bytes, or 0 when /proc cannot be read or parsed. The second
// number in statm counts resident pages: 5000 pages of 4096 bytes give 20,480,000.
qint64 residentBytes()
{
    // Hands freed heap pages back to the kernel first. Otherwise memory that the allocator merely
    // keeps for reuse would look like growth.
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

// Describes one spoiled answer for StandInServer::failNext. The caller draws kind from 0 to 5, and
// 5 lands in the default branch. Each description names the watch path, the same one the reply
// counter in main looks for.
QJsonObject fault(int kind)
{
    const QString watch = QStringLiteral("/marts/me/orders/watch");
    switch (kind) {
    case 0:
        return {{"mode", "cut"}, {"path", watch}};
    case 1:
        // Must stay above WatchTiming::giveUp, set to 300 ms in main; with a longer limit this
        // would be just a slow good answer.
        return {{"mode", "delay"}, {"delay_ms", 400}, {"path", watch}}; // past the give-up time
    case 2:
        return {{"mode", "status"}, {"status", 500}, {"path", watch}};
    case 3:
        return {{"mode", "garbage"}, {"path", watch}};
    case 4:
        return {{"mode", "truncate"}, {"path", watch}};
    default:
        return {{"mode", "status"}, {"status", 401}, {"path", watch}};
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int polls = argc > 1 ? QByteArray(argv[1]).toInt() : 24000;
    const int intervalMs = argc > 2 ? QByteArray(argv[2]).toInt() : 50;
    // The poll at which the memory baseline is taken: 24000 polls give 1000, 5000 give 500. POLLS
    // has to be at least 10, as a warm-up of 0 is never matched by the counter, which starts at 1.
    const int warmUp = qMin(1000, polls / 10);

    QTemporaryDir dir;
    Preferences prefs(dir.filePath(QStringLiteral("prefs.ini")));
    MemorySecretStore secrets;
    StandInServer server;
    // Starts from an empty list, so that the only orders are those added below. The count of
    // unknown ids relies on this.
    server.clearOrders();
    DiveVoz api(prefs, secrets, server.baseUrl());
    awaitTask(api.login(server.loginId(), server.password()));

    QuietAlerts alerts;
    WatchTiming timing;
    timing.poll = std::chrono::milliseconds(intervalMs);
    timing.giveUp = 300ms;
    timing.ring = 200ms;
    timing.speechDelay = 0ms;
    Watcher watcher(api, prefs, alerts, nullptr, timing);

    QElapsedTimer clock;
    clock.start();
    // Both tables are keyed by order id. Creation and announcement are read from the same
    // monotonic clock, so a change of the system time cannot distort the waits.
    QHash<qint64, qint64> createdAt; // order id → ms
    QHash<qint64, int> announced;    // order id → times
    qint64 longestWaitMs = 0;
    QObject::connect(
        &watcher, &Watcher::arrived, &app, [&](const QList<qint64> &ids, const QDateTime &) {
            for (qint64 id : ids) {
                // The count goes up for every announcement, but only the first one measures a
                // wait. Without the contains() check an unknown id would read as created at 0 and
                // report the whole running time as its wait.
                if (++announced[id] == 1 && createdAt.contains(id))
                    longestWaitMs = qMax(longestWaitMs, clock.elapsed() - createdAt.value(id));
            }
        });

    int done = 0;
    int faults = 0;
    qint64 residentAfterWarmUp = 0;
    // A fixed seed, so the draws that choose the faults repeat from run to run.
    QRandomGenerator rng(7);
    // Polls are counted at the network manager, not at the watcher, so spoiled answers count as
    // well as good ones.
    QObject::connect(api.network(), &QNetworkAccessManager::finished, &app,
                     [&](QNetworkReply *reply) {
                         // Login and other requests pass through the same manager and must not
                         // advance the poll count.
                         if (!reply->url().path().endsWith(u"/orders/watch"))
                             return;
                         ++done;
                         if (done == warmUp)
                             residentAfterWarmUp = residentBytes();
                         // Adds an order at polls 40, 80, 120 and so on, which makes 600 in 24000
                         // polls.
                         if (done % 40 == 0) {
                             const qint64 id = server.addOrder().value(u"id").toInteger();
                             createdAt.insert(id, clock.elapsed());
                         }
                         if (done % 1000 == 0) {
                             server.clearJournal(); // the server's own record would grow for ever
                             std::fprintf(stderr, "%d polls, %lld orders, %d faults\n", done,
                                          qlonglong(createdAt.size()), faults);
                         }
                         // One draw in ten spoils a single later answer, and a second draw picks
                         // which of the six kinds it is.
                         if (rng.bounded(10) == 0) {
                             ++faults;
                             server.failNext(1, fault(rng.bounded(6)));
                         }
                         if (done >= polls)
                             QTimer::singleShot(0, &app, &QCoreApplication::quit);
                     });

    // Started after the handlers are connected, so that the first poll and the first arrival are
    // seen.
    awaitTask(watcher.start());
    app.exec();
    // The last orders get a few more polls to be announced.
    server.control("DELETE", QStringLiteral("/_control/fail"));
    QTimer::singleShot(2s, &app, &QCoreApplication::quit);
    app.exec();
    awaitTask(watcher.stop());
    // Measured the same way as the baseline, trim included, and after the watcher has stopped.
    const qint64 growth = residentBytes() - residentAfterWarmUp;

    int once = 0, twice = 0, missed = 0;
    for (auto it = createdAt.cbegin(); it != createdAt.cend(); ++it) {
        // value() gives 0 for an order that was never announced, so each created order falls into
        // exactly one of the three counts.
        const int n = announced.value(it.key());
        once += n == 1;
        twice += n > 1;
        missed += n == 0;
    }
    // Ids that were announced but never created by this run.
    const qint64 strangers = std::count_if(announced.keyBegin(), announced.keyEnd(),
                                           [&](qint64 id) { return !createdAt.contains(id); });
    std::printf("polls %d in %.1f s, faults %d (%.1f %%)\n", done, clock.elapsed() / 1000.0, faults,
                100.0 * faults / qMax(1, done));
    std::printf(
        "orders %lld: announced once %d (%.2f %%), more than once %d, never %d, unknown ids %lld\n",
        qlonglong(createdAt.size()), once, 100.0 * once / qMax<qsizetype>(1, createdAt.size()),
        twice, missed, qlonglong(strangers));
    std::printf("longest wait to announcement %lld ms\n", qlonglong(longestWaitMs));
    std::printf("resident memory growth after %d polls: %.2f MB (goal < 5 MB)\n", warmUp,
                growth / 1048576.0);
    // The exit code carries the verdict: 0 only when nothing was repeated, missed or unknown and
    // growth is below 5,242,880 bytes. The longest wait is reported but does not decide.
    return (twice == 0 && missed == 0 && strangers == 0 && growth < 5 * 1048576) ? 0 : 1;
}
