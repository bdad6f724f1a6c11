// The code points of UTF-8 text as the engine reads them, for the tests that
// check texts letter by letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Utf8.h"

// std::nullopt for a malformed, overlong or surrogate sequence.
inline std::optional<std::u32string> CodePoints(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> codePoint = skaldrun::NextCodePoint(text, at);
        if (!codePoint)
            return std::nullopt;
        decoded.push_back(*codePoint);
    }
    return decoded;
}
