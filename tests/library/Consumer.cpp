// A program of someone else's that uses the installed library: the names a
// seed gives, as skaldrun-names prints them, for a built-in race or for a
// race of a recipe file.
// Usage: consumer RACE SEED COUNT [RECIPES]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <skaldrun/NameGenerator.h>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    skaldrun::SeededGenerator names(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    const int count = std::atoi(argv[3]);
    if (argc == 5) {
        std::ifstream file(argv[4], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const skaldrun::RecipeBook book(text, argv[4]);
        if (!book) {
            std::fprintf(stderr, "%s\n", book.error()->describe().c_str());
            return 1;
        }
        const skaldrun::Race* race = book.race(argv[1]);
        if (race == nullptr)
            return 1;
        for (int left = count; left > 0; --left)
            std::printf("%s\n", names.generate(*race, true).c_str());
        return 0;
    }
    const skaldrun::RaceCode race = skaldrun::RaceNamed(argv[1]);
    for (int left = count; left > 0; --left) {
        const std::optional<std::string> name = names.generate(race, true);
        if (!name)
            return 1;
        std::printf("%s\n", name->c_str());
    }
    return 0;
}
