// The About dialog: the program's name, what it does, its version and date.
#pragma once

#include "SecondaryWindow.h"

class Taboutdialog : public SecondaryWindow {
public:
    Taboutdialog();

    HWND Label1;
    HWND StaticText1;
    HWND StaticText2;
    HWND StaticText3;
    HWND StaticText4;
    HWND Label2;
    HWND Label3;
    HWND Label4;
    HWND Label5;
    HWND Button1;

    void Button1Click();
    void FormClose() override;

protected:
    void OnControlNotified(HWND control, UINT code) override;
};

extern Taboutdialog* aboutdialog;
