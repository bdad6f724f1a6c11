// Recipe books: the built-in file against the built-in tables, entry by
// entry; names of books that decompose as their recipes say; the files the
// loader refuses, each at its line and column; and the limits themselves.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Engine.h"
#include "NameShapes.h"
#include "RefusedRecipes.h"
#include "ScriptedRandom.h"

extern const std::string_view BuiltInRecipeFile;
extern const std::string_view DwarvesExample;

namespace skaldrun {
namespace {

const RaceCode builtInRaces[] = {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead};

void expectSameTable(SyllableTable read, SyllableTable built)
{
    ASSERT_EQ(read.size(), built.size());
    for (std::size_t entry = 0; entry < read.size(); ++entry) {
        EXPECT_EQ(read[entry].text.view(), built[entry].text.view()) << "entry " << entry;
        EXPECT_EQ(read[entry].femaleMark, built[entry].femaleMark) << "entry " << entry;
    }
}

void expectSameTable(NicknameTable read, NicknameTable built)
{
    ASSERT_EQ(read.size(), built.size());
    for (std::size_t entry = 0; entry < read.size(); ++entry)
        EXPECT_EQ(read[entry].view(), built[entry].view()) << "entry " << entry;
}

TEST(RecipeBook, TheBuiltInFileReadAtRunTimeIsTheBuiltInTables)
{
    const RecipeBook book(BuiltInRecipeFile, "races.toml");
    ASSERT_TRUE(book) << book.error()->describe();
    ASSERT_EQ(book.races().size(), std::size(builtInRaces));
    for (std::size_t i = 0; i < book.races().size(); ++i) {
        const Race& race = book.races()[i];
        SCOPED_TRACE(std::string(race.id()));
        EXPECT_EQ(race.id(), RaceNames()[i].id);
        EXPECT_EQ(race.caption(), RaceNames()[i].caption);
        const NameRecipe& read = race.recipe();
        const NameRecipe& built = *Recipe(builtInRaces[i]);
        EXPECT_NE(&read, &built);
        ASSERT_EQ(read.slots.size(), built.slots.size());
        for (std::size_t slot = 0; slot < read.slots.size(); ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            expectSameTable(read.slots[slot], built.slots[slot]);
        }
        EXPECT_EQ(read.nicknameRule, built.nicknameRule);
        expectSameTable(read.nicknames, built.nicknames);
        expectSameTable(read.femaleNicknames, built.femaleNicknames);
    }
}

TEST(RecipeBook, TheBuiltInBookIsTheBuiltInRaces)
{
    const RecipeBook& book = RecipeBook::BuiltIn();
    ASSERT_TRUE(book);
    ASSERT_EQ(book.races().size(), RaceNames().size());
    for (std::size_t i = 0; i < book.races().size(); ++i) {
        EXPECT_EQ(book.races()[i].id(), RaceNames()[i].id);
        EXPECT_EQ(book.races()[i].caption(), RaceNames()[i].caption);
        EXPECT_EQ(&book.races()[i].recipe(), Recipe(RaceNames()[i].race));
    }
    EXPECT_EQ(book.race("НОЧНЫЕ эльфы"), &book.races()[1]);
    EXPECT_EQ(book.race("undead"), &book.races()[3]);
    EXPECT_EQ(book.race("dwarves"), nullptr);
}

// The same seed and calls give the same names from a race whether it is built
// in or read from its file, in both forms of generate, and so on every
// platform whose build gives the same built-in names.
TEST(RecipeBook, ARaceReadFromItsFileGivesTheBuiltInNamesOfASeed)
{
    const RecipeBook book(BuiltInRecipeFile, "races.toml");
    ASSERT_TRUE(book);
    for (std::uint32_t seed : {0u, 42u, 4294967295u}) {
        SeededGenerator builtIn(seed);
        SeededGenerator read(seed);
        std::string written;
        for (int i = 0; i < 4000; ++i) {
            const std::size_t race = static_cast<std::size_t>(i) % 4;
            const bool nicknameWanted = i % 3 != 0;
            const std::optional<std::string> expected = builtIn.generate(builtInRaces[race], nicknameWanted);
            if (i % 2 == 0) {
                ASSERT_EQ(read.generate(book.races()[race], nicknameWanted), expected) << "call " << i;
            } else {
                read.generate(book.races()[race], nicknameWanted, written);
                ASSERT_EQ(written, expected) << "call " << i;
            }
        }
    }
}

TEST(RecipeBook, RacesAreFoundByIdOrCaptionInAnyCase)
{
    const RecipeBook book(DwarvesExample, "dwarves.toml");
    ASSERT_TRUE(book) << book.error()->describe();
    ASSERT_EQ(book.races().size(), 1u);
    for (const char* name : {"dwarves", "DWARVES", "Гномы", "гномы", "ГНОМЫ"})
        EXPECT_EQ(book.race(name), &book.races()[0]) << name;
    for (const char* name : {"", "dwarf", "гномы ", "alliance", "Альянс"})
        EXPECT_EQ(book.race(name), nullptr) << name;
}

// Small books, each a shape a user may write: every name drawn from them is
// one entry per slot and, when asked for, a nickname of its gender's table.
const std::pair<const char*, std::string> smallBooks[] = {
    {"the worked example", std::string(DwarvesExample)},
    {"one slot and no nicknames", "[[race]]\nid = \"one\"\ncaption = \"Один\"\nslots = [[\"А\", \"Б\"]]\n"},
    {"eight slots, marks in the middle, empty entries",
        "[[race]]\nid = \"long\"\ncaption = \"Длинные\"\nslots = [[\"Ка\"], [\"ра\", \"\"], [{ text = "
        "\"на\", "
        "female = true }, \"\"], [\"ли\"], [\"\", \"ми\"], [\"ро\"], [{ text = \"\", female = true }, "
        "\"с\"], "
        "[\"а\", \"\"]]\nnicknames = { male = [\" Долгий\"], female = [\" Долгая\", \" Тихая\"] }\n"},
    {"two races, repeated texts, spaces and texts of 64 bytes",
        "[[race]]\nid = \"a\"\ncaption = \"Первые\"\nslots = [[\"Ан\", \"Ан\", \"Бо\"], [\"де Ла\", \"\"]]\n"
        "nicknames = [\" Старый\", \" Старый\", \" "
            + std::string(63, 'x')
            + "\"]\n"
              "[[race]]\nid = \"b-2\"\ncaption = \"Вторые\"\nslots = [[\""
            + std::string(64, 'y') + "\"], [\"" + std::string(64, 'z') + "\", \"\"]]\n"},
};

TEST(RecipeBook, EveryNameOfABookIsOneEntryPerSlotAndANicknameOfItsGender)
{
    for (const auto& [shape, text] : smallBooks) {
        SCOPED_TRACE(shape);
        const RecipeBook book(text, "book.toml");
        ASSERT_TRUE(book) << book.error()->describe();
        SeededGenerator names(2024);
        std::string name;
        for (const Race& race : book.races()) {
            for (bool nicknameWanted : {false, true}) {
                for (int i = 0; i < 2000; ++i) {
                    names.generate(race, nicknameWanted, name);
                    ASSERT_TRUE(IsNameOf(race.recipe(), nicknameWanted, name))
                        << race.id() << (nicknameWanted ? " with a nickname: " : ": ") << name;
                }
            }
        }
    }
}

TEST(RecipeBook, ARaceWithoutNicknamesDrawsNoneWhenOneIsWanted)
{
    const RecipeBook book(smallBooks[1].second, "book.toml");
    ASSERT_TRUE(book);
    ScriptedRandom random({1});
    std::string name;
    Generate(book.races()[0].recipe(), true, random, name);
    EXPECT_EQ(name, "Б");
    EXPECT_EQ(random.sizes(), std::vector<int>{2});
}

TEST(RecipeBook, TheExampleDrawsAsItsTablesSay)
{
    const RecipeBook book(DwarvesExample, "dwarves.toml");
    ASSERT_TRUE(book);
    const NameRecipe& dwarves = book.races()[0].recipe();
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{1, 0, 0, 0}, "Гимин Бородатый"},
        {{6, 4, 3, 2}, "Гимна Искра горна"},  // "Гим" again, the empty entry, the female "на"
        {{3, 2, 2, 3}, "Торнаррим Рудознатец"},
    };
    for (const auto& [picks, expected] : cases) {
        ScriptedRandom random(picks);
        std::string name;
        Generate(dwarves, true, random, name);
        EXPECT_EQ(name, expected);
        EXPECT_EQ(random.sizes(), (std::vector<int>{7, 5, 5, 4}));
    }
}

TEST(RecipeBook, ACopyKeepsItsRacesWhenTheOriginalIsGone)
{
    std::optional<RecipeBook> original(std::in_place, DwarvesExample, "dwarves.toml");
    const RecipeBook copy = *original;
    const Race& race = copy.races()[0];
    original.reset();
    SeededGenerator names(1);
    EXPECT_TRUE(IsNameOf(race.recipe(), true, names.generate(race, true)));
    EXPECT_EQ(copy.race("гномы"), &race);
}

TEST(RecipeBook, RefusesEachBrokenFileAtItsLineAndColumn)
{
    for (const RefusedRecipe& refused : RefusedRecipes()) {
        SCOPED_TRACE(refused.why);
        const RecipeBook book(refused.text, "refused.toml");
        ASSERT_FALSE(book);
        EXPECT_TRUE(book.races().empty());
        const RecipeError& error = *book.error();
        EXPECT_EQ(error.file, "refused.toml");
        EXPECT_EQ(error.line, refused.line) << error.message;
        EXPECT_EQ(error.column, refused.column) << error.message;
        EXPECT_TRUE(error.message.starts_with(refused.message)) << error.message;
        EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
        EXPECT_EQ(error.describe(),
            "refused.toml:" + std::to_string(refused.line) + ":" + std::to_string(refused.column) + ": "
                + error.message);
    }
}

std::string oneRace(const std::string& slots, const std::string& more = "")
{
    return "[[race]]\nid = \"r\"\ncaption = \"Раса\"\nslots = " + slots + "\n" + more;
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += (i == 0 ? "" : ", ") + text;
    return all;
}

TEST(RecipeBook, TakesFilesRightAtEachLimit)
{
    std::string manyRaces;
    for (int i = 1; i <= 64; ++i)
        manyRaces += "[[race]]\nid = \"r" + std::to_string(i) + "\"\ncaption = \"Раса " + std::to_string(i)
            + "\"\nslots = [[\"А\"]]\n";
    const std::pair<const char*, std::string> atTheLimit[] = {
        {"texts of 64 bytes",
            oneRace("[[\"" + std::string(32, 'a') + std::string(32, 'b') + "\"]]",
                "nicknames = [\" " + std::string(63, 'c') + "\"]\n")},
        {"8 slots", oneRace("[" + repeated("[\"а\"]", 8) + "]")},
        {"64 races", manyRaces},
        {"65,536 entries and nicknames",
            oneRace(
                "[[" + repeated("\"а\"", 65536) + "]]", "nicknames = [" + repeated("\" а\"", 65536) + "]\n")},
        {"a file of 1 MiB", FileOfLines(1024)},
    };
    for (const auto& [limit, text] : atTheLimit) {
        SCOPED_TRACE(limit);
        const RecipeBook book(text, "limit.toml");
        ASSERT_TRUE(book) << book.error()->describe();
        SeededGenerator names(3);
        for (const Race& race : book.races())
            EXPECT_TRUE(IsNameOf(race.recipe(), true, names.generate(race, true)));
    }
    EXPECT_EQ(FileOfLines(1024).size(), MaxRecipeFileBytes);
}

}  // namespace
}  // namespace skaldrun
