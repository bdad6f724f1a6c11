#include "SecondaryWindow.h"

#include "Unit1.h"

SecondaryWindow::SecondaryWindow(const Design::Window& design, const wchar_t* className)
    : DesignedWindow(design, className, form1->Handle())
{
}

void SecondaryWindow::OnClose()
{
    // The main window is enabled before this one hides, so that Windows
    // hands the activation back to it.
    FormClose();
    SetVisible(false);
}
