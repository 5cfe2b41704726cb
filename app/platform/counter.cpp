/*
 * Combines a stored flag with the system's log-on entry to decide whether that entry is written
 * again.
 */
#include "platform/counter.h"

#include "core/log.h"
#include "core/preferences.h"
#include "platform/counter_os.h"

void counter::settleLogonEntry(Preferences &prefs)
{
    const QString key = QString::fromLatin1(kLogonSetKey);
    const bool first = !prefs.flag(key, false);
    if (!first && !os::opensAtLogon())
        return; // switched off by the owner
    // A failed first write returns before the flag is set, so the next call tries again.
    if (!os::setOpensAtLogon(true)) {
        qCWarning(lcStart) << "the log-on entry could not be written";
        return;
    }
    if (first) {
        prefs.set(key, true);
        qCInfo(lcStart) << "set to open when the computer starts";
    }
}
