#include "BuiltWindow.h"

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
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace Design {

namespace {

// The design's face where it is installed, else the first of its stand-ins
// that is. Without one, "MS Sans Serif" becomes the default sans-serif,
// which is wide enough to cut the captions the layout was measured for.
// Each look-up lists every family Qt knows, so each font looks once.
QString installedFamily(const Font& font)
{
    static std::vector<std::pair<const Font*, QString>> found;
    for (const auto& [known, family] : found)
        if (known == &font)
            return family;
    QString family = QString::fromLatin1(font.face);
    if (!QFontDatabase::hasFamily(family))
        for (const char* face : font.standIns)
            if (QFontDatabase::hasFamily(QString::fromLatin1(face))) {
                family = QString::fromLatin1(face);
                break;
            }
    found.emplace_back(&font, family);
    return family;
}

// The arrow keys in a group of radio buttons work as in a Windows dialog:
// Down and Right move to the next button of the group in tab order, Up and
// Left to the one before, round from the last to the first, and the button
// reached is chosen. Qt's own buttons move by their places on the screen,
// stop at the edge, and leave the button unchosen while none is checked.
class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        int step = 0;
        if (plain && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right))
            step = 1;
        else if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left))
            step = -1;
        if (step == 0) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const QList<QRadioButton*> group = groupInTabOrder();
        const qsizetype count = group.size();
        QRadioButton* reached = group[(group.indexOf(this) + step + count) % count];
        reached->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!reached->isChecked())
            reached->click();
    }

private:
    // This button and the others of its parent that take the keyboard, in
    // tab order from this one.
    QList<QRadioButton*> groupInTabOrder()
    {
        QList<QRadioButton*> group{this};
        for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
            auto* button = dynamic_cast<RadioButton*>(next);
            if (button != nullptr && button->parentWidget() == parentWidget() && button->isEnabled()
                && button->isVisibleTo(window()))
                group.append(button);
        }
        return group;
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
    case Kind::Edit: {
        auto* edit = new QLineEdit(caption, parent);
        // No limit on what the user types or pastes, as on Windows; Qt's
        // own would cut a paste at 32,767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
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

// The designed place, moved inside the work area of the screen there if the
// window would not fit: a scaled window on a small screen would otherwise
// hang past its edge. The position is the frame's, as the design's is.
QPoint placeOf(const Rect& outer)
{
    QScreen* screen = QGuiApplication::screenAt(QPoint(outer.left, outer.top));
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {outer.left, outer.top};
    const QRect work = screen->availableGeometry();
    const Rect placed = PlacedInside(outer, {work.left(), work.top(), work.width(), work.height()});
    return {placed.left, placed.top};
}

}  // namespace

void SetUpWindow(QWidget* window, const Window& design)
{
    window->setWindowTitle(text(design.caption));
    window->move(placeOf(design.outer));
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
    // Containers come before their children in the tab sequence.
    QWidget* previous = nullptr;
    for (int index : TabSequence(design)) {
        const Control& control = design.controls[index];
        QWidget* parent = control.parent == nullptr ? window : widget(control.parent);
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
        StopAtControl(design_, name, "нет в окне");
    if (widgets_[index] == nullptr)
        StopAtControl(design_, name, "ещё не сделан");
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
