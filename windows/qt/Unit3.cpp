/*
 * Binds the dialog's labels and button when its controls are first made, and connects the button
 * to the behaviour that closes the dialog.
 */
#include "Unit3.h"

#include <QLabel>
#include <QPushButton>

TAutors::TAutors(TForm& owner)
    : SecondaryWindow(Design::AutorsDesign, owner)
{
}

void TAutors::OnControlsMade()
{
    Label1 = Control<QLabel>("Label1");
    Label2 = Control<QLabel>("Label2");
    Label3 = Control<QLabel>("Label3");
    Label4 = Control<QLabel>("Label4");
    Label5 = Control<QLabel>("Label5");
    BitBtn1 = Control<QPushButton>("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &TAutors::BitBtn1Click);
}
