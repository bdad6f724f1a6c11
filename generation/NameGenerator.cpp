#include <array>
#include <cstring>

#include "BuiltInRaces.h"
#include "ClockSeed.h"
#include "Engine.h"

#if defined(__GNUC__)
#define INLINE_ALL [[gnu::flatten]]
#else
#define INLINE_ALL
#endif

namespace skaldrun {
namespace {

// The race codes are the places of the races in the built-in book.
static_assert(std::size(builtin::Races) == static_cast<std::size_t>(RaceCode::Undead));

std::size_t drawIndex(RandomSource& random, std::size_t tableSize)
{
    return static_cast<std::size_t>(random.draw(static_cast<int>(tableSize)));
}
std::size_t drawIndex(Pcg32& random, std::size_t tableSize)
{
    return random.below(static_cast<std::uint32_t>(tableSize));
}

// The one loop every name goes through, a built-in race's or a book's. A
// template on the source, so that a generator's own PCG32 is drawn from
// without a call through RandomSource.
template <typename Source>
void compose(const NameRecipe& recipe, bool nicknameWanted, Source& random, std::string& name)
{
    // Every text is copied in fixed widths, ShortBytes and, when it is
    // longer, the rest of MaxTextBytes, so the buffer holds that many for every slot
    // and for a nickname; what is copied past the name's end is overwritten
    // or left unused.
    std::array<char, (MaxSlots + 1) * MaxTextBytes> buffer;
    std::size_t length = 0;
    auto take = [&](const TableText& text) {
        std::memcpy(buffer.data() + length, text.bytes, TableText::ShortBytes);
        if (text.length > TableText::ShortBytes)
            std::memcpy(buffer.data() + length + TableText::ShortBytes, text.bytes + TableText::ShortBytes,
                MaxTextBytes - TableText::ShortBytes);
        length += text.length;
    };
    auto drawFrom = [&](const auto& table) -> const auto&
    {
        return table[drawIndex(random, table.size())];
    };

    GenderFlag gender = GenderFlag::Male;
    for (const SyllableTable& slot : recipe.slots) {
        const SyllableEntry& entry = drawFrom(slot);
        take(entry.text);
        if (entry.femaleMark)
            gender = GenderFlag::Female;
    }
    if (nicknameWanted && recipe.nicknameRule != NicknameRule::None) {
        const bool female = recipe.nicknameRule == NicknameRule::Gendered && gender == GenderFlag::Female;
        // Picked by index rather than by a branch, which the gender would make unpredictable.
        const NicknameTable tables[] = {recipe.nicknames, recipe.femaleNicknames};
        take(drawFrom(tables[female]));
    }

    name.assign(buffer.data(), length);
}

// A generator's state lives in the generator: each name is drawn from a
// source resumed from it, and the state is stored where the source got to.
// All of it in one body, so that the state stays in registers throughout.
INLINE_ALL void drawName(std::uint64_t& state, std::uint64_t increment, const NameRecipe& recipe,
    bool nicknameWanted, std::string& name)
{
    Pcg32 generator = Pcg32::Resumed(state, increment);
    compose(recipe, nicknameWanted, generator, name);
    state = generator.state();
}

}  // namespace

const NameRecipe* Recipe(RaceCode race)
{
    if (race == RaceCode::None)
        return nullptr;
    return &builtin::Races[static_cast<std::size_t>(race) - 1].recipe();
}

void Generate(const NameRecipe& recipe, bool nicknameWanted, RandomSource& random, std::string& name)
{
    compose(recipe, nicknameWanted, random, name);
}

bool Generate(RaceCode race, bool nicknameWanted, RandomSource& random, std::string& name)
{
    const NameRecipe* recipe = Recipe(race);
    if (recipe == nullptr)
        return false;
    compose(*recipe, nicknameWanted, random, name);
    return true;
}

std::optional<std::string> Generate(RaceCode race, bool nicknameWanted, RandomSource& random)
{
    std::optional<std::string> name(std::in_place);
    if (!Generate(race, nicknameWanted, random, *name))
        name.reset();
    return name;
}

std::span<const RaceName> RaceNames()
{
    return builtin::Names;
}

RaceCode RaceNamed(std::string_view idOrCaption)
{
    const Race* race = FindRace(builtin::Races, idOrCaption);
    return race == nullptr ? RaceCode::None : static_cast<RaceCode>(race - builtin::Races + 1);
}

const RecipeBook& RecipeBook::BuiltIn()
{
    static const RecipeBook book(builtin::Races);
    return book;
}

SeededGenerator::SeededGenerator(std::uint32_t seed)
{
    const Pcg32 seeded(seed);
    state_ = seeded.state();
    increment_ = seeded.increment();
}

SeededGenerator::SeededGenerator(std::uint64_t state, std::uint64_t increment)
    : state_(state)
    , increment_(increment)
{
}

SeededGenerator SeededGenerator::FromClock()
{
    const Pcg32 seeded(ClockEntropy());
    return SeededGenerator(seeded.state(), seeded.increment());
}

std::optional<std::string> SeededGenerator::generate(RaceCode race, bool nicknameWanted)
{
    std::optional<std::string> name(std::in_place);
    if (!generate(race, nicknameWanted, *name))
        name.reset();
    return name;
}

bool SeededGenerator::generate(RaceCode race, bool nicknameWanted, std::string& name)
{
    const NameRecipe* recipe = Recipe(race);
    if (recipe == nullptr)
        return false;
    drawName(state_, increment_, *recipe, nicknameWanted, name);
    return true;
}

std::string SeededGenerator::generate(const Race& race, bool nicknameWanted)
{
    std::string name;
    generate(race, nicknameWanted, name);
    return name;
}

void SeededGenerator::generate(const Race& race, bool nicknameWanted, std::string& name)
{
    drawName(state_, increment_, race.recipe(), nicknameWanted, name);
}

}  // namespace skaldrun
