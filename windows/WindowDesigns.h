// The three windows as they were designed: every control with its kind,
// place, caption, font and tab order, in the figures of the design (pixels at
// 96 dots per inch, fonts by character height, windows by outer size), and
// the warning box. Every front end builds its windows from these tables and
// nothing else, so a caption or a rect is changed here once. Plain constant
// data, so that a program can also write them out for a page at build time.
#pragma once

#include <skaldrun/NameGenerator.h>
#include <span>
#include <string_view>
#include <vector>

namespace Design {

// Left, top, width, height; a control's rect counts inside its parent.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

enum class Weight { Regular, Bold };
// The character set the font is asked for in; Unicode toolkits need none.
enum class Charset { Default, Russian, Oem };
// The kind of face that stands in where the named one and its stand-ins are
// all missing.
enum class Generic { SansSerif, Serif };

// Installed faces that Qt and the page draw with where a design's face is
// missing, tried in this order: faces of close metrics for MS Sans Serif, the
// metric twins of Arial and Times New Roman that Linux has, and the serif
// twin for Roman, which no system has any more. GDI finds its own stand-ins
// for a face it lacks, so Win32 asks for the design's face alone.
inline constexpr const char* MsSansSerifStandIns[] = {"Microsoft Sans Serif", "Tahoma", "Liberation Sans"};
inline constexpr const char* ArialStandIns[] = {"Liberation Sans"};
inline constexpr const char* TimesNewRomanStandIns[] = {"Liberation Serif"};
inline constexpr const char* RomanStandIns[] = {"Liberation Serif"};

struct Font {
    const char* face;
    int height;  // character height in pixels, without internal leading
    Weight weight = Weight::Regular;
    Charset charset = Charset::Default;
    Generic generic = Generic::SansSerif;
    std::span<const char* const> standIns = {};
};

inline constexpr Font MsSansSerif11{.face = "MS Sans Serif", .height = 11, .standIns = MsSansSerifStandIns};
inline constexpr Font MsSansSerif13{.face = "MS Sans Serif", .height = 13, .standIns = MsSansSerifStandIns};
inline constexpr Font MsSansSerif16{.face = "MS Sans Serif", .height = 16, .standIns = MsSansSerifStandIns};
inline constexpr Font Arial13{
    "Arial", 13, Weight::Regular, Charset::Russian, Generic::SansSerif, ArialStandIns};
inline constexpr Font TimesNewRoman16{
    "Times New Roman", 16, Weight::Regular, Charset::Russian, Generic::Serif, TimesNewRomanStandIns};
inline constexpr Font TimesNewRoman19{
    "Times New Roman", 19, Weight::Regular, Charset::Russian, Generic::Serif, TimesNewRomanStandIns};
inline constexpr Font TimesNewRoman19Bold{
    "Times New Roman", 19, Weight::Bold, Charset::Russian, Generic::Serif, TimesNewRomanStandIns};
inline constexpr Font Roman27{"Roman", 27, Weight::Regular, Charset::Oem, Generic::Serif, RomanStandIns};
inline constexpr Font Roman27Bold{"Roman", 27, Weight::Bold, Charset::Oem, Generic::Serif, RomanStandIns};

// Plain captioned buttons, group box, radio buttons, check box, one-line edit,
// and two kinds of text: a label drawn by its window, and a static text that
// is a control of its own. Both size themselves to their caption.
enum class Kind { Button, GroupBox, RadioButton, CheckBox, Edit, Label, StaticText };

enum class TextColour { WindowText, Olive };

// The one fixed colour of the designs; the window text and the button face
// follow the desktop's colours.
struct Colour {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};
inline constexpr Colour clOlive{0x80, 0x80, 0x00};

inline constexpr int NoTabOrder = -1;

struct Control {
    const char* name;
    Kind kind;
    Rect rect;
    const char* caption;  // UTF-8
    const Font* font = nullptr;  // nullptr: the window's font
    int tabOrder = NoTabOrder;  // among the controls of the same parent
    const char* parent = nullptr;  // nullptr: the window itself
    skaldrun::RaceCode race = skaldrun::RaceCode::None;  // what choosing a radio button selects
    TextColour colour = TextColour::WindowText;
    // What a screen reader calls a control that has no caption to read.
    const char* accessibleName = nullptr;
};

// The frame the outer sizes were designed with: Windows XP's sizeable frame
// at 96 dpi, 4 pixels on the left, right and bottom and a 30-pixel title bar
// (26 for the caption, 4 of border above it).
inline constexpr int FrameSide = 4;
inline constexpr int FrameTop = 30;
inline constexpr int FrameBottom = 4;

enum class Sizing { Fixed, Resizable };

struct Window {
    const char* name;
    // The window's class: the window class on Win32, the widget class on Qt,
    // by which screen readers and tests find it.
    const char* className;
    const char* caption;  // UTF-8
    Rect outer;  // screen position and outer size, frame included
    Sizing sizing;
    const Font& font;  // the default of its controls
    std::span<const Control> controls;
};

extern const Window Form1Design;
extern const Window AboutdialogDesign;
extern const Window AutorsDesign;
// Every window of the program, the main window first.
inline constexpr const Window* AllWindows[] = {&Form1Design, &AboutdialogDesign, &AutorsDesign};

// The index of a control in its window's table, or -1.
int IndexOf(const Window& window, std::string_view name);
// The control of that name, which the window must have: a name it lacks
// ends the program, as a design it cannot be built from.
const Control& ControlNamed(const Window& window, std::string_view name);
// Ends the program over a control that the window's code asks for and its
// design cannot give, saying on standard error which window, which control
// and what is wrong: such a fault is the program's, and no use of it goes on.
[[noreturn]] void StopAtControl(const Window& window, std::string_view control, std::string_view fault);

// Every control, in the order the keyboard visits them: the window's own
// controls by tab order, each container followed at once by its children in
// theirs, then the controls that take no part in tabbing, in table order.
std::vector<int> TabSequence(const Window& window);

// A rect in the window's client area, whatever its control's parent.
Rect ClientRect(const Window& window, int index);

// Where a window of that outer rect goes on a screen whose work area is
// AREA: where it is, if it fits there, else moved the shortest way inside,
// as Windows moves a form that would not fit. Larger than the area, it
// keeps its top-left corner on the area.
Rect PlacedInside(const Rect& outer, const Rect& area);

// What the simple message box says when "Сгенерировать" is pressed before a
// race is chosen: the engine's text, which the command line gives too. It is
// captioned with the application's title. The engine's view is of a literal,
// so it ends in a NUL.
inline constexpr const char* NoRaceWarning = skaldrun::NoRaceWarning.data();

// Windows makes a message box wide enough for its whole caption. Where a
// toolkit leaves that to the program, the box is made this wide: the caption
// in the bold title font, beside the frame's icon and its three buttons, each
// as wide as the title bar is high, which is the title font's line and a
// padding.
inline constexpr int TitleBarBoxes = 4;
inline constexpr int TitleBarPadding = 8;
constexpr int MessageBoxWidth(int captionWidth, int titleLineHeight)
{
    return captionWidth + TitleBarBoxes * (titleLineHeight + TitleBarPadding);
}
// A window manager that centres the title, as openbox's own theme does,
// keeps as much room on the icon's side of it as the three buttons take on
// theirs.
constexpr int MessageBoxWidthForCentredTitle(int captionWidth, int titleLineHeight)
{
    return captionWidth + 2 * (TitleBarBoxes - 1) * (titleLineHeight + TitleBarPadding);
}

}  // namespace Design
