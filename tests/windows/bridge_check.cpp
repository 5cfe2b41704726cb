// The printer bridge's Windows half, built with mingw-w64 and run under wine: the
// documented call sequences against the recording SDK (as printer.sdk.dll beside this
// program, loaded by name), and WideCharToMultiByte's code page 949 bytes.
#include "bridge_scenarios.h"
#include "check_tally.h"

#include <cstdio>
#include <string>
#include <thread>

namespace {

// An empty failure text is a pass.
void check(const std::string &name, const std::string &failure)
{
    tally::check(failure.empty(), name, failure);
}

std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string expectBytes(std::u16string_view text, const std::string &expectedHex)
{
    const std::string got = hex(SewooPrinter::cp949(text));
    return got == expectedHex ? std::string() : "bytes " + got + ", expected " + expectedHex;
}

std::string expectResult(const SewooResult &got, const SewooResult &expected)
{
    if (got == expected)
        return {};
    return "result (" + std::to_string(got.code) + ", " + got.stage + "), expected (" +
           std::to_string(expected.code) + ", " + expected.stage + ")";
}

} // namespace

int main(int argc, char **argv)
{
    // Started from a folder without the SDK while the working folder holds one: the
    // planted copy must not be loaded.
    if (argc > 1 && std::string(argv[1]) == "--planted-in-working-folder") {
        check("a DLL in the working folder is not loaded",
              expectResult(SewooPrinter::probeSync(u"USB,"), {-101, "load"}));
        return tally::finish();
    }

    // An empty path loads printer.sdk.dll by name, as the application does.
    for (const auto &scenario : bridge_scenarios::scenarios())
        check(scenario.name, bridge_scenarios::run(scenario, "", "calls.log"));

    std::string threaded;
    std::thread worker([&threaded] {
        threaded = bridge_scenarios::run(bridge_scenarios::scenarios().front(), "", "calls.log");
    });
    worker.join();
    check("a job on a worker thread", threaded);

    SewooPrinter::setLibraryPath("missing\\printer.sdk.dll");
    check("missing library, print",
          expectResult(SewooPrinter::printSync(u"USB,", {}), {-101, "load"}));
    check("missing library, probe", expectResult(SewooPrinter::probeSync(u"USB,"), {-101, "load"}));

    SewooPrinter::setLibraryPath("nocut\\printer.sdk.dll");
    std::string missing = "no error";
    try {
        SewooPrinter::printSync(u"USB,", {});
    } catch (const SewooMissingFunction &) {
        missing.clear();
    }
    check("a missing function is an error, not a result", missing);
    SewooPrinter::setLibraryPath({});

    check("cp949: empty", expectBytes(u"", "00"));
    check("cp949: hangul and ascii", expectBytes(u"가나다라 ABCD", "B0A1B3AAB4D9B6F3204142434400"));
    check("cp949: extended syllable", expectBytes(u"똠얌", "8C63BEE400"));
    check("cp949: symbols", expectBytes(u"×★", "A1BFA1DA00"));
    check("cp949: line end", expectBytes(u"가\r\n", "B0A10D0A00"));

    // Where Windows' conversion may differ from iconv's (best fit, surrogate pairs), show it.
    for (const std::u16string_view text :
         {std::u16string_view(u"A🍕B"), std::u16string_view(u"é"), std::u16string_view(u"\u20A9")}) {
        const std::string bytes = SewooPrinter::cp949(text);
        std::string units;
        for (const char16_t unit : text)
            units += (units.empty() ? "" : " ") + hex({char(unit >> 8), char(unit & 0xFF)});
        std::printf("note: UTF-16 %s gives %s\n", units.c_str(), hex(bytes).c_str());
    }

    return tally::finish();
}
