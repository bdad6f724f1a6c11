// UTF-8 one code point at a time: read, as the recipe loader checks its texts,
// the command line its arguments and the tests the tables'; and written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skaldrun {

// One code point of UTF-8 from `at` on, which moves past it; std::nullopt
// for a malformed, overlong or surrogate sequence.
inline std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6       ? 2
        : (lead >> 4) == 0xE       ? 3
        : (lead >> 3) == 0x1E      ? 4
                                   : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    at += static_cast<std::size_t>(length);
    return codePoint;
}

// Appends the code point's UTF-8 bytes.
inline void AppendCodePoint(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[length] | (codePoint >> (6 * (length - 1))));
    for (int k = length - 2; k >= 0; --k)
        text += static_cast<char>(0x80 | ((codePoint >> (6 * k)) & 0x3F));
}

}  // namespace skaldrun
