// The Authors dialog: the author's name, mail address and web site.
#pragma once

#include "SecondaryWindow.h"

class TAutors : public SecondaryWindow {
public:
    TAutors();

    HWND Label1;
    HWND Label2;
    HWND Label3;
    HWND Label4;
    HWND Label5;
    HWND BitBtn1;

    void BitBtn1Click();
    void FormClose() override;

protected:
    void OnControlNotified(HWND control, UINT code) override;
};

extern TAutors* Autors;
