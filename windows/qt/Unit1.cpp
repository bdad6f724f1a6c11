#include "Unit1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

Tform1::Tform1(skaldrun::SeededGenerator names)
    : TForm(Design::Form1Design)
    , behaviour(*this, std::move(names))
{
    // The main window has its controls at once, as it is shown at start-up.
    Built();
}

void Tform1::OnControlsMade()
{
    Avtor = Control<QPushButton>("Avtor");
    About = Control<QPushButton>("About");
    GroupBox1 = Control<QGroupBox>("GroupBox1");
    human = Control<QRadioButton>("human");
    nightelfes = Control<QRadioButton>("nightelfes");
    orcs = Control<QRadioButton>("orcs");
    undead = Control<QRadioButton>("undead");
    nicc = Control<QCheckBox>("nicc");
    gen = Control<QPushButton>("gen");
    name = Control<QLineEdit>("name");

    // A race button's click chooses it, as do the arrows and Space.
    auto onChecked = [this](QRadioButton* button, void (Tform1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    onChecked(human, &Tform1::humanClick);
    onChecked(nightelfes, &Tform1::nightelfesClick);
    onChecked(orcs, &Tform1::orcsClick);
    onChecked(undead, &Tform1::undeadClick);
    connect(gen, &QPushButton::clicked, this, &Tform1::genClick);
    connect(Avtor, &QPushButton::clicked, this, &Tform1::AvtorClick);
    connect(About, &QPushButton::clicked, this, &Tform1::AboutClick);
}

void Tform1::changeEvent(QEvent* event)
{
    // A disabled window that the user brings forward hands over to the dialog
    // that disabled it, even if that dialog was minimised.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled())
        bringBackOpenDialog();
    TForm::changeEvent(event);
}

void Tform1::closeEvent(QCloseEvent* event)
{
    // A disabled window refuses to close, as the close box of a disabled
    // window does nothing.
    if (!isEnabled()) {
        event->ignore();
        bringBackOpenDialog();
        return;
    }
    TForm::closeEvent(event);
}

void Tform1::bringBackOpenDialog()
{
    if (Behaviour::FormView* dialog = behaviour.OpenDialog())
        dialog->Activate();
}
