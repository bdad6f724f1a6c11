// The four race recipes, one source file each. Private to generation/: the
// rest of the program reaches them through Recipe.
#pragma once

#include "Engine.h"

namespace skaldrun {

extern const NameRecipe AllianceRecipe;
extern const NameRecipe NightElvesRecipe;
extern const NameRecipe HordeRecipe;
extern const NameRecipe UndeadRecipe;

}  // namespace skaldrun
