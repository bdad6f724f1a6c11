// Names from a seed: those tests/cli/seeded-names.txt pins for skaldrun-names,
// so that a change of generator, draw or table shows here first; generators
// from the clock that never repeat; and
// races looked up by the names people know them by.
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine.h"

#ifndef SKALDRUN_SEEDED_NAMES
#error "SKALDRUN_SEEDED_NAMES is the path of seeded-names.txt, set by the build"
#endif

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
    std::string arguments;  // as skaldrun-names takes them
    std::uint32_t seed = 0;
    RaceCode race = RaceCode::None;
    bool nicknameWanted = false;
    std::vector<std::string> names;
};

// Each block of the file is a line of skaldrun-names' arguments, the names it
// prints, and an empty line.
std::vector<PinnedSequence> pinnedSequences()
{
    std::ifstream file(SKALDRUN_SEEDED_NAMES);
    std::vector<PinnedSequence> sequences;
    std::string line;
    while (std::getline(file, line)) {
        PinnedSequence sequence;
        sequence.arguments = line;
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            if (word == "--race" && words >> word)
                sequence.race = RaceNamed(word);
            else if (word == "--nickname")
                sequence.nicknameWanted = true;
            else if (word == "--seed" && words >> word)
                sequence.seed = static_cast<std::uint32_t>(std::stoul(word));
        }
        while (std::getline(file, line) && !line.empty())
            sequence.names.push_back(line);
        sequences.push_back(std::move(sequence));
    }
    return sequences;
}

const std::vector<PinnedSequence>& pinned()
{
    static const std::vector<PinnedSequence> sequences = pinnedSequences();
    return sequences;
}

TEST(SeededGenerator, GivesThePinnedNamesForItsSeed)
{
    ASSERT_FALSE(pinned().empty()) << "nothing read from " << SKALDRUN_SEEDED_NAMES;
    for (const PinnedSequence& sequence : pinned()) {
        ASSERT_NE(sequence.race, RaceCode::None) << sequence.arguments;
        EXPECT_EQ(firstNames(SeededGenerator(sequence.seed), sequence.race, sequence.nicknameWanted,
                      static_cast<int>(sequence.names.size())),
            sequence.names)
            << sequence.arguments;
    }
}

TEST(SeededGenerator, TwoOfOneSeedAgreeCallForCallAndNoRaceDrawsNothing)
{
    SeededGenerator first(7);
    SeededGenerator second(7);
    // None, and values cast from integers that no race has, are the no-race outcome.
    std::string untouched = "kept";
    for (int code : {0, 5, 6, -1, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(first.generate(static_cast<RaceCode>(code), true), std::nullopt) << code;
        EXPECT_FALSE(first.generate(static_cast<RaceCode>(code), false, untouched)) << code;
        EXPECT_EQ(untouched, "kept");
    }
    for (int i = 0; i < 200; ++i) {
        const auto race = static_cast<RaceCode>(1 + i % 4);
        const bool nicknameWanted = i % 3 == 0;
        ASSERT_EQ(first.generate(race, nicknameWanted), second.generate(race, nicknameWanted))
            << "call " << i;
    }
    EXPECT_NE(firstNames(SeededGenerator(7), RaceCode::Undead, true, 10),
        firstNames(SeededGenerator(8), RaceCode::Undead, true, 10));
}

// Generators made one after the other, as a loop makes them, and seeds taken
// so, as programs started together take them, do not repeat one another.
TEST(FromClock, BackToBackGeneratorsAllGiveDifferentNames)
{
    // All made first, as fast as a loop goes, and only then asked for names.
    std::vector<SeededGenerator> generators;
    generators.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        generators.push_back(SeededGenerator::FromClock());
    std::set<std::vector<std::string>> seen;
    for (const SeededGenerator& generator : generators)
        seen.insert(firstNames(generator, RaceCode::Horde, true, 4));
    EXPECT_EQ(seen.size(), generators.size());
}

TEST(SeedFromClock, BackToBackSeedsDiffer)
{
    std::array<std::uint32_t, 100> seeds;
    for (std::uint32_t& seed : seeds)
        seed = SeedFromClock();
    const std::set<std::uint32_t> distinct(seeds.begin(), seeds.end());
    EXPECT_EQ(distinct.size(), seeds.size());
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
