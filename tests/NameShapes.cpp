#include "NameShapes.h"

#include <algorithm>

namespace {

bool holds(skaldrun::NicknameTable table, std::string_view nickname)
{
    return std::find(table.begin(), table.end(), nickname) != table.end();
}

// Whether what is left after the slots is the nickname the recipe would add.
bool isNicknameOf(const skaldrun::NameRecipe& recipe, bool nicknameWanted, bool female, std::string_view rest)
{
    if (!nicknameWanted || recipe.nicknameRule == skaldrun::NicknameRule::None)
        return rest.empty();
    const bool femaleTable = recipe.nicknameRule == skaldrun::NicknameRule::Gendered && female;
    return holds(femaleTable ? recipe.femaleNicknames : recipe.nicknames, rest);
}

// Whether some way of spelling the start of `rest` with the slots from
// `slot` on leaves the right nickname. Every way is tried, since texts of a
// slot may begin alike and a syllable of a book may hold a space.
bool matchSlots(const skaldrun::NameRecipe& recipe, bool nicknameWanted, std::size_t slot,
    std::string_view rest, bool female)
{
    if (slot == recipe.slots.size())
        return isNicknameOf(recipe, nicknameWanted, female, rest);
    for (const skaldrun::SyllableEntry& entry : recipe.slots[slot])
        if (rest.starts_with(entry.text)
            && matchSlots(
                recipe, nicknameWanted, slot + 1, rest.substr(entry.text.size()), female || entry.femaleMark))
            return true;
    return false;
}

}  // namespace

bool IsNameOf(const skaldrun::NameRecipe& recipe, bool nicknameWanted, std::string_view name)
{
    return matchSlots(recipe, nicknameWanted, 0, name, false);
}

bool IsNameOf(skaldrun::RaceCode race, bool nicknameWanted, std::string_view name)
{
    const skaldrun::NameRecipe* recipe = skaldrun::Recipe(race);
    return recipe != nullptr && IsNameOf(*recipe, nicknameWanted, name);
}
