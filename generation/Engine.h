// Inside the engine: the random source it draws from, the table types of a
// recipe, and the draw itself. Private to the program: the library's callers
// see only <skaldrun/NameGenerator.h>.
#pragma once

#include <cstddef>
#include <optional>
#include <skaldrun/NameGenerator.h>
#include <span>
#include <string>
#include <string_view>

#include "Pcg32.h"

namespace skaldrun {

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

// The recipe of a race, or nullptr for RaceCode::None.
const NameRecipe* Recipe(RaceCode race);

// std::nullopt is the no-race outcome, returned for RaceCode::None without a
// single draw.
std::optional<std::string> Generate(RaceCode race, bool nicknameWanted, RandomSource& random);
// The same into `name`, reusing its storage; false for RaceCode::None.
bool Generate(RaceCode race, bool nicknameWanted, RandomSource& random, std::string& name);

}  // namespace skaldrun
