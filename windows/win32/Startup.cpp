// The steps of start-up and shut-down on Win32.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "Application.h"
#include "Dpi.h"
#include "Fonts.h"
#include "Form.h"
#include "Program.h"
#include "Text.h"

// COM for the accessibility annotations, the common controls, per-monitor
// density, the window classes, and the application's title.
bool InitialiseApplication(const char* title)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Dpi::BecomeAware();
    // The executable's one icon, on the taskbar button and every window.
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    for (const Design::Window* design : Design::AllWindows)
        TForm::RegisterClass(*design, icon);
    Application.SetTitle(Utf16(title));
    return true;
}

int RunMessageLoop()
{
    return Application.Run();
}

void ShutDownApplication()
{
    FreeFonts();
    CoUninitialize();
}
