#include "ProgramWindows.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "ApplicationWindow.h"
#include "Dpi.h"
#include "Fonts.h"
#include "Text.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

void InitialiseApplication(const char* title)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Dpi::BecomeAware();
    // The executable's one icon, on the taskbar button and every window.
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    for (const wchar_t* className : {L"Tform1", L"Taboutdialog", L"TAutors"})
        DesignedWindow::RegisterClass(className, icon);
    Application.Initialise(icon);
    Application.SetTitle(Utf16(title).c_str());
}

void ShutDownApplication()
{
    Application.Destroy();
    FreeFonts();
    CoUninitialize();
}

void CreateWindows()
{
    form1 = new Tform1;
    aboutdialog = new Taboutdialog(*form1);
    Autors = new TAutors(*form1);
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

void Win32FrontEnd::InitialiseApplication(const char* title)
{
    ::InitialiseApplication(title);
}

void Win32FrontEnd::CreateMainWindow()
{
    form1 = new Tform1;
}

void Win32FrontEnd::CreateAboutDialog()
{
    aboutdialog = new Taboutdialog(*form1);
}

void Win32FrontEnd::CreateAuthorsDialog()
{
    Autors = new TAutors(*form1);
}

int Win32FrontEnd::ShowMainWindowAndRun()
{
    Application.Show();
    form1->SetVisible(true);
    return Application.Run();
}

void Win32FrontEnd::DestroyWindows()
{
    ::DestroyWindows();
    ShutDownApplication();
}
