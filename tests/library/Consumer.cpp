// A program of someone else's that uses the installed library: the names a
// seed gives, as skaldrun-names prints them, for a built-in race or for a
// race of a recipe file. It has global names of its own that the engine uses
// inside, and reads the recipe file with a toml++ of its own, which throws
// exceptions where the library's parser does not; the two must never meet.
// Usage: consumer RACE SEED COUNT [RECIPES], or consumer --version
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <skaldrun/NameGenerator.h>
#include <string>
#include <toml++/toml.h>

int HordeRecipe = 3;
int AllianceRecipe = 1;
int MaxSlots = 2;
struct RandomSource {
    int draw(int n) { return n - 1; }
};
enum RaceCode { Orc = 3 };

namespace {

// The program's own globals kept their values, and its types still work.
int untouched()
{
    RandomSource own;
    const RaceCode mine = Orc;
    return HordeRecipe == mine && AllianceRecipe == 1 && own.draw(MaxSlots) == 1 ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %d %d\n", SKALDRUN_VERSION_STRING, SKALDRUN_VERSION_MAJOR, SKALDRUN_VERSION_MINOR);
        return 0;
    }
    if (argc != 4 && argc != 5)
        return 2;
    skaldrun::SeededGenerator names(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    const int count = std::atoi(argv[3]);
    std::string name;
    if (argc == 5) {
        std::ifstream file(argv[4], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The program's own reading first, as a program that keeps its own settings in TOML does.
        const toml::table own = toml::parse(text, std::string_view(argv[4]));
        if (!own["race"].is_array_of_tables())
            return 4;
        const skaldrun::RecipeBook book(text, argv[4]);
        if (!book) {
            std::fprintf(stderr, "%s\n", book.error()->describe().c_str());
            return 1;
        }
        const skaldrun::Race* race = book.race(argv[1]);
        if (race == nullptr)
            return 1;
        for (int left = count; left > 0; --left) {
            names.generate(*race, true, name);
            std::printf("%s\n", name.c_str());
        }
        return untouched();
    }
    const skaldrun::RaceCode race = skaldrun::RaceNamed(argv[1]);
    for (int left = count; left > 0; --left) {
        if (!names.generate(race, true, name))
            return 1;
        std::printf("%s\n", name.c_str());
    }
    return untouched();
}
