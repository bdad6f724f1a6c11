#include "Unit2.h"

Taboutdialog::Taboutdialog(TForm& owner)
    : SecondaryWindow(Design::AboutdialogDesign, owner)
{
}

// Runs once the window is first needed; until then these handles are null.
void Taboutdialog::OnControlsMade()
{
    Label1 = Control("Label1");
    StaticText1 = Control("StaticText1");
    StaticText2 = Control("StaticText2");
    StaticText3 = Control("StaticText3");
    StaticText4 = Control("StaticText4");
    Label2 = Control("Label2");
    Label3 = Control("Label3");
    Label4 = Control("Label4");
    Label5 = Control("Label5");
    Button1 = Control("Button1");
}

void Taboutdialog::OnControlNotified(HWND control, UINT code)
{
    if (control == Button1 && code == BN_CLICKED)
        Button1Click();
}

void Taboutdialog::Button1Click()
{
    behaviour.Close();
}
