// The program's three windows on Win32, created at start-up in the order the
// main window first, then the About and Authors dialogs, hidden, and
// destroyed when the program ends; and the application around them.
#pragma once

#include "Program.h"

// COM for the accessibility annotations, the common controls, per-monitor
// density, the window classes, and the application's window with its title.
void InitialiseApplication(const char* title);
void ShutDownApplication();

void CreateWindows();
void DestroyWindows();

// Start-up's steps on Win32.
class Win32FrontEnd final : public FrontEnd {
public:
    void InitialiseApplication(const char* title) override;
    void CreateMainWindow() override;
    void CreateAboutDialog() override;
    void CreateAuthorsDialog() override;
    int ShowMainWindowAndRun() override;
    void DestroyWindows() override;
};
