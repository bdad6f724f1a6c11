/*
 * Builds the Authors dialog from its design and lets BitBtn1 close it through the inherited
 * closeEvent, which enables the owner again; the hidden dialog is kept for its next showing.
 */
#include "Unit3.h"

#include <QLabel>
#include <QPushButton>

#include "BuiltWindow.h"

TAutors* Autors = nullptr;

TAutors::TAutors(QWidget& owner)
    : SecondaryWindow(owner)
{
    const Design::BuiltWindow built(this, Design::AutorsDesign);
    Label1 = built.control<QLabel>("Label1");
    Label2 = built.control<QLabel>("Label2");
    Label3 = built.control<QLabel>("Label3");
    Label4 = built.control<QLabel>("Label4");
    Label5 = built.control<QLabel>("Label5");
    BitBtn1 = built.control<QPushButton>("BitBtn1");

    connect(BitBtn1, &QPushButton::clicked, this, &TAutors::BitBtn1Click);
}

void TAutors::BitBtn1Click()
{
    Autors->close();
}
