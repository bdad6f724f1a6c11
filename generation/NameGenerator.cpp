#include "NameGenerator.h"

#include <array>
#include <chrono>
#include <cstring>
#include <random>

#include "Recipes.h"

namespace {

class MersenneTwisterSource final : public RandomSource {
public:
    int draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    void seed(std::seed_seq& seeds) { engine_.seed(seeds); }

private:
    std::mt19937 engine_;
};

MersenneTwisterSource& programSource()
{
    static MersenneTwisterSource source;
    return source;
}

int drawIndex(RandomSource& random, std::size_t tableSize)
{
    return random.draw(static_cast<int>(tableSize));
}

}  // namespace

namespace NameGenerator {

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

std::optional<std::string> Generate(RaceCode race, bool nicknameWanted, RandomSource& random)
{
    const NameRecipe* recipe = Recipe(race);
    if (recipe == nullptr)
        return std::nullopt;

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

    std::optional<std::string> name(std::in_place, buffer.data(), length);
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
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    programSource().seed(seeds);
}

void SeedProgramRandom(std::uint32_t seed)
{
    std::seed_seq seeds{seed};
    programSource().seed(seeds);
}

}  // namespace NameGenerator
