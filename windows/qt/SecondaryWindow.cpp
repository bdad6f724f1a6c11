#include "SecondaryWindow.h"

#include <QCloseEvent>
#include <QWindow>

#include "BuiltWindow.h"

// No Qt parent: disabling the main window would disable its child windows too,
// and the dialog must stay usable while the main window is disabled. A
// dialog to the window system, so that it is kept above the main window and
// has no taskbar entry of its own, yet with the ordinary frame's buttons.
SecondaryWindow::SecondaryWindow(QWidget& owner)
    : QWidget(nullptr,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint)
    , owner_(owner)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SecondaryWindow::FormClose()
{
    owner_.setEnabled(true);
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    // Transient for its owner: the window manager keeps it above.
    if (windowHandle() != nullptr && owner_.windowHandle() != nullptr)
        windowHandle()->setTransientParent(owner_.windowHandle());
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
