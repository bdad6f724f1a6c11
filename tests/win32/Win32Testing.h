// What the Windows tests share: reading windows as another program sees
// them, and real input through SendInput, the way a user's mouse and keys
// reach a program.
#pragma once

#include <windows.h>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "WindowDesigns.h"

namespace Win32Testing {

// What the windows show, in the engine's and the designs' UTF-8.
std::string Utf8(std::wstring_view utf16);

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// A control's rect in the client area of its top-level window.
RECT RectInClient(HWND control);
SIZE SizeOf(const RECT& rect);

// The design's rect at a whole multiple of the density it was drawn at,
// 96 dpi: each of its pixels is TIMES pixels there.
RECT Enlarged(const Design::Rect& rect, int times);

// The children of a window in Z order, which is tab order.
std::vector<HWND> ChildrenOf(HWND window);
// The top-level windows a thread made, in Z order.
std::vector<HWND> WindowsOfThread(DWORD thread);
// The top-level windows of a process, in Z order.
std::vector<HWND> WindowsOfProcess(DWORD process);

// Polls the condition until it holds or the time is up, answering meanwhile
// the messages of any window the caller shows itself.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds = 5000);

// What a message box shows: its caption, its text, its buttons' captions,
// whether it has an icon, and where it stands on the screen.
struct MessageBoxContents {
    std::wstring title;
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool icon = false;
    RECT rect{};
};
// The message box shown among these windows, or nullptr.
HWND ShownMessageBox(const std::vector<HWND>& windows);
MessageBoxContents Read(HWND messageBox);

// Moves the mouse to a point on the screen and clicks there.
void ClickAt(POINT screen);
void ClickCentreOf(HWND window);
// Presses and releases a key, with modifiers held down around it.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
// Types text as Unicode key strokes.
void Type(const std::wstring& text);

// Whether Windows gives the window a button on the taskbar: a shown window
// without an owner, or one that asks for a button, unless it is a tool window.
bool HasTaskbarButton(HWND window);

bool RunningOnWine();

// The test program's arguments in UTF-16, which hold letters of any alphabet
// where argv holds those of the ANSI code page alone, without GoogleTest's.
std::vector<std::wstring> ProgramArguments();
// A path as Windows takes it: a Unix one, as CTest passes it under Wine, is
// on Wine's drive Z:.
std::wstring WindowsPath(std::wstring path);

}  // namespace Win32Testing

// RECT lives in the global namespace, so its comparison and printing do too.
bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& rect);
