// A window built from its design, and the one place that turns the designs'
// figures into Qt's terms: design pixels become device-independent pixels,
// fonts are found by face and character height, outer window sizes lose the
// frame they were measured with, and each control becomes the Qt widget that
// behaves like it.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>
#include <vector>

#include "WindowDesigns.h"

class QWidget;

namespace Design {

QString text(const char* utf8);
QFont toQFont(const Font& font);

// The design's system colours follow the desktop's palette, as they do on
// Windows.
QColor clBtnFace();
QColor clWindowText();
QColor toQColor(Colour colour);

// The window itself as designed: its caption, placed at its designed
// position with the client size its outer size leaves, in the design's
// colours and font.
void SetUpWindow(QWidget* window, const Window& design);

// A window's controls built from its design: every control made, placed,
// captioned and in the designed tab order, and the focus on the first
// control the keyboard reaches.
class BuiltWindow {
public:
    BuiltWindow(QWidget* window, const Window& design);

    // The control of that name, as the widget class it was made as. A name
    // the design lacks and a control made as another class are the same
    // error in the window's code, and both end the program.
    template <typename Widget> Widget* control(std::string_view name) const
    {
        auto* made = qobject_cast<Widget*>(widget(name));
        if (made == nullptr)
            StopAtControl(design_, name, "сделан другим классом");
        return made;
    }

private:
    // The widget made for that name, which must be made already.
    QWidget* widget(std::string_view name) const;

    const Window& design_;
    std::vector<QWidget*> widgets_;
};

// The design's texts size themselves to their caption, so a caption longer
// than its designed width is not cut. That needs the fonts loaded, so a
// window does it when it is first shown rather than at start-up.
void fitLabelsToText(QWidget* window);

}  // namespace Design
