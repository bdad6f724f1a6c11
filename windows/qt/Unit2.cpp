/*
 * Binds the dialog's members to its designed controls once these are made, which is when it is
 * first shown or a control is first asked for. Until then the members are null.
 */
#include "Unit2.h"

#include <QLabel>
#include <QPushButton>

Taboutdialog::Taboutdialog(TForm& owner)
    : SecondaryWindow(Design::AboutdialogDesign, owner)
{
}

void Taboutdialog::OnControlsMade()
{
    Label1 = Control<QLabel>("Label1");
    StaticText1 = Control<QLabel>("StaticText1");
    StaticText2 = Control<QLabel>("StaticText2");
    StaticText3 = Control<QLabel>("StaticText3");
    StaticText4 = Control<QLabel>("StaticText4");
    Label2 = Control<QLabel>("Label2");
    Label3 = Control<QLabel>("Label3");
    Label4 = Control<QLabel>("Label4");
    Label5 = Control<QLabel>("Label5");
    Button1 = Control<QPushButton>("Button1");
    // The click goes through Button1Click to the shared behaviour's Close().
    connect(Button1, &QPushButton::clicked, this, &Taboutdialog::Button1Click);
}
