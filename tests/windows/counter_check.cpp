// Checks of the counter's Windows half (log-on entry, restart registration, the end of
// the session), built with mingw-w64 and run under wine.
#include "check_tally.h"
#include "platform/counter_os.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {
using tally::check;

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The Run key's value for the program, or nothing.
bool runValue(std::wstring &value)
{
    // The first call passes no buffer and only asks for the size in bytes. RRF_RT_REG_SZ accepts a
    // plain string and nothing else, so a value of another type counts as absent.
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"KelboMartBoss", RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS)
        return false;
    // The size came in bytes and the string counts wide characters, two bytes each on Windows: 40
    // bytes make 20 characters.
    value.assign(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"KelboMartBoss", RRF_RT_REG_SZ, nullptr,
                     value.data(), &bytes) != ERROR_SUCCESS)
        return false;
    // The size includes the terminating null. Left in, it would be part of the wstring and make
    // the comparison with the quoted path fail.
    value.resize(wcslen(value.c_str()));
    return true;
}

os::SessionEnd classify(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Packs the three values the way a window procedure would get them. The event type name
    // travels with the pointer because the receiver gets the message untyped.
    MSG msg{};
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return os::sessionEndMessage("windows_generic_MSG", &msg);
}
} // namespace

int main()
{
    // Another program's entry in the same key must survive ours coming and going.
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                    nullptr);
    const wchar_t other[] = L"\"C:\\other.exe\"";
    // REG_SZ data is measured in bytes with its terminator, which is what sizeof gives for an
    // array.
    RegSetValueExW(key, L"OtherProgram", 0, REG_SZ, reinterpret_cast<const BYTE *>(other),
                   sizeof(other));
    RegCloseKey(key);

    // Runs before the program's own value is written, so removing an absent entry has to report
    // success.
    check(os::setOpensAtLogon(false), "off before anything was set: nothing to remove");
    check(!os::opensAtLogon(), "no entry at first");
    check(os::setOpensAtLogon(true), "entry written");
    check(os::opensAtLogon(), "entry there");
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring value;
    // The quotes keep a path with spaces in one piece when Windows runs the entry as a command
    // line.
    check(runValue(value) && value == L"\"" + std::wstring(exe) + L"\"",
          "the Run value is this executable's path, quoted");
    check(os::setOpensAtLogon(true) && runValue(value), "writing it again keeps one entry");
    check(os::setOpensAtLogon(false), "entry removed");
    check(!os::opensAtLogon() && !runValue(value), "no entry after switching off");
    DWORD bytes = 0;
    check(RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"OtherProgram", RRF_RT_REG_SZ, nullptr, nullptr,
                       &bytes) == ERROR_SUCCESS,
          "another program's entry untouched");

    check(os::registerRestart(), "registered for restart");

    check(classify(WM_QUERYENDSESSION, 0, 0) == os::SessionEnd::ending, "shut-down asks");
    check(classify(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == os::SessionEnd::ending,
          "log-off asks");
    check(classify(WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP) == os::SessionEnd::ending,
          "the Restart Manager asks (an installer)");
    check(classify(WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP) == os::SessionEnd::ending,
          "the session ends");
    // WM_ENDSESSION carries the outcome in wParam: FALSE means that some program refused and the
    // session goes on.
    check(classify(WM_ENDSESSION, FALSE, 0) == os::SessionEnd::cancelled, "the end was called off");
    check(classify(WM_CLOSE, 0, 0) == os::SessionEnd::none, "the close box is no session end");
    MSG msg{};
    // A message that would count as ending, so only the differing type name can lead to none.
    msg.message = WM_QUERYENDSESSION;
    check(os::sessionEndMessage("xcb_generic_event_t", &msg) == os::SessionEnd::none,
          "another kind of native event is not read as a MSG");
    check(os::sessionEndMessage("windows_generic_MSG", nullptr) == os::SessionEnd::none,
          "no message");

    // Neither call returns anything to check; the program just has to get past them, with no
    // process and with its own.
    os::allowForeground(0);
    os::allowForeground(GetCurrentProcessId());
    return tally::finish();
}
