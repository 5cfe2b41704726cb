/*
 * Awaits a task on behalf of a caller that does not, turning exceptions into logged warnings.
 */
#include "core/detached.h"

#include <exception>

QCoro::Task<void> detached(QCoro::Task<void> task, const QLoggingCategory &area)
{
    try {
        co_await task;
    } catch (const std::exception &e) {
        qCWarning(area, "%s", e.what());
    } catch (...) {
        qCWarning(area, "an unknown failure");
    }
}
