#include "Unit1.h"

#include <utility>

#include "Application.h"

Tform1::Tform1(skaldrun::SeededGenerator names)
    : TForm(Design::Form1Design, nullptr)
    , behaviour(*this, std::move(names))
{
    // The main window's window is made at once, so it is the application's
    // first and main window; it is shown at start-up.
    Handle();
}

void Tform1::OnControlsMade()
{
    Avtor = Control("Avtor");
    About = Control("About");
    GroupBox1 = Control("GroupBox1");
    human = Control("human");
    nightelfes = Control("nightelfes");
    orcs = Control("orcs");
    undead = Control("undead");
    nicc = Control("nicc");
    gen = Control("gen");
    name = Control("name");
}

void Tform1::OnControlNotified(HWND control, UINT code)
{
    if (code != BN_CLICKED)
        return;
    const std::pair<HWND, void (Tform1::*)()> onClick[] = {
        {Avtor, &Tform1::AvtorClick},
        {About, &Tform1::AboutClick},
        {human, &Tform1::humanClick},
        {nightelfes, &Tform1::nightelfesClick},
        {orcs, &Tform1::orcsClick},
        {undead, &Tform1::undeadClick},
        {gen, &Tform1::genClick},
    };
    for (const auto& [button, handler] : onClick)
        if (button == control)
            (this->*handler)();
}

void Tform1::humanClick()
{
    behaviour.humanClick();
}

void Tform1::nightelfesClick()
{
    behaviour.nightelfesClick();
}

void Tform1::orcsClick()
{
    behaviour.orcsClick();
}

void Tform1::undeadClick()
{
    behaviour.undeadClick();
}

void Tform1::genClick()
{
    behaviour.genClick();
}

void Tform1::AvtorClick()
{
    behaviour.AvtorClick();
}

void Tform1::AboutClick()
{
    behaviour.AboutClick();
}

void Tform1::OnClose()
{
    // The taskbar's "Close window" reaches the main window even while a
    // dialog keeps it disabled; then the dialog comes forward instead.
    if (!IsWindowEnabled(Handle())) {
        Application.ActivateProgram();
        return;
    }
    // Closing the main window ends the program; the windows are destroyed
    // after the message loop.
    PostQuitMessage(0);
}
