#include "Application.h"

#include <algorithm>
#include <utility>

#include "Host.h"

TApplication Application;

namespace {

// The owner at the end of a window's chain of owners. GA_ROOTOWNER would
// stop at a window without the popup style, as the main window is.
HWND ownerOfAll(HWND window)
{
    while (HWND owner = GetWindow(window, GW_OWNER))
        window = owner;
    return window;
}

struct Search {
    HWND owner;
    HWND found;
};

// The first window in Z order, from the top, that the owner owns, directly
// or through another, and that is shown and takes input.
BOOL CALLBACK findEnabledOwnedWindow(HWND window, LPARAM search)
{
    auto* wanted = reinterpret_cast<Search*>(search);
    if (window == wanted->owner || ownerOfAll(window) != wanted->owner || !IsWindowVisible(window)
        || !IsWindowEnabled(window))
        return TRUE;
    wanted->found = window;
    return FALSE;
}

}  // namespace

int TApplication::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Deliver(message);
    return static_cast<int>(message.wParam);
}

void TApplication::Deliver(MSG& message) const
{
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (IsAdopted(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::Adopt(HWND window)
{
    windows_.push_back(window);
    if (mainWindow_ == nullptr)
        mainWindow_ = window;
}

void TApplication::Forget(HWND window)
{
    std::erase(windows_, window);
    if (mainWindow_ == window)
        mainWindow_ = nullptr;
    if (lastActive_ == window)
        lastActive_ = nullptr;
}

void TApplication::NoteActive(HWND window)
{
    lastActive_ = window;
}

void TApplication::NoteDeactivated()
{
    if (mainWindow_ != nullptr && !IsWindowEnabled(mainWindow_))
        leftWhileDisabled_ = true;
}

void TApplication::BringForward(HWND window)
{
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    } else if (window == mainWindow_ && std::exchange(leftWhileDisabled_, false)
        && Host::WindowManagerDrawsFrames()) {
        ShowWindow(window, SW_HIDE);
        ShowWindow(window, SW_SHOW);
    }
    SetForegroundWindow(window);
}

bool TApplication::IsAdopted(HWND window) const
{
    return window != nullptr && std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void TApplication::Minimise()
{
    if (mainWindow_ == nullptr)
        return;
    // Where a window manager draws the frames, it takes a dialog off screen
    // with the window that owns it, and puts it back with it. Hidden here, the
    // dialog would be shown anew after the window manager had handed out the
    // keyboard on restore, and nothing would have it.
    if (!Host::WindowManagerDrawsFrames())
        ShowOwnedPopups(mainWindow_, FALSE);
    ShowWindow(mainWindow_, SW_MINIMIZE);
}

void TApplication::Restore()
{
    // The main window is activated as it comes back. If a dialog keeps it
    // disabled, the activation is handed on at once rather than posted: a
    // window manager's offer of the keyboard comes with the restore, and Wine
    // gives it to the window active then.
    ShowWindow(mainWindow_, SW_RESTORE);
    ShowOwnedPopups(mainWindow_, TRUE);
    if (!IsWindowEnabled(mainWindow_))
        ActivateProgram();
}

void TApplication::ActivateProgram()
{
    if (mainWindow_ == nullptr || IsIconic(mainWindow_))
        return;
    // The window last active, or, if it has gone or is disabled, the top one
    // of the program's windows that is shown and enabled: a dialog, or the
    // warning box, which keeps the main window disabled while it is up.
    HWND target = lastActive_;
    if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        Search search{mainWindow_, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), findEnabledOwnedWindow, reinterpret_cast<LPARAM>(&search));
        target = search.found;
    }
    if (target != nullptr)
        SetActiveWindow(target);
}
