/*
 * Holds the control tables of the three windows and the look-ups by which front ends build from
 * them. Each window joins an outer rect and a default font to a span over its table, where a
 * control is known by its index or name and names its parent. TabSequence turns a table into an
 * order of creation, walking down from the window through its containers, and ClientRect adds up
 * the offsets along the same parent links. ControlNamed ends the program through StopAtControl
 * when a name is missing, while IndexOf leaves that case to its caller.
 */
#include "WindowDesigns.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BuildSettings.h"

namespace Design {

namespace {

// The captions of the engine's races by their codes, which skaldrun-names
// takes too. The engine's list is constant data, there before any table here
// is made.
const char* raceCaption(skaldrun::RaceCode race)
{
    // Static, because the control tables keep bare pointers into these strings. They are filled on
    // the first call, and a race code outside 0 to 4 makes at() throw.
    static const std::array<std::string, 5> captions = [] {
        std::array<std::string, 5> byCode;
        for (const skaldrun::RaceName& known : skaldrun::RaceNames())
            byCode.at(static_cast<std::size_t>(known.race)) = known.caption;
        return byCode;
    }();
    return captions.at(static_cast<std::size_t>(race)).c_str();
}

// A race button of the main window, captioned with its race's caption in the
// engine's book, so that the window shows what skaldrun-names takes.
Control raceButton(const char* name, Rect rect, int tabOrder, skaldrun::RaceCode race)
{
    return {name, Kind::RadioButton, rect, raceCaption(race), &Arial13, tabOrder, "GroupBox1", race};
}

// The main window. The radio buttons count inside GroupBox1.
const Control Form1Controls[] = {
    // name, kind, position and size, caption, font, tab order, parent, race
    {"Avtor", Kind::Button, {0, 2, 65, 22}, "Авторы", &Arial13, 5},
    {"About", Kind::Button, {65, 2, 89, 22}, "О программе", &Arial13, 4},
    {.name = "GroupBox1",
        .kind = Kind::GroupBox,
        .rect = {8, 48, 369, 105},
        .caption = "",
        .tabOrder = 3,
        .accessibleName = "Раса"},
    raceButton("human", {24, 16, 73, 17}, 0, skaldrun::RaceCode::Alliance),
    raceButton("nightelfes", {240, 72, 113, 17}, 1, skaldrun::RaceCode::NightElves),
    raceButton("orcs", {24, 64, 57, 17}, 2, skaldrun::RaceCode::Horde),
    raceButton("undead", {240, 16, 73, 17}, 3, skaldrun::RaceCode::Undead),
    {"nicc", Kind::CheckBox, {120, 160, 129, 25}, "Добавить прозвище", nullptr, 2},
    {"gen", Kind::Button, {128, 192, 105, 33}, "Сгенерировать", &Arial13, 0},
    {.name = "name",
        .kind = Kind::Edit,
        .rect = {104, 248, 161, 21},
        .caption = "",
        .tabOrder = 1,
        .accessibleName = "Имя героя"},
};

// Table order is not tab order: Button1 stands last here but comes second in the sequence, after
// StaticText1.
constexpr Control AboutdialogControls[] = {
    {"Label1", Kind::Label, {56, 0, 154, 31}, "Skaldrun", &Roman27Bold},
    {"StaticText1", Kind::StaticText, {8, 32, 255, 23}, "Skaldrun - программа генератор", &TimesNewRoman16,
        0},
    {"StaticText2", Kind::StaticText, {8, 48, 223, 23}, "имён в стиле Morvane 3. Имена ", &TimesNewRoman16,
        2},
    {"StaticText3", Kind::StaticText, {8, 64, 244, 23}, "генерируються в стиле каждой из 4", &TimesNewRoman16,
        3},
    {"StaticText4", Kind::StaticText, {8, 88, 37, 23}, "расс.", &TimesNewRoman16, 4},
    {"Label2", Kind::Label, {16, 128, 67, 21}, "Версия: ", &TimesNewRoman19},
    {"Label3", Kind::Label, {96, 128, 25, 22}, SKALDRUN_VERSION, &TimesNewRoman19Bold},
    {"Label4", Kind::Label, {16, 160, 105, 21}, "Дата выхода:", &TimesNewRoman19},
    {"Label5", Kind::Label, {136, 160, 70, 22}, SKALDRUN_RELEASE_DATE_SHOWN, &TimesNewRoman19Bold},
    {"Button1", Kind::Button, {96, 184, 75, 25}, "Ок", &Arial13, 1},
};

// The version, e-mail and website macros must be string literals, since they are joined to their
// neighbours at compile time.
constexpr Control AutorsControls[] = {
    {"Label1", Kind::Label, {48, 8, 218, 31}, "Skaldrun V " SKALDRUN_VERSION, &Roman27},
    {"Label2", Kind::Label, {8, 56, 54, 21}, "Автор:", &TimesNewRoman19},
    {.name = "Label3",
        .kind = Kind::Label,
        .rect = {72, 56, 71, 21},
        .caption = SKALDRUN_AUTHOR,
        .font = &TimesNewRoman19,
        .colour = TextColour::Olive},
    {"Label4", Kind::Label, {8, 80, 168, 19}, "E-mail: " SKALDRUN_EMAIL, &TimesNewRoman16},
    {"Label5", Kind::Label, {8, 104, 206, 16}, "Сайт: " SKALDRUN_WEBSITE, &MsSansSerif13},
    {"BitBtn1", Kind::Button, {104, 200, 75, 25}, "Ок", &MsSansSerif16, 0},
};

// The null test comes first because a string_view cannot be compared with a null pointer; a null
// name matches nothing.
bool isNamed(const char* name, std::string_view wanted)
{
    return name != nullptr && wanted == name;
}

// Depth first; a null parent stands for the window itself. A control with a tab order therefore
// needs a name, or the recursion would start again from the top and never end.
void appendChildren(const Window& window, const char* parent, std::vector<int>& sequence)
{
    std::vector<int> children;
    for (int index = 0; index < static_cast<int>(window.controls.size()); ++index) {
        const Control& control = window.controls[index];
        const bool sameParent
            = parent == nullptr ? control.parent == nullptr : isNamed(control.parent, parent);
        if (sameParent && control.tabOrder != NoTabOrder)
            children.push_back(index);
    }
    // Stable, so controls with equal tab orders keep their table order.
    std::stable_sort(children.begin(), children.end(),
        [&](int a, int b) { return window.controls[a].tabOrder < window.controls[b].tabOrder; });
    // In form1 this gives gen, name, nicc, GroupBox1, its four radio buttons, then About and
    // Avtor.
    for (int index : children) {
        sequence.push_back(index);
        appendChildren(window, window.controls[index].name, sequence);
    }
}

}  // namespace

// Form1Controls is filled at start-up, as its race captions come from the engine, so static
// initialisers in other files must not read it.
const Window Form1Design{"form1", "Tform1", "Skaldrun V " SKALDRUN_VERSION, {322, 212, 394, 324},
    Sizing::Fixed, MsSansSerif11, Form1Controls};
const Window AboutdialogDesign{"aboutdialog", "Taboutdialog", "О программе", {242, 192, 291, 247},
    Sizing::Fixed, MsSansSerif11, AboutdialogControls};
const Window AutorsDesign{
    "Autors", "TAutors", "Авторы", {238, 176, 291, 285}, Sizing::Resizable, MsSansSerif11, AutorsControls};

// Where a name occurs twice the first one wins.
int IndexOf(const Window& window, std::string_view name)
{
    for (int index = 0; index < static_cast<int>(window.controls.size()); ++index)
        if (isNamed(window.controls[index].name, name))
            return index;
    return -1;
}

const Control& ControlNamed(const Window& window, std::string_view name)
{
    const int index = IndexOf(window, name);
    if (index < 0)
        StopAtControl(window, name, "нет в окне");
    return window.controls[index];
}

void StopAtControl([[maybe_unused]] const Window& window, [[maybe_unused]] std::string_view control,
    [[maybe_unused]] std::string_view fault)
{
    // The page's export of the designs runs with no system to write to.
#if !defined(__wasi__)
    const std::string message = std::string("skaldrun: ") + window.name + "." + std::string(control) + ": "
        + std::string(fault) + "\n";
    std::fputs(message.c_str(), stderr);
    // Flushed before abort, which need not write out open streams.
    std::fflush(stderr);
#endif
    std::abort();
}

std::vector<int> TabSequence(const Window& window)
{
    std::vector<int> sequence;
    appendChildren(window, nullptr, sequence);
    // Also picks up the children of a container without a tab order, so such a container must
    // precede them in the table.
    for (int index = 0; index < static_cast<int>(window.controls.size()); ++index)
        if (std::find(sequence.begin(), sequence.end(), index) == sequence.end())
            sequence.push_back(index);
    return sequence;
}

// For orcs, at 24, 64 inside GroupBox1 at 8, 48, this gives 32, 112 with the size unchanged. The
// index is not checked.
Rect ClientRect(const Window& window, int index)
{
    Rect rect = window.controls[index].rect;
    for (const char* parent = window.controls[index].parent; parent != nullptr;) {
        const Control& container = ControlNamed(window, parent);
        rect.left += container.rect.left;
        rect.top += container.rect.top;
        parent = container.parent;
    }
    return rect;
}

Rect PlacedInside(const Rect& outer, const Rect& area)
{
    Rect placed = outer;
    // The far edge is applied first and the near edge last, so the near one wins when both cannot
    // hold. A width of 291 at left 238 moves to 189 in an area 480 wide from 0; in one 200 wide,
    // min gives -91 and max brings it back to 0.
    placed.left = std::max(area.left, std::min(outer.left, area.left + area.width - outer.width));
    placed.top = std::max(area.top, std::min(outer.top, area.top + area.height - outer.height));
    return placed;
}

}  // namespace Design
