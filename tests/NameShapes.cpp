#include "NameShapes.h"

#include <algorithm>

namespace {

struct Genders {
    bool male = false;
    bool female = false;
    bool any() const { return male || female; }
};

// Every way the slots from `slot` on can spell `rest` exactly, and the gender
// each way gives the name.
void matchSlots(
    const skaldrun::NameRecipe& recipe, std::size_t slot, std::string_view rest, bool female, Genders& found)
{
    if (slot == recipe.slots.size()) {
        if (rest.empty())
            (female ? found.female : found.male) = true;
        return;
    }
    for (const skaldrun::SyllableEntry& entry : recipe.slots[slot])
        if (rest.starts_with(entry.text))
            matchSlots(recipe, slot + 1, rest.substr(entry.text.size()), female || entry.femaleMark, found);
}

bool holds(skaldrun::NicknameTable table, std::string_view nickname)
{
    return std::find(table.begin(), table.end(), nickname) != table.end();
}

}  // namespace

bool IsNameOf(skaldrun::RaceCode race, bool nicknameWanted, std::string_view name)
{
    const skaldrun::NameRecipe* recipe = skaldrun::Recipe(race);
    if (recipe == nullptr)
        return false;
    // Syllables hold no space, so a nickname begins at the first one.
    const std::size_t space = name.find(' ');
    if (nicknameWanted == (space == std::string_view::npos))
        return false;

    Genders found;
    matchSlots(*recipe, 0, name.substr(0, space), false, found);
    if (!nicknameWanted)
        return found.any();
    const std::string_view nickname = name.substr(space);
    if (recipe->nicknameRule == skaldrun::NicknameRule::Single)
        return found.any() && holds(recipe->nicknames, nickname);
    return (found.male && holds(recipe->nicknames, nickname))
        || (found.female && holds(recipe->femaleNicknames, nickname));
}
