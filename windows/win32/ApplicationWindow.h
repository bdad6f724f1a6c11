// The application's own window, as the design's toolkit gave every program:
// never seen itself, it carries the application's title on the program's one
// taskbar button and owns the main window. The program minimises into it as a
// whole and comes back from it with the window that was active.
#pragma once

#include <windows.h>
#include <vector>

class ApplicationWindow {
public:
    void Initialise(HICON icon);
    void SetTitle(const wchar_t* title);
    HWND Handle() const { return window_; }
    // Gives the program its taskbar button.
    void Show();
    void Minimise();
    // Runs the message loop until the main window closes.
    int Run();
    // Hands one message on as the loop does: keys in one of the program's
    // windows to the dialog manager, so Tab, the arrows, Enter and Space work
    // as in any dialog; everything else to its window.
    void Deliver(MSG& message) const;
    void Destroy();

    // The program's windows tell it when they are made and destroyed. The
    // first one made is the main window, until it is destroyed.
    void Adopt(HWND window);
    void Forget(HWND window);
    // And when they are activated.
    void NoteActive(HWND window);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool IsAdopted(HWND window) const;
    std::vector<HWND> ShownWindows() const;
    void ActivateProgram();
    void ShowHiddenWindows();

    HWND window_ = nullptr;
    std::vector<HWND> windows_;  // in the order they were made
    HWND mainWindow_ = nullptr;
    HWND lastActive_ = nullptr;
    std::vector<HWND> hiddenByMinimising_;
};

extern ApplicationWindow Application;
