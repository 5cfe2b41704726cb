#pragma once

#include <QCoroTask>
#include <QLoggingCategory>

// Starts a coroutine nobody awaits. Whatever it throws is logged in the area's category and
// goes no further: such a task reports its own failures to the owner before it ends.
QCoro::Task<void> detached(QCoro::Task<void> task, const QLoggingCategory &area);
