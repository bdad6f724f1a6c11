// Whether a text is a name the engine can make for a recipe: one entry of
// each slot in order, then, when a nickname was asked for and the recipe has
// nicknames, one from the table the syllables' gender calls for. Lets tests
// check names drawn at random.
#pragma once

#include <string_view>

#include "Engine.h"

bool IsNameOf(const skaldrun::NameRecipe& recipe, bool nicknameWanted, std::string_view name);
bool IsNameOf(skaldrun::RaceCode race, bool nicknameWanted, std::string_view name);
