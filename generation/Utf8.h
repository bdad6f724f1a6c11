// UTF-8 one code point at a time: read, as the recipe loader checks its texts,
// the command line its arguments and the tests the tables'; written; and
// shown inside a message, the one way every user text is shown there.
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

// C0, DEL and C1: a terminal would act on them instead of showing them.
constexpr bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The bidirectional controls, which reorder the text around them, and the
// separators of lines and paragraphs, which break it: a text that holds one
// reads otherwise than it is.
constexpr bool ReordersOrBreaks(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

// The characters that take no room on the screen.
constexpr bool IsZeroWidth(char32_t c)
{
    return (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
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

// The text as a message shows it, on one line and valid UTF-8 whatever its
// bytes: a byte that is not UTF-8 is written as \xFF, a control below 0x80
// as \x1B, and any other control, and what reorders or breaks the line, as
// \u202E.
inline std::string Escaped(std::string_view text)
{
    constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> c = NextCodePoint(text, at);
        if (!c) {
            const auto byte = static_cast<unsigned char>(text[at++]);
            shown += {'\\', 'x', hex[byte >> 4u], hex[byte & 0xFu]};
        } else if (*c < 0x80 && IsControl(*c)) {
            shown += {'\\', 'x', hex[*c >> 4u], hex[*c & 0xFu]};
        } else if (IsControl(*c) || ReordersOrBreaks(*c)) {
            shown += {'\\', 'u', hex[(*c >> 12u) & 0xFu], hex[(*c >> 8u) & 0xFu], hex[(*c >> 4u) & 0xFu],
                hex[*c & 0xFu]};
        } else {
            shown += text.substr(start, at - start);
        }
    }
    return shown;
}

// The user's own text inside a message: in «», as Escaped shows it.
inline std::string Quoted(std::string_view text)
{
    return "«" + Escaped(text) + "»";
}

}  // namespace skaldrun
