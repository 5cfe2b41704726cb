#pragma once

#include "core/log.h"

// Calls into the alerts may fail in any way; the alert goes on without that step.
template <typename F> void guarded(F &&call)
{
    try {
        call();
    } catch (...) {
        qCWarning(lcWatcher) << "alert step failed:" << BossLog::currentError();
    }
}
