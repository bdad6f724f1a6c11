// Skaldrun's name engine: hero names for fantasy races, the same for the same
// seed and calls on every platform and with every compiler. UTF-8 throughout.
//
// Threads: a SeededGenerator is an ordinary value. Separate generators may be
// used from separate threads at once; one generator used from several threads
// needs a lock of the caller's. RaceNames(), RaceNamed(), SeedFromClock(),
// SeededGenerator::FromClock() and books, which never change once made, may
// be used from any thread.
#pragma once

// Before C++20 the one error below is all a compiler says: the rest of the
// header would only add errors of its own.
#if __cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L)
#error "Skaldrun's library needs C++20: compile with -std=c++20 or later"
#else

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <skaldrun/Export.h>
#include <skaldrun/Version.h>
#include <span>
#include <string>
#include <string_view>

namespace skaldrun {

// A race is a Race of a RecipeBook: the four built into the engine, in
// RecipeBook::BuiltIn(), or those of a recipe file. RaceCode is the short
// form of the built-in ones: RaceCode n stands for BuiltIn().races()[n - 1],
// and gives the same names. None is the answer of a choice not yet made.
enum class RaceCode : int { None = 0, Alliance = 1, NightElves = 2, Horde = 3, Undead = 4 };

// The grammatical gender of a name: female when one of the syllables drawn
// for it carries the female mark. It picks a gendered race's nickname.
enum class Gender : unsigned char { Male, Female };

// A built-in race in the short form: its code, the names people know it by
// (the id the command line and the JS module take, and the caption of its
// radio button in the main window) and whether some of its names are
// female. The same as Race's of RecipeBook::BuiltIn().races(), by RaceCode.
struct RaceName {
    RaceCode race;
    std::string_view id;
    std::string_view caption;  // UTF-8
    bool hasFemaleNames;
};
SKALDRUN_API std::span<const RaceName> RaceNames() noexcept;

// The built-in race an id or a caption names, in any letter case; RaceCode::None
// when the text names none.
SKALDRUN_API RaceCode RaceNamed(std::string_view idOrCaption);

// What a program tells its user when a name is asked for before a race is
// chosen, which no name can be made for (UTF-8).
inline constexpr std::string_view NoRaceWarning = "Укажите рассу!";

// A seed from the finest clocks there are, the process id and a count of the
// calls so far: back-to-back calls, and programs started at the same moment,
// get different seeds. SeededGenerator(SeedFromClock()) gives names from the
// clock whose seed can be shown, so that a run can be repeated.
SKALDRUN_API std::uint32_t SeedFromClock() noexcept;

// What is wrong with a recipe file, and where, as a compiler tells it.
struct SKALDRUN_API RecipeError {
    std::string file;  // the name the text was read under
    int line = 0;  // from 1
    int column = 0;  // from 1, in characters
    std::string message;  // UTF-8, in Russian: what is wrong and what to change

    // "file:line:column: message", one line: the file's name with its
    // control characters and bytes that are not UTF-8 written as escapes,
    // as the message writes the user's texts it quotes.
    std::string describe() const;
};

// A race of a recipe book: the id that --race takes, the caption a window
// shows, and, kept inside, how its names are drawn. Only books make races.
// A Race is a handle that keeps what it needs alive: a copy stays valid after
// its book and every copy of the book are gone.
class SKALDRUN_API Race {
public:
    std::string_view id() const noexcept;
    std::string_view caption() const noexcept;  // UTF-8
    // Whether some entry of its slots carries the female mark, so that some
    // of its names are female.
    bool hasFemaleNames() const noexcept;

    // The engine's own form of a race, opaque here.
    struct Definition;

private:
    friend struct RaceAccess;
    explicit Race(std::shared_ptr<const Definition> definition) noexcept;

    std::shared_ptr<const Definition> definition_;
};

// Races with their recipes: the four built into the engine, or those of a
// recipe file, a text that anyone can write (TOML, described in the
// documentation under docs/recipes.md). Copies share what they read.
class SKALDRUN_API RecipeBook {
public:
    // The largest recipe file a book is made from; the documentation gives
    // the other limits.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    // Alliance, Night Elves, Horde and Undead, in the order of RaceNames().
    static const RecipeBook& BuiltIn();

    // The book a recipe file's text describes; `fileName` is what an error
    // names. A refused text gives a book without races, whose error() says
    // where and why. Nothing of it is kept: the book holds copies.
    RecipeBook(std::string_view text, std::string_view fileName);

    // A book moved from holds no races, as a book of an empty text, and its
    // error() says so; it may be assigned again.
    RecipeBook(const RecipeBook& other) noexcept;
    RecipeBook(RecipeBook&& other) noexcept;
    RecipeBook& operator=(const RecipeBook& other) noexcept;
    RecipeBook& operator=(RecipeBook&& other) noexcept;
    ~RecipeBook();

    // Whether the text was read; a book without races has an error().
    explicit operator bool() const noexcept;
    const RecipeError* error() const noexcept;

    // The races in the order of their file. A reference to one lives as long
    // as this book; a copy of the Race, as long as it is kept.
    std::span<const Race> races() const noexcept;
    // The race an id or a caption names, in any letter case, found in a time
    // that does not grow with the number of races; nullptr when the text
    // names none.
    const Race* race(std::string_view idOrCaption) const;

    struct Contents;  // the engine's own, opaque here

private:
    explicit RecipeBook(std::shared_ptr<const Contents> contents) noexcept;

    std::shared_ptr<const Contents> contents_;  // none once moved from
};

// Names from a source of their own: two generators of the same seed give the
// same names for the same calls.
class SKALDRUN_API SeededGenerator {
public:
    explicit SeededGenerator(std::uint32_t seed) noexcept;
    // Seeded from the same readings as SeedFromClock(), but with 64 bits of
    // them: generators made one after the other all give different names.
    static SeededGenerator FromClock() noexcept;

    // A new name; std::nullopt for RaceCode::None, or any value outside the
    // enumeration, which makes no draw.
    std::optional<std::string> generate(RaceCode race, bool nicknameWanted);
    // The same name written into `name`, reusing its storage: a loop that
    // passes the same string allocates nothing once the string has grown.
    // Tells the name's gender, which decided its nickname; std::nullopt for
    // RaceCode::None, which makes no draw and leaves `name` as it was.
    std::optional<Gender> generate(RaceCode race, bool nicknameWanted, std::string& name);

    // A name of a book's race, in the same two forms; a race always has one.
    // The second also tells the name's gender, which decided its nickname.
    std::string generate(const Race& race, bool nicknameWanted);
    Gender generate(const Race& race, bool nicknameWanted, std::string& name);

private:
    SeededGenerator(std::uint64_t state, std::uint64_t increment) noexcept;

    // PCG32's state, which only the engine reads.
    std::uint64_t state_;
    std::uint64_t increment_;
};

}  // namespace skaldrun

#endif
