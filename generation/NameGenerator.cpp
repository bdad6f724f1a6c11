#include <array>
#include <cstring>

#include "ClockSeed.h"
#include "ProgramRandom.h"
#include "Recipes.h"

namespace skaldrun {
namespace {

// Seeded again from the clock at start-up; until then, as by seed 0.
Pcg32Source& programSource()
{
    static Pcg32Source source(0);
    return source;
}

constexpr RaceName raceNames[] = {
    {RaceCode::Alliance, "alliance", "Альянс"},
    {RaceCode::NightElves, "night-elves", "Ночные эльфы"},
    {RaceCode::Horde, "horde", "Орда"},
    {RaceCode::Undead, "undead", "Нежить"},
};

// Lower case for the letters a race's id or caption can hold: Latin A to Z
// and the Cyrillic capitals U+0400 to U+042F. Every other byte stays.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        auto byte = static_cast<unsigned char>(lower[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lower[i] = static_cast<char>(byte - 'A' + 'a');
        } else if (byte == 0xD0 && i + 1 < lower.size()) {
            auto next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x80 && next <= 0x8F) {  // Ѐ to Џ become ѐ to џ
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(next + 0x10);
            } else if (next >= 0x90 && next <= 0x9F) {  // А to П become а to п
                lower[i + 1] = static_cast<char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {  // Р to Я become р to я
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(next - 0x20);
            }
            ++i;
        }
    }
    return lower;
}

int drawIndex(RandomSource& random, std::size_t tableSize)
{
    return random.draw(static_cast<int>(tableSize));
}

}  // namespace

const NameRecipe* Recipe(RaceCode race)
{
    switch (race) {
    case RaceCode::Alliance: return &AllianceRecipe;
    case RaceCode::NightElves: return &NightElvesRecipe;
    case RaceCode::Horde: return &HordeRecipe;
    case RaceCode::Undead: return &UndeadRecipe;
    case RaceCode::None: break;
    }
    return nullptr;
}

bool Generate(RaceCode race, bool nicknameWanted, RandomSource& random, std::string& name)
{
    const NameRecipe* recipe = Recipe(race);
    if (recipe == nullptr)
        return false;

    // Every text is copied whole, padding included, so the buffer holds the
    // full width of every slot and of a nickname; the padding copied past the
    // name's end is overwritten or left unused.
    std::array<char, MaxSlots * sizeof(SyllableText::bytes) + sizeof(NicknameText::bytes)> buffer;
    std::size_t length = 0;
    auto take = [&](const auto& text) {
        std::memcpy(buffer.data() + length, text.bytes, sizeof text.bytes);
        length += text.length;
    };

    GenderFlag gender = GenderFlag::Male;
    for (const SyllableTable& slot : recipe->slots) {
        const SyllableEntry& entry = slot[drawIndex(random, slot.size())];
        take(entry.text);
        if (entry.femaleMark)
            gender = GenderFlag::Female;
    }
    if (nicknameWanted) {
        const bool female = recipe->nicknameRule == NicknameRule::Gendered && gender == GenderFlag::Female;
        const NicknameTable table = female ? recipe->femaleNicknames : recipe->nicknames;
        take(table[drawIndex(random, table.size())]);
    }

    name.assign(buffer.data(), length);
    return true;
}

std::optional<std::string> Generate(RaceCode race, bool nicknameWanted, RandomSource& random)
{
    std::optional<std::string> name(std::in_place);
    if (!Generate(race, nicknameWanted, random, *name))
        name.reset();
    return name;
}

std::optional<std::string> Generate(RaceCode race, bool nicknameWanted)
{
    return Generate(race, nicknameWanted, programSource());
}

RandomSource& ProgramRandom()
{
    return programSource();
}

void SeedProgramRandomFromClock()
{
    programSource() = Pcg32Source(ClockEntropy());
}

void SeedProgramRandom(std::uint32_t seed)
{
    programSource() = Pcg32Source(seed);
}

std::span<const RaceName> RaceNames()
{
    return raceNames;
}

RaceCode RaceNamed(std::string_view idOrCaption)
{
    const std::string wanted = lowerCase(idOrCaption);
    for (const RaceName& name : raceNames)
        if (wanted == name.id || wanted == lowerCase(name.caption))
            return name.race;
    return RaceCode::None;
}

namespace {

// A generator's state lives in the generator, not in a source: each call
// draws through a source resumed from it and stores where it got to.
class ResumedSource {
public:
    ResumedSource(std::uint64_t& state, std::uint64_t& increment)
        : state_(state)
        , increment_(increment)
        , source_(Pcg32::Resumed(state, increment))
    {
    }
    ~ResumedSource()
    {
        state_ = source_.generator().state();
        increment_ = source_.generator().increment();
    }
    ResumedSource(const ResumedSource&) = delete;
    ResumedSource& operator=(const ResumedSource&) = delete;

    RandomSource& source() { return source_; }

private:
    std::uint64_t& state_;
    std::uint64_t& increment_;
    Pcg32Source source_;
};

}  // namespace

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
    ResumedSource resumed(state_, increment_);
    return Generate(race, nicknameWanted, resumed.source());
}

bool SeededGenerator::generate(RaceCode race, bool nicknameWanted, std::string& name)
{
    ResumedSource resumed(state_, increment_);
    return Generate(race, nicknameWanted, resumed.source(), name);
}

}  // namespace skaldrun
