/*
 * Finds the newer DPI functions in user32.dll by name and falls back to older calls where a lookup
 * gives null. BecomeAware has to run before the first window is made, because a window keeps the
 * awareness its thread had at its creation. OfWindow then reports the density that sizes are
 * scaled by.
 */
#include "Dpi.h"

// Declared by newer SDKs only.
#ifndef _DPI_AWARENESS_CONTEXTS_
DECLARE_HANDLE(DPI_AWARENESS_CONTEXT);
#define DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE ((DPI_AWARENESS_CONTEXT)-3)
#define DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 ((DPI_AWARENESS_CONTEXT)-4)
#endif

namespace Dpi {

namespace {

template <typename Function> Function user32(const char* name)
{
    // Cast through a generic function pointer, as GetProcAddress gives one.
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)();
using SetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetAwarenessFromDpiAwarenessContextFunction = int(WINAPI*)(DPI_AWARENESS_CONTEXT);
using SetProcessDPIAwareFunction = BOOL(WINAPI*)();

constexpr int Unaware = 0;

}  // namespace

void BecomeAware()
{
    const auto getContext = user32<GetThreadDpiAwarenessContextFunction>("GetThreadDpiAwarenessContext");
    const auto setContext = user32<SetThreadDpiAwarenessContextFunction>("SetThreadDpiAwarenessContext");
    const auto awarenessOf
        = user32<GetAwarenessFromDpiAwarenessContextFunction>("GetAwarenessFromDpiAwarenessContext");
    // The three calls are used together or not at all; if one is missing, the process-wide call
    // below is made instead.
    if (getContext != nullptr && setContext != nullptr && awarenessOf != nullptr) {
        // An awareness already set is left alone. A null result means the V2 context was refused,
        // so the first per-monitor context is tried.
        if (awarenessOf(getContext()) == Unaware
            && setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) == nullptr)
            setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
        return;
    }
    if (const auto setProcessAware = user32<SetProcessDPIAwareFunction>("SetProcessDPIAware"))
        setProcessAware();
}

UINT OfWindow(HWND window)
{
    static const auto getDpiForWindow = user32<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr)
        return getDpiForWindow(window);
    // Without the call or a window, the screen's vertical density stands in.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

}  // namespace Dpi
