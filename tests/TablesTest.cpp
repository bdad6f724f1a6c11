// Every text of every table, letter by letter. A Latin look-alike ("а" typed
// as "a") looks right on screen and is wrong everywhere else, so the letters
// are checked by code point.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "CodePoints.h"
#include "Engine.h"

namespace skaldrun {
namespace {

// Checks the built-in races' syllable and nickname tables by decoding each text to code points and
// testing every one of them. The predicates decide what counts as a Russian letter and in which
// case, the list of races drives the tests, and nicknameTables gathers the tables a recipe uses.
// Nothing here changes between tests, so they can run in any order. Optional results are asserted
// before they are read, because reading an empty one is undefined.
bool isCyrillicUpper(char32_t c)
{
    // Ё is U+0401 and lies outside the run А to Я, U+0410 to U+042F, so the range alone would
    // refuse it.
    return (c >= U'А' && c <= U'Я') || c == U'Ё';
}
bool isCyrillicLower(char32_t c)
{
    // Likewise ё, U+0451, comes after я, U+044F.
    return (c >= U'а' && c <= U'я') || c == U'ё';
}
bool isRussianLetter(char32_t c)
{
    return isCyrillicUpper(c) || isCyrillicLower(c);
}

const RaceCode races[] = {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead};

std::vector<NicknameTable> nicknameTables(const NameRecipe& recipe)
{
    std::vector<NicknameTable> tables{recipe.nicknames};
    if (recipe.nicknameRule == NicknameRule::Gendered)
        tables.push_back(recipe.femaleNicknames);
    return tables;
}

TEST(Tables, SyllablesAreRussianLettersWithAHyphenOnlyAtAnEnd)
{
    for (RaceCode race : races) {
        // The result is dereferenced unchecked, so the list of races may hold only codes that have
        // a recipe.
        const NameRecipe& recipe = *Recipe(race);
        for (std::size_t slot = 0; slot < recipe.slots.size(); ++slot) {
            for (std::size_t entry = 0; entry < recipe.slots[slot].size(); ++entry) {
                const std::string_view text = recipe.slots[slot][entry].text;
                SCOPED_TRACE("race " + std::to_string(static_cast<int>(race)) + " slot "
                    + std::to_string(slot) + " entry " + std::to_string(entry) + " \"" + std::string(text)
                    + "\"");
                const std::optional<std::u32string> letters = CodePoints(text);
                ASSERT_TRUE(letters.has_value());
                std::u32string word = *letters;
                // At most one hyphen goes from each end: "-Аб" leaves "Аб", while a doubled or
                // inner hyphen stays and fails the letter check.
                if (!word.empty() && word.front() == U'-')
                    word.erase(0, 1);
                if (!word.empty() && word.back() == U'-')
                    word.pop_back();
                for (char32_t c : word)
                    EXPECT_TRUE(isRussianLetter(c)) << "U+" << std::hex << static_cast<unsigned>(c);

                // First slots start the name with a capital; later slots continue it in lower
                // case, except after a leading hyphen, which begins a new capitalised part.
                if (slot == 0) {
                    ASSERT_FALSE(word.empty()) << "a first-slot entry is never empty";
                    EXPECT_TRUE(isCyrillicUpper(word.front()));
                } else if (!word.empty()) {
                    // The hyphen is looked for in the untouched letters, since word has already
                    // lost it.
                    const bool afterHyphen = letters->front() == U'-';
                    EXPECT_TRUE(afterHyphen ? isCyrillicUpper(word.front()) : isCyrillicLower(word.front()));
                }
                for (std::size_t k = 1; k < word.size(); ++k)
                    EXPECT_TRUE(isCyrillicLower(word[k]));
            }
        }
    }
}

TEST(Tables, NicknamesAreASpaceThenRussianWords)
{
    for (RaceCode race : races) {
        for (NicknameTable table : nicknameTables(*Recipe(race))) {
            ASSERT_FALSE(table.empty());
            for (std::string_view text : table) {
                SCOPED_TRACE("\"" + std::string(text) + "\"");
                const std::optional<std::u32string> letters = CodePoints(text);
                ASSERT_TRUE(letters.has_value());
                // A space and one letter at least; this also guards the index 1 below.
                ASSERT_GE(letters->size(), 2u);
                EXPECT_EQ(letters->front(), U' ');
                EXPECT_NE((*letters)[1], U' ');
                EXPECT_NE(letters->back(), U' ');
                // Starting at 1 keeps k - 1 in range. " Аб Вг" passes, but two spaces in a row
                // fail at the second.
                for (std::size_t k = 1; k < letters->size(); ++k)
                    EXPECT_TRUE(isRussianLetter((*letters)[k])
                        || ((*letters)[k] == U' ' && (*letters)[k - 1] != U' '))
                        << "U+" << std::hex << static_cast<unsigned>((*letters)[k]);
            }
        }
    }
}

TEST(Tables, GenderedRacesHaveBothNicknameTablesAndSingleRacesNoMarks)
{
    for (RaceCode race : races) {
        const NameRecipe& recipe = *Recipe(race);
        if (recipe.nicknameRule == NicknameRule::Gendered) {
            EXPECT_FALSE(recipe.femaleNicknames.empty());
            continue;
        }
        EXPECT_TRUE(recipe.femaleNicknames.empty());
        for (SyllableTable slot : recipe.slots)
            for (const SyllableEntry& entry : slot)
                EXPECT_FALSE(entry.femaleMark) << entry.text.view();
    }
}

}  // namespace
}  // namespace skaldrun
