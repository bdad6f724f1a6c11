// A recipe book's own storage, and the loader that fills it from a recipe
// file. Private to the engine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine.h"

namespace skaldrun {

// Everything a book read from a file points into: its texts, then its tables
// and its races' definitions, each pointing into the ones before. Filled once
// by LoadRecipes and never changed after, so the pointers hold.
struct RecipeStore {
    // Every text and race name, then MaxTextBytes of padding, so that the
    // engine may copy that many bytes from the start of any text.
    std::vector<char> texts;
    std::vector<SyllableEntry> entries;
    std::vector<NicknameText> nicknames;
    std::vector<SyllableTable> slots;
    std::vector<RaceDefinition> races;
};

// What a book holds: its races, each keeping its definitions alive, and
// where to find each by its names; or why its text was refused.
struct RecipeBook::Contents {
    std::vector<Race> races;
    std::span<const RaceDefinition> definitions;  // the races', in their order
    // Every id and caption, folded, to the place of its race; when empty,
    // the definitions are looked through.
    std::unordered_map<std::string, std::size_t> byName;
    std::optional<RecipeError> error;
};

// The book of races whose definitions live as long as `owner`, found through
// an index of their names.
std::shared_ptr<const RecipeBook::Contents> BookContents(
    std::span<const RaceDefinition> definitions, const std::shared_ptr<const void>& owner);
// The book of races defined for the whole program, so few that they are
// looked through one by one.
std::shared_ptr<const RecipeBook::Contents> BookContents(std::span<const RaceDefinition> definitions);

// What the loader says of a text without races, and a book moved from of itself.
inline constexpr std::string_view NoRacesMessage
    = "в файле нет ни одной расы: опишите каждую под заголовком [[race]]";

struct LoadedRecipes {
    std::shared_ptr<const RecipeStore> store;  // nullptr when refused
    std::optional<RecipeError> error;  // the first thing wrong in the file
};

// Reads a recipe file's text by the rules in docs/recipes.md. The one loader
// of the program: the command line, the library and the build's own tables
// all read their files through it.
LoadedRecipes LoadRecipes(std::string_view text, std::string_view fileName);

}  // namespace skaldrun
