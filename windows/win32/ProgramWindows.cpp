// The steps of start-up and shut-down on Win32.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "Application.h"
#include "Dpi.h"
#include "Fonts.h"
#include "Program.h"
#include "Text.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

// COM for the accessibility annotations, the common controls, per-monitor
// density, the window classes, and the application's title.
void InitialiseApplication(const char* title)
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
}

void CreateWindows()
{
    form1 = new Tform1;
    aboutdialog = new Taboutdialog(*form1);
    Autors = new TAutors(*form1);
}

void ShowMainWindow()
{
    form1->SetVisible(true);
}

int RunMessageLoop()
{
    return Application.Run();
}

void DestroyWindows()
{
    delete Autors;
    Autors = nullptr;
    delete aboutdialog;
    aboutdialog = nullptr;
    delete form1;
    form1 = nullptr;
}

void ShutDownApplication()
{
    FreeFonts();
    CoUninitialize();
}
