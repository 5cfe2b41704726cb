// The printer bridge's system half for Linux and other POSIX systems: our substitute
// library (printer-sdk/) takes the place of the maker's, and iconv that of
// WideCharToMultiByte.
#include "services/sewoo_native.h"
#include "services/sewoo_printer.h"

#include <dlfcn.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace sewoo_native {

#ifdef BOSS_NO_PRINTING

bool supported()
{
    return false;
}

std::unique_ptr<Library> loadSdk(const std::string &)
{
    return nullptr;
}

#else

namespace {

// The substitute's file name; the maker's Windows library is printer.sdk.dll.
constexpr const char *kLibraryName = "printer.sdk.so";

class PosixLibrary final : public Library
{
public:
    explicit PosixLibrary(void *handle) : m_handle(handle) {}
    ~PosixLibrary() override { dlclose(m_handle); }
    void *symbol(const char *name) const override { return dlsym(m_handle, name); }

private:
    void *m_handle;
};

std::string besideExecutable()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    std::string exe(path, std::size_t(n));
    const auto slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1) + kLibraryName;
}

std::unique_ptr<Library> tryLoad(const std::string &path)
{
    if (path.empty())
        return nullptr;
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle ? std::make_unique<PosixLibrary>(handle) : nullptr;
}

} // namespace

bool supported()
{
    return true;
}

std::unique_ptr<Library> loadSdk(const std::string &path)
{
    // A path given explicitly is the only one tried, so a missing file shows as a load failure.
    if (!path.empty())
        return tryLoad(path);
    if (auto library = tryLoad(besideExecutable()))
        return library;
#ifdef BOSS_PRINTER_SDK_BUILD_PATH
    // A development build runs tests and tools from folders of their own.
    if (auto library = tryLoad(BOSS_PRINTER_SDK_BUILD_PATH))
        return library;
#endif
    return tryLoad(kLibraryName);
}

#endif // BOSS_NO_PRINTING

namespace {

// Windows' default character for code page 949.
constexpr char kDefaultChar = '?';

class IconvEncoder final : public Encoder
{
public:
    IconvEncoder()
    {
        // One descriptor per thread: jobs and benchmarks convert many short lines.
        thread_local struct Descriptor
        {
            iconv_t cd = iconv_open("CP949", "UTF-32LE");
            ~Descriptor()
            {
                if (cd != iconv_t(-1))
                    iconv_close(cd);
            }
        } descriptor;
        m_cd = descriptor.cd;
    }

    std::string encode(std::u16string_view text) override
    {
        if (m_cd == iconv_t(-1)) {
            SewooPrinter::warn(
                "printer: no code page 949 converter (iconv CP949), the line is left empty");
            return std::string(1, '\0');
        }
        std::string out;
        out.reserve(text.size() * 2 + 1);
        std::vector<char32_t> run;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t cp = text[i];
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            }
            if (cp < 0x80) {
                // ASCII is the same in code page 949; only runs of other characters go to iconv.
                flush(run, out);
                out += char(cp);
            } else {
                run.push_back(cp);
            }
        }
        flush(run, out);
        out += '\0';
        return out;
    }

private:
    // Converts the run, writing the default character once per code point iconv refuses
    // (lone surrogates, emoji, letters the code page lacks).
    void flush(std::vector<char32_t> &run, std::string &out)
    {
        if (run.empty())
            return;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        auto *in = reinterpret_cast<char *>(run.data());
        std::size_t inLeft = run.size() * sizeof(char32_t);
        const std::size_t start = out.size();
        out.resize(start + run.size() * 2);
        char *o = out.data() + start;
        std::size_t outLeft = run.size() * 2;
        while (inLeft > 0) {
            if (iconv(m_cd, &in, &inLeft, &o, &outLeft) != std::size_t(-1))
                break;
            if (errno != EILSEQ && errno != EINVAL) {
                SewooPrinter::warn(std::string("printer: code page 949 conversion stopped: ") +
                                   std::strerror(errno));
                break;
            }
            in += sizeof(char32_t);
            inLeft -= sizeof(char32_t);
            *o++ = kDefaultChar;
            --outLeft;
        }
        out.resize(std::size_t(o - out.data()));
        run.clear();
    }

    iconv_t m_cd;
};

} // namespace

std::unique_ptr<Encoder> makeEncoder()
{
    return std::make_unique<IconvEncoder>();
}

} // namespace sewoo_native
