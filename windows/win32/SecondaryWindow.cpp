/*
 * Routes a dialog's closing into its DialogBehaviour; construction makes the owner's window first.
 */
#include "SecondaryWindow.h"

SecondaryWindow::SecondaryWindow(const Design::Window& design, TForm& owner)
    : TForm(design, owner.Handle())
    , behaviour(*this, owner)
{
}

void SecondaryWindow::FormClose()
{
    behaviour.FormClose();
}

void SecondaryWindow::OnClose()
{
    FormClose();
}
