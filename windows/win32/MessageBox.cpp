#include "MessageBox.h"

#include <windows.h>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "Application.h"
#include "GdiObject.h"
#include "Host.h"
#include "WindowDesigns.h"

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
// stays centred, its button in the middle. And it is given the program's
// icon, which a window manager shows in its frame and its lists, where Wine
// would give it the wine glass.
LRESULT CALLBACK fitMessageBoxToWindowManager(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        if (HWND main = Application.MainWindow())
            for (const auto& [size, icon] :
                {std::pair{ICON_BIG, GCLP_HICON}, std::pair{ICON_SMALL, GCLP_HICONSM}})
                SendMessageW(call->hwnd, WM_SETICON, size, static_cast<LPARAM>(GetClassLongPtrW(main, icon)));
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

}  // namespace

void ShowMessage(const wchar_t* text)
{
    HHOOK fitting = Host::WindowManagerDrawsFrames()
        ? SetWindowsHookExW(WH_CALLWNDPROCRET, fitMessageBoxToWindowManager, nullptr, GetCurrentThreadId())
        : nullptr;
    MessageBoxW(Application.MainWindow(), text, Application.Title().c_str(), MB_OK);
    if (fitting != nullptr)
        UnhookWindowsHookEx(fitting);
}
