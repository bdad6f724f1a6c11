// The Authors dialog: the author's name, mail address and web site.
#pragma once

#include "SecondaryWindow.h"

class QLabel;
class QPushButton;

class TAutors : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TAutors(TForm& owner);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;

public Q_SLOTS:
    void BitBtn1Click() { behaviour.Close(); }

protected:
    void OnControlsMade() override;
};
