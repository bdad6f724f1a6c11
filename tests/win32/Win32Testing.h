// What the Windows tests share: reading windows as another program sees
// them, and real input through SendInput, the way a user's mouse and keys
// reach a program.
#pragma once

#include <windows.h>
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

// The design's rect of a control, at a density.
RECT Scaled(const Design::Rect& rect, UINT dpi);

// The children of a window in Z order, which is tab order.
std::vector<HWND> ChildrenOf(HWND window);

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

}  // namespace Win32Testing

// RECT lives in the global namespace, so its comparison and printing do too.
bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& rect);
