// The main window: race choice, nickname check box, the Generate button, the
// name field, and the buttons that open the About and Authors dialogs.
#pragma once

#include <skaldrun/NameGenerator.h>

#include "Behaviour.h"
#include "Form.h"

class Tform1 : public TForm {
public:
    // Its names come from NAMES.
    explicit Tform1(skaldrun::SeededGenerator names);

    HWND Avtor = nullptr;
    HWND About = nullptr;
    HWND GroupBox1 = nullptr;
    HWND human = nullptr;
    HWND nightelfes = nullptr;
    HWND orcs = nullptr;
    HWND undead = nullptr;
    HWND nicc = nullptr;
    HWND gen = nullptr;
    HWND name = nullptr;

    Behaviour::Form1Behaviour behaviour;

    void humanClick();
    void nightelfesClick();
    void orcsClick();
    void undeadClick();
    void genClick();
    void AvtorClick();
    void AboutClick();

protected:
    void OnControlsMade() override;
    void OnControlNotified(HWND control, UINT code) override;
    void OnClose() override;
};
