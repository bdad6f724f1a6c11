/*
 * Builds the main window, keeps the user's choice of race in SelectedRace and asks the generator
 * for a name of that race. The radio buttons' handlers write that variable and genClick reads it,
 * so a choice lasts from one click to the next. Opening a dialog disables this window, and the
 * dialog's FormClose enables it again, which reaches changeEvent and returns the focus. Until then
 * changeEvent and closeEvent send the user to the open dialog. The dialogs must exist before their
 * buttons are clicked, as CreateWindows sees to.
 */
#include "Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "DesignMetrics.h"
#include "Unit2.h"
#include "Unit3.h"

RaceCode SelectedRace = RaceCode::None;
// Null until the constructor has returned and again after DestroyWindows, so SecondaryWindow tests
// it before it ties a dialog to this window.
Tform1* form1 = nullptr;

namespace {

// The design's simple message box: modal, centred on the screen, captioned
// with the application's title, no icon and one "OK" button.
void ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

Tform1::Tform1(QWidget* parent)
    : QWidget(parent)
{
    using namespace Design;
    setUpWindow(this, QStringLiteral("Skaldrun V 1.0"), {322, 212, 394, 324}, Sizing::Fixed);

    Avtor = place<QPushButton>(this, QStringLiteral("Авторы"), {0, 2, 65, 22}, &Arial13);
    About = place<QPushButton>(this, QStringLiteral("О программе"), {65, 2, 89, 22}, &Arial13);
    GroupBox1 = place<QGroupBox>(this, QString(), {8, 48, 369, 105});
    // The radio buttons' places count inside GroupBox1: human at 24, 16 stands at 32, 64 in the
    // window. Sharing that parent also makes Qt uncheck the others when one is chosen.
    human = place<QRadioButton>(GroupBox1, QStringLiteral("Альянс"), {24, 16, 73, 17}, &Arial13);
    nightelfes = place<QRadioButton>(GroupBox1, QStringLiteral("Ночные эльфы"), {240, 72, 113, 17}, &Arial13);
    orcs = place<QRadioButton>(GroupBox1, QStringLiteral("Орда"), {24, 64, 57, 17}, &Arial13);
    undead = place<QRadioButton>(GroupBox1, QStringLiteral("Нежить"), {240, 16, 73, 17}, &Arial13);
    nicc = place<QCheckBox>(this, QStringLiteral("Добавить прозвище"), {120, 160, 129, 25});
    gen = place<QPushButton>(this, QStringLiteral("Сгенерировать"), {128, 192, 105, 33}, &Arial13);
    name = place<QLineEdit>(this, QString(), {104, 248, 161, 21});

    // Tab order: gen, name, nicc, the group box with its radio buttons, About, Avtor.
    setTabOrder(gen, name);
    // Each pair starts with the control that ended the pair before, because Qt moves the second
    // behind the first; keep the calls in this order.
    setTabOrder(name, nicc);
    setTabOrder(nicc, human);
    setTabOrder(human, nightelfes);
    setTabOrder(nightelfes, orcs);
    setTabOrder(orcs, undead);
    setTabOrder(undead, About);
    setTabOrder(About, Avtor);
    gen->setFocus();

    auto onChecked = [this](QRadioButton* button, void (Tform1::*handler)()) {
        // Qt emits toggled for the button that loses the mark as well as for the one that gains
        // it. Without the test, the old button's handler would run too and could store the wrong
        // race.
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

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // now is null when the application loses the focus and lies outside this window when a
        // dialog takes it. In both cases lastFocus_ keeps the last control used here, for
        // changeEvent to return to.
        if (now != nullptr && isAncestorOf(now))
            lastFocus_ = now;
    });

    // The main window is made once per run: nothing is chosen yet.
    SelectedRace = RaceCode::None;
}

void Tform1::humanClick()
{
    SelectedRace = RaceCode::Alliance;
}

void Tform1::nightelfesClick()
{
    SelectedRace = RaceCode::NightElves;
}

void Tform1::orcsClick()
{
    SelectedRace = RaceCode::Horde;
}

void Tform1::undeadClick()
{
    SelectedRace = RaceCode::Undead;
}

void Tform1::genClick()
{
    const std::optional<std::string> generated = NameGenerator::Generate(SelectedRace, nicc->isChecked());
    if (!generated) {
        // Without a result the name box keeps what it held.
        ShowMessage(QStringLiteral("Укажите рассу!"));
        return;
    }
    name->setText(QString::fromStdString(*generated));
}

void Tform1::AvtorClick()
{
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
    // Reached when a dialog's FormClose enables the window. Disabling took the focus from its
    // controls, so it is handed back here.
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
    // The pointers are null while the main window exists without its dialogs, during start-up and
    // at the end. An open dialog disables the buttons that open the other, so the first visible
    // one is enough.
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
