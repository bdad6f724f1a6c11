// IsNameOf for the page's tests under node: whether the text in the buffer
// is a name the engine can make for a race, with a nickname or without.
#include <string_view>

#include "NameShapes.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {
char text[256];
}

EXPORT(text_buffer) char* textBuffer()
{
    return text;
}

EXPORT(is_name_of) int isNameOf(int race, int nicknameWanted, int length)
{
    if (length < 0 || length > static_cast<int>(sizeof text))
        return 0;
    return IsNameOf(
        static_cast<skaldrun::RaceCode>(race), nicknameWanted != 0, {text, static_cast<std::size_t>(length)});
}
