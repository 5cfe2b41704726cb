#pragma once

#include "core/clock.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

// Why a load failed, in the owner's words; noNetwork: the server could not be reached.
struct LoadFailure
{
    QString text;
    bool noNetwork = false;

    // The failure being handled (call inside a catch block): an ApiError keeps its kind and
    // message, anything else its text, and a failure without a text says it did not load.
    static LoadFailure current();
};

// One thing a screen loads from the server: the value shown, whether a request is under
// way, why the last one failed, when the value was received and whether it is a saved copy.
// The newest request wins: an answer to an older one is dropped. A failure keeps the value
// shown and its date, so the screen can say since when it is not refreshed.
template <class T> class Loadable
{
public:
    // The request a begin() started; hand it back with its answer.
    using Ticket = int;

    explicit Loadable(BossClock::Wall now = BossClock::wallNow) : m_now(std::move(now)) {}

    const std::optional<T> &value() const { return m_value; }
    bool hasValue() const { return m_value.has_value(); }
    bool loading() const { return m_loading; }
    const std::optional<LoadFailure> &failure() const { return m_failure; }
    // When the shown value was received (or saved, for a saved copy); null without a value.
    QDateTime loadedAt() const { return m_loadedAt; }
    // The shown value is a saved copy, not the server's answer of this session.
    bool savedCopy() const { return m_savedCopy; }
    QDateTime now() const { return m_now(); }

    // How old the shown value is; nothing without a value.
    std::optional<std::chrono::seconds> age() const
    {
        if (!m_value || !m_loadedAt.isValid())
            return std::nullopt;
        return std::chrono::seconds(qMax<qint64>(0, m_loadedAt.secsTo(m_now())));
    }
    // No value yet, or one older than maxAge: worth asking again.
    bool olderThan(std::chrono::seconds maxAge) const
    {
        const auto a = age();
        return !a || *a > maxAge;
    }

    Ticket begin()
    {
        m_loading = true;
        return ++m_serial;
    }
    // False when a newer request was started since: the answer is dropped.
    bool succeed(Ticket ticket, T value)
    {
        if (ticket != m_serial)
            return false;
        m_value = std::move(value);
        m_loadedAt = m_now();
        m_savedCopy = false;
        m_failure.reset();
        m_loading = false;
        return true;
    }
    bool fail(Ticket ticket, LoadFailure failure)
    {
        if (ticket != m_serial)
            return false;
        m_failure = std::move(failure);
        m_loading = false;
        return true;
    }
    // The shown value, to change in place after a write the server answered; its date and
    // kind stay. Null without a value.
    T *amend() { return m_value ? &*m_value : nullptr; }
    // A copy saved earlier, shown until the server answers; keeps a value already received.
    void restore(T value, QDateTime savedAt)
    {
        if (m_value && !m_savedCopy)
            return;
        m_value = std::move(value);
        m_loadedAt = std::move(savedAt);
        m_savedCopy = true;
    }
    // Forgets the value (another period, another year): the next load starts from nothing.
    void clear()
    {
        ++m_serial; // an answer to the old question is not for the new one
        m_value.reset();
        m_loadedAt = {};
        m_savedCopy = false;
        m_failure.reset();
        m_loading = false;
    }

private:
    BossClock::Wall m_now;
    std::optional<T> m_value;
    bool m_loading = false;
    std::optional<LoadFailure> m_failure;
    QDateTime m_loadedAt;
    bool m_savedCopy = false;
    Ticket m_serial = 0;
};
