// UTF-16 at the boundary with Windows, which takes and gives its texts so:
// the one conversion both ways that the command line and the windows share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Utf8.h"

namespace skaldrun {

// UTF-16 of UTF-8 text; a byte that is not UTF-8 becomes U+FFFD, as Windows'
// own conversion makes it. Unit is wchar_t on Windows, char16_t anywhere.
template <typename Unit> std::basic_string<Unit> ToUtf16(std::string_view utf8)
{
    static_assert(sizeof(Unit) == 2, "UTF-16 takes units of 16 bits");
    std::basic_string<Unit> text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::optional<char32_t> codePoint = NextCodePoint(utf8, at);
        if (!codePoint) {
            ++at;
            codePoint = 0xFFFD;
        }
        if (*codePoint >= 0x10000) {
            const char32_t above = *codePoint - 0x10000;
            text += static_cast<Unit>(0xD800 + (above >> 10));
            text += static_cast<Unit>(0xDC00 + (above & 0x3FF));
        } else {
            text += static_cast<Unit>(*codePoint);
        }
    }
    return text;
}

// UTF-8 of UTF-16 text; a surrogate without its other half becomes U+FFFD.
template <typename Unit> std::string ToUtf8(std::basic_string_view<Unit> utf16)
{
    static_assert(sizeof(Unit) == 2, "UTF-16 takes units of 16 bits");
    std::string text;
    text.reserve(utf16.size());
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char32_t unit = static_cast<char16_t>(utf16[at]);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const char32_t next = at + 1 < utf16.size() ? static_cast<char16_t>(utf16[at + 1]) : 0;
        if (high && next >= 0xDC00 && next <= 0xDFFF) {
            AppendCodePoint(text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++at;
        } else {
            AppendCodePoint(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
    }
    return text;
}

}  // namespace skaldrun
