// What both front ends share beyond the window designs: the program's title,
// the race the user chose, and the order of start-up.
#pragma once

#include "NameGenerator.h"

// Names the program's taskbar button and captions its message box.
inline constexpr const char* ApplicationTitle = "Skaldrun";

// The race the radio buttons chose; None until the user picks one, and
// nothing sets it back.
extern RaceCode SelectedRace;

// One toolkit's way of taking each step of start-up and shut-down.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual void InitialiseApplication(const char* title) = 0;
    virtual void CreateMainWindow() = 0;  // form1
    virtual void CreateAboutDialog() = 0;  // aboutdialog, hidden
    virtual void CreateAuthorsDialog() = 0;  // Autors, hidden
    // Shows the main window and runs the message loop until it closes.
    virtual int ShowMainWindowAndRun() = 0;
    virtual void DestroyWindows() = 0;
};

// Seeds the random source from the clock, titles the application, creates the
// main window, then the About and Authors dialogs, and runs until the main
// window closes. Nothing is read at start or saved at the end.
int RunProgram(FrontEnd& frontEnd);
