// The Win32 half of the installer check, run for real: under wine where Qt for Windows is
// not at hand. Prints "N passed, M failed".

#include "installer_trust_win.h"

#include <cstdio>
#include <string>

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const char *what, int line)
{
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAIL line %d: %s\n", line, what);
    }
}
#define CHECK(condition) check((condition), #condition, __LINE__)

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE openBy(const std::wstring &path, DWORD access)
{
    return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
}

bool closeIfOpen(HANDLE h)
{
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

// This program's own bytes stand in for an installer: a real program that can be started.
std::string ownBytes()
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    HANDLE file =
        CreateFileW(self, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::string bytes;
    char buffer[64 * 1024];
    DWORD n = 0;
    while (file != INVALID_HANDLE_VALUE && ReadFile(file, buffer, sizeof buffer, &n, nullptr) &&
           n > 0)
        bytes.append(buffer, n);
    closeIfOpen(file);
    return bytes;
}

// Starts the held copy as the installer would be started, and waits for its answer.
DWORD startCopy(const std::wstring &path)
{
    std::wstring command = L"\"" + path + L"\" --child";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 0;
    WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--child")
        return 7;

    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"installer-probe-" +
                              std::to_wstring(GetCurrentProcessId()) + L".exe";
    const std::string bytes = ownBytes();
    CHECK(bytes.size() > 1024);

    HANDLE writing = installer_win::createForWriting(path.c_str());
    CHECK(writing != INVALID_HANDLE_VALUE);
    CHECK(installer_win::writeAll(writing, bytes.data(), DWORD(bytes.size())));
    CHECK(!closeIfOpen(openBy(path, GENERIC_WRITE)));           // no second writer
    CHECK(!closeIfOpen(installer_win::openHeld(path.c_str()))); // no hold while written
    CloseHandle(writing);

    HANDLE held = installer_win::openHeld(path.c_str());
    CHECK(held != INVALID_HANDLE_VALUE);
    CHECK(closeIfOpen(openBy(path, GENERIC_READ)));   // readers welcome
    CHECK(!closeIfOpen(openBy(path, GENERIC_WRITE))); // writers not
    CHECK(!DeleteFileW(path.c_str()));                // nor deleting
    CHECK(!MoveFileExW(path.c_str(), (path + L".swapped").c_str(), MOVEFILE_REPLACE_EXISTING));

    std::string back;
    const auto append = [](void *into, const char *data, unsigned long size) {
        static_cast<std::string *>(into)->append(data, size);
    };
    CHECK(installer_win::readEach(held, append, &back));
    CHECK(back == bytes);
    back.clear();
    CHECK(installer_win::readEach(held, append, &back)); // again from the start
    CHECK(back == bytes);

    // Held, it can still be started: the loader only reads.
    CHECK(startCopy(path) == 7);

    // An unsigned file has no publisher, whoever is asked for.
    CHECK(!installer_win::signedBy(held, path.c_str(), L"Kelbo Road Co., Ltd."));
    CHECK(!installer_win::signedBy(held, path.c_str(), L""));

    CloseHandle(held);
    CHECK(DeleteFileW(path.c_str()));

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
