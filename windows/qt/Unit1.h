// The main window: race choice, nickname check box, the Generate button, the
// name field, and the buttons that open the About and Authors dialogs.
#pragma once

#include <skaldrun/NameGenerator.h>

#include "Behaviour.h"
#include "Form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tform1 : public TForm {
    Q_OBJECT

public:
    // Its names come from NAMES.
    explicit Tform1(skaldrun::SeededGenerator names);

    QPushButton* Avtor = nullptr;
    QPushButton* About = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* human = nullptr;
    QRadioButton* nightelfes = nullptr;
    QRadioButton* orcs = nullptr;
    QRadioButton* undead = nullptr;
    QCheckBox* nicc = nullptr;
    QPushButton* gen = nullptr;
    QLineEdit* name = nullptr;

    Behaviour::Form1Behaviour behaviour;

public Q_SLOTS:
    void humanClick() { behaviour.humanClick(); }
    void nightelfesClick() { behaviour.nightelfesClick(); }
    void orcsClick() { behaviour.orcsClick(); }
    void undeadClick() { behaviour.undeadClick(); }
    void genClick() { behaviour.genClick(); }
    void AvtorClick() { behaviour.AvtorClick(); }
    void AboutClick() { behaviour.AboutClick(); }

protected:
    void OnControlsMade() override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bringBackOpenDialog();
};
