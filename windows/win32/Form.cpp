/*
 * Turns the messages of one window into calls on its form object. The window procedure finds the
 * object through the window's user data, stored at WM_NCCREATE and cleared by the destructor, and
 * passes it the message; HandleMessage answers the ones it knows and leaves the rest to
 * DefWindowProcW. The window is made on demand: Handle and Control create it, while Close and
 * hiding leave an unmade one alone. Its class has to be registered before that first use.
 */
#include "Form.h"

#include <cstdio>
#include <windowsx.h>

#include "Application.h"
#include "MessageBox.h"
#include "Text.h"

// Hands a message to a member function through the cracker of <windowsx.h>.
#define HANDLE_MEMBER(message, member)                                                                       \
    case message:                                                                                            \
        return HANDLE_##message(                                                                             \
            window_, wParam, lParam, [this](HWND, auto... arguments) { return member(arguments...); })

namespace {

// Activation is handed on after the window's own activation has finished.
constexpr UINT HandOnActivationMessage = WM_APP + 1;

}  // namespace

TForm::TForm(const Design::Window& design, HWND owner)
    : built_(design, owner)
{
}

HWND TForm::Handle()
{
    HandleNeeded();
    return window_;
}

void TForm::HandleNeeded()
{
    // WM_NCCREATE sets window_ while Create is still running, so Adopt below has the handle, and
    // an OnControlsMade that calls Control comes back here and returns at once instead of building
    // again.
    if (window_ != nullptr)
        return;
    built_.Create(this);
    Application.Adopt(window_);
    built_.Build();
    OnControlsMade();
}

TForm::~TForm()
{
    if (window_ == nullptr)
        return;
    // Nothing of this object answers the messages of the window's destruction,
    // which the built window's end brings.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    // built_ is destroyed after this body, so Application lets go of the handle before the window
    // goes.
    Application.Forget(window_);
}

bool TForm::RegisterWindowClass(const Design::Window& design, HICON icon)
{
    const std::wstring className = Utf16(design.className);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour is its index plus one, so that index 0 differs
    // from no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    if (RegisterClassExW(&windowClass) != 0)
        return true;
    std::fprintf(
        stderr, "skaldrun: класс окна %s не зарегистрирован: ошибка %lu\n", design.className, GetLastError());
    return false;
}

void TForm::UnregisterWindowClass(const Design::Window& design)
{
    UnregisterClassW(Utf16(design.className).c_str(), GetModuleHandleW(nullptr));
}

LRESULT CALLBACK TForm::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // CreateWindowExW has not returned yet, but HandleMessage already needs the handle for the
        // messages sent during creation.
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Null before WM_NCCREATE, as for the first WM_GETMINMAXINFO, and again once the destructor
    // has cleared it.
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MEMBER(WM_GETMINMAXINFO, OnGetMinMaxInfo);
        HANDLE_MEMBER(WM_ACTIVATE, OnActivate);
        HANDLE_MEMBER(WM_COMMAND, OnCommand);
        HANDLE_MEMBER(WM_CTLCOLORSTATIC, OnControlColour);
        HANDLE_MEMBER(WM_CTLCOLORBTN, OnControlColour);
        HANDLE_MEMBER(WM_CLOSE, OnClose);
        HANDLE_MEMBER(WM_SYSCOMMAND, OnSysCommand);
    case WM_ACTIVATEAPP:
        if (wParam == FALSE)
            Application.NoteDeactivated();
        break;
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case HandOnActivationMessage: Application.ActivateProgram(); return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm::OnControlNotified(HWND, UINT) { }

HWND TForm::Control(std::string_view name)
{
    HandleNeeded();
    return built_.Control(name);
}

void TForm::SetVisible(bool visible)
{
    if (visible || window_ != nullptr)
        ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
}

void TForm::SetEnabled(bool enabled)
{
    EnableWindow(Handle(), enabled);
}

void TForm::Activate()
{
    Application.BringForward(Handle());
}

bool TForm::Checked(std::string_view control)
{
    return SendMessageW(Control(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm::SetText(std::string_view control, const std::string& text)
{
    SetWindowTextW(Control(control), Utf16(text).c_str());
}

void TForm::ShowMessage(std::string_view text)
{
    ::ShowMessage(Utf16(text).c_str());
}

void TForm::Close()
{
    // Sent, not posted, so OnClose has run by the time this returns.
    if (window_ != nullptr)
        SendMessageW(window_, WM_CLOSE, 0, 0);
}

void TForm::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    if (WindowDesign().sizing != Design::Sizing::Fixed)
        return;
    const SIZE size = built_.OuterSize();
    // With the least and greatest sizes equal, neither dragging the frame nor maximising changes
    // the size.
    limits->ptMinTrackSize = limits->ptMaxTrackSize = limits->ptMaxSize = {size.cx, size.cy};
}

void TForm::OnDpiChanged(UINT dpi, const RECT& suggested)
{
    built_.Rescale(dpi, suggested);
}

void TForm::OnActivate(UINT state, HWND, BOOL minimised)
{
    // As the dialog manager does: the control that had the focus gets it back
    // when the window is activated again.
    if (state == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Focus on the window itself, or elsewhere, leaves the control remembered earlier in
        // place.
        if (focus != nullptr && IsChild(window_, focus))
            lastFocus_ = focus;
        return;
    }
    // Brought forward, from the taskbar say, while a dialog or the warning
    // box keeps it disabled.
    if (!IsWindowEnabled(window_)) {
        PostMessageW(window_, HandOnActivationMessage, 0, 0);
        return;
    }
    Application.NoteActive(window_);
    if (minimised)
        return;
    HWND target = lastFocus_;
    // With nothing remembered, or a control since hidden or disabled, the first tab stop takes the
    // focus. DefWindowProcW is not called for WM_ACTIVATE, as it would focus the window itself.
    if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    if (target != nullptr)
        SetFocus(target);
}

void TForm::OnCommand(int id, HWND control, UINT code)
{
    const int index = control != nullptr ? built_.IndexOf(control) : -1;
    if (index >= 0) {
        // The tab stop moves before the form hears of the click, so its handler finds the tab
        // order up to date.
        if (code == BN_CLICKED && WindowDesign().controls[index].kind == Design::Kind::RadioButton)
            built_.MoveTabStopToChosen(index);
        OnControlNotified(control, code);
        return;
    }
    // Enter, from the dialog manager: it presses the button that has the
    // focus, as no button is a default one. Esc (IDCANCEL) closes nothing.
    if (id == IDOK) {
        HWND focus = GetFocus();
        // Push buttons answer with this flag; radio buttons, check boxes and edit fields do not,
        // so Enter does nothing on them. BM_CLICK comes back through OnCommand as BN_CLICKED, with
        // the button as the control.
        if (built_.IndexOf(focus) >= 0
            && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) != 0)
            SendMessageW(focus, BM_CLICK, 0, 0);
    }
}

HBRUSH TForm::OnControlColour(HDC dc, HWND control, int)
{
    return built_.ControlColours(dc, control);
}

void TForm::OnSysCommand(UINT command, int x, int y)
{
    // The program minimises as a whole into its one taskbar button, and
    // comes back from it.
    switch (command & 0xFFF0) {
    case SC_MINIMIZE: Application.Minimise(); return;
    case SC_RESTORE:
        // Other restores, such as from maximised or of a dialog, take the default path below.
        if (window_ == Application.MainWindow() && IsIconic(window_)) {
            Application.Restore();
            return;
        }
        break;
    }
    // The handler's return ends the message, so without this forwarding moving, sizing and the
    // close box, which becomes WM_CLOSE here, would do nothing.
    FORWARD_WM_SYSCOMMAND(window_, command, x, y, DefWindowProcW);
}
