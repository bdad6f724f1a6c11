#include <array>
#include <cstring>

#include "BuiltInRaces.h"
#include "ClockSeed.h"
#include "RecipeStore.h"

#if defined(__GNUC__)
#define INLINE_ALL [[gnu::flatten]]
#else
#define INLINE_ALL
#endif

namespace skaldrun {
namespace {

// Each race code names the race of races.toml at its place, from 1 on: the
// build stops when the file's races and the enumeration part.
struct CodedRace {
    RaceCode race;
    std::string_view id;
};
constexpr CodedRace codedRaces[] = {{RaceCode::Alliance, "alliance"}, {RaceCode::NightElves, "night-elves"},
    {RaceCode::Horde, "horde"}, {RaceCode::Undead, "undead"}};
constexpr bool codesNameTheirRaces()
{
    if (std::size(codedRaces) != std::size(builtin::Races))
        return false;
    for (std::size_t i = 0; i < std::size(codedRaces); ++i)
        if (static_cast<std::size_t>(codedRaces[i].race) != i + 1 || codedRaces[i].id != builtin::Races[i].id)
            return false;
    return true;
}
static_assert(codesNameTheirRaces(), "RaceCode's races are not races.toml's, in its order");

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
Gender compose(const NameRecipe& recipe, bool nicknameWanted, Source& random, std::string& name)
{
    auto drawFrom = [&](const auto& table) -> const auto&
    {
        return table[drawIndex(random, table.size())];
    };

    // Every text is copied straight into the name as it is drawn, in fixed
    // widths that cost less than a text's own length, ShortBytes and, when
    // it is longer, the rest of MaxTextBytes, so the name has room for the
    // longest its recipe makes and one more width, and is cut to size at
    // the end. A buffer copied into the name would be read back while its
    // last writes are still on their way, which waits for them.
    const std::size_t room = recipe.longestName + MaxTextBytes;
    Gender gender = Gender::Male;
    auto write = [&](char* const written, std::size_t) {
        std::size_t length = 0;
        auto take = [&](const TableText& text) {
            std::memcpy(written + length, text.bytes, TableText::ShortBytes);
            if (text.length > TableText::ShortBytes)
                std::memcpy(written + length + TableText::ShortBytes, text.bytes + TableText::ShortBytes,
                    MaxTextBytes - TableText::ShortBytes);
            length += text.length;
        };
        for (const SyllableTable& slot : recipe.slots) {
            const SyllableEntry& entry = drawFrom(slot);
            take(entry.text);
            if (entry.femaleMark)
                gender = Gender::Female;
        }
        if (nicknameWanted && recipe.nicknameRule != NicknameRule::None) {
            const bool female = recipe.nicknameRule == NicknameRule::Gendered && gender == Gender::Female;
            take(drawFrom(female ? recipe.femaleNicknames : recipe.nicknames));
        }
        return length;
    };
#if defined(__cpp_lib_string_resize_and_overwrite)
    name.resize_and_overwrite(room, write);
#else
    // Without it, the room is filled before it is written.
    if (name.size() < room)
        name.resize(room);
    name.erase(write(name.data(), room));
#endif
    return gender;
}

// A generator's state lives in the generator: each name is drawn from a
// source resumed from it, and the state is stored where the source got to.
// All of it in one body, so that the state stays in registers throughout.
INLINE_ALL Gender drawName(std::uint64_t& state, std::uint64_t increment, const NameRecipe& recipe,
    bool nicknameWanted, std::string& name)
{
    Pcg32 generator = Pcg32::Resumed(state, increment);
    const Gender gender = compose(recipe, nicknameWanted, generator, name);
    state = generator.state();
    return gender;
}

}  // namespace

const NameRecipe* Recipe(RaceCode race)
{
    // A value cast from any integer may stand outside the enumeration.
    const auto code = static_cast<std::size_t>(race);
    if (code < 1 || code > std::size(builtin::Races))
        return nullptr;
    return &builtin::Races[code - 1].recipe;
}

Gender Generate(const NameRecipe& recipe, bool nicknameWanted, RandomSource& random, std::string& name)
{
    return compose(recipe, nicknameWanted, random, name);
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

std::span<const RaceName> RaceNames() noexcept
{
    return builtin::Names;
}

RaceCode RaceNamed(std::string_view idOrCaption)
{
    const RaceDefinition* race = FindRace(builtin::Races, idOrCaption);
    return race == nullptr ? RaceCode::None : static_cast<RaceCode>(race - builtin::Races + 1);
}

const RecipeBook& RecipeBook::BuiltIn()
{
    static const RecipeBook book(BookContents(builtin::Races));
    return book;
}

SeededGenerator::SeededGenerator(std::uint32_t seed) noexcept
{
    const Pcg32 seeded(seed);
    state_ = seeded.state();
    increment_ = seeded.increment();
}

SeededGenerator::SeededGenerator(std::uint64_t state, std::uint64_t increment) noexcept
    : state_(state)
    , increment_(increment)
{
}

SeededGenerator SeededGenerator::FromClock() noexcept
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

std::optional<Gender> SeededGenerator::generate(RaceCode race, bool nicknameWanted, std::string& name)
{
    const NameRecipe* recipe = Recipe(race);
    if (recipe == nullptr)
        return std::nullopt;
    return drawName(state_, increment_, *recipe, nicknameWanted, name);
}

std::string SeededGenerator::generate(const Race& race, bool nicknameWanted)
{
    std::string name;
    generate(race, nicknameWanted, name);
    return name;
}

Gender SeededGenerator::generate(const Race& race, bool nicknameWanted, std::string& name)
{
    return drawName(state_, increment_, RecipeOf(race), nicknameWanted, name);
}

}  // namespace skaldrun
