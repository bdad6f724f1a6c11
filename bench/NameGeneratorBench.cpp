// Nanoseconds per name for every race, with and without a nickname: through
// a seeded generator, as the windows draw, in both forms of generate, for
// the built-in race and for the same race read from races.toml, against
// three floors measured in the same
// run: the same draws (PCG32 with Lemire's method) plus copying a name the
// engine made into a reused buffer, the draws plus copying each text they
// pick, one after another, and the draws plus one fixed-size copy of each
// entry drawn into a reused buffer. Prints the buffer form's ratio to each, heap
// allocations per name, and the same names drawn through the standard
// library's Mersenne Twister and uniform_int_distribution, the engine's
// source before PCG32.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"

#ifndef SKALDRUN_RACES_FILE
#error "SKALDRUN_RACES_FILE is set by the build"
#endif

namespace {

// The benchmark runs on one thread, so a plain counter serves.
long long allocations = 0;

}  // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

struct Case {
    const char* label;
    skaldrun::RaceCode race;
    bool nicknameWanted;
};

const Case cases[] = {
    {"Alliance", skaldrun::RaceCode::Alliance, false},
    {"Alliance+nickname", skaldrun::RaceCode::Alliance, true},
    {"NightElves", skaldrun::RaceCode::NightElves, false},
    {"NightElves+nickname", skaldrun::RaceCode::NightElves, true},
    {"Horde", skaldrun::RaceCode::Horde, false},
    {"Horde+nickname", skaldrun::RaceCode::Horde, true},
    {"Undead", skaldrun::RaceCode::Undead, false},
    {"Undead+nickname", skaldrun::RaceCode::Undead, true},
};

// The four races read from their file at run time, as a user's book is.
const skaldrun::RecipeBook& bookFromFile()
{
    static const skaldrun::RecipeBook book = [] {
        std::ifstream file(SKALDRUN_RACES_FILE, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return skaldrun::RecipeBook(text, SKALDRUN_RACES_FILE);
    }();
    return book;
}

const skaldrun::Race& raceFromFile(skaldrun::RaceCode race)
{
    return bookFromFile().races()[static_cast<std::size_t>(race) - 1];
}

void countAllocations(benchmark::State& state, long long before)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/name"]
        = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

void builtInNew(benchmark::State& state, Case c)
{
    skaldrun::SeededGenerator names(1);
    const long long before = allocations;
    for (auto _ : state) {
        std::optional<std::string> name = names.generate(c.race, c.nicknameWanted);
        benchmark::DoNotOptimize(name);
    }
    countAllocations(state, before);
}

void builtInBuffer(benchmark::State& state, Case c)
{
    skaldrun::SeededGenerator names(1);
    std::string name;
    const long long before = allocations;
    for (auto _ : state) {
        names.generate(c.race, c.nicknameWanted, name);
        benchmark::DoNotOptimize(name.data());
        benchmark::ClobberMemory();
    }
    countAllocations(state, before);
}

void fileNew(benchmark::State& state, Case c)
{
    const skaldrun::Race& race = raceFromFile(c.race);
    skaldrun::SeededGenerator names(1);
    const long long before = allocations;
    for (auto _ : state) {
        std::string name = names.generate(race, c.nicknameWanted);
        benchmark::DoNotOptimize(name);
    }
    countAllocations(state, before);
}

void fileBuffer(benchmark::State& state, Case c)
{
    const skaldrun::Race& race = raceFromFile(c.race);
    skaldrun::SeededGenerator names(1);
    std::string name;
    const long long before = allocations;
    for (auto _ : state) {
        names.generate(race, c.nicknameWanted, name);
        benchmark::DoNotOptimize(name.data());
        benchmark::ClobberMemory();
    }
    countAllocations(state, before);
}

class MersenneTwisterSource final : public skaldrun::RandomSource {
public:
    int draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    std::mt19937 engine_{std::random_device{}()};
};

void mersenneTwister(benchmark::State& state, Case c)
{
    MersenneTwisterSource random;
    for (auto _ : state) {
        std::optional<std::string> name = skaldrun::Generate(c.race, c.nicknameWanted, random);
        benchmark::DoNotOptimize(name);
    }
    state.SetItemsProcessed(state.iterations());
}

// The draws a name of this case makes, from PCG32 itself, and the bytes of
// names the engine really makes, cycled through so the copy lengths follow
// the engine's own.
void copyFloor(benchmark::State& state, Case c)
{
    const skaldrun::NameRecipe& recipe = *skaldrun::Recipe(c.race);
    std::vector<std::uint32_t> drawSizes;
    for (skaldrun::SyllableTable slot : recipe.slots)
        drawSizes.push_back(static_cast<std::uint32_t>(slot.size()));
    if (c.nicknameWanted)
        drawSizes.push_back(static_cast<std::uint32_t>(recipe.nicknames.size()));

    skaldrun::SeededGenerator names = skaldrun::SeededGenerator::FromClock();
    std::vector<std::string> samples;
    for (int i = 0; i < 4096; ++i)
        samples.push_back(*names.generate(c.race, c.nicknameWanted));

    skaldrun::Pcg32 random(1);
    std::string buffer;
    buffer.reserve(256);
    std::size_t next = 0;
    for (auto _ : state) {
        std::uint32_t picks = 0;
        for (std::uint32_t size : drawSizes)
            picks += random.below(size);
        benchmark::DoNotOptimize(picks);
        const std::string& sample = samples[next++ & 4095];
        buffer.assign(sample.data(), sample.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

// The floor as the draws and the bytes of what they pick: each slot's texts
// as plain string_views, the picked ones copied one after another into a
// reused buffer, then into the name; no marks, no nickname rule.
void pickedFloor(benchmark::State& state, Case c)
{
    const skaldrun::NameRecipe& recipe = *skaldrun::Recipe(c.race);
    std::vector<std::vector<std::string_view>> tables;
    for (skaldrun::SyllableTable slot : recipe.slots)
        tables.emplace_back(slot.size());
    for (std::size_t slot = 0; slot < recipe.slots.size(); ++slot)
        for (std::size_t entry = 0; entry < recipe.slots[slot].size(); ++entry)
            tables[slot][entry] = recipe.slots[slot][entry].text;
    if (c.nicknameWanted)
        tables.emplace_back(recipe.nicknames.begin(), recipe.nicknames.end());

    skaldrun::Pcg32 random(1);
    char buffer[(skaldrun::MaxSlots + 1) * skaldrun::MaxTextBytes];
    std::string name;
    name.reserve(256);
    for (auto _ : state) {
        std::size_t length = 0;
        for (const std::vector<std::string_view>& table : tables) {
            const std::string_view text = table[random.below(static_cast<std::uint32_t>(table.size()))];
            std::memcpy(buffer + length, text.data(), text.size());
            length += text.size();
        }
        name.assign(buffer, length);
        benchmark::DoNotOptimize(name.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

// The floor the buffer form is held to: the same PCG32 and Lemire draws over
// the same tables, the nickname's from the table the marks call for, and
// one copy of a fixed size for each entry drawn, into a reused buffer.
void fixedCopyFloor(benchmark::State& state, Case c)
{
    const skaldrun::NameRecipe& recipe = *skaldrun::Recipe(c.race);
    const bool gendered = recipe.nicknameRule == skaldrun::NicknameRule::Gendered;
    skaldrun::Pcg32 random(1);
    char buffer[(skaldrun::MaxSlots + 1) * skaldrun::MaxTextBytes];
    for (auto _ : state) {
        std::size_t length = 0;
        bool female = false;
        for (skaldrun::SyllableTable slot : recipe.slots) {
            const skaldrun::SyllableEntry& entry
                = slot[random.below(static_cast<std::uint32_t>(slot.size()))];
            std::memcpy(buffer + length, entry.text.bytes, skaldrun::TableText::ShortBytes);
            length += entry.text.length;
            female = female || entry.femaleMark;
        }
        if (c.nicknameWanted) {
            const skaldrun::NicknameTable table
                = gendered && female ? recipe.femaleNicknames : recipe.nicknames;
            const skaldrun::NicknameText& text
                = table[random.below(static_cast<std::uint32_t>(table.size()))];
            std::memcpy(buffer + length, text.bytes, skaldrun::TableText::ShortBytes);
            length += text.length;
        }
        benchmark::DoNotOptimize(buffer);
        benchmark::DoNotOptimize(length);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

// Keeps the console output and remembers each case's median time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.str();
            times[name] = run.GetAdjustedCPUTime();
            if (auto found = run.counters.find("allocs/name"); found != run.counters.end())
                allocsPerName[name] = found->second.value;
        }
    }

    std::map<std::string, double> times;
    std::map<std::string, double> allocsPerName;
};

using Measure = void (*)(benchmark::State&, Case);
struct Column {
    const char* name;
    Measure measure;
};
const Column columns[] = {
    {"new", builtInNew},
    {"buffer", builtInBuffer},
    {"file-new", fileNew},
    {"file-buffer", fileBuffer},
    {"floor", copyFloor},
    {"picked", pickedFloor},
    {"copies", fixedCopyFloor},
    {"mt19937", mersenneTwister},
};

}  // namespace

int main(int argc, char** argv)
{
    if (!bookFromFile()) {
        std::fprintf(stderr, "%s\n", bookFromFile().error()->describe().c_str());
        return 1;
    }
    for (const Case& c : cases)
        for (const Column& column : columns)
            benchmark::RegisterBenchmark(
                (std::string(column.name) + "/" + c.label).c_str(), column.measure, c);
    // Repetitions in random order, so a slow spell of the machine spreads over
    // engine and floor alike; the ratios compare medians. Flags given on the
    // command line come later and win.
    std::vector<char*> arguments{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
        "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.1"};
    for (std::string& flag : defaults)
        arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nns per name, medians of the repetitions: a seeded generator's\n"
                "new string and reused buffer, for the built-in race and for it read from races.toml;\n"
                "the floor of the same draws plus copying a whole name, of the draws plus copying each\n"
                "picked text, and of the draws plus one fixed-size copy of each entry drawn into a\n"
                "reused buffer; the buffer form over each, the book's race's over the last; the buffer\n"
                "form's allocations per name; the standard library's Mersenne Twister\n");
    std::printf("%-20s %6s %6s %8s %8s %6s %6s %6s %6s %7s %7s %8s %6s %7s\n", "case", "new", "buffer",
        "file new", "file buf", "floor", "picked", "copies", "/floor", "/picked", "/copies", "file/cop",
        "allocs", "mt19937");
    for (const Case& c : cases) {
        auto time = [&](const char* column) {
            const auto found = reporter.times.find(std::string(column) + "/" + c.label);
            return found == reporter.times.end() ? 0.0 : found->second;
        };
        std::printf("%-20s %6.1f %6.1f %8.1f %8.1f %6.1f %6.1f %6.1f %6.2f %7.2f %7.2f %8.2f %6.2f %7.1f\n",
            c.label, time("new"), time("buffer"), time("file-new"), time("file-buffer"), time("floor"),
            time("picked"), time("copies"), time("buffer") / time("floor"), time("buffer") / time("picked"),
            time("buffer") / time("copies"), time("file-buffer") / time("copies"),
            reporter.allocsPerName[std::string("buffer/") + c.label], time("mt19937"));
    }
    return 0;
}
