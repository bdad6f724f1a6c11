// The About dialog: the program's name, what it does, its version and date.
#pragma once

#include "SecondaryWindow.h"

class QLabel;
class QPushButton;

class Taboutdialog : public SecondaryWindow {
    Q_OBJECT

public:
    explicit Taboutdialog(TForm& owner);

    QLabel* Label1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

public Q_SLOTS:
    void Button1Click() { behaviour.Close(); }

protected:
    void OnControlsMade() override;
};
