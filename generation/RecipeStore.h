// A recipe book's own storage, and the loader that fills it from a recipe
// file. Private to the engine.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine.h"

namespace skaldrun {

// Everything a book read from a file points into: its texts, then its tables,
// recipes and races, each pointing into the ones before. Filled once by
// LoadRecipes and never changed after, so the pointers hold.
struct RecipeStore {
    // Every text and race name, then MaxTextBytes of padding, so that the
    // engine may copy that many bytes from the start of any text.
    std::vector<char> texts;
    std::vector<SyllableEntry> entries;
    std::vector<NicknameText> nicknames;
    std::vector<SyllableTable> slots;
    std::vector<NameRecipe> recipes;
    std::vector<Race> races;
};

struct LoadedRecipes {
    std::shared_ptr<const RecipeStore> store;  // nullptr when refused
    std::optional<RecipeError> error;  // the first thing wrong in the file
};

// Reads a recipe file's text by the rules in docs/recipes.md. The one loader
// of the program: the command line, the library and the build's own tables
// all read their files through it.
LoadedRecipes LoadRecipes(std::string_view text, std::string_view fileName);

}  // namespace skaldrun
