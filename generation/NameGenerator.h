// The name generation engine: turns a race and a nickname wish into a hero
// name. Plain C++20 and the standard library; it knows nothing of windows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class RaceCode : int { None = 0, Alliance = 1, NightElves = 2, Horde = 3, Undead = 4 };
enum class GenderFlag : int { Male = 1, Female = 2 };

// Uniform integers: draw(n) is in [0, n), each value equally likely.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw(int n) = 0;
};

// One entry of a syllable slot. An empty text is a real entry that adds
// nothing; picking an entry with the female mark makes the name female.
struct SyllableEntry {
    std::string_view text;
    bool femaleMark = false;
};
inline constexpr bool FemaleMark = true;

using SyllableTable = std::span<const SyllableEntry>;
// Every nickname begins with a space, so it is appended to the name as it is.
using NicknameTable = std::span<const std::string_view>;

enum class NicknameRule {
    Gendered,  // the name's gender picks femaleNicknames or nicknames
    Single,  // nicknames, whatever the gender
};

struct NameRecipe {
    std::span<const SyllableTable> slots;  // one draw each, in this order
    NicknameRule nicknameRule;
    NicknameTable nicknames;  // the male table of a gendered rule
    NicknameTable femaleNicknames;  // empty under a single rule
};

// A name is assembled in a buffer of this many bytes; each recipe checks at
// compile time that its longest name fits.
inline constexpr std::size_t MaxNameBytes = 128;

constexpr std::size_t LongestName(const NameRecipe& recipe)
{
    auto longest = [](auto table, auto size) {
        std::size_t most = 0;
        for (const auto& entry : table)
            most = std::max(most, size(entry));
        return most;
    };
    std::size_t bytes = 0;
    for (SyllableTable slot : recipe.slots)
        bytes += longest(slot, [](const SyllableEntry& entry) { return entry.text.size(); });
    auto nicknameSize = [](std::string_view text) { return text.size(); };
    return bytes
        + std::max(longest(recipe.nicknames, nicknameSize), longest(recipe.femaleNicknames, nicknameSize));
}

namespace NameGenerator {

// std::nullopt is the no-race outcome, returned for RaceCode::None without a
// single draw.
std::optional<std::string> Generate(RaceCode race, bool nicknameWanted, RandomSource& random);
// The same, drawing from the program-wide source.
std::optional<std::string> Generate(RaceCode race, bool nicknameWanted);

// The recipe of a race, or nullptr for RaceCode::None.
const NameRecipe* Recipe(RaceCode race);

// The program-wide source: a Mersenne Twister seeded once at start-up.
RandomSource& ProgramRandom();
void SeedProgramRandomFromClock();
void SeedProgramRandom(std::uint32_t seed);

}  // namespace NameGenerator
