// IsNameOf for the page's tests under node: whether the text in the buffer
// is a name the engine can make for a race, named by its id, with a nickname
// or without.
#include <string_view>

#include "NameShapes.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {
char race[32];
char text[256];
}  // namespace

EXPORT(race_buffer) char* raceBuffer()
{
    return race;
}

EXPORT(text_buffer) char* textBuffer()
{
    return text;
}

EXPORT(is_name_of) int isNameOf(int raceLength, int nicknameWanted, int length)
{
    if (raceLength < 0 || raceLength > static_cast<int>(sizeof race) || length < 0
        || length > static_cast<int>(sizeof text))
        return 0;
    const skaldrun::RaceCode code = skaldrun::RaceNamed({race, static_cast<std::size_t>(raceLength)});
    return code != skaldrun::RaceCode::None
        && IsNameOf(code, nicknameWanted != 0, {text, static_cast<std::size_t>(length)});
}
