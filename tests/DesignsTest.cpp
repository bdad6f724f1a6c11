// The window designs are tables that every front end builds its windows
// from, looking controls up by name: each table must be one they can build.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "WindowDesigns.h"

namespace {

// Checks are EXPECT wherever the loop can go on, so one run reports the faults of many tables;
// SCOPED_TRACE adds the window and the control to each message.
TEST(Designs, EveryTableCanBeBuiltFrom)
{
    // These two sets outlive the loop, since window and class names must differ across all the
    // windows, while control names need to differ only within their own.
    std::set<std::string_view> windowNames;
    std::set<std::string_view> classNames;
    for (const Design::Window* window : Design::AllWindows) {
        SCOPED_TRACE(window->name);
        EXPECT_TRUE(windowNames.insert(window->name).second) << "a second window of that name";
        EXPECT_TRUE(classNames.insert(window->className).second) << "a second window of that class";
        // Tab orders are compared among siblings only: the key is the parent's name, or an empty
        // string for a control directly on the window, so two group boxes may each hold a tab
        // order 0.
        std::map<std::string, std::set<int>> tabOrdersByParent;
        for (int index = 0; index < static_cast<int>(window->controls.size()); ++index) {
            const Design::Control& control = window->controls[index];
            SCOPED_TRACE(control.name);
            EXPECT_EQ(Design::IndexOf(*window, control.name), index) << "a control of that name comes before";
            if (control.parent != nullptr) {
                const int parent = Design::IndexOf(*window, control.parent);
                // An ASSERT, as the index is used on the controls just below: a negative one must
                // end the test before that read.
                ASSERT_GE(parent, 0) << "no control " << control.parent << " to be the parent";
                // With parents first, one pass in table order can build a window; the strict
                // comparison also rules out a control that is its own parent, and any cycle.
                EXPECT_LT(parent, index) << "the parent comes after its child";
                EXPECT_EQ(window->controls[parent].kind, Design::Kind::GroupBox)
                    << "the parent holds no controls";
            }
            if (control.tabOrder != Design::NoTabOrder) {
                const std::string parent = control.parent != nullptr ? control.parent : "";
                EXPECT_TRUE(tabOrdersByParent[parent].insert(control.tabOrder).second)
                    << "a second control of tab order " << control.tabOrder << " beside it";
            }
        }
    }
}

TEST(Designs, AWindowThatWouldNotFitIsMovedInsideTheWorkArea)
{
    struct Case {
        const char* what;
        Design::Rect outer;
        Design::Rect area;
        int left;
        int top;
    };
    // A window past the far edge moves back until the edges meet: 1280 - 788 = 492 and 1024 - 648
    // = 376. The area's own origin counts too: 1024 + 1280 - 394 = 1910 on the second screen. For
    // a window larger than the area the near edge wins, giving 0 and not 1024 - 1200 = -176.
    const Case cases[] = {
        {"fits where designed", {322, 212, 394, 324}, {0, 0, 1024, 768}, 322, 212},
        {"fits exactly", {630, 444, 394, 324}, {0, 0, 1024, 768}, 630, 444},
        {"past the right and the bottom", {644, 424, 788, 648}, {0, 0, 1280, 1024}, 492, 376},
        {"past the right only", {322, 212, 788, 648}, {0, 0, 1024, 900}, 236, 212},
        {"above and left of an area beside a panel", {-10, 5, 394, 324}, {0, 30, 1024, 738}, 0, 30},
        {"past the right of a second screen", {2000, 212, 394, 324}, {1024, 0, 1280, 1024}, 1910, 212},
        {"larger than the area", {322, 212, 1200, 900}, {0, 0, 1024, 768}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Design::Rect placed = Design::PlacedInside(c.outer, c.area);
        EXPECT_EQ(placed.left, c.left);
        EXPECT_EQ(placed.top, c.top);
        // Only the position may change: even the window larger than its area keeps its size.
        EXPECT_EQ(placed.width, c.outer.width);
        EXPECT_EQ(placed.height, c.outer.height);
    }
}

// The version and the release date the windows show are those the build is
// given, the date as day, month and year in two figures each.
TEST(Designs, TheVersionAndTheDateAreTheBuildsOwn)
{
    const std::string version = SKALDRUN_TEST_VERSION;
    const std::string date = SKALDRUN_TEST_RELEASE_DATE;  // YYYY-MM-DD
    // The day starts at position 8, the month at 5; starting the year at 2 leaves out its century.
    const std::string shownDate = date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(2, 2);
    struct Case {
        const Design::Window& window;
        const char* control;  // nullptr: the window's caption
        std::string text;
    };
    const Case cases[] = {
        {Design::Form1Design, nullptr, "Skaldrun V " + version},
        {Design::AutorsDesign, "Label1", "Skaldrun V " + version},
        {Design::AboutdialogDesign, "Label3", version},
        {Design::AboutdialogDesign, "Label5", shownDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window.name) + "." + (c.control != nullptr ? c.control : "caption"));
        // A null control name must not reach ControlNamed, so the window's own caption is taken
        // instead.
        EXPECT_EQ(c.control != nullptr ? Design::ControlNamed(c.window, c.control).caption : c.window.caption,
            c.text);
    }
}

// A table that names a parent it lacks stops the program where the parent is
// looked up, saying which, rather than reading beside the table.
TEST(Designs, AMissingParentIsNoPlaceToReadFrom)
{
    static constexpr Design::Control orphan[] = {
        {"Orphan", Design::Kind::Button, {1, 2, 3, 4}, "", nullptr, 0, "Missing"},
    };
    static const Design::Window broken{
        "broken", "TBroken", "", {0, 0, 100, 100}, Design::Sizing::Fixed, Design::MsSansSerif11, orphan};
    // EXPECT_DEATH runs the call in a child process and matches its error output against a regular
    // expression, hence the escaped dot between window and control.
    EXPECT_DEATH(Design::ClientRect(broken, 0), "broken\\.Missing");
    EXPECT_DEATH(Design::ControlNamed(broken, "Missing"), "broken\\.Missing");
}

}  // namespace
