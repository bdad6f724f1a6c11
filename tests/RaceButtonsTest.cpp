// The main window's race buttons and the engine's names for the races agree:
// skaldrun-names and the JS module take the captions the window shows, for
// the race the button chooses.
#include <algorithm>
#include <gtest/gtest.h>
#include <skaldrun/NameGenerator.h>
#include <vector>

#include "WindowDesigns.h"

namespace {

TEST(RaceButtons, EachCaptionNamesTheRaceItsButtonChooses)
{
    std::vector<skaldrun::RaceCode> chosen;
    for (const Design::Control& control : Design::Form1Design.controls) {
        if (control.kind != Design::Kind::RadioButton)
            continue;
        EXPECT_EQ(skaldrun::RaceNamed(control.caption), control.race) << control.name;
        chosen.push_back(control.race);
    }
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen,
        (std::vector<skaldrun::RaceCode>{skaldrun::RaceCode::Alliance, skaldrun::RaceCode::NightElves,
            skaldrun::RaceCode::Horde, skaldrun::RaceCode::Undead}));
}

}  // namespace
