// A program of someone else's that uses the installed library: the names a
// seed gives, as skaldrun-names prints them.
// Usage: consumer RACE SEED COUNT
#include <cstdio>
#include <cstdlib>
#include <skaldrun/NameGenerator.h>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const skaldrun::RaceCode race = skaldrun::RaceNamed(argv[1]);
    skaldrun::SeededGenerator names(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    for (int left = std::atoi(argv[3]); left > 0; --left) {
        const std::optional<std::string> name = names.generate(race, true);
        if (!name)
            return 1;
        std::printf("%s\n", name->c_str());
    }
    return 0;
}
