#include "Unit1.h"

#include <optional>
#include <string>

#include "Application.h"
#include "MessageBox.h"
#include "Program.h"
#include "ProgramRandom.h"
#include "Text.h"
#include "Unit2.h"
#include "Unit3.h"

Tform1* form1 = nullptr;

namespace {

// What the four race buttons do, each with the race its design row gives.
void chooseRace(skaldrun::RaceCode race)
{
    SelectedRace = race;
}

}  // namespace

Tform1::Tform1()
    : TForm(Design::Form1Design, nullptr)
{
    // The main window's window is made at once, so it is the application's
    // first and main window; it is shown at start-up.
    Handle();
    // The main window is made once per run: nothing is chosen yet.
    SelectedRace = skaldrun::RaceCode::None;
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
    chooseRace(Design::ControlNamed(Design::Form1Design, "human").race);
}

void Tform1::nightelfesClick()
{
    chooseRace(Design::ControlNamed(Design::Form1Design, "nightelfes").race);
}

void Tform1::orcsClick()
{
    chooseRace(Design::ControlNamed(Design::Form1Design, "orcs").race);
}

void Tform1::undeadClick()
{
    chooseRace(Design::ControlNamed(Design::Form1Design, "undead").race);
}

void Tform1::genClick()
{
    const bool checked = SendMessageW(nicc, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const std::optional<std::string> generated = skaldrun::Generate(SelectedRace, checked);
    if (!generated) {
        ShowMessage(Utf16(Design::NoRaceWarning).c_str());
        return;
    }
    SetWindowTextW(name, Utf16(*generated).c_str());
}

void Tform1::AvtorClick()
{
    Autors->SetVisible(true);
    form1->SetEnabled(false);
}

void Tform1::AboutClick()
{
    aboutdialog->SetVisible(true);
    form1->SetEnabled(false);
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
