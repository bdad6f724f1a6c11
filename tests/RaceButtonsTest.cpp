// The main window's race buttons and the engine's names for the races agree:
// skaldrun-names and the JS module take the captions the window shows, for
// the race the button chooses.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

#include "NameGenerator.h"
#include "WindowDesigns.h"

namespace {

TEST(RaceButtons, EachCaptionNamesTheRaceItsButtonChooses)
{
    std::vector<RaceCode> chosen;
    for (const Design::Control& control : Design::Form1Design.controls) {
        if (control.kind != Design::Kind::RadioButton)
            continue;
        EXPECT_EQ(NameGenerator::RaceNamed(control.caption), control.race) << control.name;
        chosen.push_back(control.race);
    }
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen,
        (std::vector<RaceCode>{RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead}));
}

}  // namespace
