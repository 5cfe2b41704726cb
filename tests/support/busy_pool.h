#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

// Keeps every thread of the global pool busy until free() (or the end of its scope). Work
// handed to the pool meanwhile waits: whatever still happens was done by the caller's thread.
class BusyPool
{
public:
    BusyPool()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount()),
          m_state(std::make_shared<State>())
    {
        for (int i = 0; i < m_threads; ++i) {
            QThreadPool::globalInstance()->start([state = m_state] {
                state->started.release();
                state->release.acquire();
            });
        }
        m_state->started.acquire(m_threads);
    }
    BusyPool(const BusyPool &) = delete;
    BusyPool &operator=(const BusyPool &) = delete;
    ~BusyPool() { free(); }

    void free()
    {
        if (m_freed)
            return;
        m_freed = true;
        m_state->release.release(m_threads);
    }

private:
    // Shared with the threads, which may still be leaving acquire() when this goes.
    struct State
    {
        QSemaphore started;
        QSemaphore release;
    };
    const int m_threads;
    std::shared_ptr<State> m_state;
    bool m_freed = false;
};
