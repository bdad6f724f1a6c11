// The program-wide source: every draw inside its table, every entry reachable,
// and race None leaving the sequence untouched.
#include "ProgramRandom.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "NameShapes.h"

namespace skaldrun {
namespace {

std::set<int> tableSizes()
{
    std::set<int> sizes;
    for (RaceCode race : {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead}) {
        const NameRecipe& recipe = *Recipe(race);
        for (SyllableTable slot : recipe.slots)
            sizes.insert(static_cast<int>(slot.size()));
        sizes.insert(static_cast<int>(recipe.nicknames.size()));
        if (!recipe.femaleNicknames.empty())
            sizes.insert(static_cast<int>(recipe.femaleNicknames.size()));
    }
    return sizes;
}

// The seeds below are fixed, so that a failure replays.
TEST(ProgramRandom, StaysInsideEveryTableAndReachesEveryEntry)
{
    SeedProgramRandom(1868);
    RandomSource& random = ProgramRandom();
    for (int size : tableSizes()) {
        std::vector<int> hits(size, 0);
        const int draws = 1000 * size;
        for (int i = 0; i < draws; ++i) {
            const int pick = random.draw(size);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, size);
            ++hits[pick];
        }
        // Each entry expects 1000 hits (sd about 31); 800 is over six deviations away.
        for (int entry = 0; entry < size; ++entry)
            EXPECT_GT(hits[entry], 800) << "entry " << entry << " of a table of " << size;
    }
}

TEST(ProgramRandom, NoRaceConsumesNothingFromTheProgramSource)
{
    SeedProgramRandom(2007);
    const int expected = ProgramRandom().draw(1000000);

    SeedProgramRandom(2007);
    EXPECT_EQ(Generate(RaceCode::None, true), std::nullopt);
    EXPECT_EQ(ProgramRandom().draw(1000000), expected);
}

TEST(ProgramRandom, SameSeedGivesTheSameNamesAndDifferentSeedsDiffer)
{
    auto names = [](std::uint32_t seed) {
        SeedProgramRandom(seed);
        std::vector<std::string> list;
        for (int i = 0; i < 20; ++i)
            list.push_back(Generate(RaceCode::Undead, true).value());
        return list;
    };
    EXPECT_EQ(names(1), names(1));
    EXPECT_NE(names(1), names(2));
}

// The windows seed at start-up as generators from the clock are seeded: two
// seedings one after the other draw differently.
TEST(ProgramRandom, ClockSeedingsBackToBackDrawDifferently)
{
    // Nothing else between the seedings, as fast as a loop goes.
    std::array<std::array<int, 2>, 1000> draws;
    for (std::array<int, 2>& pair : draws) {
        SeedProgramRandomFromClock();
        pair = {ProgramRandom().draw(1 << 30), ProgramRandom().draw(1 << 30)};
    }
    const std::set<std::array<int, 2>> distinct(draws.begin(), draws.end());
    EXPECT_EQ(distinct.size(), draws.size());
}

TEST(ProgramRandom, GeneratesNamesOfTheChosenRace)
{
    SeedProgramRandom(4004);
    for (RaceCode race : {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead}) {
        for (bool nicknameWanted : {false, true}) {
            for (int i = 0; i < 2000; ++i) {
                const std::string name = Generate(race, nicknameWanted).value();
                ASSERT_TRUE(IsNameOf(race, nicknameWanted, name))
                    << name << " for race " << static_cast<int>(race);
            }
        }
    }
}

// The checker the window tests lean on must refuse what the engine cannot make.
TEST(NameShapes, RefusesNamesOfAnotherShape)
{
    const std::tuple<RaceCode, bool, std::string> notNames[] = {
        {RaceCode::Alliance, true, "Эданис Страж"},  // a Night Elves nickname
        {RaceCode::Alliance, true, "Эданис хитрая"},  // female nickname on a male name
        {RaceCode::Alliance, true, "Эдандана Яростный"},  // male nickname on a female name
        {RaceCode::Alliance, false, "Эданис Яростный"},  // a nickname nobody asked for
        {RaceCode::NightElves, true, "Лаайдар"},  // no nickname where one was asked for
        {RaceCode::NightElves, false, "Лаай"},  // a slot missing
        {RaceCode::Horde, false, "Эданис"},
        {RaceCode::Undead, true, "Ор Ледяной"},
        {RaceCode::None, false, "Ор"},
    };
    for (const auto& [race, nicknameWanted, name] : notNames)
        EXPECT_FALSE(IsNameOf(race, nicknameWanted, name)) << name;
    EXPECT_TRUE(IsNameOf(RaceCode::Alliance, true, "Эдандана хитрая"));
    EXPECT_TRUE(IsNameOf(RaceCode::Undead, true, "Эх Ледяной клинок"));
}

}  // namespace
}  // namespace skaldrun
