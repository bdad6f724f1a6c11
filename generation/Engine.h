// Inside the engine: the random source it draws from, the table types of a
// recipe, and the draw itself. Private to the program: the library's callers
// see only <skaldrun/NameGenerator.h>.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <skaldrun/NameGenerator.h>
#include <span>
#include <string>
#include <string_view>

#include "CaseFold.h"
#include "Pcg32.h"

namespace skaldrun {

// Uniform integers: draw(n) is in [0, n), each value equally likely.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw(int n) = 0;
};

// The engine's own source: PCG32 with Lemire's unbiased draw.
class Pcg32Source final : public RandomSource {
public:
    explicit Pcg32Source(Pcg32 generator)
        : generator_(generator)
    {
    }
    explicit Pcg32Source(std::uint64_t seed)
        : generator_(seed)
    {
    }
    int draw(int n) override { return static_cast<int>(generator_.below(static_cast<std::uint32_t>(n))); }
    const Pcg32& generator() const { return generator_; }

private:
    Pcg32 generator_;
};

// What a recipe may hold at most, so that no name passes (MaxSlots + 1)
// texts of MaxTextBytes; the loader refuses a book that passes any of them.
inline constexpr std::size_t MaxSlots = 8;
inline constexpr std::size_t MaxTextBytes = 64;
inline constexpr std::size_t MaxTableEntries = 65536;
inline constexpr std::size_t MaxRaces = 64;
inline constexpr std::size_t MaxRecipeFileBytes = RecipeBook::MaxFileBytes;
inline constexpr std::size_t MaxIdLength = 32;

// A table's text, UTF-8. Its bytes stand in its book's store of texts, which
// holds at least MaxTextBytes readable bytes from the start of every text, so
// the engine copies texts in fixed widths, which cost less than a text's own
// length: ShortBytes, and the rest of MaxTextBytes for a longer text.
struct TableText {
    static constexpr std::size_t ShortBytes = 32;

    // A constructor of its own lets an entry put its mark in the padding
    // after the length, which a plain aggregate's padding may not hold.
    constexpr TableText(const char* bytes, std::uint8_t length)
        : bytes(bytes)
        , length(length)
    {
    }

    const char* bytes;
    std::uint8_t length;

    constexpr std::size_t size() const { return length; }
    constexpr std::string_view view() const { return {bytes, length}; }
    constexpr operator std::string_view() const { return view(); }
    friend constexpr bool operator==(const TableText& text, std::string_view other)
    {
        return text.view() == other;
    }
};
static_assert(MaxTextBytes <= UINT8_MAX);

using SyllableText = TableText;
using NicknameText = TableText;

// One entry of a syllable slot. An empty text is a real entry that adds
// nothing; picking an entry with the female mark makes the name female.
struct SyllableEntry {
    // The mark goes in the text's padding: a table is smaller, the more of
    // it stays in the cache, and the page downloads less of it.
    [[no_unique_address]] SyllableText text;
    bool femaleMark = false;
};
inline constexpr bool FemaleMark = true;

using SyllableTable = std::span<const SyllableEntry>;
// Every nickname begins with a space, so it is appended to the name as it is.
using NicknameTable = std::span<const NicknameText>;

enum class NicknameRule {
    Gendered,  // the name's gender picks femaleNicknames or nicknames
    Single,  // nicknames, whatever the gender
    None,  // no nickname tables: a wanted nickname adds nothing and draws nothing
};

struct NameRecipe {
    std::span<const SyllableTable> slots;  // one draw each, in this order
    NicknameRule nicknameRule;
    NicknameTable nicknames;  // the male table of a gendered rule
    NicknameTable femaleNicknames;  // empty unless the rule is gendered
    // The bytes of its longest name: the longest text of each slot and of
    // the nicknames, which is all the room a name of it needs.
    std::size_t longestName;
};

// The bytes of the longest name the recipe's tables can make.
constexpr std::size_t LongestName(
    std::span<const SyllableTable> slots, NicknameTable nicknames, NicknameTable femaleNicknames)
{
    std::size_t longest = 0;
    for (const SyllableTable& slot : slots) {
        std::size_t longestText = 0;
        for (const SyllableEntry& entry : slot)
            longestText = std::max<std::size_t>(longestText, entry.text.length);
        longest += longestText;
    }
    std::size_t longestNickname = 0;
    for (NicknameTable table : {nicknames, femaleNicknames})
        for (const NicknameText& text : table)
            longestNickname = std::max<std::size_t>(longestNickname, text.length);
    return longest + longestNickname;
}

// What a Race stands for: its names and its recipe.
struct Race::Definition {
    std::string_view id;
    std::string_view caption;  // UTF-8
    NameRecipe recipe;
};
using RaceDefinition = Race::Definition;

// The engine's way into a Race, which the public header keeps opaque.
struct RaceAccess {
    // A race whose definition lives as long as `owner`, or, without one, for
    // the whole program, as the built-in ones do.
    static Race Of(const RaceDefinition& definition, std::shared_ptr<const void> owner = nullptr)
    {
        return Race(std::shared_ptr<const RaceDefinition>(std::move(owner), &definition));
    }
    static const RaceDefinition& Definition(const Race& race) { return *race.definition_; }
};

inline const NameRecipe& RecipeOf(const Race& race)
{
    return RaceAccess::Definition(race).recipe;
}

// The recipe of a built-in race, or nullptr for RaceCode::None and any value
// outside the enumeration.
const NameRecipe* Recipe(RaceCode race);

// std::nullopt is the no-race outcome, returned for RaceCode::None without a
// single draw.
std::optional<std::string> Generate(RaceCode race, bool nicknameWanted, RandomSource& random);
// The same into `name`, reusing its storage; false for RaceCode::None.
bool Generate(RaceCode race, bool nicknameWanted, RandomSource& random, std::string& name);
// A name of any recipe, a built-in one or a book's, into `name`; its gender.
Gender Generate(const NameRecipe& recipe, bool nicknameWanted, RandomSource& random, std::string& name);

// Whether any entry of the recipe's slots carries the female mark.
bool HasFemaleEntries(const NameRecipe& recipe) noexcept;

// The race an id or a caption names, in any letter case (as FoldCase folds
// it), or nullptr.
const RaceDefinition* FindRace(std::span<const RaceDefinition> races, std::string_view idOrCaption);

}  // namespace skaldrun
