// The Authors dialog: the author's name, mail address and web site.
#pragma once

#include "SecondaryWindow.h"

class TAutors : public SecondaryWindow {
public:
    explicit TAutors(TForm& owner);

    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    HWND Label5 = nullptr;
    HWND BitBtn1 = nullptr;

    void BitBtn1Click();

protected:
    void OnControlsMade() override;
    void OnControlNotified(HWND control, UINT code) override;
};
