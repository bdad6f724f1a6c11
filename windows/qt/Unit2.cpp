/*
 * Builds the About dialog from its design and lets Button1 close it. Closing passes through
 * SecondaryWindow::closeEvent, which enables the main window again, and only hides the dialog, so
 * the same object can be shown the next time.
 */
#include "Unit2.h"

#include <QLabel>
#include <QPushButton>

#include "BuiltWindow.h"

Taboutdialog* aboutdialog = nullptr;

Taboutdialog::Taboutdialog(QWidget& owner)
    : SecondaryWindow(owner)
{
    const Design::BuiltWindow built(this, Design::AboutdialogDesign);
    Label1 = built.control<QLabel>("Label1");
    StaticText1 = built.control<QLabel>("StaticText1");
    StaticText2 = built.control<QLabel>("StaticText2");
    StaticText3 = built.control<QLabel>("StaticText3");
    StaticText4 = built.control<QLabel>("StaticText4");
    Label2 = built.control<QLabel>("Label2");
    Label3 = built.control<QLabel>("Label3");
    Label4 = built.control<QLabel>("Label4");
    Label5 = built.control<QLabel>("Label5");
    Button1 = built.control<QPushButton>("Button1");

    connect(Button1, &QPushButton::clicked, this, &Taboutdialog::Button1Click);
}

void Taboutdialog::Button1Click()
{
    aboutdialog->close();
}
