// What the About and Authors dialogs share: a top-level window of its own,
// kept above the window that owns it, hidden rather than destroyed when
// closed, and a FormClose handler that runs however the user closes it.
#pragma once

#include "Behaviour.h"
#include "Form.h"

class SecondaryWindow : public TForm {
    Q_OBJECT

public:
    // The owner is the window the dialog disables while it is shown.
    SecondaryWindow(const Design::Window& design, TForm& owner);

    Behaviour::DialogBehaviour behaviour;

public Q_SLOTS:
    void FormClose() { behaviour.FormClose(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& owner_;
    bool shownBefore_ = false;
};
