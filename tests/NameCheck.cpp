// name_check RACE NICKNAME NAME: exits 0 when NAME is a name the engine can
// make for race code RACE (1 to 4), with a nickname when NICKNAME is 1.
// The end-to-end test uses it on the name it copies out of the window.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "NameShapes.h"

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RACE NICKNAME NAME\n", argv[0]);
        return 2;
    }
    const auto race = static_cast<skaldrun::RaceCode>(std::atoi(argv[1]));
    const bool nicknameWanted = std::string(argv[2]) == "1";
    if (IsNameOf(race, nicknameWanted, argv[3]))
        return 0;
    std::fprintf(stderr, "\"%s\" is not a name of race %s%s\n", argv[3], argv[1],
        nicknameWanted ? " with a nickname" : "");
    return 1;
}
