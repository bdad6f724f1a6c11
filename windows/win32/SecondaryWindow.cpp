#include "SecondaryWindow.h"

SecondaryWindow::SecondaryWindow(const Design::Window& design, TForm& owner)
    : TForm(design, owner.Handle())
    , owner_(owner)
{
}

void SecondaryWindow::FormClose()
{
    owner_.SetEnabled(true);
}

void SecondaryWindow::OnClose()
{
    // The main window is enabled before this one hides, so that Windows
    // hands the activation back to it.
    FormClose();
    SetVisible(false);
}
