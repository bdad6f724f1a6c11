// The engine's one way with UTF-8: reading it, showing a user's text inside a
// message, and converting it to UTF-16 and back, as Windows takes texts.
#include "Utf8.h"

#include <gtest/gtest.h>
#include <string>

#include "CodePoints.h"
#include "Utf16.h"

namespace skaldrun {
namespace {

TEST(Utf8, ReadsUtf8AndRefusesEveryOtherSequence)
{
    const std::pair<std::string_view, std::optional<std::u32string>> cases[] = {
        {"Эд", U"Эд"}, {"a\xF0\x9F\x90\x89", U"a🐉"}, {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"\xDD\xE4", std::nullopt},  // "Эд" in Windows-1251
        {"\xC0\xAF", std::nullopt},  // an overlong "/"
        {"\xE0\x80\xAF", std::nullopt},  // the same, three bytes long
        {"\xED\xA0\x80", std::nullopt},  // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},  // past U+10FFFF
        {"\xD0", std::nullopt},  // cut short
        {"\x80", std::nullopt},  // a continuation alone
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CodePoints(text), expected) << testing::PrintToString(std::string(text));
}

TEST(Utf8, ShowsAUsersTextOnOneLineWhateverItsBytes)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Гномы Железных холмов", "«Гномы Железных холмов»"}, {"", "«»"}, {"a\x1B[31mb", "«a\\x1B[31mb»"},
        {"line\nbreak\ttab\rreturn", "«line\\x0Abreak\\x09tab\\x0Dreturn»"}, {"del\x7F", "«del\\x7F»"},
        {"\xC2\x85\xC2\x9B", "«\\u0085\\u009B»"}, {"\xFF\xD0", "«\\xFF\\xD0»"},
        {"a\xE2\x80\xAE"
         "b\xE2\x81\xA6"
         "c\xE2\x80\xA8"
         "d\xE2\x80\xA9",
            "«a\\u202Eb\\u2066c\\u2028d\\u2029»"},
        {"zero\xE2\x80\x8Bwidth", "«zero\xE2\x80\x8Bwidth»"},  // shown as it is: it changes no order
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Quoted(text), shown) << testing::PrintToString(std::string(text));
}

TEST(Utf16, ConvertsBothWaysAndMendsWhatCannotBeConverted)
{
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"", u""},
        {"Орда", u"Орда"},
        {"a🐉b",
            u"a\xD83D\xDC09"
            "b"},
        {"\U0010FFFF", u"\xDBFF\xDFFF"},
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(ToUtf16<char16_t>(utf8), utf16);
        EXPECT_EQ(ToUtf8(utf16), utf8);
    }
    EXPECT_EQ(ToUtf16<char16_t>("a\xFF"
                                "b\xD0"),
        u"a\xFFFD"
        "b\xFFFD");
    EXPECT_EQ(ToUtf8(std::u16string_view(u"a\xD800"
                                         "b\xDC00")),
        "a\xEF\xBF\xBD"
        "b\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(std::u16string_view(u"\xDC09\xD83D")),
        "\xEF\xBF\xBD\xEF\xBF\xBD");  // halves the wrong way round
}

}  // namespace
}  // namespace skaldrun
