// The engine against hand-picked draws: example names, the order and size of
// every draw, and the gender a nickname agrees with.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

#include "Engine.h"
#include "ScriptedRandom.h"

namespace skaldrun {
namespace {

// Each test writes out the picks a random source will hand the engine, turns them into a name
// through this helper, and then compares the name or the list of table sizes the engine asked for.
// Picks are zero-based indexes used up in order: one for each slot of the race's recipe, then one
// for the nickname if wanted. Expected sizes come from the recipes themselves, while the example
// names and the marked entries are written out by hand. The last test walks all slot combinations
// instead of chosen ones.
std::string generated(RaceCode race, bool nicknameWanted, ScriptedRandom& random)
{
    const std::optional<std::string> name = Generate(race, nicknameWanted, random);
    EXPECT_TRUE(name.has_value());
    // A missing name has already failed the expectation above, so the empty string just lets the
    // caller go on. An ASSERT could not stand here, since it returns without a value.
    return name.value_or("");
}

struct ExampleName {
    // Sets how many picks are needed: with no nickname, four for Alliance and three for each of
    // the other races.
    RaceCode race;
    // Holds one more pick than the race has slots when nicknameWanted is set, and exactly one per
    // slot otherwise.
    std::vector<int> picks;
    bool nicknameWanted;
    std::string expected;
};

TEST(NameGenerator, ExampleNamesOfEveryRace)
{
    const ExampleName examples[] = {
        {RaceCode::Alliance, {0, 0, 0, 0}, false, "Эданис"},
        {RaceCode::Alliance, {0, 0, 6, 1, 0}, true, "Эдандана хитрая"},
        {RaceCode::Alliance, {0, 0, 8, 0}, false, "Эдан"},
        {RaceCode::Alliance, {0, 0, 8, 0, 6}, true, "Эдан Расчётливый"},
        {RaceCode::Alliance, {27, 11, 10, 9}, false, "Боранвельдос"},
        {RaceCode::NightElves, {0, 0, 0}, false, "Лаайдар"},  // "Ла" + "ай" + "дар", plain concatenation
        {RaceCode::NightElves, {13, 0, 1, 0}, true, "Тин-айме Звёздная"},
        {RaceCode::NightElves, {0, 29, 0, 4}, true, "Лалорадар Покоритель"},
        {RaceCode::NightElves, {30, 30, 20}, false, "Аннаяриус"},
        {RaceCode::Horde, {0, 0, 7}, false, "Тоддал"},
        {RaceCode::Horde, {20, 1, 0}, false, "Шака-гарра"},
        {RaceCode::Horde, {0, 0, 9, 1}, true, "Тоддалме Тёмный"},
        {RaceCode::Undead, {0, 30, 0}, false, "Ор"},
        {RaceCode::Undead, {21, 0, 0}, false, "Арк-бис"},
        {RaceCode::Undead, {0, 0, 12}, false, "Орбис-Ра"},
        {RaceCode::Undead, {31, 30, 0, 7}, true, "Эх Ледяной клинок"},
    };
    for (const ExampleName& example : examples) {
        ScriptedRandom random(example.picks);
        EXPECT_EQ(generated(example.race, example.nicknameWanted, random), example.expected);
    }
}

struct DrawOrder {
    RaceCode race;
    std::vector<int> picks;
    bool nicknameWanted;
    // Must be set by hand to match the marks: Alliance picks 0, 0, 12, 0 hold the marked entry 12
    // of the third slot, so the fifth draw runs over the female table.
    bool femaleNickname;  // whether the picks call for the female table
};

// One draw over each slot's table in order, then one over the nickname table
// the picks call for, whatever the tables hold.
TEST(NameGenerator, DrawsOncePerSlotInOrderThenOnceForTheNickname)
{
    const DrawOrder cases[] = {
        {RaceCode::Alliance, {0, 0, 0, 0}, false, false},
        {RaceCode::Alliance, {0, 0, 0, 0, 0}, true, false},
        {RaceCode::Alliance, {0, 0, 12, 0, 0}, true, true},
        {RaceCode::NightElves, {0, 0, 0}, false, false},
        {RaceCode::NightElves, {0, 0, 0, 0}, true, false},
        {RaceCode::NightElves, {0, 0, 1, 0}, true, true},
        {RaceCode::Horde, {0, 0, 0}, false, false},
        {RaceCode::Horde, {0, 0, 0, 0}, true, false},
        {RaceCode::Undead, {0, 0, 0}, false, false},
        {RaceCode::Undead, {0, 0, 0, 0}, true, false},
        // An empty pick still takes its draw: the count is fixed by the race.
        {RaceCode::Undead, {0, 30, 0, 0}, true, false},
    };
    for (const DrawOrder& c : cases) {
        const NameRecipe& recipe = *Recipe(c.race);
        std::vector<int> expectedSizes;
        for (SyllableTable slot : recipe.slots)
            expectedSizes.push_back(static_cast<int>(slot.size()));
        if (c.nicknameWanted)
            expectedSizes.push_back(
                static_cast<int>((c.femaleNickname ? recipe.femaleNicknames : recipe.nicknames).size()));
        ScriptedRandom random(c.picks);
        generated(c.race, c.nicknameWanted, random);
        // Comparing whole lists catches an extra, a missing or a swapped draw, even where the name
        // would come out the same.
        EXPECT_EQ(random.sizes(), expectedSizes) << "race " << static_cast<int>(c.race);
    }
}

TEST(NameGenerator, NoRaceMakesNoDraw)
{
    // The source has no picks to give, and the empty size list below shows that it was not asked
    // for one.
    ScriptedRandom random;
    EXPECT_EQ(Generate(RaceCode::None, false, random), std::nullopt);
    EXPECT_EQ(Generate(RaceCode::None, true, random), std::nullopt);
    EXPECT_TRUE(random.sizes().empty());
}

// Which slot entries make a name female, as the recipes give them: {slot, entry}.
struct GenderedRace {
    RaceCode race;
    std::set<std::pair<int, int>> femaleEntries;
    // Both nicknames are entry 0 of their tables and begin with the space that parts them from the
    // syllables.
    std::string firstFemaleNickname;
    std::string firstMaleNickname;
};

// Slots and entries count from zero, so {3, 1} is the second entry of Alliance's fourth slot. A
// change of order in a recipe's slot must be carried over here.
const GenderedRace gendered[] = {
    {RaceCode::Alliance, {{2, 6}, {2, 12}, {3, 1}}, " хитрая", " Яростный"},
    {RaceCode::NightElves,
        {{2, 1}, {2, 6}, {2, 7}, {2, 9}, {2, 11}, {2, 14}, {2, 15}, {2, 16}, {2, 17}, {2, 18}}, " Звёздная",
        " Страж"},
};

TEST(NameGenerator, GenderedNicknameIsFemaleExactlyWhenAMarkedEntryWasPicked)
{
    for (const GenderedRace& race : gendered) {
        const NameRecipe& recipe = *Recipe(race.race);
        for (int slot = 0; slot < static_cast<int>(recipe.slots.size()); ++slot) {
            for (int entry = 0; entry < static_cast<int>(recipe.slots[slot].size()); ++entry) {
                // Entry 0 of every slot is unmarked, so only the entry under test can decide.
                std::vector<int> picks(recipe.slots.size(), 0);
                picks[slot] = entry;
                // Pick 0 is the first nickname of whichever table the engine turns to, so the
                // ending of the name tells which one it was. For Alliance slot 2, entry 6, the
                // picks 0, 0, 6, 0, 0 give "Эданда хитрая".
                picks.push_back(0);
                ScriptedRandom random(picks);
                const std::string name = generated(race.race, true, random);

                const bool female = race.femaleEntries.contains({slot, entry});
                const std::string& nickname = female ? race.firstFemaleNickname : race.firstMaleNickname;
                EXPECT_TRUE(name.ends_with(nickname)) << name << ": slot " << slot << " entry " << entry
                                                      << " should be " << (female ? "female" : "male");
            }
        }
    }
}

TEST(NameGenerator, FemaleMarkIsNotUndoneByALaterSlotNorCarriedToTheNextName)
{
    // The first five picks mark the name in slot 2 and follow with an unmarked entry in slot 3.
    // The next five hold no mark, so a gender kept from the first name would show as a female
    // nickname.
    ScriptedRandom random({0, 0, 6, 0, 0, /* next name */ 0, 0, 0, 0, 0});
    EXPECT_EQ(generated(RaceCode::Alliance, true, random), "Эданда хитрая");
    EXPECT_EQ(generated(RaceCode::Alliance, true, random), "Эданис Яростный");

    // Two marked entries in one name still make it female and do not cancel out.
    ScriptedRandom both({0, 0, 12, 1, 4});
    EXPECT_EQ(generated(RaceCode::Alliance, true, both), "Эданнана жестокая");
}

TEST(NameGenerator, SingleRuleRacesUseTheirOneNicknameTableWhateverWasPicked)
{
    for (RaceCode race : {RaceCode::Horde, RaceCode::Undead}) {
        const NameRecipe& recipe = *Recipe(race);
        const int tableSize = static_cast<int>(recipe.nicknames.size());
        EXPECT_EQ(recipe.nicknameRule, NicknameRule::Single);
        for (std::size_t slot = 0; slot < recipe.slots.size(); ++slot) {
            for (int entry = 0; entry < static_cast<int>(recipe.slots[slot].size()); ++entry) {
                std::vector<int> picks(recipe.slots.size(), 0);
                picks[slot] = entry;
                // The nickname is the last draw, so its recorded size shows which table was used
                // whatever the slots held.
                picks.push_back(tableSize - 1);
                ScriptedRandom random(picks);
                generated(race, true, random);
                EXPECT_EQ(random.sizes().back(), tableSize);
            }
        }
    }
}

// Steps through every combination of slot picks, like an odometer.
bool nextCombination(std::vector<int>& picks, const NameRecipe& recipe)
{
    // The last slot turns fastest. With slots of 2 and 3 entries, {0, 2} overflows to {1, 0}, and
    // {1, 2} wraps to {0, 0} and returns false. The test of slot comes before its decrement, so
    // the unsigned index reaches 0 without wrapping inside the body.
    for (std::size_t slot = recipe.slots.size(); slot-- > 0;) {
        if (++picks[slot] < static_cast<int>(recipe.slots[slot].size()))
            return true;
        picks[slot] = 0;
    }
    return false;
}

TEST(NameGenerator, EveryNameIsNonEmptyAndOnlyTheNicknameHoldsSpaces)
{
    for (RaceCode race : {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead}) {
        const NameRecipe& recipe = *Recipe(race);
        std::vector<int> picks(recipe.slots.size(), 0);
        int failures = 0;
        // The body runs before the first step, so the combination of all zeros is checked too.
        do {
            ScriptedRandom bare(picks);
            const std::string name = generated(race, false, bare);

            std::vector<int> withNickname = picks;
            withNickname.push_back(0);
            ScriptedRandom nicknamed(withNickname);
            const std::string fullName = generated(race, true, nicknamed);

            // The size test asks for at least one byte after the space, so a nickname of a lone
            // space would fail.
            const bool sound = !name.empty() && name.find(' ') == std::string::npos
                && fullName.starts_with(name) && fullName.size() > name.size() + 1
                && fullName[name.size()] == ' ';
            // Only the first five bad names of a race are printed, but all are counted for the
            // check after the loop.
            if (!sound && ++failures <= 5)
                ADD_FAILURE() << "race " << static_cast<int>(race) << ": \"" << name << "\" / \"" << fullName
                              << "\"";
        } while (nextCombination(picks, recipe));
        EXPECT_EQ(failures, 0);
    }
}

}  // namespace
}  // namespace skaldrun
