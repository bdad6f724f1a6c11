#include "BuiltWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <windowsx.h>

#include "Application.h"
#include "Dpi.h"
#include "Fonts.h"
#include "Host.h"
#include "Text.h"

// Hands a message to a member function through the cracker of <windowsx.h>.
#define HANDLE_MEMBER(message, member)                                                                       \
    case message:                                                                                            \
        return HANDLE_##message(                                                                             \
            window_, wParam, lParam, [this](HWND, auto... arguments) { return member(arguments...); })

namespace {

// Control ids stay clear of IDOK and IDCANCEL, which the dialog manager sends
// for Enter and Esc.
constexpr int FirstControlId = 100;
// Activation is handed on after the window's own activation has finished.
constexpr UINT HandOnActivationMessage = WM_APP + 1;

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

ControlClass classOf(Design::Kind kind)
{
    switch (kind) {
    case Design::Kind::Button: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case Design::Kind::GroupBox: return {L"BUTTON", BS_GROUPBOX, 0};
    case Design::Kind::RadioButton: return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case Design::Kind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case Design::Kind::Edit: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Design::Kind::Label:
    case Design::Kind::StaticText: return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    }
    std::abort();
}

// The design's texts size themselves to their caption, and are drawn on
// the window's own background, as the rects of the About dialog's lines
// overlap: an opaque one would paint over the letters of the one above.
bool isText(Design::Kind kind)
{
    return kind == Design::Kind::Label || kind == Design::Kind::StaticText;
}

// The ordinary frame of a top-level window, with its sizing border, in which
// the design measured the outer sizes. A window manager that draws the frame
// learns from that border alone that it may resize the window: Wine tells it
// a window's size is fixed, by minimum and maximum size hints, only for a
// window without one. There a fixed window goes without, so that no window
// manager stretches it into a black frame.
//
// There a dialog, a window with an owner, is a popup window too: Wine then
// types it a dialog to the window manager, which gives a dialog the keyboard
// as it opens, as Windows activates a window it shows. Typed an ordinary
// window that skips the taskbar, openbox would leave the keyboard and its
// Alt+F4 with the disabled main window. The frame is the same either way.
constexpr DWORD DesignedStyle = WS_OVERLAPPEDWINDOW;

DWORD styleOf(const Design::Window& design, HWND owner)
{
    if (!Host::WindowManagerDrawsFrames())
        return DesignedStyle;
    DWORD style = DesignedStyle;
    if (design.sizing == Design::Sizing::Fixed)
        style &= ~WS_THICKFRAME;
    if (owner != nullptr)
        style |= WS_POPUP;
    return style;
}

bool sameParent(const Design::Control& a, const Design::Control& b)
{
    if (a.parent == nullptr || b.parent == nullptr)
        return a.parent == b.parent;
    return std::string_view(a.parent) == b.parent;
}

COLORREF colorRef(Design::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

int textWidth(HWND control, HFONT font)
{
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    const int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT extent{};
    DrawTextW(dc, text.data(), length, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return extent.right - extent.left;
}

}  // namespace

DesignedWindow::DesignedWindow(const Design::Window& design, HWND owner)
    : design_(design)
    , className_(Utf16(design.className))
    , owner_(owner)
{
}

HWND DesignedWindow::Handle()
{
    HandleNeeded();
    return window_;
}

void DesignedWindow::HandleNeeded()
{
    if (window_ != nullptr)
        return;
    CreateWindowExW(WS_EX_CONTROLPARENT, className_.c_str(), Utf16(design_.caption).c_str(),
        styleOf(design_, owner_), design_.outer.left, design_.outer.top, design_.outer.width,
        design_.outer.height, owner_, nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr)
        std::abort();
    Application.Adopt(window_);
    // The size follows the window's density; the position is the designed
    // one, moved inside the monitor's work area if the window would not fit
    // there, as it may not at a high density on a small screen.
    dpi_ = Dpi::OfWindow(window_);
    const SIZE size = OuterSize();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(
        MonitorFromPoint({design_.outer.left, design_.outer.top}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const Design::Rect placed
        = Design::PlacedInside({design_.outer.left, design_.outer.top, size.cx, size.cy},
            {work.left, work.top, work.right - work.left, work.bottom - work.top});
    SetWindowPos(window_, nullptr, placed.left, placed.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CreateControls();
    OnControlsMade();
}

DesignedWindow::~DesignedWindow()
{
    if (window_ == nullptr)
        return;
    // Nothing of this object answers the messages of the window's destruction.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    Application.Forget(window_);
    accessibleNames_.Clear();
    DestroyWindow(window_);
}

void DesignedWindow::RegisterClass(const Design::Window& design, HICON icon)
{
    const std::wstring className = Utf16(design.className);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);
}

LRESULT CALLBACK DesignedWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created
            = static_cast<DesignedWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<DesignedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT DesignedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MEMBER(WM_GETMINMAXINFO, OnGetMinMaxInfo);
        HANDLE_MEMBER(WM_ACTIVATE, OnActivate);
        HANDLE_MEMBER(WM_COMMAND, OnCommand);
        HANDLE_MEMBER(WM_CTLCOLORSTATIC, OnControlColour);
        HANDLE_MEMBER(WM_CTLCOLORBTN, OnControlColour);
        HANDLE_MEMBER(WM_CLOSE, OnClose);
        HANDLE_MEMBER(WM_SYSCOMMAND, OnSysCommand);
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case HandOnActivationMessage: Application.ActivateProgram(); return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void DesignedWindow::OnControlNotified(HWND, UINT) { }

HWND DesignedWindow::Control(std::string_view name)
{
    HandleNeeded();
    const int index = Design::IndexOf(design_, name);
    if (index < 0)
        std::abort();
    return controls_[index];
}

void DesignedWindow::SetVisible(bool visible)
{
    if (visible || window_ != nullptr)
        ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
}

void DesignedWindow::SetEnabled(bool enabled)
{
    EnableWindow(Handle(), enabled);
}

void DesignedWindow::Close()
{
    if (window_ != nullptr)
        SendMessageW(window_, WM_CLOSE, 0, 0);
}

void DesignedWindow::CreateControls()
{
    controls_.assign(design_.controls.size(), nullptr);
    // Creation order is tab order. Every control opens a group of its own but
    // a radio button after another, so the arrow keys move within a run of
    // radio buttons; the run's first takes Tab until one of them is chosen.
    bool afterRadioButton = false;
    for (int index : Design::TabSequence(design_)) {
        const Design::Control& control = design_.controls[index];
        const ControlClass controlClass = classOf(control.kind);
        const bool radioButton = control.kind == Design::Kind::RadioButton;
        DWORD style = controlClass.style | WS_CHILD | WS_VISIBLE;
        if (!(radioButton && afterRadioButton))
            style |= WS_GROUP;
        if (radioButton && !afterRadioButton)
            style |= WS_TABSTOP;
        afterRadioButton = radioButton;

        const Place place = PlaceOf(index);
        HWND made = CreateWindowExW(controlClass.exStyle, controlClass.name, Utf16(control.caption).c_str(),
            style, place.left, place.top, place.width, place.height, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + index)), GetModuleHandleW(nullptr),
            nullptr);
        if (made == nullptr)
            std::abort();
        controls_[index] = made;
        SetFontAndFit(index);
        // No limit on what the user types or pastes.
        if (control.kind == Design::Kind::Edit)
            SendMessageW(made, EM_SETLIMITTEXT, 0, 0);
        if (control.accessibleName != nullptr) {
            const HRESULT named = accessibleNames_.Set(made, Utf16(control.accessibleName).c_str());
            if (FAILED(named))
                accessibleNamesResult_ = named;
        }
    }
}

DesignedWindow::Place DesignedWindow::PlaceOf(int index) const
{
    const Design::Rect rect = Design::ClientRect(design_, index);
    return {Dpi::Scale(rect.left, dpi_), Dpi::Scale(rect.top, dpi_), Dpi::Scale(rect.width, dpi_),
        Dpi::Scale(rect.height, dpi_)};
}

void DesignedWindow::SetFontAndFit(int index)
{
    const Design::Control& control = design_.controls[index];
    HFONT font = FontFor(control.font != nullptr ? *control.font : design_.font, dpi_);
    SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!isText(control.kind))
        return;
    const Place place = PlaceOf(index);
    const int needed = textWidth(controls_[index], font);
    if (needed > place.width)
        SetWindowPos(controls_[index], nullptr, 0, 0, needed, place.height,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DesignedWindow::Layout()
{
    for (int index = 0; index < static_cast<int>(controls_.size()); ++index) {
        const Place place = PlaceOf(index);
        SetWindowPos(controls_[index], nullptr, place.left, place.top, place.width, place.height,
            SWP_NOZORDER | SWP_NOACTIVATE);
        SetFontAndFit(index);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

int DesignedWindow::IndexOfControl(HWND control) const
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

SIZE DesignedWindow::OuterSize() const
{
    SIZE size{Dpi::Scale(design_.outer.width, dpi_), Dpi::Scale(design_.outer.height, dpi_)};
    // A window without the sizing border is smaller by the border's width,
    // so that its client area stays as designed. That happens under Wine
    // alone, where every window has the system's density and frame metrics.
    RECT designed{};
    RECT actual{};
    AdjustWindowRectEx(&designed, DesignedStyle, FALSE, 0);
    AdjustWindowRectEx(&actual, styleOf(design_, owner_), FALSE, 0);
    size.cx -= (designed.right - designed.left) - (actual.right - actual.left);
    size.cy -= (designed.bottom - designed.top) - (actual.bottom - actual.top);
    return size;
}

void DesignedWindow::MoveTabStopToChosen(int chosen)
{
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const Design::Control& control = design_.controls[index];
        if (control.kind != Design::Kind::RadioButton || !sameParent(control, design_.controls[chosen]))
            continue;
        const LONG_PTR style = GetWindowLongPtrW(controls_[index], GWL_STYLE);
        const LONG_PTR tabStop = static_cast<int>(index) == chosen ? WS_TABSTOP : 0;
        SetWindowLongPtrW(controls_[index], GWL_STYLE, (style & ~LONG_PTR{WS_TABSTOP}) | tabStop);
    }
}

void DesignedWindow::OnGetMinMaxInfo(MINMAXINFO* limits)
{
    if (design_.sizing != Design::Sizing::Fixed)
        return;
    const SIZE size = OuterSize();
    limits->ptMinTrackSize = limits->ptMaxTrackSize = limits->ptMaxSize = {size.cx, size.cy};
}

void DesignedWindow::OnDpiChanged(UINT dpi, const RECT& suggested)
{
    dpi_ = dpi;
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

void DesignedWindow::OnActivate(UINT state, HWND, BOOL minimised)
{
    // As the dialog manager does: the control that had the focus gets it back
    // when the window is activated again.
    if (state == WA_INACTIVE) {
        HWND focus = GetFocus();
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
    if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    if (target != nullptr)
        SetFocus(target);
}

void DesignedWindow::OnCommand(int id, HWND control, UINT code)
{
    const int index = control != nullptr ? IndexOfControl(control) : -1;
    if (index >= 0) {
        if (code == BN_CLICKED && design_.controls[index].kind == Design::Kind::RadioButton)
            MoveTabStopToChosen(index);
        OnControlNotified(control, code);
        return;
    }
    // Enter, from the dialog manager: it presses the button that has the
    // focus, as no button is a default one. Esc (IDCANCEL) closes nothing.
    if (id == IDOK) {
        HWND focus = GetFocus();
        if (IndexOfControl(focus) >= 0
            && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) != 0)
            SendMessageW(focus, BM_CLICK, 0, 0);
    }
}

HBRUSH DesignedWindow::OnControlColour(HDC dc, HWND control, int)
{
    const int index = IndexOfControl(control);
    const bool olive = index >= 0 && design_.controls[index].colour == Design::TextColour::Olive;
    SetTextColor(dc, olive ? colorRef(Design::clOlive) : GetSysColor(COLOR_WINDOWTEXT));
    if (index >= 0 && isText(design_.controls[index].kind)) {
        SetBkMode(dc, TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

void DesignedWindow::OnSysCommand(UINT command, int x, int y)
{
    // The program minimises as a whole into its one taskbar button, and
    // comes back from it.
    switch (command & 0xFFF0) {
    case SC_MINIMIZE: Application.Minimise(); return;
    case SC_RESTORE:
        if (window_ == Application.MainWindow() && IsIconic(window_)) {
            Application.Restore();
            return;
        }
        break;
    }
    FORWARD_WM_SYSCOMMAND(window_, command, x, y, DefWindowProcW);
}
