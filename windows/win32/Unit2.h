// The About dialog: the program's name, what it does, its version and date.
#pragma once

#include "SecondaryWindow.h"

class Taboutdialog : public SecondaryWindow {
public:
    explicit Taboutdialog(TForm& owner);

    HWND Label1 = nullptr;
    HWND StaticText1 = nullptr;
    HWND StaticText2 = nullptr;
    HWND StaticText3 = nullptr;
    HWND StaticText4 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    HWND Label5 = nullptr;
    HWND Button1 = nullptr;

    void Button1Click();

protected:
    void OnControlsMade() override;
    void OnControlNotified(HWND control, UINT code) override;
};
