#pragma once

class Preferences;

// The choices behind "open when the computer starts", over the system's log-on entry.
namespace counter {

// Set once the program has been set to open at log-on the first time a session ran; from
// then on the owner's switch decides.
inline constexpr char kLogonSetKey[] = "counter.logon_set";

// At the start of a session: the first time, the program is set to open at log-on; later,
// an entry the owner kept is pointed at this executable again (it may have moved).
void settleLogonEntry(Preferences &prefs);

} // namespace counter
