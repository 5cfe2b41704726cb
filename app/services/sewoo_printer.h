#pragma once

// The bridge to the receipt printer's SDK library. Plain C++ without Qt, so that
// the same code builds for Windows (the maker's printer.sdk.dll) and for Linux
// (our substitute in printer-sdk/), and can be compiled and run with mingw-w64.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One line of a receipt, without its line end.
struct RLine
{
    enum Align
    {
        left = 0,
        centre = 1
    };

    std::u16string text;
    int align = left;
    bool bold = false;

    bool operator==(const RLine &) const = default;
};

// How a printer job ended: code 0 and stage "ok", or the step that failed with its code
// ("load", "create", "open", "write", "cut", "close", "crash", "timeout", "notwindows").
struct SewooResult
{
    int code = 0;
    std::string stage = "ok";

    bool ok() const { return code == 0; }
    bool operator==(const SewooResult &) const = default;
};

// The library lacks a function the job needs. Not a result: it ends the job as an error.
class SewooMissingFunction : public std::runtime_error
{
public:
    explicit SewooMissingFunction(const std::string &name)
        : std::runtime_error("printer library lacks " + name)
    {
    }
};

class SewooPrinter final
{
public:
    SewooPrinter() = delete;

    static constexpr int loadFailed = -101;
    static constexpr int noHandle = -102;
    static constexpr int crashed = -103;
    // Code of the "timeout" stage: the job did not end within its time limit.
    static constexpr int timedOut = -104;
    // Code of the "notwindows" stage, in a build without printing support.
    static constexpr int notSupported = -100;
    // Distance handed to the cut, in the printer's motion units.
    static constexpr int cutDistance = 15;

    // False only in a build made without printing support.
    static bool supported();

    // The library file each job loads. Empty (the default) means printer.sdk.dll by
    // name on Windows, and elsewhere our substitute beside the executable or where the
    // build put it. Tests point it at their own library or at a missing file.
    static void setLibraryPath(std::string path);
    static std::string libraryPath();

    // Blocking jobs: each loads the library, opens the port, works and releases
    // everything again. Run them on a worker thread, never on the UI thread.
    // Failures the SDK reports come back as results; only SewooMissingFunction escapes.
    static SewooResult printSync(std::u16string_view setting, const std::vector<RLine> &lines);
    static SewooResult probeSync(std::u16string_view setting);

    // Where the bridge writes a failure it does not hand back as an error (a port that
    // would not close after another failure, a converter that cannot be set up): one
    // line each. Standard error until the application routes it to its log.
    using WarningSink = std::function<void(const std::string &message)>;
    static void setWarningSink(WarningSink sink);
    static void warn(const std::string &message);

    // The text as NUL-terminated code page 949 bytes. A character the code page lacks
    // becomes the default character; a conversion that fails as a whole gives just the NUL.
    static std::string cp949(std::u16string_view text);
};
