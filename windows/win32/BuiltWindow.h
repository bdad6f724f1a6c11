// A top-level window built from its design: the window of the class the
// design names, at its designed place and outer size, and every control as
// the standard Windows control that behaves like it, placed, captioned, in
// its font and colours and in the designed tab order. Rects and fonts follow
// the window's density. The form it is built for (Form.h) gives it its
// behaviour.
#pragma once

#include <windows.h>
#include <string>
#include <string_view>
#include <vector>

#include "Accessibility.h"
#include "WindowDesigns.h"

class BuiltWindow {
public:
    BuiltWindow(const Design::Window& design, HWND owner);
    // Destroys the window and its controls, if they were made.
    ~BuiltWindow();
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;

    // Makes the window, hidden and empty, for a form: the window procedure
    // of the design's class gets FORM with WM_NCCREATE.
    HWND Create(void* form);
    // Then gives it its size at its density and its place on the screen,
    // and makes its controls.
    void Build();

    HWND Window() const { return window_; }
    const Design::Window& WindowDesign() const { return design_; }
    // The control of that name in the design.
    HWND Control(std::string_view name) const;
    // The index in the design's table of one of the controls, or -1.
    int IndexOf(HWND control) const;
    // What annotating the controls' accessible names gave: S_OK, or why not.
    HRESULT AccessibleNamesResult() const { return accessibleNamesResult_; }

    // The window's outer size at its density, in the frame it was made with.
    SIZE OuterSize() const;
    // At a new density: the window where Windows suggests, and every rect and
    // font scaled anew.
    void Rescale(UINT dpi, const RECT& suggested);
    // A run of radio buttons takes Tab at the one chosen.
    void MoveTabStopToChosen(int chosen);
    // A control's text and background colours, set into its DC as
    // WM_CTLCOLORSTATIC and WM_CTLCOLORBTN ask, and the brush of its
    // background.
    HBRUSH ControlColours(HDC dc, HWND control) const;

private:
    // A control's rect in the client area, at the window's density.
    struct Place {
        int left;
        int top;
        int width;
        int height;
    };
    Place PlaceOf(int index) const;
    void CreateControls();
    // Gives a control its font and a text the width its caption needs.
    void SetFontAndFit(int index);
    void Layout();

    const Design::Window& design_;
    std::wstring className_;
    HWND owner_;
    HWND window_ = nullptr;
    std::vector<HWND> controls_;  // in the order of the design's table
    UINT dpi_ = 96;
    AccessibleNames accessibleNames_;
    HRESULT accessibleNamesResult_ = S_OK;
};
