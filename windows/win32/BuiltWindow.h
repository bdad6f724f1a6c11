// A top-level window built from its design: the window class named after the
// design's class, the window at its designed place and outer size, and every
// control as the standard Windows control that behaves like it, placed,
// captioned, in its font and in the designed tab order. Rects and fonts
// follow the window's density. What the design's toolkit gave every form is
// here too: held sizes, the background and text colours, the focus kept
// while the window is inactive, Enter pressing the focused button.
#pragma once

#include <windows.h>
#include <string>
#include <string_view>
#include <vector>

#include "Accessibility.h"
#include "WindowDesigns.h"

class DesignedWindow {
public:
    DesignedWindow(const Design::Window& design, HWND owner);
    virtual ~DesignedWindow();
    DesignedWindow(const DesignedWindow&) = delete;
    DesignedWindow& operator=(const DesignedWindow&) = delete;

    // The window, made with its controls when it is first needed, as the
    // design's toolkit made its forms' windows: the main window at once, a
    // dialog when it is first opened, so that start-up pays nothing for it.
    HWND Handle();
    const Design::Window& WindowDesign() const { return design_; }
    // The control of that name in the design.
    HWND Control(std::string_view name);
    // What annotating the controls' accessible names gave: S_OK, or why not.
    HRESULT AccessibleNamesResult() const { return accessibleNamesResult_; }

    // What the design's toolkit offered every form.
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    // As the close box does: the window decides in OnClose what closing means.
    void Close();

    // The window procedure of every designed window.
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Registers the window class the design names.
    static void RegisterClass(const Design::Window& design, HICON icon);

protected:
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A control's notification: BN_CLICKED from a button, and the like.
    virtual void OnControlNotified(HWND control, UINT code);
    virtual void OnClose() = 0;
    // The controls are made: a window binds its members to them here.
    virtual void OnControlsMade() { }

private:
    void HandleNeeded();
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
    int IndexOfControl(HWND control) const;
    SIZE OuterSize() const;
    void MoveTabStopToChosen(int chosen);

    void OnGetMinMaxInfo(MINMAXINFO* limits);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnActivate(UINT state, HWND other, BOOL minimised);
    void OnCommand(int id, HWND control, UINT code);
    HBRUSH OnControlColour(HDC dc, HWND control, int type);
    void OnSysCommand(UINT command, int x, int y);

    const Design::Window& design_;
    std::wstring className_;
    HWND owner_;
    HWND window_ = nullptr;
    std::vector<HWND> controls_;  // in the order of the design's table
    HWND lastFocus_ = nullptr;
    UINT dpi_ = 96;
    AccessibleNames accessibleNames_;
    HRESULT accessibleNamesResult_ = S_OK;
};
