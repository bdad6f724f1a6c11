// What the About and Authors dialogs share: a top-level window owned by the
// window it is made for, the main window, so it stays above it and has no
// taskbar button of its own; hidden rather than destroyed when closed; and a
// FormClose handler that runs however the user closes it: its button, the
// close box, Alt+F4 or the window menu.
#pragma once

#include "Behaviour.h"
#include "Form.h"

class SecondaryWindow : public TForm {
public:
    // The owner is the window the dialog disables while it is shown.
    SecondaryWindow(const Design::Window& design, TForm& owner);

    Behaviour::DialogBehaviour behaviour;

    void FormClose();

protected:
    void OnClose() override;
};
