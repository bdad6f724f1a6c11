// The name generation engine: turns a race and a nickname wish into a hero
// name. Plain C++20 and the standard library; it knows nothing of windows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Pcg32.h"

enum class RaceCode : int { None = 0, Alliance = 1, NightElves = 2, Horde = 3, Undead = 4 };
enum class GenderFlag : int { Male = 1, Female = 2 };

// Uniform integers: draw(n) is in [0, n), each value equally likely.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw(int n) = 0;
};

// The engine's own source: PCG32 with Lemire's unbiased draw.
class Pcg32Source final : public RandomSource {
public:
    explicit Pcg32Source(std::uint64_t seed)
        : generator_(seed)
    {
    }
    int draw(int n) override { return static_cast<int>(generator_.below(static_cast<std::uint32_t>(n))); }

private:
    NameGenerator::Pcg32 generator_;
};

// A table's text, held in place in a fixed number of bytes. The engine copies
// all of them at once, which costs less than copying a text of varying length.
template <std::size_t Capacity> struct FixedText {
    template <std::size_t N>
    consteval FixedText(const char (&text)[N])
        : length(N - 1)
    {
        static_assert(N - 1 <= Capacity, "text longer than its table allows");
        for (std::size_t i = 0; i + 1 < N; ++i)
            bytes[i] = text[i];
    }

    constexpr std::size_t size() const { return length; }
    constexpr std::string_view view() const { return {bytes, length}; }
    constexpr operator std::string_view() const { return view(); }
    friend constexpr bool operator==(const FixedText& text, std::string_view other)
    {
        return text.view() == other;
    }

    char bytes[Capacity] = {};
    std::size_t length;
};

// UTF-8 bytes: the longest syllable has 5 letters, the longest nickname 28 bytes.
using SyllableText = FixedText<16>;
using NicknameText = FixedText<32>;

// One entry of a syllable slot. An empty text is a real entry that adds
// nothing; picking an entry with the female mark makes the name female.
struct SyllableEntry {
    SyllableText text;
    bool femaleMark = false;
};
inline constexpr bool FemaleMark = true;

using SyllableTable = std::span<const SyllableEntry>;
// Every nickname begins with a space, so it is appended to the name as it is.
using NicknameTable = std::span<const NicknameText>;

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

// No recipe has more slots than this; each recipe checks it at compile time.
inline constexpr std::size_t MaxSlots = 4;

namespace NameGenerator {

// std::nullopt is the no-race outcome, returned for RaceCode::None without a
// single draw.
std::optional<std::string> Generate(RaceCode race, bool nicknameWanted, RandomSource& random);
// The same, drawing from the program-wide source.
std::optional<std::string> Generate(RaceCode race, bool nicknameWanted);

// The recipe of a race, or nullptr for RaceCode::None.
const NameRecipe* Recipe(RaceCode race);

// The program-wide source, which the windows draw from: PCG32, seeded once at
// start-up. A seed gives the same names as a SeededGenerator of that seed.
RandomSource& ProgramRandom();
void SeedProgramRandomFromClock();
void SeedProgramRandom(std::uint32_t seed);

// A race by the names people know it by: the id the command line and the JS
// module take, and the caption of its radio button in the main window.
struct RaceName {
    RaceCode race;
    std::string_view id;
    std::string_view caption;  // UTF-8
};
std::span<const RaceName> RaceNames();

// The race an id or a caption names, in any letter case; RaceCode::None when
// the text names none.
RaceCode RaceNamed(std::string_view idOrCaption);

// Names from a source of their own, for programs that want many of them: two
// generators of the same seed give the same names for the same calls, on
// every platform and with every compiler.
class SeededGenerator {
public:
    explicit SeededGenerator(std::uint32_t seed);
    static SeededGenerator FromClock();

    // std::nullopt for RaceCode::None, as Generate.
    std::optional<std::string> generate(RaceCode race, bool nicknameWanted);

private:
    explicit SeededGenerator(Pcg32Source source);

    Pcg32Source source_;
};

}  // namespace NameGenerator
