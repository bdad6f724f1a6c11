// The main window: race choice, nickname check box, the Generate button, the
// name field, and the buttons that open the About and Authors dialogs.
#pragma once

#include "DesignedWindow.h"
#include "Program.h"

class Tform1 : public DesignedWindow {
public:
    Tform1();

    HWND Avtor;
    HWND About;
    HWND GroupBox1;
    HWND human;
    HWND nightelfes;
    HWND orcs;
    HWND undead;
    HWND nicc;
    HWND gen;
    HWND name;

    void humanClick();
    void nightelfesClick();
    void orcsClick();
    void undeadClick();
    void genClick();
    void AvtorClick();
    void AboutClick();

protected:
    void OnControlNotified(HWND control, UINT code) override;
    void OnClose() override;
};

extern Tform1* form1;
