#include "Unit1.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "Application.h"
#include "GdiObject.h"
#include "Host.h"
#include "Program.h"
#include "ProgramRandom.h"
#include "Text.h"
#include "Unit2.h"
#include "Unit3.h"

Tform1* form1 = nullptr;

namespace {

// The width a box needs for its whole caption in a window manager's title
// bar, which may centre it: in the bold caption font, in the system's face
// or in the face Linux desktops draw their titles in, whichever is wider, as
// Wine's own caption face is narrower than the desktop's DejaVu Sans.
int widthForTitle(HWND box)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW caption = metrics.lfCaptionFont;
    caption.lfWeight = FW_BOLD;
    const std::wstring title = Application.Title();
    int width = 0;
    HDC dc = GetDC(box);
    for (const wchar_t* face : {static_cast<const wchar_t*>(caption.lfFaceName), L"DejaVu Sans"}) {
        LOGFONTW log = caption;
        std::fill(std::begin(log.lfFaceName), std::end(log.lfFaceName), L'\0');
        std::wstring_view(face).substr(0, LF_FACESIZE - 1).copy(log.lfFaceName, LF_FACESIZE - 1);
        const GdiObject<HFONT> font(CreateFontIndirectW(&log));
        const HGDIOBJ previous = SelectObject(dc, font.get());
        SIZE extent{};
        GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
        TEXTMETRICW line{};
        GetTextMetricsW(dc, &line);
        SelectObject(dc, previous);
        width = std::max(width, Design::MessageBoxWidthForCentredTitle(extent.cx, line.tmHeight));
    }
    ReleaseDC(box, dc);
    return width;
}

// Windows makes a message box wide enough for its caption; Wine, where a
// window manager draws the frame, makes it only as wide as its text and
// button, and the window manager's title bar has no room left for
// "Skaldrun". Such a box is widened as it is laid out, before it shows, and
// stays centred, its button in the middle.
LRESULT CALLBACK widenMessageBox(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        RECT outer;
        GetWindowRect(call->hwnd, &outer);
        RECT client;
        GetClientRect(call->hwnd, &client);
        const int wider = widthForTitle(call->hwnd) - client.right;
        if (wider > 0) {
            SetWindowPos(call->hwnd, nullptr, outer.left - wider / 2, outer.top,
                outer.right - outer.left + wider, outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
            if (HWND button = GetDlgItem(call->hwnd, IDOK)) {
                RECT place;
                GetWindowRect(button, &place);
                MapWindowPoints(nullptr, call->hwnd, reinterpret_cast<POINT*>(&place), 2);
                SetWindowPos(button, nullptr, place.left + wider / 2, place.top, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The design's simple message box: modal, captioned with the application's
// title, no icon and one "OK" button, centred on the screen and wide enough
// for its caption.
void ShowMessage(const wchar_t* text)
{
    HHOOK widening = Host::WindowManagerDrawsFrames()
        ? SetWindowsHookExW(WH_CALLWNDPROCRET, widenMessageBox, nullptr, GetCurrentThreadId())
        : nullptr;
    MessageBoxW(form1->Handle(), text, Application.Title().c_str(), MB_OK);
    if (widening != nullptr)
        UnhookWindowsHookEx(widening);
}

}  // namespace

Tform1::Tform1()
    : TForm(Design::Form1Design, nullptr)
{
    // The main window's window is made at once, so it is the application's
    // first and main window; it is shown at start-up.
    Handle();
    // The main window is made once per run: nothing is chosen yet.
    SelectedRace = skaldrun::RaceCode::None;
}

void Tform1::OnControlsMade()
{
    Avtor = Control("Avtor");
    About = Control("About");
    GroupBox1 = Control("GroupBox1");
    human = Control("human");
    nightelfes = Control("nightelfes");
    orcs = Control("orcs");
    undead = Control("undead");
    nicc = Control("nicc");
    gen = Control("gen");
    name = Control("name");
}

void Tform1::OnControlNotified(HWND control, UINT code)
{
    if (code != BN_CLICKED)
        return;
    const std::pair<HWND, void (Tform1::*)()> onClick[] = {
        {Avtor, &Tform1::AvtorClick},
        {About, &Tform1::AboutClick},
        {human, &Tform1::humanClick},
        {nightelfes, &Tform1::nightelfesClick},
        {orcs, &Tform1::orcsClick},
        {undead, &Tform1::undeadClick},
        {gen, &Tform1::genClick},
    };
    for (const auto& [button, handler] : onClick)
        if (button == control)
            (this->*handler)();
}

void Tform1::humanClick()
{
    SelectedRace = Design::ControlNamed(Design::Form1Design, "human").race;
}

void Tform1::nightelfesClick()
{
    SelectedRace = Design::ControlNamed(Design::Form1Design, "nightelfes").race;
}

void Tform1::orcsClick()
{
    SelectedRace = Design::ControlNamed(Design::Form1Design, "orcs").race;
}

void Tform1::undeadClick()
{
    SelectedRace = Design::ControlNamed(Design::Form1Design, "undead").race;
}

void Tform1::genClick()
{
    const bool checked = SendMessageW(nicc, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const std::optional<std::string> generated = skaldrun::Generate(SelectedRace, checked);
    if (!generated) {
        ShowMessage(Utf16(Design::NoRaceWarning).c_str());
        return;
    }
    SetWindowTextW(name, Utf16(*generated).c_str());
}

void Tform1::AvtorClick()
{
    Autors->SetVisible(true);
    form1->SetEnabled(false);
}

void Tform1::AboutClick()
{
    aboutdialog->SetVisible(true);
    form1->SetEnabled(false);
}

void Tform1::OnClose()
{
    // The taskbar's "Close window" reaches the main window even while a
    // dialog keeps it disabled; then the dialog comes forward instead.
    if (!IsWindowEnabled(Handle())) {
        Application.ActivateProgram();
        return;
    }
    // Closing the main window ends the program; the windows are destroyed
    // after the message loop.
    PostQuitMessage(0);
}
