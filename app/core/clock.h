#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <functional>

// Time sources, injectable so tests can move time without sleeping.
namespace BossClock {

// Wall time: for what the owner reads (an order's age, dates, the night rule).
using Wall = std::function<QDateTime()>;

// Milliseconds that only move forward: for durations (poll intervals, the outage
// rule, ring lengths), which a wall clock set back must not stretch.
using Ticks = std::function<qint64()>;

// The system's wall clock.
inline QDateTime wallNow()
{
    return QDateTime::currentDateTime();
}

// A monotonic clock starting at 0 when it is made.
Ticks steadyTicks();

} // namespace BossClock
