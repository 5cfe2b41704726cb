#include "platform/counter_os.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstring>
#include <string>

namespace os {

namespace {
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kRunValue[] = L"KelboMartBoss";

// This executable's full path; long paths grow the buffer until it fits.
std::wstring executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}
} // namespace

bool opensAtLogon()
{
    return RegGetValueW(HKEY_CURRENT_USER, kRunKey, kRunValue, RRF_RT_REG_SZ, nullptr, nullptr,
                        nullptr) == ERROR_SUCCESS;
}

bool setOpensAtLogon(bool on)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    LSTATUS status;
    if (on) {
        const std::wstring exe = executablePath();
        if (exe.empty()) {
            RegCloseKey(key);
            return false;
        }
        // Quoted: the program folder usually has a space in it ("Program Files").
        const std::wstring command = L"\"" + exe + L"\"";
        status = RegSetValueExW(key, kRunValue, 0, REG_SZ,
                                reinterpret_cast<const BYTE *>(command.c_str()),
                                DWORD((command.size() + 1) * sizeof(wchar_t)));
    } else {
        status = RegDeleteValueW(key, kRunValue);
        if (status == ERROR_FILE_NOT_FOUND)
            status = ERROR_SUCCESS;
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool registerRestart()
{
    // No arguments: a restarted copy starts like one opened by hand. Windows restarts
    // after a crash only a process that ran for at least a minute.
    return SUCCEEDED(RegisterApplicationRestart(nullptr, 0));
}

SessionEnd sessionEndMessage(const char *eventType, const void *message)
{
    if (!eventType || !message ||
        (std::strcmp(eventType, "windows_generic_MSG") != 0 &&
         std::strcmp(eventType, "windows_dispatcher_MSG") != 0))
        return SessionEnd::none;
    const MSG *msg = static_cast<const MSG *>(message);
    // Shut-down, log-off and the Restart Manager (ENDSESSION_CLOSEAPP in lParam) alike.
    if (msg->message == WM_QUERYENDSESSION)
        return SessionEnd::ending;
    if (msg->message == WM_ENDSESSION)
        return msg->wParam ? SessionEnd::ending : SessionEnd::cancelled;
    return SessionEnd::none;
}

void watchEndRequests(std::function<void()>) {}

void allowForeground(std::int64_t pid)
{
    if (pid > 0)
        AllowSetForegroundWindow(DWORD(pid));
}

} // namespace os
