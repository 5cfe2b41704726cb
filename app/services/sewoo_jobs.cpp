#include "services/sewoo_jobs.h"

#include "core/log.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The one printer's jobs, run one after the other in the order they were asked for:
// printers take one connection at a time (USB is busy, a network printer refuses the
// second), so an automatic print, a reprint, a test page and a probe must never overlap.
// The worker is a thread of its own, not a pool thread: a printer that hangs until its
// time-out holds nothing else up, and nothing on the UI thread ever joins it. It ends
// when the queue is empty and starts again with the next job.
class PrinterQueue
{
public:
    static PrinterQueue &instance()
    {
        // Never destroyed: a detached worker may still be finishing at exit.
        static PrinterQueue *queue = [] {
            // What the bridge cannot hand back goes to the printer's log.
            SewooPrinter::setWarningSink([](const std::string &message) {
                qCWarning(lcPrinter).noquote() << QString::fromStdString(message);
            });
            return new PrinterQueue;
        }();
        return *queue;
    }

    // Throws std::system_error when no worker can be started.
    void add(std::function<void()> job)
    {
        std::unique_lock lock(m_lock);
        m_jobs.push_back(std::move(job));
        if (m_working)
            return;
        try {
            std::thread([this] { work(); }).detach();
        } catch (...) {
            m_jobs.pop_back();
            throw;
        }
        m_working = true;
    }

private:
    void work()
    {
        for (;;) {
            std::function<void()> job;
            {
                const std::lock_guard lock(m_lock);
                if (m_jobs.empty()) {
                    m_working = false;
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_lock;
    std::deque<std::function<void()>> m_jobs;
    bool m_working = false;
};

template <typename Job> QFuture<SewooResult> queued(Job job)
{
    auto promise = std::make_shared<QPromise<SewooResult>>();
    QFuture<SewooResult> future = promise->future();
    promise->start();
    PrinterQueue::instance().add([promise, job = std::move(job)]() mutable {
        try {
            promise->addResult(job());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

} // namespace

namespace SewooJobs {

QCoro::Task<SewooResult> printReceipt(std::vector<RLine> lines, QString setting)
{
    const QFuture<SewooResult> job =
        queued([lines = std::move(lines), setting = setting.toStdU16String()] {
            return SewooPrinter::printSync(setting, lines);
        });
    const SewooResult result = co_await job;
    co_return result;
}

QCoro::Task<SewooResult> probe(QString setting)
{
    const QFuture<SewooResult> job =
        queued([setting = setting.toStdU16String()] { return SewooPrinter::probeSync(setting); });
    const SewooResult result = co_await job;
    co_return result;
}

} // namespace SewooJobs
