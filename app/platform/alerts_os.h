#pragma once

// The operating-system side of the alerts, one file per system
// (alerts_win.cpp, alerts_linux.cpp). Free of Qt so the Windows file can be
// compiled and checked with mingw-w64 on the build machine.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace os {

// Qt TextToSpeech engine names to try, best first.
std::vector<std::string> speechEngines();
// Readies the calling thread to host a speech engine (COM on Windows); once per thread.
void prepareSpeechThread();

// Whether the system reports the default output as muted or at zero volume;
// nullopt when it cannot tell.
std::optional<bool> outputSilenced();

// Forces a window to the foreground where the system restricts it (Windows
// only lets the foreground process take the focus). `window` is the native
// handle; false when nothing was done and the toolkit's own raise must do.
bool pushToFront(std::uintptr_t window);

// A desktop notification that names the application as its sender (UTF-8 texts).
// false when the system has no such service; the caller falls back to the tray.
bool desktopNotify(const std::string &appName, const std::string &title, const std::string &body);

// Keeps the computer from sleeping while it exists. `reason` (UTF-8) is shown
// where the system lists who holds sleep off.
class SleepBlock
{
public:
    explicit SleepBlock(const std::string &reason);
    ~SleepBlock();
    SleepBlock(const SleepBlock &) = delete;
    SleepBlock &operator=(const SleepBlock &) = delete;

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace os
