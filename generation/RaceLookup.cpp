/*
 * Matches names to races regardless of letter case, and scans recipes for female marks. FindRace
 * folds the wanted text once, then folds captions as it walks the races.
 */
#include "CaseFold.h"
#include "Engine.h"
#include "Utf8.h"

namespace skaldrun {

std::string FoldCase(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A byte that begins no valid code point is kept unchanged.
        if (const std::optional<char32_t> codePoint = NextCodePoint(text, at))
            AppendCodePoint(folded, FoldCase(*codePoint));
        else
            folded += text[at++];
    }
    return folded;
}

const RaceDefinition* FindRace(std::span<const RaceDefinition> races, std::string_view idOrCaption)
{
    const std::string wanted = FoldCase(idOrCaption);
    // Ids are compared unfolded, so they must already stand in folded form.
    for (const RaceDefinition& race : races)
        if (wanted == race.id || wanted == FoldCase(race.caption))
            return &race;
    return nullptr;
}

bool HasFemaleEntries(const NameRecipe& recipe) noexcept
{
    for (const SyllableTable& slot : recipe.slots)
        for (const SyllableEntry& entry : slot)
            if (entry.femaleMark)
                return true;
    return false;
}

}  // namespace skaldrun
