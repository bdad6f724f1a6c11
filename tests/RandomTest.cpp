// The engine's random numbers: PCG32 as its reference gives it, and a bounded
// draw that favours no value of its range.
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "Pcg32.h"

namespace skaldrun {
namespace {

TEST(Pcg32, GivesTheReferenceLibrarysSequence)
{
    // pcg32-demo of the reference C library, seeded with pcg32_srandom_r(42, 54).
    Pcg32 random(42, 54);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t word : expected)
        EXPECT_EQ(random.next(), word);
}

// Feeds every 16-bit word once to the same draw the engine makes with 32-bit
// words. A word the draw refuses asks for another; with a uniform source each
// value must then come from exactly as many words as every other value.
TEST(UniformBelow, EveryValueComesFromEquallyManyWords)
{
    std::vector<std::uint16_t> bounds;
    for (std::uint16_t n = 1; n <= 64; ++n)
        bounds.push_back(n);
    for (std::uint16_t n : {100, 1000, 21845, 32767, 32768, 32769, 40000, 65535})
        bounds.push_back(n);

    for (std::uint16_t n : bounds) {
        std::vector<std::uint32_t> words(n, 0);
        std::uint32_t refused = 0;
        for (std::uint32_t word = 0; word <= 0xFFFF; ++word) {
            int calls = 0;
            const std::uint16_t value = UniformBelow<std::uint16_t, std::uint32_t>(n, [&]() -> std::uint16_t {
                if (++calls == 1)
                    return static_cast<std::uint16_t>(word);
                return 0xFFFF;  // the redraw, a word every n accepts
            });
            ASSERT_LT(value, n);
            if (calls > 1)
                ++refused;
            else
                ++words[value];
        }
        EXPECT_EQ(refused, 65536u % n) << "n = " << n;
        for (std::uint16_t value = 0; value < n; ++value)
            ASSERT_EQ(words[value], 65536u / n) << "value " << value << " of n = " << n;
    }
}

TEST(UniformBelow, RefusesExactlyTheWordsBelowTheRemainderAt32Bits)
{
    struct Case {
        std::uint32_t n;
        std::uint32_t word;
        bool refused;
        std::uint32_t value;  // when accepted
    };
    // 2^32 mod 3 = 1, 2^32 mod 40 = 16, 2^32 mod 31 = 4.
    const Case cases[] = {
        {3, 0, true, 0},
        {3, 1, false, 0},
        {3, 0xFFFFFFFF, false, 2},
        {40, 0, true, 0},
        {40, 0x0CCCCCCD, true, 0},  // low half 8, below 16
        {40, 0x1999999A, false, 4},  // low half 16: below n, yet not below the remainder
        {40, 0x06666667, false, 1},  // low half 24
        {40, 0x66666666, false, 15},  // low half 0xFFFFFFF0
        {31, 0x42108421, false, 7},
        {1, 0, false, 0},
        {1, 0xFFFFFFFF, false, 0},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const std::uint32_t value = UniformBelow<std::uint32_t, std::uint64_t>(
            c.n, [&]() -> std::uint32_t { return ++calls == 1 ? c.word : 0xFFFFFFFF; });
        EXPECT_EQ(calls > 1, c.refused) << "word " << c.word << " below " << c.n;
        if (!c.refused) {
            EXPECT_EQ(value, c.value) << "word " << c.word << " below " << c.n;
        }
    }
}

}  // namespace
}  // namespace skaldrun
