#include "DesignMetrics.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdlib>

namespace Design {

namespace {

// The design's face where it is installed, else the first of its stand-ins
// that is. Without one, "MS Sans Serif" becomes the default sans-serif,
// which is wide enough to cut the captions the layout was measured for.
QString installedFamily(const Font& font)
{
    const QString named = QString::fromLatin1(font.face);
    if (QFontDatabase::hasFamily(named))
        return named;
    for (const char* face : font.standIns)
        if (QFontDatabase::hasFamily(QString::fromLatin1(face)))
            return QString::fromLatin1(face);
    return named;
}

// An arrow key in a group of radio buttons chooses the button it moves to, as
// on Windows. Qt's own buttons move the focus alone while none is checked.
class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QRadioButton::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: break;
        default: return;
        }
        auto* reached = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        if (reached != nullptr && reached != this && reached->parentWidget() == parentWidget()
            && !reached->isChecked())
            reached->click();
    }
};

QWidget* make(const Control& control, QWidget* parent)
{
    const QString caption = text(control.caption);
    switch (control.kind) {
    case Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        // Outside a dialog an auto-default button takes Enter only while it
        // has the focus, which is how the design's buttons behave; none is the
        // window's default or cancel button.
        button->setAutoDefault(true);
        button->setDefault(false);
        return button;
    }
    case Kind::GroupBox: return new QGroupBox(caption, parent);
    case Kind::RadioButton: return new RadioButton(caption, parent);
    case Kind::CheckBox: return new QCheckBox(caption, parent);
    case Kind::Edit: return new QLineEdit(caption, parent);
    case Kind::Label:
    case Kind::StaticText: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    }
    std::abort();
}

void setUpWindow(QWidget* window, const Window& design)
{
    window->setWindowTitle(text(design.caption));
    window->move(design.outer.left, design.outer.top);
    const QSize client(design.outer.width - 2 * FrameSide, design.outer.height - FrameTop - FrameBottom);
    if (design.sizing == Sizing::Fixed)
        window->setFixedSize(client);
    else
        window->resize(client);

    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, clBtnFace());
    palette.setColor(QPalette::WindowText, clWindowText());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(toQFont(design.font));
}

}  // namespace

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QFont toQFont(const Font& font)
{
    QFont result(installedFamily(font));
    result.setPixelSize(font.height);
    result.setWeight(font.weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    // Qt's text is Unicode, so the character set needs no counterpart.
    result.setStyleHint(font.generic == Generic::Serif ? QFont::Serif : QFont::SansSerif);
    return result;
}

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor clWindowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

QColor toQColor(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

BuiltWindow::BuiltWindow(QWidget* window, const Window& design)
    : design_(design)
    , widgets_(design.controls.size(), nullptr)
{
    setUpWindow(window, design);
    // Containers come before their children in the tab sequence.
    QWidget* previous = nullptr;
    for (int index : TabSequence(design)) {
        const Control& control = design.controls[index];
        QWidget* parent = control.parent == nullptr ? window : widgets_[IndexOf(design, control.parent)];
        QWidget* made = make(control, parent);
        if (control.font != nullptr)
            made->setFont(toQFont(*control.font));
        if (control.colour == TextColour::Olive) {
            QPalette palette = made->palette();
            palette.setColor(QPalette::WindowText, toQColor(clOlive));
            made->setPalette(palette);
        }
        if (control.accessibleName != nullptr)
            made->setAccessibleName(text(control.accessibleName));
        made->setGeometry(control.rect.left, control.rect.top, control.rect.width, control.rect.height);
        widgets_[index] = made;

        if ((made->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        if (previous == nullptr)
            made->setFocus();
        else
            QWidget::setTabOrder(previous, made);
        previous = made;
    }
}

QWidget* BuiltWindow::widget(std::string_view name) const
{
    const int index = IndexOf(design_, name);
    if (index < 0)
        std::abort();
    return widgets_[index];
}

void fitLabelsToText(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const int needed = label->sizeHint().width();
        if (needed > label->width())
            label->resize(needed, label->height());
    }
}

}  // namespace Design
