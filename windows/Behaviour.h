// How the windows behave, written once for every desktop toolkit: choosing a
// race, a name or the warning at "Сгенерировать", and a dialog opened with
// the main window disabled meanwhile, then closed with the main window given
// back the keyboard. Each toolkit makes its windows FormViews; the handlers
// that the designs name are each one call into the behaviour here.
#pragma once

#include <skaldrun/NameGenerator.h>
#include <string>
#include <string_view>

namespace Behaviour {

// What the behaviour asks of one window of a toolkit. Controls go by the
// names their design gives them; texts are UTF-8.
class FormView {
public:
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Brings the window forward, restored if it was minimised, as the active
    // window, with the keyboard at the control that had it last.
    virtual void Activate() = 0;
    virtual bool Checked(std::string_view control) = 0;
    // Replaces the whole text of an edit control.
    virtual void SetText(std::string_view control, const std::string& text) = 0;
    // The design's simple message box, modal to the program; returns once
    // the user has dismissed it.
    virtual void ShowMessage(std::string_view text) = 0;

protected:
    ~FormView() = default;
};

// The About and Authors dialogs: shown with their owner disabled, and
// however they are closed, hidden with the owner enabled and active again.
class DialogBehaviour {
public:
    DialogBehaviour(FormView& dialog, FormView& owner);

    // For the owner's button: the dialog shown, then the owner disabled.
    void Show();
    // Button1Click and BitBtn1Click: as closing the window any other way.
    void Close();
    // Where every way of closing ends: the owner enabled and active again,
    // with the keyboard, and the dialog hidden.
    void FormClose();

    bool IsShown() const { return shown_; }
    FormView& Window() const { return dialog_; }

private:
    FormView& dialog_;
    FormView& owner_;
    bool shown_ = false;
};

// The main window: the race its radio buttons chose, the names it draws from
// a generator of its own, and the dialogs its two buttons open.
class Form1Behaviour {
public:
    Form1Behaviour(FormView& form1, skaldrun::SeededGenerator names);

    // The dialogs, handed over at start-up once they are made.
    void SetDialogs(DialogBehaviour& aboutdialog, DialogBehaviour& Autors);

    void humanClick();
    void nightelfesClick();
    void orcsClick();
    void undeadClick();
    // A new name of the chosen race into the field, with a nickname if
    // "nicc" is checked; with no race chosen, the warning, and the field
    // keeps what it held.
    void genClick();
    void AvtorClick();
    void AboutClick();

    // None until a race button is chosen; nothing sets it back.
    skaldrun::RaceCode SelectedRace() const { return selectedRace_; }
    // The dialog that keeps the main window disabled, or nullptr.
    FormView* OpenDialog() const;

private:
    void chooseRace(std::string_view radioButton);

    FormView& form1_;
    skaldrun::SeededGenerator names_;
    skaldrun::RaceCode selectedRace_ = skaldrun::RaceCode::None;
    DialogBehaviour* aboutdialog_ = nullptr;
    DialogBehaviour* Autors_ = nullptr;
};

}  // namespace Behaviour
