// A stand-in for the printer SDK that prints nothing and writes each call it gets,
// one line per call, to the file named by RECORDING_SDK_LOG. Built for Linux and,
// with mingw-w64, as a Windows DLL. Its answers are scripted through the environment:
//   RECORDING_SDK_NULL_HANDLE=1     PrinterCreator gives no handle
//   RECORDING_SDK_OPEN=<code>       OpenPort's answer
//   RECORDING_SDK_TEXT=<c1>,<c2>,…  PrintTextS's answers, call by call (0 after the list)
//   RECORDING_SDK_THROW=<function>  PrintTextS or ClosePort throws
//   RECORDING_SDK_SLOW_MS=<ms>      PrintTextS takes that long (jobs that overlap)
//   RECORDING_SDK_ONE_PORT=1        OpenPort answers -5 (busy) while another handle has it
//   RECORDING_SDK_CUT=<code>        CutPaperWithDistance's answer
//   RECORDING_SDK_CLOSE=<code>      ClosePort's answer
//   RECORDING_SDK_HANG=<conn>:<file>  OpenPort of that connection string blocks until the
//                                   file exists (a hung printer)
// Built with RECORDING_SDK_WITHOUT_CUT it lacks CutPaperWithDistance.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#if defined(_WIN32)
#define REC_API extern "C" __declspec(dllexport)
#define REC_CALL __stdcall
#else
#define REC_API extern "C" __attribute__((visibility("default")))
#define REC_CALL
#endif

namespace {

char g_printer;
int g_textCalls = 0;
std::atomic<int> g_openPorts{0};

bool scriptedFault(const char *function)
{
    const char *fault = std::getenv("RECORDING_SDK_THROW");
    return fault && std::strcmp(fault, function) == 0;
}

void record(const std::string &line)
{
    const char *path = std::getenv("RECORDING_SDK_LOG");
    if (!path || !*path)
        return;
    if (FILE *f = std::fopen(path, "ab")) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
        std::fclose(f);
    }
}

std::string call(const char *name, void *handle)
{
    return handle == &g_printer ? std::string(name) : std::string(name) + " <foreign handle>";
}

std::string hex(const char *bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char *b = reinterpret_cast<const unsigned char *>(bytes); b && *b; ++b) {
        out += digits[*b >> 4];
        out += digits[*b & 15];
    }
    return out;
}

int scripted(const char *name, int index)
{
    const char *list = std::getenv(name);
    for (int i = 0; list && *list; ++i) {
        char *end = nullptr;
        const long value = std::strtol(list, &end, 10);
        if (i == index)
            return int(value);
        list = *end == ',' ? end + 1 : end;
    }
    return 0;
}

} // namespace

REC_API int REC_CALL PrinterCreator(void **slot, const char *model)
{
    g_textCalls = 0;
    std::string line = "PrinterCreator model=\"" + std::string(model ? model : "<null>") + "\"";
    if (!slot || *slot)
        line += " <slot not zeroed>";
    record(line);
    const char *none = std::getenv("RECORDING_SDK_NULL_HANDLE");
    if (slot)
        *slot = (none && *none == '1') ? nullptr : &g_printer;
    return 0;
}

REC_API int REC_CALL OpenPort(void *handle, const char16_t *setting)
{
    std::string text;
    for (const char16_t *c = setting; c && *c; ++c)
        text += *c < 0x80 ? char(*c) : '?';
    record(call("OpenPort", handle) + " " + text);
    const char *hang = std::getenv("RECORDING_SDK_HANG");
    const std::string hangOn = hang ? hang : "";
    const auto colon = hangOn.find(':');
    if (colon != std::string::npos && hangOn.compare(0, colon, text) == 0) {
        const std::string release = hangOn.substr(colon + 1);
        for (;;) {
            if (FILE *f = std::fopen(release.c_str(), "rb")) {
                std::fclose(f);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        record("OpenPort released");
    }
    const int answer = scripted("RECORDING_SDK_OPEN", 0);
    if (answer != 0)
        return answer;
    const char *onePort = std::getenv("RECORDING_SDK_ONE_PORT");
    if (g_openPorts.fetch_add(1) > 0 && onePort && *onePort == '1') {
        --g_openPorts;
        return -5;
    }
    return 0;
}

REC_API int REC_CALL PrinterInitialize(void *handle)
{
    record(call("PrinterInitialize", handle));
    return 0;
}

REC_API int REC_CALL SetAlign(void *handle, int align)
{
    record(call("SetAlign", handle) + " " + std::to_string(align));
    return 0;
}

REC_API int REC_CALL SetTextBold(void *handle, int bold)
{
    record(call("SetTextBold", handle) + " " + std::to_string(bold));
    return 0;
}

REC_API int REC_CALL PrintTextS(void *handle, const char *text)
{
    record(call("PrintTextS", handle) + " " + hex(text));
    if (scriptedFault("PrintTextS"))
        throw std::runtime_error("scripted fault");
    if (const int slow = scripted("RECORDING_SDK_SLOW_MS", 0); slow > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(slow));
    return scripted("RECORDING_SDK_TEXT", g_textCalls++);
}

#ifndef RECORDING_SDK_WITHOUT_CUT
REC_API int REC_CALL CutPaperWithDistance(void *handle, int distance)
{
    record(call("CutPaperWithDistance", handle) + " " + std::to_string(distance));
    return scripted("RECORDING_SDK_CUT", 0);
}
#endif

REC_API int REC_CALL ClosePort(void *handle)
{
    record(call("ClosePort", handle));
    --g_openPorts;
    if (scriptedFault("ClosePort"))
        throw std::runtime_error("scripted fault");
    return scripted("RECORDING_SDK_CLOSE", 0);
}

REC_API int REC_CALL ReleasePrinter(void *handle)
{
    record(call("ReleasePrinter", handle));
    return 0;
}
