// The application: its title, its windows with the first one made as the
// main window, and the message loop. The main window owns the program's one
// taskbar button, so that Windows shows it in the button's thumbnail and a
// window manager under Wine gives the button to a window it can show; the
// program minimises as a whole into that button and comes back from it with
// the window that was active.
#pragma once

#include <windows.h>
#include <string>
#include <utility>
#include <vector>

class TApplication {
public:
    // Captions the warning box.
    void SetTitle(std::wstring title) { title_ = std::move(title); }
    const std::wstring& Title() const { return title_; }

    // Runs the message loop until the main window closes.
    int Run();
    // Hands one message on as the loop does: keys in one of the program's
    // windows to the dialog manager, so Tab, the arrows, Enter and Space work
    // as in any dialog; everything else to its window.
    void Deliver(MSG& message) const;

    // The program's windows tell it when they are made and destroyed. The
    // first one made is the main window, until it is destroyed.
    void Adopt(HWND window);
    void Forget(HWND window);
    HWND MainWindow() const { return mainWindow_; }
    // And when they are activated, and when the program loses the keyboard
    // to another.
    void NoteActive(HWND window);
    void NoteDeactivated();
    // Minimises the main window, which owns the taskbar button, and hides the
    // windows it owns unless a window manager does; and back. Windows does so
    // for the main window's minimise box, but not while a dialog keeps it
    // disabled.
    void Minimise();
    void Restore();
    // Brought forward while a dialog or the warning box keeps it disabled,
    // the main window hands the activation on: to the window last active, or
    // to the top one of the program's windows that takes input.
    void ActivateProgram();
    // Makes a window of the program the active one, restored if it was
    // minimised. A window manager under Wine hands the keyboard on as it
    // sees fit: once the user has been in another program while a dialog or
    // the warning box kept the main window disabled, it would give that
    // program the keyboard when the box goes, and Wine cannot ask it for the
    // main window instead. The main window is then shown anew, which a window
    // manager gives the keyboard to.
    void BringForward(HWND window);

private:
    bool IsAdopted(HWND window) const;

    std::wstring title_;
    std::vector<HWND> windows_;  // in the order they were made
    HWND mainWindow_ = nullptr;
    HWND lastActive_ = nullptr;
    // The user went to another program while the main window was disabled.
    bool leftWhileDisabled_ = false;
};

extern TApplication Application;
