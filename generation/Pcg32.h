// The engine's random numbers, fully specified so that a seed gives the same
// names with every compiler and standard library: O'Neill's PCG32 (a 64-bit
// linear congruential state with the XSH RR output, as pcg32_random_r in the
// reference C library), and Lemire's unbiased draw of an integer below n.
#pragma once

#include <cstdint>

namespace skaldrun {

// An integer in [0, n), every value exactly equally likely, from words of a
// uniform source: the high half of word × n. The 2^bits mod n words whose low
// half falls below that remainder would favour some values, so they are
// drawn again. Word is the source's word, Wide an unsigned type twice as wide.
template <typename Word, typename Wide, typename NextWord>
constexpr Word UniformBelow(Word n, NextWord&& nextWord)
{
    constexpr int bits = sizeof(Word) * 8;
    Wide product = static_cast<Wide>(nextWord()) * n;
    Word low = static_cast<Word>(product);
    if (low < n) {
        // 2^bits mod n, computed in Word's own arithmetic.
        const Word threshold = static_cast<Word>(static_cast<Word>(0 - n) % n);
        while (low < threshold) {
            product = static_cast<Wide>(nextWord()) * n;
            low = static_cast<Word>(product);
        }
    }
    return static_cast<Word>(product >> bits);
}

class Pcg32 {
public:
    static constexpr std::uint64_t Multiplier = 6364136223846793005u;
    // The stream of pcg-cpp's pcg32 when it is given no stream of its own.
    static constexpr std::uint64_t DefaultStream = 721347520444481703u;

    // Seeded as pcg32_srandom_r(initState, stream) seeds the reference one.
    constexpr explicit Pcg32(std::uint64_t initState, std::uint64_t stream = DefaultStream)
        : increment_((stream << 1u) | 1u)
    {
        next();
        state_ += initState;
        next();
    }

    // A generator that goes on from the state and increment another one had.
    static constexpr Pcg32 Resumed(std::uint64_t state, std::uint64_t increment)
    {
        Pcg32 resumed;
        resumed.state_ = state;
        resumed.increment_ = increment;
        return resumed;
    }
    constexpr std::uint64_t state() const { return state_; }
    constexpr std::uint64_t increment() const { return increment_; }

    constexpr std::uint32_t next()
    {
        const std::uint64_t old = state_;
        state_ = old * Multiplier + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
    }

    // n must be at least 1.
    constexpr std::uint32_t below(std::uint32_t n)
    {
        return UniformBelow<std::uint32_t, std::uint64_t>(n, [this] { return next(); });
    }

private:
    constexpr Pcg32() = default;

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace skaldrun
