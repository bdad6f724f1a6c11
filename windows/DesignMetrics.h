// The windows were laid out in pixels at 96 dots per inch, with fonts given
// by character height and with outer window sizes that include the frame of
// the platform they were designed on. This is the one place that turns those
// figures into Qt's terms, so the window code reads like its layout table.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <type_traits>

class QWidget;

namespace Design {

// Left, top, width, height in design pixels, used as Qt's device-independent
// pixels so the layout scales with the screen's density.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

enum class Weight { Regular, Bold };

// A font as the layout names it: family, character height in pixels and
// weight. The style hint picks the generic family that stands in where the
// named one is missing.
struct Font {
    const char* family;
    int pixelHeight;
    Weight weight = Weight::Regular;
    QFont::StyleHint hint = QFont::SansSerif;
};

inline constexpr Font MsSansSerif11{"MS Sans Serif", 11};
inline constexpr Font MsSansSerif13{"MS Sans Serif", 13};
inline constexpr Font MsSansSerif16{"MS Sans Serif", 16};
inline constexpr Font Arial13{"Arial", 13};
inline constexpr Font TimesNewRoman16{"Times New Roman", 16, Weight::Regular, QFont::Serif};
inline constexpr Font TimesNewRoman19{"Times New Roman", 19, Weight::Regular, QFont::Serif};
inline constexpr Font TimesNewRoman19Bold{"Times New Roman", 19, Weight::Bold, QFont::Serif};
inline constexpr Font Roman27{"Roman", 27, Weight::Regular, QFont::Serif};
inline constexpr Font Roman27Bold{"Roman", 27, Weight::Bold, QFont::Serif};

QFont toQFont(const Font& font);

// The design's system colours follow the desktop's palette, as they did on
// the platform they come from; clOlive is a fixed colour.
QColor clBtnFace();
QColor clWindowText();
inline const QColor clOlive{0x80, 0x80, 0x00};

// The frame the outer sizes were designed with: Windows XP's sizeable frame
// at 96 dpi, 4 pixels on the left, right and bottom and a 30-pixel title bar
// (26 for the caption, 4 of border above it).
inline constexpr int FrameSide = 4;
inline constexpr int FrameTop = 30;
inline constexpr int FrameBottom = 4;

// Places a top-level window at its designed position with the client size its
// designed outer size leaves, and gives it the design's background and font.
enum class Sizing { Fixed, Resizable };
void setUpWindow(QWidget* window, const QString& caption, Rect outer, Sizing sizing);

// Labels of the design draw plain text from their top left corner.
void setUpLabel(QLabel* label);
// They also grow to fit a caption longer than their designed width. That
// needs the fonts loaded, so a window does it when it is first shown rather
// than at start-up.
void fitLabelsToText(QWidget* window);

// Buttons of the design are plain: Space or Enter presses the one that has
// the focus, and none is the window's default or cancel button.
void setUpButton(QPushButton* button);

// A control at its designed position with its caption and, where the layout
// sets one on the control itself, its own font.
template <typename Control>
Control* place(QWidget* parent, const QString& caption, Rect at, const Font* font = nullptr)
{
    auto* control = new Control(caption, parent);
    if (font != nullptr)
        control->setFont(toQFont(*font));
    control->setGeometry(at.left, at.top, at.width, at.height);
    if constexpr (std::is_base_of_v<QLabel, Control>)
        setUpLabel(control);
    if constexpr (std::is_base_of_v<QPushButton, Control>)
        setUpButton(control);
    return control;
}

}  // namespace Design
