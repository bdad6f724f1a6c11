// Names per second for every race, with and without a nickname, through the
// program-wide source, against a floor measured in the same run: the same
// draws from the same generator plus copying the same bytes into a reused
// buffer. Prints the engine/floor ratio and heap allocations per name, and
// the same names drawn through the standard library's Mersenne Twister and
// uniform_int_distribution, the engine's source before PCG32.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "ProgramRandom.h"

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

void engine(benchmark::State& state, Case c)
{
    const long long before = allocations;
    for (auto _ : state) {
        std::optional<std::string> name = skaldrun::Generate(c.race, c.nicknameWanted);
        benchmark::DoNotOptimize(name);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/name"]
        = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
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

// The draws a name of this case makes, and the bytes of names the engine
// really makes, cycled through so the copy lengths follow the engine's own.
void copyFloor(benchmark::State& state, Case c)
{
    const skaldrun::NameRecipe& recipe = *skaldrun::Recipe(c.race);
    std::vector<int> drawSizes;
    for (skaldrun::SyllableTable slot : recipe.slots)
        drawSizes.push_back(static_cast<int>(slot.size()));
    if (c.nicknameWanted)
        drawSizes.push_back(static_cast<int>(recipe.nicknames.size()));

    std::vector<std::string> samples;
    for (int i = 0; i < 4096; ++i)
        samples.push_back(*skaldrun::Generate(c.race, c.nicknameWanted));

    skaldrun::RandomSource& random = skaldrun::ProgramRandom();
    std::string buffer;
    buffer.reserve(256);
    std::size_t next = 0;
    for (auto _ : state) {
        int picks = 0;
        for (int size : drawSizes)
            picks += random.draw(size);
        benchmark::DoNotOptimize(picks);
        const std::string& sample = samples[next++ & 4095];
        buffer.assign(sample.data(), sample.size());
        benchmark::DoNotOptimize(buffer.data());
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

}  // namespace

int main(int argc, char** argv)
{
    skaldrun::SeedProgramRandomFromClock();
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark((std::string("engine/") + c.label).c_str(), engine, c);
        benchmark::RegisterBenchmark((std::string("floor/") + c.label).c_str(), copyFloor, c);
        benchmark::RegisterBenchmark((std::string("mt19937/") + c.label).c_str(), mersenneTwister, c);
    }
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

    std::printf("\nmedians of the repetitions\n%-22s %10s %10s %8s %12s %11s\n", "case", "engine ns",
        "floor ns", "ratio", "allocs/name", "mt19937 ns");
    for (const Case& c : cases) {
        const auto engineTime = reporter.times.find(std::string("engine/") + c.label);
        const auto floorTime = reporter.times.find(std::string("floor/") + c.label);
        const auto mersenneTime = reporter.times.find(std::string("mt19937/") + c.label);
        if (engineTime == reporter.times.end() || floorTime == reporter.times.end()
            || mersenneTime == reporter.times.end())
            continue;
        std::printf("%-22s %10.1f %10.1f %8.2f %12.2f %11.1f\n", c.label, engineTime->second,
            floorTime->second, engineTime->second / floorTime->second,
            reporter.allocsPerName[engineTime->first], mersenneTime->second);
    }
    return 0;
}
