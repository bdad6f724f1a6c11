// The program's three windows, created at start-up in the order the main
// window first, then the About and Authors dialogs, hidden, and destroyed
// when the program ends.
#pragma once

// The title names the program to the desktop and captions its message box;
// the icon stands on every window.
void SetApplicationIdentity();

void CreateWindows();
void DestroyWindows();
