#include "platform/alerts_os.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <shobjidl.h>

namespace os {

namespace {
// Releases a COM interface pointer at the end of a scope.
template <typename T> struct ComPtr
{
    T *p = nullptr;
    ~ComPtr()
    {
        if (p)
            p->Release();
    }
    T **out() { return &p; }
    T *operator->() const { return p; }
};

// COM for the calling thread for the length of a scope; the UI thread
// usually has it already (S_FALSE), which still needs the matching release.
struct ComScope
{
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~ComScope()
    {
        if (SUCCEEDED(hr))
            CoUninitialize();
    }
};

// Windows groups the taskbar button and names a notification's sender by the process's
// application ID; without one it falls back to the executable. Set while the program
// loads, before any window or tray icon exists. The name shown beside it is the version
// resource's description ("켈보마트 사장님").
struct AppIdentity
{
    AppIdentity() { SetCurrentProcessExplicitAppUserModelID(L"Kelbo.MartBoss"); }
};
const AppIdentity g_identity;
} // namespace

std::vector<std::string> speechEngines()
{
    // WinRT has the natural voices of current Windows (Korean among them); SAPI the older ones.
    return {"winrt", "sapi"};
}

void prepareSpeechThread()
{
    // The SAPI and WinRT voices are COM objects; the speech thread's event loop pumps
    // messages, so a single-threaded apartment like the UI thread's does. Kept for the
    // thread's life.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

std::optional<bool> outputSilenced()
{
    ComScope com;
    ComPtr<IMMDeviceEnumerator> devices;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                __uuidof(IMMDeviceEnumerator),
                                reinterpret_cast<void **>(devices.out()))))
        return std::nullopt;
    ComPtr<IMMDevice> device;
    if (FAILED(devices->GetDefaultAudioEndpoint(eRender, eConsole, device.out())))
        return true; // no default output at all
    ComPtr<IAudioEndpointVolume> volume;
    if (FAILED(device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr,
                                reinterpret_cast<void **>(volume.out()))))
        return std::nullopt;
    BOOL muted = FALSE;
    float level = 1.0f;
    if (FAILED(volume->GetMute(&muted)) || FAILED(volume->GetMasterVolumeLevelScalar(&level)))
        return std::nullopt;
    return muted || level <= 0.001f;
}

bool desktopNotify(const std::string &, const std::string &, const std::string &)
{
    // Windows shows the tray balloon under the name of the executable's description.
    return false;
}

bool pushToFront(std::uintptr_t window)
{
    HWND hwnd = reinterpret_cast<HWND>(window);
    if (!hwnd || !IsWindow(hwnd))
        return false;
    if (IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    // Windows hands the foreground only to the process that has it; joining the
    // foreground thread's input for a moment lets this window take it.
    HWND current = GetForegroundWindow();
    const DWORD theirs = current ? GetWindowThreadProcessId(current, nullptr) : 0;
    const DWORD ours = GetCurrentThreadId();
    const bool attached = theirs && theirs != ours && AttachThreadInput(theirs, ours, TRUE);
    // Topmost and back lifts the window over others even when the focus is refused.
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    BringWindowToTop(hwnd);
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    if (attached)
        AttachThreadInput(theirs, ours, FALSE);
    return GetForegroundWindow() == hwnd;
}

struct SleepBlock::State
{
    bool held = false;
};

SleepBlock::SleepBlock(const std::string &) : d(std::make_unique<State>())
{
    // Holds for the calling thread (the UI thread) until released; the display may still sleep.
    d->held = SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0;
}

SleepBlock::~SleepBlock()
{
    if (d->held)
        SetThreadExecutionState(ES_CONTINUOUS);
}

} // namespace os
