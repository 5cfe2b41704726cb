#pragma once

// What the system does to keep the program at the counter, one file per system
// (counter_win.cpp, counter_linux.cpp): opening it when the user logs on, starting it
// again after a crash or an update, telling it that the session is ending. Free of Qt so
// the Windows file can be compiled and checked with mingw-w64 on the build machine.

#include <cstdint>
#include <functional>

namespace os {

// Whether the user's log-on opens this program: the per-user Run key on Windows, an
// XDG autostart entry elsewhere.
bool opensAtLogon();
// Adds (pointing at this executable, its path quoted) or removes that entry. False when
// the system refused; the entry is then as it was.
bool setOpensAtLogon(bool on);

// Asks the system to start the program again after a crash or a hang, and after an
// installer closed it through the Restart Manager. False where the system has no such
// service.
bool registerRestart();

// What a native message says about the end of the user's session (shut-down, log-off, an
// installer closing the program): `eventType` and `message` as a native event filter
// receives them.
enum class SessionEnd
{
    none,      // nothing to do with it
    ending,    // the system asks the program to end
    cancelled, // the session goes on after all
};
SessionEnd sessionEndMessage(const char *eventType, const void *message);

// Calls `ask` on the UI thread when the system asks the process by a signal to end
// (SIGTERM: a shut-down, `kill`), so that it can end cleanly. Nothing on Windows, whose
// requests arrive as window messages (above). Once, after the application object exists.
void watchEndRequests(std::function<void()> ask);

// Lets the process `pid` take the foreground: the running copy that a second launch
// hands over to may then bring its window to the front.
void allowForeground(std::int64_t pid);

} // namespace os
