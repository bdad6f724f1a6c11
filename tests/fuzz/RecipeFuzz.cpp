// Any bytes as a recipe file. A refused one must come with a place and a
// message of one line; a book that is read must give names from each of its
// races, and find each by its id and by its caption. Any other outcome, and
// anything the sanitizers see, is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <skaldrun/NameGenerator.h>
#include <string>

#include "Engine.h"

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const skaldrun::RecipeBook book(text, "fuzz.toml");
    if (!book) {
        const skaldrun::RecipeError& error = *book.error();
        require(book.races().empty());
        require(error.line >= 1 && error.column >= 1 && !error.message.empty());
        require(error.message.find('\n') == std::string::npos);
        return 0;
    }
    require(!book.races().empty() && book.races().size() <= skaldrun::MaxRaces);
    skaldrun::SeededGenerator names(static_cast<std::uint32_t>(size));
    std::string name;
    for (const skaldrun::Race& race : book.races()) {
        require(book.race(race.id()) == &race && book.race(race.caption()) == &race);
        for (bool nicknameWanted : {false, true}) {
            names.generate(race, nicknameWanted, name);
            require(!name.empty() && name.size() <= (skaldrun::MaxSlots + 1) * skaldrun::MaxTextBytes);
        }
    }
    return 0;
}
