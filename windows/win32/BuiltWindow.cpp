#include "BuiltWindow.h"

#include <algorithm>
#include <cstdlib>

#include "Dpi.h"
#include "Fonts.h"
#include "Host.h"
#include "Text.h"

namespace {

// Control ids stay clear of IDOK and IDCANCEL, which the dialog manager sends
// for Enter and Esc.
constexpr int FirstControlId = 100;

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

BuiltWindow::BuiltWindow(const Design::Window& design, HWND owner)
    : design_(design)
    , className_(Utf16(design.className))
    , owner_(owner)
{
}

BuiltWindow::~BuiltWindow()
{
    if (window_ == nullptr)
        return;
    // The names go before the controls they were given to.
    accessibleNames_.Clear();
    DestroyWindow(window_);
}

HWND BuiltWindow::Create(void* form)
{
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, className_.c_str(), Utf16(design_.caption).c_str(),
        styleOf(design_, owner_), design_.outer.left, design_.outer.top, design_.outer.width,
        design_.outer.height, owner_, nullptr, GetModuleHandleW(nullptr), form);
    if (window_ == nullptr)
        std::abort();
    return window_;
}

void BuiltWindow::Build()
{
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
}

HWND BuiltWindow::Control(std::string_view name) const
{
    const int index = Design::IndexOf(design_, name);
    if (index < 0)
        Design::StopAtControl(design_, name, "нет в окне");
    return controls_[index];
}

int BuiltWindow::IndexOf(HWND control) const
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

void BuiltWindow::CreateControls()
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

BuiltWindow::Place BuiltWindow::PlaceOf(int index) const
{
    const Design::Rect rect = Design::ClientRect(design_, index);
    return {Dpi::Scale(rect.left, dpi_), Dpi::Scale(rect.top, dpi_), Dpi::Scale(rect.width, dpi_),
        Dpi::Scale(rect.height, dpi_)};
}

void BuiltWindow::SetFontAndFit(int index)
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

void BuiltWindow::Layout()
{
    for (int index = 0; index < static_cast<int>(controls_.size()); ++index) {
        const Place place = PlaceOf(index);
        SetWindowPos(controls_[index], nullptr, place.left, place.top, place.width, place.height,
            SWP_NOZORDER | SWP_NOACTIVATE);
        SetFontAndFit(index);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

SIZE BuiltWindow::OuterSize() const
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

void BuiltWindow::Rescale(UINT dpi, const RECT& suggested)
{
    dpi_ = dpi;
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

void BuiltWindow::MoveTabStopToChosen(int chosen)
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

HBRUSH BuiltWindow::ControlColours(HDC dc, HWND control) const
{
    const int index = IndexOf(control);
    const bool olive = index >= 0 && design_.controls[index].colour == Design::TextColour::Olive;
    SetTextColor(dc, olive ? colorRef(Design::clOlive) : GetSysColor(COLOR_WINDOWTEXT));
    if (index >= 0 && isText(design_.controls[index].kind)) {
        SetBkMode(dc, TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
