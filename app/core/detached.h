#pragma once

#include <QCoroTask>
#include <QLoggingCategory>

#include <exception>

// Starts a coroutine nobody awaits. Whatever it throws is logged in the area's category and
// goes no further: such a task reports its own failures to the owner before it ends.
inline QCoro::Task<void> detached(QCoro::Task<void> task, const QLoggingCategory &area)
{
    try {
        co_await task;
    } catch (const std::exception &e) {
        qCWarning(area, "%s", e.what());
    } catch (...) {
        qCWarning(area, "an unknown failure");
    }
}
