/*
 * Makes a millisecond counter whose copies share one started timer and keep it alive.
 */
#include "core/clock.h"

#include <QElapsedTimer>

#include <memory>

namespace BossClock {

Ticks steadyTicks()
{
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    return [steady] { return steady->elapsed(); };
}

} // namespace BossClock
