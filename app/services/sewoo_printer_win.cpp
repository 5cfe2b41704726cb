// The printer bridge's system half for Windows: the maker's printer.sdk.dll from the
// application's folder, and kernel32's WideCharToMultiByte for code page 949.
#include "services/sewoo_native.h"
#include "services/sewoo_printer.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace sewoo_native {

namespace {

using WideToMultiFn = int(WINAPI *)(UINT codePage, DWORD flags, const wchar_t *source,
                                    int sourceLength, char *bytes, int size,
                                    const char *defaultChar, BOOL *usedDefault);

class WinLibrary final : public Library
{
public:
    explicit WinLibrary(HMODULE module) : m_module(module) {}
    ~WinLibrary() override { FreeLibrary(m_module); }
    void *symbol(const char *name) const override
    {
        return reinterpret_cast<void *>(GetProcAddress(m_module, name));
    }

private:
    HMODULE m_module;
};

std::wstring widen(const std::string &utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), n);
    out.resize(std::size_t(n - 1));
    return out;
}

// Only the application's folder and System32 are searched: a DLL of the same name
// planted in the working folder or on PATH is never loaded.
constexpr DWORD kSafeSearch = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

std::unique_ptr<Library> load(const wchar_t *name, DWORD search)
{
    HMODULE module = LoadLibraryExW(name, nullptr, search);
    return module ? std::make_unique<WinLibrary>(module) : nullptr;
}

// A path given by the caller, made absolute; its own folder serves for its dependencies.
std::unique_ptr<Library> loadFile(const std::wstring &path)
{
    const DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return nullptr;
    std::wstring full(n, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
    if (written == 0 || written >= n)
        return nullptr;
    full.resize(written);
    return load(full.c_str(), LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

class WinEncoder final : public Encoder
{
public:
    WinEncoder() : m_kernel(load(L"kernel32.dll", LOAD_LIBRARY_SEARCH_SYSTEM32))
    {
        void *address = m_kernel ? m_kernel->symbol("WideCharToMultiByte") : nullptr;
        if (!address)
            throw SewooMissingFunction("WideCharToMultiByte");
        m_convert = reinterpret_cast<WideToMultiFn>(address);
    }

    std::string encode(std::u16string_view text) override
    {
        // The source in native memory, NUL-terminated; freed on every way out.
        std::wstring source(text.begin(), text.end());
        int size = m_convert(949, 0, source.c_str(), -1, nullptr, 0, nullptr, nullptr);
        if (size <= 0)
            size = 1;
        std::string bytes(std::size_t(size), '\0');
        if (m_convert(949, 0, source.c_str(), -1, bytes.data(), size, nullptr, nullptr) <= 0) {
            SewooPrinter::warn("printer: code page 949 conversion failed (" +
                               std::to_string(GetLastError()) + "), the line is left empty");
            return std::string(1, '\0');
        }
        // The count includes the NUL; stop at the first one like the C string the SDK reads.
        bytes.resize(std::strlen(bytes.c_str()) + 1);
        return bytes;
    }

private:
    std::unique_ptr<Library> m_kernel;
    WideToMultiFn m_convert = nullptr;
};

} // namespace

bool supported()
{
    return true;
}

std::unique_ptr<Library> loadSdk(const std::string &path)
{
    if (!path.empty())
        return loadFile(widen(path));
    return load(L"printer.sdk.dll", kSafeSearch);
}

std::unique_ptr<Encoder> makeEncoder()
{
    return std::make_unique<WinEncoder>();
}

} // namespace sewoo_native
