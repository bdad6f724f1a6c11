// The program's three windows on Qt: created at start-up in the order the
// main window first, then the About and Authors dialogs, hidden, and
// destroyed when the program ends.
#pragma once

#include <QApplication>
#include <memory>

#include "Program.h"

// The title names the program to the desktop and captions its message box;
// the icon stands on every window; screen readers learn what each window is.
void SetApplicationIdentity(const char* title = ApplicationTitle);

void CreateWindows();
void DestroyWindows();

// Start-up's steps on Qt.
class QtFrontEnd final : public FrontEnd {
public:
    QtFrontEnd(int& argc, char** argv);
    ~QtFrontEnd() override;

    void InitialiseApplication(const char* title) override;
    void CreateMainWindow() override;
    void CreateAboutDialog() override;
    void CreateAuthorsDialog() override;
    int ShowMainWindowAndRun() override;
    void DestroyWindows() override;

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> application_;
};
