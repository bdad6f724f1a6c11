// The steps of start-up and shut-down on Win32.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <vector>

#include "Application.h"
#include "Dpi.h"
#include "Fonts.h"
#include "Form.h"
#include "Program.h"
#include "Text.h"

namespace {

// What start-up began, which shut-down ends: COM, if it was started here,
// and the window classes registered.
bool comStarted = false;
std::vector<const Design::Window*> registeredClasses;

}  // namespace

// COM for the accessibility annotations, the common controls, per-monitor
// density, the window classes, and the application's title.
bool InitialiseApplication(const char* title)
{
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Dpi::BecomeAware();
    // The executable's one icon, on the taskbar button and every window.
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    for (const Design::Window* design : Design::AllWindows) {
        if (!TForm::RegisterWindowClass(*design, icon)) {
            ShutDownApplication();
            return false;
        }
        registeredClasses.push_back(design);
    }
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
    for (const Design::Window* design : registeredClasses)
        TForm::UnregisterWindowClass(*design);
    registeredClasses.clear();
    if (comStarted)
        CoUninitialize();
    comStarted = false;
}
