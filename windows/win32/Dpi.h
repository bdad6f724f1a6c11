// The designs are drawn at 96 dots per inch. At any other density every rect
// and font is scaled by dpi/96, as Windows scales a dialog's; the figures in
// the designs stay as they are.
#pragma once

#include <windows.h>

namespace Dpi {

inline constexpr UINT Designed = 96;

inline int Scale(int designPixels, UINT dpi)
{
    return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(Designed));
}

// Asks for per-monitor awareness where the process has none yet, as in a test
// program without the program's manifest. Windows 10's calls are looked up at
// run time, so the program still starts on Windows 7.
void BecomeAware();

// The density a window is shown at: its monitor's on Windows 10, the
// system's before.
UINT OfWindow(HWND window);

}  // namespace Dpi
