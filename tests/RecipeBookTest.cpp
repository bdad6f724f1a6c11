// Recipe books: the built-in file against the built-in tables, entry by
// entry; names of books that decompose as their recipes say; the files the
// loader refuses, each at its line and column; and the limits themselves.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "Engine.h"
#include "NameShapes.h"
#include "RefusedRecipes.h"
#include "ScriptedRandom.h"

// Recipe texts are read into a RecipeBook, which then either holds races or tests false and
// carries an error with its place in the file. For books that load, the tests compare tables entry
// by entry, or draw names and have IsNameOf take them apart by the recipe that RecipeOf gives for
// the race. SeededGenerator serves where many repeatable names are needed, ScriptedRandom where
// the exact picks matter. Further tests cover lookup by id or caption, the lifetime of races when
// books are copied or moved, error texts and the size limits.
extern const std::string_view BuiltInRecipeFile;
// Several tests rely on its content: a single race with id "dwarves" and caption "Гномы", slots of
// 7, 5 and 5 entries, and male and female nickname tables of 4 entries each.
extern const std::string_view DwarvesExample;

namespace skaldrun {
namespace {

// Pastes slots in as a raw TOML array. The text in more comes after it inside the same race table,
// so it can add keys such as nicknames and must bring its own line end.
std::string oneRace(const std::string& slots, const std::string& more = "")
{
    return "[[race]]\nid = \"r\"\ncaption = \"Раса\"\nslots = " + slots + "\n" + more;
}

// The order must be that of the races in the built-in file and in RaceNames(), because the tests
// pair the three by index.
const RaceCode builtInRaces[] = {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead};

void expectSameTable(SyllableTable read, SyllableTable built)
{
    // Unequal sizes end this helper before the loop could index past the shorter table. The
    // calling test goes on, since an ASSERT returns only from the function it stands in.
    ASSERT_EQ(read.size(), built.size());
    for (std::size_t entry = 0; entry < read.size(); ++entry) {
        EXPECT_EQ(read[entry].text.view(), built[entry].text.view()) << "entry " << entry;
        EXPECT_EQ(read[entry].femaleMark, built[entry].femaleMark) << "entry " << entry;
    }
}

// Nicknames carry no female mark of their own; the table they stand in gives their gender, so the
// text is all there is to compare.
void expectSameTable(NicknameTable read, NicknameTable built)
{
    ASSERT_EQ(read.size(), built.size());
    for (std::size_t entry = 0; entry < read.size(); ++entry)
        EXPECT_EQ(read[entry].view(), built[entry].view()) << "entry " << entry;
}

TEST(RecipeBook, TheBuiltInFileReadAtRunTimeIsTheBuiltInTables)
{
    const RecipeBook book(BuiltInRecipeFile, "races.toml");
    // The message after << is evaluated only when the assertion fails, so error() is not
    // dereferenced for a book that loaded.
    ASSERT_TRUE(book) << book.error()->describe();
    ASSERT_EQ(book.races().size(), std::size(builtInRaces));
    for (std::size_t i = 0; i < book.races().size(); ++i) {
        const Race& race = book.races()[i];
        SCOPED_TRACE(std::string(race.id()));
        EXPECT_EQ(race.id(), RaceNames()[i].id);
        EXPECT_EQ(race.caption(), RaceNames()[i].caption);
        const NameRecipe& read = RecipeOf(race);
        const NameRecipe& built = *Recipe(builtInRaces[i]);
        // Different addresses show that the recipe came from reading the file. Were it the
        // built-in object, the comparisons below would hold a table against itself.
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
        // Here the address must be the same, the reverse of the test above: the built-in book
        // refers to the built-in recipes and holds no copies of them.
        EXPECT_EQ(&RecipeOf(book.races()[i]), Recipe(RaceNames()[i].race));
        EXPECT_EQ(book.races()[i].hasFemaleNames(), RaceNames()[i].hasFemaleNames);
    }
    // Lookup returns a pointer to the race inside races(), so comparing addresses shows which
    // element was found.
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
    // Takes in both ends of the 32-bit seed range, 0 and 4294967295.
    for (std::uint32_t seed : {0u, 42u, 4294967295u}) {
        // Both generators start from one seed and get the same calls in step. If one made a single
        // draw more than the other, the names after it would drift apart too.
        SeededGenerator builtIn(seed);
        SeededGenerator read(seed);
        std::string written;
        std::string expected;
        for (int i = 0; i < 4000; ++i) {
            // Races change with every call and the nickname is left out on every third, so within
            // twelve calls each race is asked both with and without one.
            const std::size_t race = static_cast<std::size_t>(i) % 4;
            const bool nicknameWanted = i % 3 != 0;
            const std::optional<Gender> gender
                = builtIn.generate(builtInRaces[race], nicknameWanted, expected);
            ASSERT_TRUE(gender.has_value());
            if (i % 2 == 0) {
                // This form returns only the name. The gender is compared in the other branch,
                // where the call returns it and writes the name to the buffer.
                ASSERT_EQ(read.generate(book.races()[race], nicknameWanted), expected) << "call " << i;
            } else {
                ASSERT_EQ(read.generate(book.races()[race], nicknameWanted, written), *gender)
                    << "call " << i;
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
    // A lookup needs the whole name: a shortened id, a trailing space and the empty string find
    // nothing, nor do races that only the built-in book has.
    for (const char* name : {"", "dwarf", "гномы ", "alliance", "Альянс"})
        EXPECT_EQ(book.race(name), nullptr) << name;
}

// Captions compare by Unicode's case folding, whatever their alphabet.
TEST(RecipeBook, RacesAreFoundByCaptionInTheLetterCaseOfEveryAlphabet)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Élfes des Bois", "élfes des bois"},
        {"Élfes des Bois", "ÉLFES DES BOIS"},
        {"Ґрифони", "ґрифони"},
        {"Ξωτικά Δάσους", "ΞΩΤΙΚΆ ΔΆΣΟΥΣ"},
        {"Ξωτικά Δάσους", "ξωτικά δάσους"},  // the final sigma folds as the other
        {"Ἄγγελοι", "ἄγγελοι"},
        {"Straße", "STRASSE"},
        {"Kelvins", "\u212Aelvins"},  // the Kelvin sign is a K
        {"Հսկաներ", "հսկաներ"},
        {"Ǆupani", "ǆupani"},
    };
    for (const auto& [caption, asked] : cases) {
        const RecipeBook book(
            "[[race]]\nid = \"r\"\ncaption = \"" + std::string(caption) + "\"\nslots = [[\"А\"]]\n",
            "book.toml");
        ASSERT_TRUE(book) << book.error()->describe();
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address. "Straße" asked as "STRASSE" is the one pair expected to find
        // nothing.
        const bool alike = std::string_view(asked) != "STRASSE";  // ß has no simple folding to ss
        EXPECT_EQ(book.race(asked) != nullptr, alike) << caption << " asked as " << asked;
    }
}

// The first of each pair is folded and must give the second. Letters already folded and characters
// without a simple folding must come back unchanged.
TEST(CaseFold, FoldsEachCodePointAsUnicodeSimpleFoldingDoes)
{
    const std::pair<char32_t, char32_t> cases[] = {
        {U'A', U'a'},
        {U'z', U'z'},
        {U'Ё', U'ё'},
        {U'Ѐ', U'ѐ'},
        {U'Я', U'я'},
        {U'Ґ', U'ґ'},
        {U'É', U'é'},
        {U'Ā', U'ā'},
        {U'ā', U'ā'},
        {U'Σ', U'σ'},
        {U'ς', U'σ'},
        {U'ẞ', U'ß'},
        {U'\u212A', U'k'},
        {U'Ω', U'ω'},
        {U'\u2126', U'ω'},
        {U'Ա', U'ա'},
        {U'\U00010400', U'\U00010428'},
        {U'Ａ', U'ａ'},
        {U'İ', U'İ'},  // its folding is Turkic or full, neither simple
        {U'5', U'5'},
        {U'-', U'-'},
        {U'\U0010FFFF', U'\U0010FFFF'},
    };
    // The casts to integers make a failure print numbers, which tell apart letters that look
    // alike, such as U+03A9 and U+2126.
    for (const auto& [from, to] : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(FoldCase(from)), static_cast<std::uint32_t>(to))
            << "U+" << std::hex << static_cast<std::uint32_t>(from);
    // The lone 0xD0 at the end begins a two-byte UTF-8 sequence that never finishes. Folding must
    // pass it through as it is, without dropping it or reading past the end.
    EXPECT_EQ(FoldCase("НоЧнЫе ЭлЬфЫ \xD0"), "ночные эльфы \xD0");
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
        // One buffer serves all the draws. IsNameOf checks the whole text, so anything left over
        // from an earlier name would fail.
        std::string name;
        for (const Race& race : book.races()) {
            for (bool nicknameWanted : {false, true}) {
                for (int i = 0; i < 2000; ++i) {
                    names.generate(race, nicknameWanted, name);
                    // For a race without nicknames, IsNameOf accepts only bare syllables even when
                    // a nickname was wanted, so both rounds suit every book.
                    ASSERT_TRUE(IsNameOf(RecipeOf(race), nicknameWanted, name))
                        << race.id() << (nicknameWanted ? " with a nickname: " : ": ") << name;
                }
            }
        }
    }
}

TEST(RecipeBook, ARaceWithoutNicknamesDrawsNoneWhenOneIsWanted)
{
    // Index 1 is the book with one slot and no nicknames; putting another book before it in the
    // list would break this test.
    const RecipeBook book(smallBooks[1].second, "book.toml");
    ASSERT_TRUE(book);
    // The single pick 1 chooses "Б" from the two entries. The size list {2} then shows that no
    // second draw was made for the nickname.
    ScriptedRandom random({1});
    std::string name;
    Generate(RecipeOf(book.races()[0]), true, random, name);
    EXPECT_EQ(name, "Б");
    EXPECT_EQ(random.sizes(), std::vector<int>{2});
}

TEST(RecipeBook, TheExampleDrawsAsItsTablesSay)
{
    const RecipeBook book(DwarvesExample, "dwarves.toml");
    ASSERT_TRUE(book);
    const NameRecipe& dwarves = RecipeOf(book.races()[0]);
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
        // Both nickname tables hold four entries, so the sizes look the same for either gender,
        // and it is the expected text that shows which table was used.
        EXPECT_EQ(random.sizes(), (std::vector<int>{7, 5, 5, 4}));
    }
}

// Whether a race gives names of its recipe: under AddressSanitizer, also
// whether what it points at is still there.
bool drawsItsNames(const Race& race)
{
    SeededGenerator names(1);
    // The string returned by generate lives until the end of the full expression, so the view
    // IsNameOf takes of it stays valid. Reading the id as well touches the race's own text besides
    // its recipe.
    return IsNameOf(RecipeOf(race), true, names.generate(race, true)) && !race.id().empty();
}

// A book moved from holds nothing, as a book of an empty text.
bool heldNothing(const RecipeBook& book)
{
    // The error must be present and must say that the file has no race, as for an empty text, and
    // a lookup by an id the book once had must give null.
    return !book && book.races().empty() && book.error() != nullptr
        && book.error()->message.starts_with("в файле нет ни одной расы") && book.race("dwarves") == nullptr;
}

// Copies, moves and destructions in every order a program may make them;
// every race still reachable must draw its names.
TEST(RecipeBook, NoOrderOfCopiesMovesAndDestructionsLeavesARaceDangling)
{
    // Each case is a function that builds its own books and returns whether all its checks held,
    // so one failure does not stop the cases after it.
    const std::pair<const char*, std::function<bool()>> lifetimes[] = {
        {"a copy outlives the original",
            [] {
                // An optional lets the original be destroyed by reset() at a chosen point, while
                // the copy is still in scope.
                std::optional<RecipeBook> original(std::in_place, DwarvesExample, "dwarves.toml");
                const RecipeBook copy = *original;
                original.reset();
                return copy.race("гномы") == &copy.races()[0] && drawsItsNames(copy.races()[0]);
            }},
        {"a book moved from holds no races",
            [] {
                RecipeBook original(DwarvesExample, "dwarves.toml");
                const RecipeBook moved(std::move(original));
                return heldNothing(original) && moved && drawsItsNames(*moved.race("dwarves"));
            }},
        {"a book moved from outlives the one it moved to",
            [] {
                RecipeBook original(DwarvesExample, "dwarves.toml");
                std::optional<RecipeBook> moved(std::in_place, std::move(original));
                moved.reset();
                return heldNothing(original);
            }},
        {"a refused book moved from",
            [] {
                RecipeBook refused("[[race]]\n", "refused.toml");
                const RecipeBook moved(std::move(refused));
                // The error moves along with the book: the new one keeps the complaint about the
                // missing key, while the old one reports that it has no races.
                return heldNothing(refused) && !moved
                    && moved.error()->message.starts_with("у расы нет ключа");
            }},
        {"a book assigned over, then moved into again",
            [] {
                RecipeBook book(DwarvesExample, "dwarves.toml");
                RecipeBook other("[[race]]\nid = \"o\"\ncaption = \"О\"\nslots = [[\"О\"]]\n", "o.toml");
                // This pointer is taken before the assignments and compared after them. It stays
                // valid because a copied book shares its races with the original and a move hands
                // them on, so the race keeps its address while other is overwritten.
                const Race* kept = other.race("o");
                book = other;
                other = std::move(book);
                return heldNothing(book) && other.race("o") == kept && drawsItsNames(*kept);
            }},
        {"a book moved into itself keeps nothing it would read freed",
            [] {
                RecipeBook book(DwarvesExample, "dwarves.toml");
                RecipeBook& same = book;
                book = std::move(same);
                // Either outcome is accepted: the book may end up empty or keep its race, but a
                // race that is still listed must be usable.
                return book.races().size() <= 1 && (book.races().empty() || drawsItsNames(book.races()[0]));
            }},
        {"a race copied out outlives its book and every copy",
            [] {
                std::optional<Race> race;
                {
                    const RecipeBook book(DwarvesExample, "dwarves.toml");
                    const RecipeBook copy = book;
                    // Both books are destroyed at the closing brace, so from there on the copied
                    // race alone must keep its recipe, id and caption alive.
                    race = copy.races()[0];
                }
                return drawsItsNames(*race) && race->caption() == "Гномы";
            }},
        {"a race of the built-in book copied out",
            [] {
                const Race race = RecipeBook::BuiltIn().races()[2];
                return drawsItsNames(race) && race.id() == "horde";
            }},
    };
    for (const auto& [lifetime, holds] : lifetimes)
        EXPECT_TRUE(holds()) << lifetime;
}

// The gender the buffer form tells is the one that picked the nickname, and
// a race has female names exactly when some entry of its slots is marked.
TEST(RecipeBook, TellsTheGenderOfEachNameAndWhetherARaceHasFemaleNames)
{
    struct Case {
        const char* shape;
        std::string text;
        // Follows the marks in the slots and not the nickname lists: a race with marked entries
        // and one common list still has female names.
        bool hasFemaleNames;
    };
    const Case cases[] = {
        {"the worked example", std::string(DwarvesExample), true},
        {"no marks", oneRace("[[\"А\", \"Б\"], [\"в\", \"\"]]", "nicknames = [\" Один\"]\n"), false},
        {"marks set false", oneRace("[[\"А\", { text = \"Б\", female = false }]]"), false},
        {"one marked empty entry", oneRace("[[\"А\"], [\"в\", { text = \"\", female = true }]]"), true},
        {"marks and one nickname list",
            oneRace("[[\"А\", { text = \"Ба\", female = true }]]", "nicknames = [\" Один\"]\n"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const RecipeBook book(c.text, "book.toml");
        ASSERT_TRUE(book) << book.error()->describe();
        const Race& race = book.races()[0];
        EXPECT_EQ(race.hasFemaleNames(), c.hasFemaleNames);
        const NameRecipe& recipe = RecipeOf(race);
        SeededGenerator names(11);
        std::string name;
        int female = 0;
        for (int i = 0; i < 500; ++i) {
            const Gender gender = names.generate(race, false, name);
            // Without a nickname the name is its syllables alone: female when a marked one stands in it.
            ASSERT_TRUE(IsNameOf(recipe, false, name)) << name;
            // The comparison adds 1 for each female name and 0 for the others.
            female += gender == Gender::Female;
            // Without separate tables a nickname says nothing about gender, so there is nothing to
            // compare the returned value with.
            if (recipe.nicknameRule != NicknameRule::Gendered)
                continue;
            const Gender nicknamed = names.generate(race, true, name);
            // The part from the first space on, the space included, is looked up among the female
            // nicknames. This relies on the recipe's syllables holding no space and on a nickname
            // being present, since substr throws when find returns npos.
            const bool femaleNickname
                = std::find(recipe.femaleNicknames.begin(), recipe.femaleNicknames.end(),
                      std::string_view(name).substr(name.find(' ')))
                != recipe.femaleNicknames.end();
            ASSERT_EQ(nicknamed == Gender::Female, femaleNickname) << name;
        }
        // With marks present, 500 names must include a female one; without them there must be
        // none. The fixed seed makes the count the same on every run.
        EXPECT_EQ(female > 0, c.hasFemaleNames) << female << " female names of 500";
    }
    EXPECT_TRUE(RecipeBook::BuiltIn().race("alliance")->hasFemaleNames());
    EXPECT_FALSE(RecipeBook::BuiltIn().race("horde")->hasFemaleNames());
}

TEST(RecipeBook, RefusesEachBrokenFileAtItsLineAndColumn)
{
    for (const RefusedRecipe& refused : RefusedRecipes()) {
        SCOPED_TRACE(refused.why);
        const RecipeBook book(refused.text, "refused.toml");
        // Has to stop the test on failure, since the error is dereferenced below.
        ASSERT_FALSE(book);
        EXPECT_TRUE(book.races().empty());
        const RecipeError& error = *book.error();
        EXPECT_EQ(error.file, "refused.toml");
        EXPECT_EQ(error.line, refused.line) << error.message;
        EXPECT_EQ(error.column, refused.column) << error.message;
        // Only the start of the message is fixed by the list, so the rest may go into detail.
        EXPECT_TRUE(error.message.starts_with(refused.message)) << error.message;
        EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
        // Keeps the parser's internal names out of a text meant for the writer of the file.
        EXPECT_EQ(error.message.find("TOML_"), std::string::npos) << error.message;
        EXPECT_EQ(error.describe(),
            "refused.toml:" + std::to_string(refused.line) + ":" + std::to_string(refused.column) + ": "
                + error.message);
    }
}

// A file's name reaches a terminal too: its controls and bytes that are not UTF-8 are shown escaped.
TEST(RecipeBook, TellsAFileNameOnOneLineWhateverItsBytes)
{
    const RecipeBook book("[[race]]\n", "ко\x1B[2Jрни\n\xFF\xC2\x85\xE2\x80\xAE.toml");
    ASSERT_FALSE(book);
    EXPECT_EQ(
        book.error()->describe(), "ко\\x1B[2Jрни\\x0A\\xFF\\u0085\\u202E.toml:1:1: " + book.error()->message);
}

// Joins copies with commas as a TOML array needs them: "x" three times gives "x, x, x", and zero
// times gives an empty string.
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
    // The number goes into both id and caption, so the 64 races differ from one another in each.
    for (int i = 1; i <= 64; ++i)
        manyRaces += "[[race]]\nid = \"r" + std::to_string(i) + "\"\ncaption = \"Раса " + std::to_string(i)
            + "\"\nslots = [[\"А\"]]\n";
    // Text lengths count bytes, so the 64-byte texts use ASCII letters, one byte each. The
    // nickname's leading space counts as well, which leaves 63 letters after it.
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
        // Each race must also give a proper name, which shows that the entries were kept and not
        // merely accepted.
        for (const Race& race : book.races())
            EXPECT_TRUE(IsNameOf(RecipeOf(race), true, names.generate(race, true)));
    }
    // Ties the helper to the loader's constant. If it made a smaller file, the 1 MiB case above
    // would still pass without reaching the limit.
    EXPECT_EQ(FileOfLines(1024).size(), MaxRecipeFileBytes);
}

}  // namespace
}  // namespace skaldrun
