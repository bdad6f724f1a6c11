// Whether a text is a name the engine can make for a race: the syllables of
// its slots in order, then, when a nickname was asked for, a nickname from the
// table the syllables' gender calls for. Lets tests check names drawn at random.
#pragma once

#include <string_view>

#include "Engine.h"

bool IsNameOf(skaldrun::RaceCode race, bool nicknameWanted, std::string_view name);
