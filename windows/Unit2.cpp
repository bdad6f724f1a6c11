/*
 * Builds the About dialog from fixed labels and one button. The button and the close box take the
 * same path: both close the window, SecondaryWindow::closeEvent calls FormClose, and that enables
 * the main window again.
 */
#include "Unit2.h"

#include <QPushButton>

#include "DesignMetrics.h"
#include "Unit1.h"

Taboutdialog* aboutdialog = nullptr;

Taboutdialog::Taboutdialog()
{
    using namespace Design;
    setUpWindow(this, QStringLiteral("О программе"), {242, 192, 291, 247}, Sizing::Fixed);

    Label1 = place<QLabel>(this, QStringLiteral("Skaldrun"), {56, 0, 154, 31}, &Roman27Bold);
    StaticText1 = place<QLabel>(
        this, QStringLiteral("Skaldrun - программа генератор"), {8, 32, 255, 23}, &TimesNewRoman16);
    StaticText2 = place<QLabel>(
        this, QStringLiteral("имён в стиле Morvane 3. Имена "), {8, 48, 223, 23}, &TimesNewRoman16);
    StaticText3 = place<QLabel>(
        this, QStringLiteral("генерируються в стиле каждой из 4"), {8, 64, 244, 23}, &TimesNewRoman16);
    StaticText4 = place<QLabel>(this, QStringLiteral("расс."), {8, 88, 37, 23}, &TimesNewRoman16);
    Label2 = place<QLabel>(this, QStringLiteral("Версия: "), {16, 128, 67, 21}, &TimesNewRoman19);
    Label3 = place<QLabel>(this, QStringLiteral("1.0"), {96, 128, 25, 22}, &TimesNewRoman19Bold);
    Label4 = place<QLabel>(this, QStringLiteral("Дата выхода:"), {16, 160, 105, 21}, &TimesNewRoman19);
    Label5 = place<QLabel>(this, QStringLiteral("14.10.07"), {136, 160, 70, 22}, &TimesNewRoman19Bold);
    Button1 = place<QPushButton>(this, QStringLiteral("Ок"), {96, 184, 75, 25}, &Arial13);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &Taboutdialog::Button1Click);
}

void Taboutdialog::Button1Click()
{
    // Closing leaves the dialog object in place, to be shown again; DestroyWindows deletes it.
    aboutdialog->close();
}

void Taboutdialog::FormClose()
{
    // The change of state reaches Tform1::changeEvent, which restores the focus and activates the
    // main window. form1 must still exist here, and DestroyWindows deletes it after the dialogs.
    form1->setEnabled(true);
}
