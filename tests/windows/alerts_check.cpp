// Checks of the alerts' Windows half, built with mingw-w64 and run under wine.
#include "check_tally.h"
#include "platform/alerts_os.h"

#include <windows.h>

#include <shobjidl.h>

#include <cstdio>

namespace {
using tally::check;
} // namespace

int main()
{
    check(!os::speechEngines().empty() && os::speechEngines().front() == "winrt",
          "speech engines: the WinRT voices first");
    os::prepareSpeechThread();
    // COM is already there for this thread: a second request only counts up.
    const HRESULT again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    check(again == S_FALSE, "COM ready on the speech thread");
    if (SUCCEEDED(again))
        CoUninitialize();
    check(!os::pushToFront(0), "no window: nothing pushed");
    check(!os::pushToFront(0x1234), "a handle that is no window: nothing pushed");
    // Whatever the machine's audio, asking must not crash or hang.
    const std::optional<bool> silenced = os::outputSilenced();
    std::printf("output silenced: %s\n", silenced ? (*silenced ? "yes" : "no") : "unknown");
    {
        os::SleepBlock awake("test");
        // Another request still works while one is held, and after it is released.
        check(SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0, "sleep held");
    }
    check(SetThreadExecutionState(ES_CONTINUOUS) != 0, "sleep released");
    PWSTR appId = nullptr;
    const HRESULT asked = GetCurrentProcessExplicitAppUserModelID(&appId);
    if (asked == E_NOTIMPL) {
        std::printf("application ID: not kept by this system (wine)\n");
    } else {
        check(SUCCEEDED(asked) && appId && lstrcmpW(appId, L"Kelbo.MartBoss") == 0,
              "the process carries the application's ID before main()");
    }
    if (appId)
        CoTaskMemFree(appId);
    return tally::finish();
}
