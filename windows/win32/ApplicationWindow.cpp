#include "ApplicationWindow.h"

#include <algorithm>
#include <cstdlib>

ApplicationWindow Application;

namespace {

constexpr wchar_t ClassName[] = L"TApplication";
// Where minimised windows go: with no size and no place on any screen, the
// window shows nowhere, and Wine gives it no X window to map.
constexpr int OffScreen = -32000;
// Activation is handed on after the window's own activation has finished.
constexpr UINT ActivateProgramMessage = WM_APP + 1;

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

void ApplicationWindow::Initialise(HICON icon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

    window_ = CreateWindowExW(0, ClassName, L"",
        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, OffScreen, OffScreen, 0, 0,
        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window_ == nullptr)
        std::abort();
}

void ApplicationWindow::SetTitle(const wchar_t* title)
{
    SetWindowTextW(window_, title);
}

void ApplicationWindow::Show()
{
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void ApplicationWindow::Minimise()
{
    hiddenByMinimising_ = ShownWindows();
    for (HWND window : hiddenByMinimising_)
        ShowWindow(window, SW_HIDE);
    ShowWindow(window_, SW_MINIMIZE);
}

int ApplicationWindow::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Deliver(message);
    return static_cast<int>(message.wParam);
}

void ApplicationWindow::Deliver(MSG& message) const
{
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (IsAdopted(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void ApplicationWindow::Destroy()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
    window_ = mainWindow_ = lastActive_ = nullptr;
    windows_.clear();
    hiddenByMinimising_.clear();
}

void ApplicationWindow::Adopt(HWND window)
{
    windows_.push_back(window);
    if (mainWindow_ == nullptr)
        mainWindow_ = window;
}

void ApplicationWindow::Forget(HWND window)
{
    std::erase(windows_, window);
    std::erase(hiddenByMinimising_, window);
    if (mainWindow_ == window)
        mainWindow_ = nullptr;
    if (lastActive_ == window)
        lastActive_ = nullptr;
}

void ApplicationWindow::NoteActive(HWND window)
{
    lastActive_ = window;
}

bool ApplicationWindow::IsAdopted(HWND window) const
{
    return window != nullptr && std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

std::vector<HWND> ApplicationWindow::ShownWindows() const
{
    std::vector<HWND> shown;
    for (HWND window : windows_)
        if (IsWindowVisible(window))
            shown.push_back(window);
    return shown;
}

LRESULT CALLBACK ApplicationWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window == Application.window_)
        return Application.HandleMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        // Brought forward from the taskbar or Alt+Tab: the program's window
        // takes over.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0)
            PostMessageW(window_, ActivateProgramMessage, 0, 0);
        return 0;
    case ActivateProgramMessage: ActivateProgram(); return 0;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED)
            ShowHiddenWindows();
        break;
    case WM_CLOSE:
        // The taskbar's "Close window" closes the main window, unless a
        // dialog keeps it disabled.
        if (mainWindow_ != nullptr && IsWindowEnabled(mainWindow_))
            PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
        else
            ActivateProgram();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ApplicationWindow::ShowHiddenWindows()
{
    for (HWND window : hiddenByMinimising_)
        ShowWindow(window, SW_SHOWNA);
    hiddenByMinimising_.clear();
    PostMessageW(window_, ActivateProgramMessage, 0, 0);
}

void ApplicationWindow::ActivateProgram()
{
    if (IsIconic(window_))
        return;
    // The window last active, or, if it has gone or is disabled, the top one
    // of the program's windows that is shown and enabled: a dialog, or the
    // warning box, which keeps the main window disabled while it is up.
    HWND target = lastActive_;
    if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        Search search{window_, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), findEnabledOwnedWindow, reinterpret_cast<LPARAM>(&search));
        target = search.found;
    }
    if (target != nullptr)
        SetActiveWindow(target);
}
