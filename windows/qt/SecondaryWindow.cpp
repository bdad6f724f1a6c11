#include "SecondaryWindow.h"

#include <QCloseEvent>
#include <QWindow>

#include "BuiltWindow.h"
#include "Host.h"

// No Qt parent: disabling the main window would disable its child windows too,
// and the dialog must stay usable while the main window is disabled. A
// dialog to the window system, so that it is kept above the main window, yet
// with the ordinary frame's buttons; and off the taskbar, which Qt leaves to
// the program.
SecondaryWindow::SecondaryWindow(const Design::Window& design, TForm& owner)
    : TForm(design,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint)
    , behaviour(*this, owner)
    , owner_(owner)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    // Transient for its owner: the window manager keeps it above.
    if (windowHandle() != nullptr && owner_.windowHandle() != nullptr)
        windowHandle()->setTransientParent(owner_.windowHandle());
    Host::KeepOffTaskbar(*this);
    if (!shownBefore_) {
        Design::fitLabelsToText(this);
        shownBefore_ = true;
    }
    QWidget::showEvent(event);
}

void SecondaryWindow::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}
