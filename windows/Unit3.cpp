/*
 * Builds the Authors dialog, whose author, e-mail and site come from BuildSettings.h. However it
 * is closed, SecondaryWindow::closeEvent calls FormClose, which gives the main window back to the
 * user.
 */
#include "Unit3.h"

#include <QPushButton>

#include "BuildSettings.h"
#include "DesignMetrics.h"
#include "Unit1.h"

TAutors* Autors = nullptr;

TAutors::TAutors()
{
    using namespace Design;
    setUpWindow(this, QStringLiteral("Авторы"), {238, 176, 291, 285}, Sizing::Resizable);

    Label1 = place<QLabel>(this, QStringLiteral("Skaldrun V 1.0"), {48, 8, 218, 31}, &Roman27);
    Label2 = place<QLabel>(this, QStringLiteral("Автор:"), {8, 56, 54, 21}, &TimesNewRoman19);
    Label3 = place<QLabel>(this, QString::fromUtf8(SKALDRUN_AUTHOR), {72, 56, 71, 21}, &TimesNewRoman19);
    // Starts from the label's own palette, so that only the text colour changes.
    QPalette olive = Label3->palette();
    olive.setColor(QPalette::WindowText, clOlive);
    Label3->setPalette(olive);
    Label4 = place<QLabel>(this, QStringLiteral("E-mail: ") + QString::fromUtf8(SKALDRUN_EMAIL),
        {8, 80, 168, 19}, &TimesNewRoman16);
    Label5 = place<QLabel>(this, QStringLiteral("Сайт: ") + QString::fromUtf8(SKALDRUN_WEBSITE),
        {8, 104, 206, 16}, &MsSansSerif13);
    BitBtn1 = place<QPushButton>(this, QStringLiteral("Ок"), {104, 200, 75, 25}, &MsSansSerif16);
    BitBtn1->setFocus();

    connect(BitBtn1, &QPushButton::clicked, this, &TAutors::BitBtn1Click);
}

void TAutors::BitBtn1Click()
{
    // Does not enable the main window itself; the close event does that through FormClose.
    Autors->close();
}

void TAutors::FormClose()
{
    // Without this the main window would stay disabled and refuse to close.
    form1->setEnabled(true);
}
