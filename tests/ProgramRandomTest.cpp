// The program-wide source: every draw inside its table, every entry reachable,
// and race None leaving the sequence untouched.
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "NameGenerator.h"

namespace {

std::set<int> tableSizes()
{
    std::set<int> sizes;
    for (RaceCode race : {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead}) {
        const NameRecipe& recipe = *NameGenerator::Recipe(race);
        for (SyllableTable slot : recipe.slots)
            sizes.insert(static_cast<int>(slot.size()));
        sizes.insert(static_cast<int>(recipe.nicknames.size()));
        if (!recipe.femaleNicknames.empty())
            sizes.insert(static_cast<int>(recipe.femaleNicknames.size()));
    }
    return sizes;
}

TEST(ProgramRandom, StaysInsideEveryTableAndReachesEveryEntry)
{
    NameGenerator::SeedProgramRandomFromClock();
    RandomSource& random = NameGenerator::ProgramRandom();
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
    NameGenerator::SeedProgramRandom(2007);
    const int expected = NameGenerator::ProgramRandom().draw(1000000);

    NameGenerator::SeedProgramRandom(2007);
    EXPECT_EQ(NameGenerator::Generate(RaceCode::None, true), std::nullopt);
    EXPECT_EQ(NameGenerator::ProgramRandom().draw(1000000), expected);
}

TEST(ProgramRandom, SameSeedGivesTheSameNamesAndDifferentSeedsDiffer)
{
    auto names = [](std::uint32_t seed) {
        NameGenerator::SeedProgramRandom(seed);
        std::vector<std::string> list;
        for (int i = 0; i < 20; ++i)
            list.push_back(NameGenerator::Generate(RaceCode::Undead, true).value());
        return list;
    };
    EXPECT_EQ(names(1), names(1));
    EXPECT_NE(names(1), names(2));
}

}  // namespace
