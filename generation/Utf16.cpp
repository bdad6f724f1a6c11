/*
 * Converts whole texts between UTF-8 and UTF-16 one code point at a time, putting U+FFFD for what
 * is malformed on either side.
 */
#include <skaldrun/Utf16.h>

#include "Utf8.h"

namespace skaldrun {

std::u16string Utf16Of(std::string_view utf8)
{
    std::u16string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::optional<char32_t> codePoint = NextCodePoint(utf8, at);
        if (!codePoint) {
            // A refused sequence leaves the position where it was, so without this step the loop
            // would never end.
            ++at;
            codePoint = 0xFFFD;
        }
        if (*codePoint >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which gives the pair D83D DE00.
            const char32_t above = *codePoint - 0x10000;
            text += static_cast<char16_t>(0xD800 + (above >> 10));
            text += static_cast<char16_t>(0xDC00 + (above & 0x3FF));
        } else {
            text += static_cast<char16_t>(*codePoint);
        }
    }
    return text;
}

std::string Utf8Of(std::u16string_view utf16)
{
    std::string text;
    text.reserve(utf16.size());
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char32_t unit = utf16[at];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // At the end of the text 0 serves as the next unit: it is no low half, so a trailing high
        // one becomes U+FFFD.
        const char32_t next = at + 1 < utf16.size() ? utf16[at + 1] : 0;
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
