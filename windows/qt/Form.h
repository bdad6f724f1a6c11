// What every window of the program is on Qt: a top-level widget, set up from
// its design when it is made and given its controls when they are first
// needed, as a dialog's are when it first opens, so that start-up pays only
// for the main window's. It is the view the windows' shared behaviour drives,
// and it gives the keyboard back to the control that last had it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "Behaviour.h"
#include "BuiltWindow.h"
#include "WindowDesigns.h"

class TForm : public QWidget, public Behaviour::FormView {
    Q_OBJECT

public:
    TForm(const Design::Window& design, Qt::WindowFlags flags = {});

    const Design::Window& WindowDesign() const { return design_; }
    // The control of that name, as the widget class it was made as.
    template <typename Widget> Widget* Control(std::string_view name)
    {
        return Built().control<Widget>(name);
    }

    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void Activate() override;
    bool Checked(std::string_view control) override;
    void SetText(std::string_view control, const std::string& text) override;
    void ShowMessage(std::string_view text) override;

    // However it is shown, a window has its controls first.
    void setVisible(bool visible) override;

protected:
    // The controls, made now if they are not yet.
    const Design::BuiltWindow& Built();
    // The controls are made: a window binds its members to them here.
    virtual void OnControlsMade() { }

private:
    const Design::Window& design_;
    std::optional<Design::BuiltWindow> built_;
    QPointer<QWidget> lastFocus_;
};
