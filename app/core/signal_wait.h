#pragma once
// Waiting in a coroutine for an object's signal so that the wait always ends.
//
// QCoro resumes a signal wait through a call queued to the sender: when the sender is
// destroyed first (a dialog closed with its screen, a reply deleted with its network
// manager), the call is dropped and every coroutine frame up the chain stays allocated for
// good. This wait also ends when the object is destroyed; `co_await` yields whether the
// object is still there.
//
// The signal resumes the coroutine on the event loop's next turn, outside the emission.
// Destruction resumes it on the next turn too (`GoneLater`: a widget is still half there
// while it says it is destroyed, and so are its parents), or at once (`GoneNow`: for a plain
// object whose waiter touches nothing of it afterwards and must end even when no event loop
// runs again, such as a reply deleted with its client at exit).

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>
#include <utility>

enum class WhenGone
{
    GoneLater,
    GoneNow
};

template <class T, class Signal> class SignalWait
{
public:
    SignalWait(T *object, Signal signal, bool alreadyDone, WhenGone whenGone)
        : m_object(object), m_signal(signal), m_done(alreadyDone), m_whenGone(whenGone)
    {
    }
    // Moved only before it is awaited (the awaiting machinery takes it by value); the
    // connections, which point at the wait, are made when the coroutine suspends.
    SignalWait(SignalWait &&other) noexcept
        : m_object(std::move(other.m_object)), m_signal(other.m_signal), m_done(other.m_done),
          m_whenGone(other.m_whenGone)
    {
        Q_ASSERT(!other.m_waiting);
    }
    SignalWait(const SignalWait &) = delete;
    SignalWait &operator=(const SignalWait &) = delete;
    SignalWait &operator=(SignalWait &&) = delete;
    ~SignalWait() { disconnect(); }

    bool await_ready() const { return m_done || !m_object; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_waiting = waiting;
        m_fired = QObject::connect(m_object, m_signal, [this] { wakeLater(); });
        m_gone = QObject::connect(m_object, &QObject::destroyed, [this] {
            m_destroyed = true;
            if (m_whenGone == WhenGone::GoneNow)
                wake();
            else
                wakeLater();
        });
    }

    // True when the signal came; false when the object was destroyed first.
    bool await_resume() const { return !m_destroyed && !m_object.isNull(); }

private:
    void wakeLater()
    {
        // Destruction before the queued call still counts (and still ends the wait at once).
        QObject::disconnect(m_fired);
        // A late call finds the wait gone (its frame ended meanwhile) and does nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, token = std::weak_ptr<int>(m_alive)] {
                if (token.lock())
                    wake();
            },
            Qt::QueuedConnection);
    }

    void wake()
    {
        if (!m_waiting)
            return;
        disconnect();
        std::exchange(m_waiting, {}).resume(); // may end the frame holding this wait
    }

    void disconnect()
    {
        QObject::disconnect(m_fired);
        QObject::disconnect(m_gone);
    }

    QPointer<T> m_object;
    Signal m_signal;
    bool m_done;
    WhenGone m_whenGone;
    bool m_destroyed = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    QMetaObject::Connection m_fired;
    QMetaObject::Connection m_gone;
    std::coroutine_handle<> m_waiting;
};

// `co_await signalOrGone(dialog, &QDialog::finished)`: true when finished, false when the
// dialog went with its parent.
template <class T, class Signal>
SignalWait<T, Signal> signalOrGone(T *object, Signal signal,
                                   WhenGone whenGone = WhenGone::GoneLater)
{
    return SignalWait<T, Signal>(object, signal, false, whenGone);
}
