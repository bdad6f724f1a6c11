// The Authors dialog: the author's name, mail address and web site.
#pragma once

#include "SecondaryWindow.h"

class QLabel;
class QPushButton;

class TAutors : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TAutors(QWidget& owner);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* BitBtn1;

public Q_SLOTS:
    void BitBtn1Click();
};

extern TAutors* Autors;
