#include <algorithm>

#include "CaseFolding.h"
#include "Engine.h"
#include "Utf8.h"

namespace skaldrun {

char32_t FoldCase(char32_t codePoint)
{
    // The last run that begins at or before the code point is the only one that may hold it.
    const FoldRun* after = std::upper_bound(std::begin(FoldRuns), std::end(FoldRuns), codePoint,
        [](char32_t wanted, const FoldRun& run) { return wanted < run.first; });
    if (after == std::begin(FoldRuns))
        return codePoint;
    const FoldRun& run = *(after - 1);
    const char32_t offset = codePoint - run.first;
    if (offset % run.step != 0 || offset / run.step >= run.count)
        return codePoint;
    return static_cast<char32_t>(static_cast<std::int32_t>(codePoint) + run.delta);
}

std::string FoldCase(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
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
