// What every window of the program is on Win32, on a window built from its
// design (BuiltWindow.h): the view the windows' shared behaviour drives; one
// window procedure for all of them; the window made when it is first needed;
// held sizes; the focus kept while the window is inactive and given back when
// it is active again; Enter pressing the focused button; the activation
// handed on while a dialog keeps the window disabled; and the program
// minimised as a whole and brought back.
#pragma once

#include <windows.h>
#include <string>
#include <string_view>

#include "Behaviour.h"
#include "BuiltWindow.h"
#include "WindowDesigns.h"

class TForm : public Behaviour::FormView {
public:
    TForm(const Design::Window& design, HWND owner);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The window, made with its controls when it is first needed: the main
    // window's at once, a dialog's when it is first opened, so that start-up
    // pays nothing for it.
    HWND Handle();
    const Design::Window& WindowDesign() const { return built_.WindowDesign(); }
    // The control of that name in the design.
    HWND Control(std::string_view name);
    // What annotating the controls' accessible names gave: S_OK, or why not.
    HRESULT AccessibleNamesResult() const { return built_.AccessibleNamesResult(); }

    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    // As the close box does: the window decides in OnClose what closing means.
    void Close();
    void Activate() override;
    bool Checked(std::string_view control) override;
    void SetText(std::string_view control, const std::string& text) override;
    void ShowMessage(std::string_view text) override;

    // The window procedure of every form.
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Registers the window class the design names; false, having said on
    // standard error which class and why, when Windows refuses it.
    static bool RegisterWindowClass(const Design::Window& design, HICON icon);
    static void UnregisterWindowClass(const Design::Window& design);

protected:
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A control's notification: BN_CLICKED from a button, and the like.
    virtual void OnControlNotified(HWND control, UINT code);
    virtual void OnClose() = 0;
    // The controls are made: a window binds its members to them here.
    virtual void OnControlsMade() { }

private:
    void HandleNeeded();

    void OnGetMinMaxInfo(MINMAXINFO* limits);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void OnActivate(UINT state, HWND other, BOOL minimised);
    void OnCommand(int id, HWND control, UINT code);
    HBRUSH OnControlColour(HDC dc, HWND control, int type);
    void OnSysCommand(UINT command, int x, int y);

    BuiltWindow built_;
    // Known from WM_NCCREATE on, before the window is built.
    HWND window_ = nullptr;
    HWND lastFocus_ = nullptr;
};
