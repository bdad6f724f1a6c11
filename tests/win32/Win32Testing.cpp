/*
 * Finds other windows through enumeration, reads them with messages and queries, and drives them
 * with synthetic mouse and keyboard input. The enumerating functions share one callback or a small
 * struct passed through LPARAM, and their lists feed the search for a message box, whose contents
 * are then read child by child. Clicks and key strokes are built as INPUT arrays and leave through
 * one sender. Input is only queued, so a caller waits for its effect by polling a condition. No
 * state is kept between calls.
 */
#include "Win32Testing.h"

#include <algorithm>
#include <shellapi.h>

namespace Win32Testing {

namespace {

// One SendInput call takes the whole batch, so the user's or another program's input can't fall
// between its events.
void send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// LPARAM carries a pointer to the caller's vector, which must outlive the enumeration; returning
// TRUE keeps it going.
BOOL CALLBACK collectWindow(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

std::string Utf8(std::wstring_view utf16)
{
    // WideCharToMultiByte fails on a length of zero, so empty text is answered here.
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    // The first call only measures. With an explicit length, no terminator is counted or written.
    std::string text(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, utf16.data(), size, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

std::wstring TextOf(HWND window)
{
    // The message, not GetWindowText, which gives another process's controls
    // only the text they were created with.
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // One more for the terminator that WM_GETTEXT writes; the resize below trims to the count it
    // returns, which leaves the terminator out.
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = L"";
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

RECT RectInClient(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    // A RECT is passed as its two corner points, mapped from the screen (nullptr) to the root
    // window's client area.
    MapWindowPoints(nullptr, GetAncestor(control, GA_ROOT), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE SizeOf(const RECT& rect)
{
    return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT Enlarged(const Design::Rect& rect, int times)
{
    return {rect.left * times, rect.top * times, (rect.left + rect.width) * times,
        (rect.top + rect.height) * times};
}

std::vector<HWND> ChildrenOf(HWND window)
{
    std::vector<HWND> all;
    EnumChildWindows(window, collectWindow, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> direct;
    // EnumChildWindows also descends into grandchildren, so only windows whose parent is this one
    // are kept.
    for (HWND child : all)
        if (GetParent(child) == window)
            direct.push_back(child);
    return direct;
}

std::vector<HWND> WindowsOfThread(DWORD thread)
{
    std::vector<HWND> windows;
    EnumThreadWindows(thread, collectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> WindowsOfProcess(DWORD process)
{
    struct Found {
        DWORD process;
        std::vector<HWND> windows;
    } found{process, {}};
    EnumWindows(
        [](HWND window, LPARAM into) -> BOOL {
            auto* found = reinterpret_cast<Found*>(into);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == found->process)
                found->windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        // Unsigned subtraction stays right when the tick count wraps to zero. The condition is
        // tested first, so one that already holds succeeds even with a timeout of 0.
        if (GetTickCount() - start > timeoutMilliseconds)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        // Sleeps at most 10 ms, less if a message arrives, then the condition is tested again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

HWND ShownMessageBox(const std::vector<HWND>& windows)
{
    for (HWND window : windows)
        if (ClassOf(window) == L"#32770" && IsWindowVisible(window))
            return window;
    return nullptr;
}

MessageBoxContents Read(HWND messageBox)
{
    MessageBoxContents contents;
    contents.title = TextOf(messageBox);
    GetWindowRect(messageBox, &contents.rect);
    for (HWND child : ChildrenOf(messageBox)) {
        if (!IsWindowVisible(child))
            continue;
        if (ClassOf(child) == L"Button") {
            contents.buttons.push_back(TextOf(child));
        } else if (ClassOf(child) == L"Static") {
            // The icon and the text are both Static controls; only the one holding an icon answers
            // STM_GETICON with a handle.
            if (SendMessageW(child, STM_GETICON, 0, 0) != 0)
                contents.icon = true;
            else if (!TextOf(child).empty())
                contents.text = TextOf(child);
        }
    }
    return contents;
}

void ClickAt(POINT screen)
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the virtual screen, whose left edge may be
    // negative. With left 0 and width 1920, x 960 becomes 32785 and the last pixel, 1919, becomes
    // 65535.
    move.mi.dx = MulDiv(screen.x - left, 65535, width - 1);
    move.mi.dy = MulDiv(screen.y - top, 65535, height - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    INPUT down = move;
    down.mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    INPUT up = move;
    up.mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    send({move, down, up});
}

void ClickCentreOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(keyInput(modifier, false));
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    // Modifiers are released in reverse: Ctrl and Shift around a key go Ctrl down, Shift down, key
    // down, key up, Shift up, Ctrl up.
    for (auto modifier = modifiers.end(); modifier != modifiers.begin();)
        inputs.push_back(keyInput(*--modifier, true));
    send(inputs);
}

void Type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t letter : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        // Each UTF-16 unit is sent as its own press and release, so a letter outside the basic
        // plane goes as two pairs.
        input.ki.wScan = letter;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    send(inputs);
}

bool HasTaskbarButton(HWND window)
{
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (!IsWindowVisible(window))
        return false;
    // Tested before owner and tool style, so this style wins over both.
    if (exStyle & WS_EX_APPWINDOW)
        return true;
    return GetWindow(window, GW_OWNER) == nullptr && !(exStyle & WS_EX_TOOLWINDOW);
}

bool RunningOnWine()
{
    // Wine's ntdll exports this function and Windows' own doesn't.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::vector<std::wstring> ProgramArguments()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> program;
    // Starts at 1 to skip the program's name; every argument beginning with two dashes is dropped.
    for (int index = 1; index < count; ++index)
        if (std::wstring_view(arguments[index]).substr(0, 2) != L"--")
            program.emplace_back(arguments[index]);
    // The array and its strings are one block, freed only after the strings are copied.
    LocalFree(arguments);
    return program;
}

std::wstring WindowsPath(std::wstring path)
{
    if (!path.starts_with(L"/"))
        return path;
    // For example, /tmp/a.exe becomes Z:\tmp\a.exe; a path without a leading slash is returned
    // unchanged above.
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return L"Z:" + path;
}

}  // namespace Win32Testing

bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
