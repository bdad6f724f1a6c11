#include "Unit3.h"

TAutors::TAutors(TForm& owner)
    : SecondaryWindow(Design::AutorsDesign, owner)
{
}

void TAutors::OnControlsMade()
{
    Label1 = Control("Label1");
    Label2 = Control("Label2");
    Label3 = Control("Label3");
    Label4 = Control("Label4");
    Label5 = Control("Label5");
    BitBtn1 = Control("BitBtn1");
}

void TAutors::OnControlNotified(HWND control, UINT code)
{
    if (control == BitBtn1 && code == BN_CLICKED)
        BitBtn1Click();
}

void TAutors::BitBtn1Click()
{
    behaviour.Close();
}
