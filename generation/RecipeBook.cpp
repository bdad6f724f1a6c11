/*
 * Words a recipe error as file:line:column: message, and lets a book look races up among those it
 * was given.
 */
#include "RecipeStore.h"

namespace skaldrun {

std::string RecipeError::describe() const
{
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

RecipeBook::RecipeBook(std::span<const Race> builtIn)
    : races_(builtIn)
{
}

const Race* RecipeBook::race(std::string_view idOrCaption) const
{
    return FindRace(races_, idOrCaption);
}

}  // namespace skaldrun
