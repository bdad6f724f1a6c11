// Letter case as Unicode folds it, so that races are found, and told apart,
// by their captions in any letter case of any alphabet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skaldrun {

// `count` code points from `first` on, every `step`-th, each folding to
// itself plus `delta`.
struct FoldRun {
    char32_t first;
    std::int32_t delta;
    std::uint8_t count;
    std::uint8_t step;
};

// The code point Unicode's simple case folding gives; most stay as they are.
char32_t FoldCase(char32_t codePoint);
// The text with every code point folded; bytes that are not UTF-8 stay.
std::string FoldCase(std::string_view text);

}  // namespace skaldrun
