/*
 * Runs scripted print and probe jobs through SewooPrinter and checks both the result and the exact
 * SDK calls behind it. scenarios() builds the table, and run() plays one row. The row's script
 * goes into environment variables, which the recording SDK reads as it is called; the SDK appends
 * each call to a log file, which run() reads back and compares. Environment, library path and log
 * are shared by the whole process, so cases must run one after another.
 */
#pragma once

// The printer bridge's call sequences against the recording SDK: the same cases run
// in the Linux test and, compiled with mingw-w64, under wine. Plain C++.

#include "services/sewoo_printer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bridge_scenarios {

// scenarios() fills these fields by position, so a new or moved field means changing each row
// there.
struct Scenario
{
    // run() leaves this out of its message, so the caller has to say which case failed.
    const char *name;
    // RECORDING_SDK_* settings for this case; the others are cleared.
    std::vector<std::pair<std::string, std::string>> script;
    // True sends the case through probeSync, which gets the setting only; lines is then ignored.
    bool probe = false;
    std::u16string setting = u"USB,";
    std::vector<RLine> lines;
    // The stage is compared along with the code, as -21 can come from the cut or from the close.
    SewooResult expected;
    // The whole log in order: an extra, missing or swapped call fails the case.
    std::vector<std::string> calls;
};

inline std::vector<std::string> opening(const std::string &setting = "USB,")
{
    // The SDK logs the setting as ASCII and writes other characters as '?', so setting has to be
    // spelled that way here.
    return {"PrinterCreator model=\"\"", "OpenPort " + setting};
}

inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string> &b)
{
    // a is a copy, so kClosing and twoLineCalls stay intact while rows are joined from them.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The resets are expected even after a plain left-aligned line, so in the two-line jobs "SetAlign
// 0" and "SetTextBold 0" each appear twice.
inline const std::vector<std::string> kClosing = {
    "SetAlign 0", "SetTextBold 0", "CutPaperWithDistance 15", "ClosePort", "ReleasePrinter"};

inline std::vector<Scenario> scenarios()
{
    // The first line differs from the defaults in both alignment and weight, and the empty second
    // one must switch both back and still feed paper.
    const std::vector<RLine> twoLines = {{u"가A", RLine::centre, true}, {u"", RLine::left, false}};
    // 가 is B0 A1 in code page 949; every line ends in CR LF.
    const std::vector<std::string> twoLineCalls = {
        "PrinterInitialize", "SetAlign 1",    "SetTextBold 1",  "PrintTextS B0A1410D0A",
        "SetAlign 0",        "SetTextBold 0", "PrintTextS 0D0A"};
    // RECORDING_SDK_TEXT is read by call number: "0,-3" accepts the first line and refuses the
    // second, giving {-3, "write"}, while "-3,0" refuses only the first and the job ends {0,
    // "ok"}. The SDK logs a call before it throws, so the faulting PrintTextS or ClosePort is
    // still in the expected list.
    return {
        {"lines in order, then cut, close and release",
         {},
         false,
         u"USB,",
         twoLines,
         {0, "ok"},
         opening() + twoLineCalls + kClosing},
        {"an empty list still initialises and cuts",
         {},
         false,
         u"COM3,9600",
         {},
         {0, "ok"},
         opening("COM3,9600") + std::vector<std::string>{"PrinterInitialize"} + kClosing},
        {"a refused port is released, not closed",
         {{"RECORDING_SDK_OPEN", "7"}},
         false,
         u"NET,10.0.0.9",
         twoLines,
         {7, "open"},
         opening("NET,10.0.0.9") + std::vector<std::string>{"ReleasePrinter"}},
        {"no handle ends the job before the port",
         {{"RECORDING_SDK_NULL_HANDLE", "1"}},
         false,
         u"USB,",
         twoLines,
         {SewooPrinter::noHandle, "create"},
         {"PrinterCreator model=\"\""}},
        {"an early refused line does not fail the receipt",
         {{"RECORDING_SDK_TEXT", "-3,0"}},
         false,
         u"USB,",
         twoLines,
         {0, "ok"},
         opening() + twoLineCalls + kClosing},
        {"a refused last line fails the write",
         {{"RECORDING_SDK_TEXT", "0,-3"}},
         false,
         u"USB,",
         twoLines,
         {-3, "write"},
         opening() + twoLineCalls + kClosing},
        {"a cut the printer did not take fails the job",
         {{"RECORDING_SDK_CUT", "-21"}},
         false,
         u"USB,",
         twoLines,
         {-21, "cut"},
         opening() + twoLineCalls + kClosing},
        {"a refused last line counts before a refused cut",
         {{"RECORDING_SDK_TEXT", "0,-3"}, {"RECORDING_SDK_CUT", "-21"}},
         false,
         u"USB,",
         twoLines,
         {-3, "write"},
         opening() + twoLineCalls + kClosing},
        {"a close that lost the last bytes fails the job",
         {{"RECORDING_SDK_CLOSE", "-21"}},
         false,
         u"COM3,9600",
         twoLines,
         {-21, "close"},
         opening("COM3,9600") + twoLineCalls + kClosing},
        {"an error inside the job still closes and releases",
         {{"RECORDING_SDK_THROW", "PrintTextS"}},
         false,
         u"USB,",
         twoLines,
         {SewooPrinter::crashed, "crash"},
         opening() + std::vector<std::string>{"PrinterInitialize", "SetAlign 1", "SetTextBold 1",
                                              "PrintTextS B0A1410D0A", "ClosePort",
                                              "ReleasePrinter"}},
        {"an error in the port's close still releases",
         {{"RECORDING_SDK_THROW", "ClosePort"}},
         false,
         u"USB,",
         {},
         {SewooPrinter::crashed, "crash"},
         opening() + std::vector<std::string>{"PrinterInitialize"} + kClosing},
        {"a probe opens, closes and releases",
         {},
         true,
         u"NET,10.0.0.9",
         {},
         {0, "ok"},
         opening("NET,10.0.0.9") + std::vector<std::string>{"ClosePort", "ReleasePrinter"}},
        {"a probe only asks whether the port opens",
         {{"RECORDING_SDK_CLOSE", "-21"}},
         true,
         u"USB,",
         {},
         {0, "ok"},
         opening() + std::vector<std::string>{"ClosePort", "ReleasePrinter"}},
        {"a probe of a refused port only releases",
         {{"RECORDING_SDK_OPEN", "-5"}},
         true,
         u"USB,",
         {},
         {-5, "open"},
         opening() + std::vector<std::string>{"ReleasePrinter"}},
        {"a probe without a handle",
         {{"RECORDING_SDK_NULL_HANDLE", "1"}},
         true,
         u"USB,",
         {},
         {SewooPrinter::noHandle, "create"},
         {"PrinterCreator model=\"\""}},
    };
}

inline void setVariable(const std::string &name, const std::string &value)
{
#ifdef _WIN32
    // An empty value removes the variable here, matching the unsetenv branch below.
    _putenv_s(name.c_str(), value.c_str());
#else
    if (value.empty())
        unsetenv(name.c_str());
    else
        setenv(name.c_str(), value.c_str(), 1);
#endif
}

inline std::vector<std::string> readLog(const std::string &path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    // A log that was never created leaves the stream failed, so the loop ends at once and the list
    // is empty.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::string joined(const std::vector<std::string> &lines)
{
    std::string out;
    for (const auto &line : lines)
        out += "  " + line + "\n";
    return out;
}

// Runs one case with the recording library at libraryPath; empty when the result and
// the calls are as expected, else what differed.
inline std::string run(const Scenario &s, const std::string &libraryPath,
                       const std::string &logPath)
{
    // Clearing comes before the script, or it would wipe the case's own settings. Names that no
    // row uses are listed too, since a value inherited from the shell would change the answers; a
    // new SDK setting belongs here as well, or it leaks into the next case.
    for (const char *name :
         {"RECORDING_SDK_NULL_HANDLE", "RECORDING_SDK_OPEN", "RECORDING_SDK_TEXT",
          "RECORDING_SDK_THROW", "RECORDING_SDK_SLOW_MS", "RECORDING_SDK_ONE_PORT",
          "RECORDING_SDK_CUT", "RECORDING_SDK_CLOSE", "RECORDING_SDK_HANG"})
        setVariable(name, "");
    for (const auto &[name, value] : s.script)
        setVariable(name, value);
    setVariable("RECORDING_SDK_LOG", logPath);
    // The SDK opens the log for appending, so a leftover file would put the previous case's calls
    // in front of this one's.
    std::remove(logPath.c_str());
    SewooPrinter::setLibraryPath(libraryPath);

    const SewooResult result =
        s.probe ? SewooPrinter::probeSync(s.setting) : SewooPrinter::printSync(s.setting, s.lines);
    const std::vector<std::string> calls = readLog(logPath);
    std::ostringstream failure;
    if (result != s.expected) {
        failure << "result (" << result.code << ", " << result.stage << "), expected ("
                << s.expected.code << ", " << s.expected.stage << ")\n";
    }
    // Checked even when the result already differed, so one message shows both.
    if (calls != s.calls)
        failure << "calls:\n" << joined(calls) << "expected:\n" << joined(s.calls);
    return failure.str();
}

} // namespace bridge_scenarios
