// What the program asks of the window system beyond what Qt gives it.
#pragma once

class QWidget;

namespace Host {

// Keeps a window off the taskbar, where the window system has one: the
// dialogs and the warning box belong to the main window's entry. Called as
// the window is about to be shown, since an X11 window manager forgets it
// whenever the window is hidden.
void KeepOffTaskbar(QWidget& window);

}  // namespace Host
