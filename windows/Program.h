// What the front ends share beyond the window designs: the program's title,
// the race the user chose, and start-up and shut-down in the design's order.
#pragma once

#include <skaldrun/NameGenerator.h>

// Names the program to the desktop and captions its message box.
inline constexpr const char* ApplicationTitle = "Skaldrun";

// The race the radio buttons chose: None until the user picks one, and no
// control sets it back. A new main window starts with none chosen, as the
// tests make one for each case.
extern skaldrun::RaceCode SelectedRace;

// The steps of start-up and shut-down, which each front end defines in its
// ProgramWindows.cpp. RunProgram takes all of them in this order; the tests
// and the benchmarks take the same steps, but make and destroy the windows
// once for each case and run the messages themselves.
void InitialiseApplication(const char* title);
// form1, which becomes the main window, then aboutdialog and Autors, hidden.
void CreateWindows();
void ShowMainWindow();
// Until the main window closes; gives the program's exit status.
int RunMessageLoop();
void DestroyWindows();
void ShutDownApplication();

// Seeds the random source from the clock, then takes every step above.
// Nothing is read at start or saved at the end.
int RunProgram();
