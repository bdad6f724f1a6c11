/*
 * Builds the main window from its design, connects its controls to their handlers and puts
 * generated names in the name field. The radio buttons record the race in SelectedRace, which
 * genClick passes to the generator together with the nickname check box. Opening a dialog disables
 * this window, and the dialog's FormClose enables it again, which changeEvent answers by restoring
 * focus and activation. Until then, attempts to activate or close the window lead to the open
 * dialog.
 */
#include "Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "BuiltWindow.h"
#include "MessageBox.h"
#include "Program.h"
#include "ProgramRandom.h"
#include "Unit2.h"
#include "Unit3.h"

Tform1* form1 = nullptr;

namespace {

// What the four race buttons do, each with the race its design row gives.
void chooseRace(skaldrun::RaceCode race)
{
    SelectedRace = race;
}

}  // namespace

Tform1::Tform1(QWidget* parent)
    : QWidget(parent)
{
    // The built object ends with the constructor, but the widgets it made belong to this window,
    // so the pointers copied from it stay valid.
    const Design::BuiltWindow built(this, Design::Form1Design);
    Avtor = built.control<QPushButton>("Avtor");
    About = built.control<QPushButton>("About");
    GroupBox1 = built.control<QGroupBox>("GroupBox1");
    human = built.control<QRadioButton>("human");
    nightelfes = built.control<QRadioButton>("nightelfes");
    orcs = built.control<QRadioButton>("orcs");
    undead = built.control<QRadioButton>("undead");
    nicc = built.control<QCheckBox>("nicc");
    gen = built.control<QPushButton>("gen");
    name = built.control<QLineEdit>("name");

    auto onChecked = [this](QRadioButton* button, void (Tform1::*handler)()) {
        // The toggled signal also fires for the button that loses its check, so only the checked
        // case may run the handler.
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

    // This signal covers the whole application, so focus moving into a dialog is filtered out, and
    // a null widget leaves the last remembered control in place.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && isAncestorOf(now))
            lastFocus_ = now;
    });

    // The main window is made once per run: nothing is chosen yet.
    SelectedRace = skaldrun::RaceCode::None;
}

void Tform1::humanClick()
{
    chooseRace(Design::ControlNamed(Design::Form1Design, "human").race);
}

void Tform1::nightelfesClick()
{
    chooseRace(Design::ControlNamed(Design::Form1Design, "nightelfes").race);
}

void Tform1::orcsClick()
{
    chooseRace(Design::ControlNamed(Design::Form1Design, "orcs").race);
}

void Tform1::undeadClick()
{
    chooseRace(Design::ControlNamed(Design::Form1Design, "undead").race);
}

void Tform1::genClick()
{
    const std::optional<std::string> generated = skaldrun::Generate(SelectedRace, nicc->isChecked());
    // Without a result the warning appears and the name field keeps its previous text.
    if (!generated) {
        ShowMessage(Design::text(Design::NoRaceWarning));
        return;
    }
    name->setText(QString::fromStdString(*generated));
}

void Tform1::AvtorClick()
{
    // The dialog has no Qt parent, so disabling form1 does not disable it too.
    Autors->setVisible(true);
    form1->setEnabled(false);
}

void Tform1::AboutClick()
{
    aboutdialog->setVisible(true);
    form1->setEnabled(false);
}

void Tform1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && isEnabled()) {
        if (lastFocus_)
            lastFocus_->setFocus();
        activateWindow();
    }
    // A disabled window that the user brings forward hands over to the dialog
    // that disabled it, even if that dialog was minimised.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled())
        bringBackOpenDialog();
    QWidget::changeEvent(event);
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
    QWidget::closeEvent(event);
}

void Tform1::bringBackOpenDialog()
{
    // The pointers can still be null because the main window is created before both dialogs. A
    // minimised dialog still counts as visible to Qt, so it is found here and restored before
    // being raised.
    for (QWidget* dialog : {static_cast<QWidget*>(aboutdialog), static_cast<QWidget*>(Autors)}) {
        if (dialog != nullptr && dialog->isVisible()) {
            if (dialog->isMinimized())
                dialog->showNormal();
            dialog->raise();
            dialog->activateWindow();
            return;
        }
    }
}
