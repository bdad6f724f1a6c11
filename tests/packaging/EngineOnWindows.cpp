// Linked with the engine by MinGW-w64 to show that generation/ builds for
// Windows unchanged. Prints one name of every race when run there.
#include <cstdio>

#include "NameGenerator.h"

int main()
{
    NameGenerator::SeedProgramRandomFromClock();
    for (RaceCode race : {RaceCode::Alliance, RaceCode::NightElves, RaceCode::Horde, RaceCode::Undead})
        std::puts(NameGenerator::Generate(race, true).value_or("").c_str());
    return 0;
}
