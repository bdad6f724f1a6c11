/*
 * Sets the window up from its design at construction, but makes its controls only when Built() is
 * first called, by showing the window or by looking up a control. A focus listener remembers the
 * last focused widget inside the window, and Activate() gives the keyboard back to it.
 */
#include "Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include "MessageBox.h"

TForm::TForm(const Design::Window& design, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , design_(design)
{
    Design::SetUpWindow(this, design);
    // Disabling the window takes the focus away from its controls.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && isAncestorOf(now))
            lastFocus_ = now;
    });
}

const Design::BuiltWindow& TForm::Built()
{
    if (!built_) {
        built_.emplace(this, design_);
        // Runs only once built_ is filled: the handler's Control() calls come back through
        // Built(), which would otherwise build again without end.
        OnControlsMade();
    }
    return *built_;
}

void TForm::setVisible(bool visible)
{
    if (visible)
        Built();
    QWidget::setVisible(visible);
}

void TForm::SetVisible(bool visible)
{
    setVisible(visible);
}

void TForm::SetEnabled(bool enabled)
{
    setEnabled(enabled);
}

void TForm::Activate()
{
    if (isMinimized())
        showNormal();
    // A window manager raises the window it activates.
    activateWindow();
    if (lastFocus_ != nullptr)
        lastFocus_->setFocus();
}

bool TForm::Checked(std::string_view control)
{
    return Control<QAbstractButton>(control)->isChecked();
}

void TForm::SetText(std::string_view control, const std::string& text)
{
    Control<QLineEdit>(control)->setText(QString::fromStdString(text));
}

void TForm::ShowMessage(std::string_view text)
{
    ::ShowMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
