// How the windows present themselves to screen readers. A plain top-level
// QWidget reports itself as a client area, so a screen reader would not say
// "Skaldrun V 1.0, window" when the main window comes up; the main window
// reports itself as a window (a frame to AT-SPI) and the dialogs as dialogs,
// each named with its caption.
#pragma once

void InstallWindowAccessibility();
void RemoveWindowAccessibility();
