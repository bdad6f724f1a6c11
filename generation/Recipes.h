// The four race recipes, one source file each. Private to generation/: the
// rest of the program reaches them through NameGenerator::Recipe.
#pragma once

#include "NameGenerator.h"

extern const NameRecipe AllianceRecipe;
extern const NameRecipe NightElvesRecipe;
extern const NameRecipe HordeRecipe;
extern const NameRecipe UndeadRecipe;
