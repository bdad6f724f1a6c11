// A program of someone else's that uses the installed library: the names a
// seed gives, as skaldrun-names prints them. It has global names of its own
// that the engine uses inside; the two must never meet.
// Usage: consumer RACE SEED COUNT, or consumer --version
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <skaldrun/NameGenerator.h>
#include <string>

int HordeRecipe = 3;
int AllianceRecipe = 1;
int MaxSlots = 2;
struct RandomSource {
    int draw(int n) { return n - 1; }
};
enum RaceCode { Orc = 3 };

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %d %d\n", SKALDRUN_VERSION_STRING, SKALDRUN_VERSION_MAJOR, SKALDRUN_VERSION_MINOR);
        return 0;
    }
    if (argc != 4)
        return 2;
    const skaldrun::RaceCode race = skaldrun::RaceNamed(argv[1]);
    skaldrun::SeededGenerator names(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    std::string name;
    for (int left = std::atoi(argv[3]); left > 0; --left) {
        if (!names.generate(race, true, name))
            return 1;
        std::printf("%s\n", name.c_str());
    }
    // The program's own globals kept their values, and its types still work.
    RandomSource own;
    const RaceCode mine = Orc;
    const bool untouched = HordeRecipe == mine && AllianceRecipe == 1 && own.draw(MaxSlots) == 1;
    return untouched ? 0 : 3;
}
