#include "services/sewoo_printer.h"

#include "services/sewoo_native.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

namespace {

using PrinterCreatorFn = int(SEWOO_CALL *)(void **slot, const char *model);
using OpenPortFn = int(SEWOO_CALL *)(void *handle, const char16_t *setting);
using HandleFn = int(SEWOO_CALL *)(void *handle);
using HandleIntFn = int(SEWOO_CALL *)(void *handle, int value);
using PrintTextSFn = int(SEWOO_CALL *)(void *handle, const char *bytes);

std::mutex g_pathLock;
std::string g_libraryPath;

std::mutex g_sinkLock;
SewooPrinter::WarningSink g_sink;

// The text of the exception being handled.
std::string currentError()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

template <typename Fn> Fn lookUp(const sewoo_native::Library &library, const char *name)
{
    void *address = library.symbol(name);
    if (!address)
        throw SewooMissingFunction(name);
    return reinterpret_cast<Fn>(address);
}

// Zero-filled native memory, freed on every way out of the job.
struct FreeBlock
{
    void operator()(void *block) const { std::free(block); }
};
using NativeBlock = std::unique_ptr<void, FreeBlock>;

NativeBlock allocate(std::size_t bytes)
{
    NativeBlock block(std::calloc(1, bytes));
    if (!block)
        throw std::bad_alloc();
    return block;
}

// The setting as a NUL-terminated UTF-16 string in native memory.
NativeBlock wideCopy(std::u16string_view text)
{
    NativeBlock block = allocate((text.size() + 1) * sizeof(char16_t));
    auto *out = static_cast<char16_t *>(block.get());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = text[i];
    return block;
}

// The four functions every job needs, and the library that holds them.
struct Session
{
    std::unique_ptr<sewoo_native::Library> library;
    PrinterCreatorFn create = nullptr;
    OpenPortFn open = nullptr;
    HandleFn close = nullptr;
    HandleFn release = nullptr;
};

Session lookUpCommon(std::unique_ptr<sewoo_native::Library> library)
{
    Session s;
    s.create = lookUp<PrinterCreatorFn>(*library, "PrinterCreator");
    s.open = lookUp<OpenPortFn>(*library, "OpenPort");
    s.close = lookUp<HandleFn>(*library, "ClosePort");
    s.release = lookUp<HandleFn>(*library, "ReleasePrinter");
    s.library = std::move(library);
    return s;
}

// After an error inside a job: close the port if it is open and release the handle
// if it was not given back yet, each at most once, whatever they throw in turn.
void giveBack(const Session &sdk, void *handle, bool portOpen)
{
    if (!handle)
        return;
    if (portOpen) {
        try {
            sdk.close(handle);
        } catch (...) {
            SewooPrinter::warn("printer: closing the port after a failed job failed too: " +
                               currentError());
        }
    }
    try {
        sdk.release(handle);
    } catch (...) {
        SewooPrinter::warn("printer: releasing the handle after a failed job failed too: " +
                           currentError());
    }
}

// The one way every job reaches the printer: load the library, look up the job's own
// functions (`prepare` gives the work to do with the open port) and the four common ones,
// create a handle, open the port, work, close the port and release the handle. A port
// that does not open is released, not closed. An error in the middle answers "crash"
// after giving back what is still held.
// A print job's close counts: the maker's ClosePort and ours fail when the last bytes (the
// cut) did not reach the printer. A probe only asks whether the port opens.
template <typename Prepare>
SewooResult runJob(std::u16string_view setting, bool closeCounts, Prepare &&prepare)
{
    if (!SewooPrinter::supported())
        return {SewooPrinter::notSupported, "notwindows"};
    std::unique_ptr<sewoo_native::Library> library =
        sewoo_native::loadSdk(SewooPrinter::libraryPath());
    if (!library)
        return {SewooPrinter::loadFailed, "load"};
    // A missing function is not a result: it ends the job as an error.
    auto work = prepare(*library);
    const Session sdk = lookUpCommon(std::move(library));

    // The blocks live until the job returns, whichever way it leaves.
    NativeBlock slot;
    NativeBlock model;
    NativeBlock wideSetting;
    void *handle = nullptr;
    bool portOpen = false;
    try {
        slot = allocate(sizeof(void *));
        model = allocate(1);
        sdk.create(static_cast<void **>(slot.get()), static_cast<const char *>(model.get()));
        handle = *static_cast<void **>(slot.get());
        if (!handle)
            return {SewooPrinter::noHandle, "create"};

        wideSetting = wideCopy(setting);
        const int opened = sdk.open(handle, static_cast<const char16_t *>(wideSetting.get()));
        if (opened != 0) {
            sdk.release(std::exchange(handle, nullptr));
            return {opened, "open"};
        }
        portOpen = true;
        SewooResult result = work(handle);
        portOpen = false;
        const int closed = sdk.close(handle);
        sdk.release(std::exchange(handle, nullptr));
        if (result.ok() && closeCounts && closed != 0)
            result = {closed, "close"};
        return result;
    } catch (...) {
        SewooPrinter::warn("printer: the job failed: " + currentError());
        // A port left open would stay busy until the application ends.
        giveBack(sdk, handle, portOpen);
        return {SewooPrinter::crashed, "crash"};
    }
}

} // namespace

bool SewooPrinter::supported()
{
    return sewoo_native::supported();
}

void SewooPrinter::setLibraryPath(std::string path)
{
    const std::lock_guard lock(g_pathLock);
    g_libraryPath = std::move(path);
}

std::string SewooPrinter::libraryPath()
{
    const std::lock_guard lock(g_pathLock);
    return g_libraryPath;
}

void SewooPrinter::setWarningSink(WarningSink sink)
{
    const std::lock_guard lock(g_sinkLock);
    g_sink = std::move(sink);
}

void SewooPrinter::warn(const std::string &message)
{
    const std::lock_guard lock(g_sinkLock);
    if (g_sink)
        g_sink(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

std::string SewooPrinter::cp949(std::u16string_view text)
{
    return sewoo_native::makeEncoder()->encode(text);
}

SewooResult SewooPrinter::printSync(std::u16string_view setting, const std::vector<RLine> &lines)
{
    return runJob(setting, true, [&lines](const sewoo_native::Library &library) {
        const auto initialize = lookUp<HandleFn>(library, "PrinterInitialize");
        const auto setAlign = lookUp<HandleIntFn>(library, "SetAlign");
        const auto setBold = lookUp<HandleIntFn>(library, "SetTextBold");
        const auto printText = lookUp<PrintTextSFn>(library, "PrintTextS");
        const auto cut = lookUp<HandleIntFn>(library, "CutPaperWithDistance");
        std::shared_ptr<sewoo_native::Encoder> encoder = sewoo_native::makeEncoder();
        return [=, &lines](void *handle) -> SewooResult {
            initialize(handle);
            // Only the last line's answer counts: an early refusal the printer recovered
            // from does not fail a receipt that came out.
            int written = 0;
            std::u16string text;
            for (const RLine &line : lines) {
                setAlign(handle, line.align);
                setBold(handle, line.bold ? 1 : 0);
                text.assign(line.text);
                text += u"\r\n";
                const std::string bytes = encoder->encode(text);
                written = printText(handle, bytes.c_str());
            }
            setAlign(handle, RLine::left);
            setBold(handle, 0);
            const int cutDone = cut(handle, cutDistance);
            if (written != 0)
                return {written, "write"};
            // A printer that stopped after the last line leaves the receipt uncut.
            if (cutDone != 0)
                return {cutDone, "cut"};
            return {};
        };
    });
}

SewooResult SewooPrinter::probeSync(std::u16string_view setting)
{
    // Opening and closing the port is the whole probe: nothing is printed or fed.
    return runJob(setting, false, [](const sewoo_native::Library &) {
        return [](void *) { return SewooResult{}; };
    });
}
