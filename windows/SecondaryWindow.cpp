#include "SecondaryWindow.h"

#include <QCloseEvent>
#include <QWindow>

#include "DesignMetrics.h"
#include "Unit1.h"

// No Qt parent: disabling the main window would disable its child windows too,
// and the dialog must stay usable while the main window is disabled.
SecondaryWindow::SecondaryWindow()
    : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    // Owned by the main window as far as the window manager is concerned, so
    // the dialog stays above it.
    if (form1 != nullptr && windowHandle() != nullptr && form1->windowHandle() != nullptr)
        windowHandle()->setTransientParent(form1->windowHandle());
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
