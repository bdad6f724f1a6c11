// The main window: race choice, nickname check box, the Generate button, the
// name field, and the buttons that open the About and Authors dialogs.
#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tform1 : public QWidget {
    Q_OBJECT

public:
    explicit Tform1(QWidget* parent = nullptr);

    QPushButton* Avtor;
    QPushButton* About;
    QGroupBox* GroupBox1;
    QRadioButton* human;
    QRadioButton* nightelfes;
    QRadioButton* orcs;
    QRadioButton* undead;
    QCheckBox* nicc;
    QPushButton* gen;
    QLineEdit* name;

public Q_SLOTS:
    void humanClick();
    void nightelfesClick();
    void orcsClick();
    void undeadClick();
    void genClick();
    void AvtorClick();
    void AboutClick();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bringBackOpenDialog();

    // The control that last had the keyboard, to give it back when a dialog
    // closes: disabling the window takes the focus away from its controls.
    QPointer<QWidget> lastFocus_;
};

extern Tform1* form1;
