#include "services/sewoo_jobs.h"

#include "core/log.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

std::mutex g_limitLock;
SewooJobs::TimeLimit g_limit;

// A job's answer, given once: by the job itself or by its time limit, whichever is first.
struct Outcome
{
    QPromise<SewooResult> promise;
    std::atomic<bool> given{false};

    bool claim() { return !given.exchange(true); }
    void answer(const SewooResult &result)
    {
        promise.addResult(result);
        promise.finish();
    }
    void fail(std::exception_ptr error)
    {
        promise.setException(error);
        promise.finish();
    }
};

struct Job
{
    std::function<SewooResult()> work;
    std::chrono::milliseconds limit;
    std::shared_ptr<Outcome> outcome;
};

// The one printer's jobs, run one after the other in the order they were asked for:
// printers take one connection at a time (USB is busy, a network printer refuses the
// second), so an automatic print, a reprint, a test page and a probe must never overlap.
// A dispatcher thread hands each job to a thread of its own and waits for it at most the
// job's time limit; a job past its limit is answered "timeout" and left behind, since a
// call blocked inside the library cannot be stopped, and the next job goes on. Nothing
// on the UI thread ever joins these threads. The dispatcher ends when the queue is empty
// and starts again with the next job.
class PrinterQueue
{
public:
    static PrinterQueue &instance()
    {
        // Never destroyed: a detached thread may still be finishing at exit.
        static PrinterQueue *queue = [] {
            // What the bridge cannot hand back goes to the printer's log.
            SewooPrinter::setWarningSink([](const std::string &message) {
                qCWarning(lcPrinter).noquote() << QString::fromStdString(message);
            });
            return new PrinterQueue;
        }();
        return *queue;
    }

    // Throws std::system_error when no dispatcher can be started.
    void add(Job job)
    {
        std::unique_lock lock(m_lock);
        m_jobs.push_back(std::move(job));
        if (m_working)
            return;
        try {
            std::thread([this] { dispatch(); }).detach();
        } catch (...) {
            m_jobs.pop_back();
            throw;
        }
        m_working = true;
    }

private:
    struct Ended
    {
        std::mutex lock;
        std::condition_variable changed;
        bool done = false;
    };

    void dispatch()
    {
        for (;;) {
            Job job;
            {
                const std::lock_guard lock(m_lock);
                if (m_jobs.empty()) {
                    m_working = false;
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            run(std::move(job));
        }
    }

    static void run(Job job)
    {
        auto ended = std::make_shared<Ended>();
        const std::shared_ptr<Outcome> outcome = job.outcome;
        try {
            std::thread([ended, outcome, work = std::move(job.work)] {
                try {
                    const SewooResult result = work();
                    if (outcome->claim())
                        outcome->answer(result);
                    else
                        SewooPrinter::warn("printer: a job that ran out of time ended after all: " +
                                           result.stage + " " + std::to_string(result.code));
                } catch (...) {
                    if (outcome->claim())
                        outcome->fail(std::current_exception());
                    else
                        SewooPrinter::warn("printer: a job that ran out of time failed after all");
                }
                {
                    const std::lock_guard lock(ended->lock);
                    ended->done = true;
                }
                ended->changed.notify_all();
            }).detach();
        } catch (...) {
            if (outcome->claim())
                outcome->fail(std::current_exception());
            return;
        }
        std::unique_lock lock(ended->lock);
        if (ended->changed.wait_for(lock, job.limit, [&] { return ended->done; }))
            return;
        lock.unlock();
        if (outcome->claim()) {
            SewooPrinter::warn("printer: a job did not end within " +
                               std::to_string(job.limit.count()) +
                               " ms; the next one goes on without it");
            outcome->answer({SewooPrinter::timedOut, "timeout"});
        }
    }

    std::mutex m_lock;
    std::deque<Job> m_jobs;
    bool m_working = false;
};

QFuture<SewooResult> queued(std::function<SewooResult()> work, std::chrono::milliseconds limit)
{
    auto outcome = std::make_shared<Outcome>();
    QFuture<SewooResult> future = outcome->promise.future();
    outcome->promise.start();
    PrinterQueue::instance().add({std::move(work), limit, outcome});
    return future;
}

std::chrono::milliseconds limitFor(std::size_t bytes)
{
    const SewooJobs::TimeLimit limit = SewooJobs::timeLimit();
    return limit.base + std::chrono::duration_cast<std::chrono::milliseconds>(
                            limit.perByte * static_cast<long long>(bytes));
}

} // namespace

namespace SewooJobs {

void setTimeLimit(TimeLimit limit)
{
    const std::lock_guard lock(g_limitLock);
    g_limit = limit;
}

TimeLimit timeLimit()
{
    const std::lock_guard lock(g_limitLock);
    return g_limit;
}

QCoro::Task<SewooResult> printReceipt(std::vector<RLine> lines, QString setting)
{
    // Code page 949 takes at most two bytes a character; each line ends in CR LF.
    std::size_t bytes = 0;
    for (const RLine &line : lines)
        bytes += line.text.size() * 2 + 2;
    const QFuture<SewooResult> job = queued(
        [lines = std::move(lines), setting = setting.toStdU16String()] {
            return SewooPrinter::printSync(setting, lines);
        },
        limitFor(bytes));
    const SewooResult result = co_await job;
    co_return result;
}

QCoro::Task<SewooResult> probe(QString setting)
{
    const QFuture<SewooResult> job =
        queued([setting = setting.toStdU16String()] { return SewooPrinter::probeSync(setting); },
               limitFor(0));
    const SewooResult result = co_await job;
    co_return result;
}

} // namespace SewooJobs
