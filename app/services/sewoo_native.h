#pragma once

// What the printer bridge needs from the operating system: loading the SDK library
// and the code page 949 conversion. sewoo_printer_win.cpp and sewoo_printer_other.cpp
// each implement it for their own system; CMake picks the one that fits.

#include <memory>
#include <string>
#include <string_view>

#ifdef _WIN32
#define SEWOO_CALL __stdcall
#else
#define SEWOO_CALL
#endif

namespace sewoo_native {

// A loaded library, unloaded again when destroyed.
class Library
{
public:
    virtual ~Library() = default;
    // nullptr when the library has no such function.
    virtual void *symbol(const char *name) const = 0;
};

// Loads the SDK library: the given path, or the platform's own choice when it is empty.
// nullptr when it cannot be loaded.
std::unique_ptr<Library> loadSdk(const std::string &path);

// Code page 949 conversion, set up once per job.
class Encoder
{
public:
    virtual ~Encoder() = default;
    // NUL-terminated bytes; see SewooPrinter::cp949.
    virtual std::string encode(std::u16string_view text) = 0;
};

// Throws SewooMissingFunction when the system's converter cannot be found.
std::unique_ptr<Encoder> makeEncoder();

bool supported();

} // namespace sewoo_native
