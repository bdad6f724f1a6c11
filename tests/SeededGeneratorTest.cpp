// Names from a seed: pinned for a few seeds, so that a change of generator,
// draw or table shows here first; the same for the program-wide source; and
// races looked up by the names people know them by.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ProgramRandom.h"

namespace skaldrun {
namespace {

std::vector<std::string> firstNames(SeededGenerator names, RaceCode race, bool nicknameWanted, int count)
{
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i)
        list.push_back(names.generate(race, nicknameWanted).value());
    return list;
}

struct PinnedSequence {
    std::uint32_t seed;
    RaceCode race;
    bool nicknameWanted;
    std::vector<std::string> names;
};

// The names skaldrun-names prints for these seeds, on every platform.
const PinnedSequence pinned[] = {
    {0, RaceCode::Alliance, false, {"Гарамдарос", "Дорлинил", "Доор", "Баиунаил", "Ниннис"}},
    {1, RaceCode::Alliance, true,
        {"Рорлис Мстительный", "Фоамак Расчётливый", "Маннс Яростный", "Кенаур Мудрец", "Арннвельд Сильный"}},
    {42, RaceCode::Horde, true,
        {"Масасикро Тёмный", "Негзарме Пламенный", "Тогбар Буревестник", "Тодбарэй Мрачный",
            "Зулгардро Пламенный"}},
    {2007, RaceCode::Undead, false, {"Балву", "Фебтит", "Диманим", "Тутлон", "Феох"}},
    {4294967295, RaceCode::NightElves, true,
        {"Эллддеб Мечник", "Монаяйо Лесная", "Мигена Звёздная", "Наломира Лунная", "Делнтна Справедливая"}},
};

TEST(SeededGenerator, GivesThePinnedNamesForItsSeed)
{
    for (const PinnedSequence& sequence : pinned)
        EXPECT_EQ(firstNames(SeededGenerator(sequence.seed), sequence.race, sequence.nicknameWanted, 5),
            sequence.names)
            << "seed " << sequence.seed;
}

TEST(SeededGenerator, TwoOfOneSeedAgreeCallForCallAndNoRaceDrawsNothing)
{
    SeededGenerator first(7);
    SeededGenerator second(7);
    EXPECT_EQ(first.generate(RaceCode::None, true), std::nullopt);
    for (int i = 0; i < 200; ++i) {
        const auto race = static_cast<RaceCode>(1 + i % 4);
        const bool nicknameWanted = i % 3 == 0;
        ASSERT_EQ(first.generate(race, nicknameWanted), second.generate(race, nicknameWanted))
            << "call " << i;
    }
    EXPECT_NE(firstNames(SeededGenerator(7), RaceCode::Undead, true, 10),
        firstNames(SeededGenerator(8), RaceCode::Undead, true, 10));
}

TEST(SeededGenerator, ProgramSourceOfTheSameSeedGivesTheSameNames)
{
    for (const PinnedSequence& sequence : pinned) {
        SeedProgramRandom(sequence.seed);
        for (const std::string& expected : sequence.names)
            EXPECT_EQ(Generate(sequence.race, sequence.nicknameWanted), expected);
    }
}

TEST(RaceNamed, KnowsEveryRaceByIdAndCaptionInAnyCase)
{
    const std::pair<const char*, RaceCode> cases[] = {
        {"alliance", RaceCode::Alliance}, {"ALLIANCE", RaceCode::Alliance}, {"Альянс", RaceCode::Alliance},
        {"альянс", RaceCode::Alliance}, {"night-elves", RaceCode::NightElves},
        {"Night-Elves", RaceCode::NightElves}, {"ночные эльфы", RaceCode::NightElves},
        {"НОЧНЫЕ ЭЛЬФЫ", RaceCode::NightElves}, {"horde", RaceCode::Horde}, {"ОрДа", RaceCode::Horde},
        {"undead", RaceCode::Undead}, {"НЕЖИТЬ", RaceCode::Undead},
        // Not a race.
        {"", RaceCode::None}, {"elves", RaceCode::None}, {"night elves", RaceCode::None},
        {"ночные-эльфы", RaceCode::None}, {"орда ", RaceCode::None}, {" horde", RaceCode::None},
        {"hordes", RaceCode::None}, {"Ёрда", RaceCode::None},
        {"\xD0", RaceCode::None},  // a letter cut in half
    };
    for (const auto& [text, race] : cases)
        EXPECT_EQ(RaceNamed(text), race) << '"' << text << '"';
}

TEST(RaceNamed, EveryRaceHasOneIdAndOneCaption)
{
    std::vector<RaceCode> races;
    for (const RaceName& name : RaceNames()) {
        races.push_back(name.race);
        EXPECT_EQ(RaceNamed(name.id), name.race);
        EXPECT_EQ(RaceNamed(name.caption), name.race);
    }
    EXPECT_EQ(races,
        (std::vector<RaceCode>{RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead}));
}

}  // namespace
}  // namespace skaldrun
