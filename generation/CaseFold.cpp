// The code point's fold, on the table of letter case that the build made
// for the program this is compiled into; the rest of letter case is
// RaceLookup.cpp's.
#include "CaseFold.h"

#include <algorithm>
#include <iterator>

#include "CaseFolding.h"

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

}  // namespace skaldrun
