// name_check RACE NICKNAME NAME: exits 0 when NAME is a name the engine can
// make for RACE, named as the command line names races (horde, night-elves,
// or the caption «Орда»), with a nickname when NICKNAME is 1. The end-to-end
// tests use it on the names they read out of the window.
#include <cstdio>
#include <string>

#include "NameShapes.h"

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RACE NICKNAME NAME\n", argv[0]);
        return 2;
    }
    const skaldrun::RaceCode race = skaldrun::RaceNamed(argv[1]);
    if (race == skaldrun::RaceCode::None) {
        std::fprintf(stderr, "%s: no race is called \"%s\"\n", argv[0], argv[1]);
        return 2;
    }
    const bool nicknameWanted = std::string(argv[2]) == "1";
    if (IsNameOf(race, nicknameWanted, argv[3]))
        return 0;
    std::fprintf(stderr, "\"%s\" is not a name of the race %s%s\n", argv[3], argv[1],
        nicknameWanted ? " with a nickname" : "");
    return 1;
}
