// The About dialog: the program's name, what it does, its version and date.
#pragma once

#include "SecondaryWindow.h"

class QLabel;
class QPushButton;

class Taboutdialog : public SecondaryWindow {
    Q_OBJECT

public:
    explicit Taboutdialog(QWidget& owner);

    QLabel* Label1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* Button1;

public Q_SLOTS:
    void Button1Click();
};

extern Taboutdialog* aboutdialog;
