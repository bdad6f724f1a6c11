#include "Behaviour.h"

#include <optional>
#include <utility>

#include "WindowDesigns.h"

namespace Behaviour {

DialogBehaviour::DialogBehaviour(FormView& dialog, FormView& owner)
    : dialog_(dialog)
    , owner_(owner)
{
}

void DialogBehaviour::Show()
{
    dialog_.SetVisible(true);
    shown_ = true;
    owner_.SetEnabled(false);
}

void DialogBehaviour::Close()
{
    FormClose();
}

void DialogBehaviour::FormClose()
{
    if (!shown_)
        return;
    shown_ = false;
    // Activated while the dialog still has the keyboard: a window manager
    // hands it over to another window of the same program, where once the
    // dialog is gone it might give it to whichever program had it before.
    owner_.SetEnabled(true);
    owner_.Activate();
    dialog_.SetVisible(false);
}

Form1Behaviour::Form1Behaviour(FormView& form1, skaldrun::SeededGenerator names)
    : form1_(form1)
    , names_(std::move(names))
{
}

void Form1Behaviour::SetDialogs(DialogBehaviour& aboutdialog, DialogBehaviour& Autors)
{
    aboutdialog_ = &aboutdialog;
    Autors_ = &Autors;
}

void Form1Behaviour::humanClick()
{
    chooseRace("human");
}

void Form1Behaviour::nightelfesClick()
{
    chooseRace("nightelfes");
}

void Form1Behaviour::orcsClick()
{
    chooseRace("orcs");
}

void Form1Behaviour::undeadClick()
{
    chooseRace("undead");
}

void Form1Behaviour::genClick()
{
    const std::optional<std::string> name = names_.generate(selectedRace_, form1_.Checked("nicc"));
    if (!name) {
        form1_.ShowMessage(Design::NoRaceWarning);
        // Whatever the window manager did when the box went, the keyboard
        // comes back here.
        form1_.Activate();
        return;
    }
    form1_.SetText("name", *name);
}

void Form1Behaviour::AvtorClick()
{
    Autors_->Show();
}

void Form1Behaviour::AboutClick()
{
    aboutdialog_->Show();
}

FormView* Form1Behaviour::OpenDialog() const
{
    for (const DialogBehaviour* dialog : {aboutdialog_, Autors_})
        if (dialog != nullptr && dialog->IsShown())
            return &dialog->Window();
    return nullptr;
}

void Form1Behaviour::chooseRace(std::string_view radioButton)
{
    // Each radio button chooses the race its row of the design gives it.
    selectedRace_ = Design::ControlNamed(Design::Form1Design, radioButton).race;
}

}  // namespace Behaviour
