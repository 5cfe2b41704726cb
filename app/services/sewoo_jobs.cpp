#include "services/sewoo_jobs.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <thread>

namespace {

// A detached thread per job: a printer that hangs until its time-out must not hold
// a pool thread that other work waits for, and nothing on the UI thread ever joins it.
template <typename Job>
QFuture<SewooResult> onThreadOfItsOwn(Job job)
{
    QPromise<SewooResult> promise;
    QFuture<SewooResult> future = promise.future();
    promise.start();
    std::thread([promise = std::move(promise), job = std::move(job)]() mutable {
        try {
            promise.addResult(job());
        } catch (...) {
            promise.setException(std::current_exception());
        }
        promise.finish();
    }).detach();
    return future;
}

} // namespace

namespace SewooJobs {

QCoro::Task<SewooResult> printReceipt(std::vector<RLine> lines, QString setting)
{
    const QFuture<SewooResult> job = onThreadOfItsOwn(
        [lines = std::move(lines), setting = setting.toStdU16String()] {
            return SewooPrinter::printSync(setting, lines);
        });
    const SewooResult result = co_await job;
    co_return result;
}

QCoro::Task<SewooResult> probe(QString setting)
{
    const QFuture<SewooResult> job = onThreadOfItsOwn(
        [setting = setting.toStdU16String()] { return SewooPrinter::probeSync(setting); });
    const SewooResult result = co_await job;
    co_return result;
}

} // namespace SewooJobs
