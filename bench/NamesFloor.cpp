// names_floor RACE NICKNAME COUNT SEED: the floor for skaldrun-names' output,
// the same bytes it prints for `--race RACE [--nickname] --count COUNT --seed
// SEED`, made the shortest way: PCG32 drawn directly, each picked text put
// straight into a buffered stdio stream, without its lock (glibc's unlocked
// calls), as one thread needs none. RACE is the race code, 1 to 4, and
// NICKNAME is 1 for a nickname. command-line.sh runs both and compares.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RACE NICKNAME COUNT SEED\n", argv[0]);
        return 2;
    }
    const skaldrun::NameRecipe& recipe
        = *skaldrun::Recipe(static_cast<skaldrun::RaceCode>(std::atoi(argv[1])));
    const bool nicknameWanted = std::string(argv[2]) == "1";
    const unsigned long long count = std::strtoull(argv[3], nullptr, 10);
    skaldrun::Pcg32 random(std::strtoul(argv[4], nullptr, 10));

    static char buffer[64 * 1024];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (unsigned long long left = count; left > 0; --left) {
        bool female = false;
        for (const skaldrun::SyllableTable& slot : recipe.slots) {
            const skaldrun::SyllableEntry& entry
                = slot[random.below(static_cast<std::uint32_t>(slot.size()))];
            fwrite_unlocked(entry.text.bytes, 1, entry.text.length, stdout);
            female = female || entry.femaleMark;
        }
        if (nicknameWanted) {
            const skaldrun::NicknameTable table
                = female && recipe.nicknameRule == skaldrun::NicknameRule::Gendered ? recipe.femaleNicknames
                                                                                    : recipe.nicknames;
            const skaldrun::NicknameText& nickname
                = table[random.below(static_cast<std::uint32_t>(table.size()))];
            fwrite_unlocked(nickname.bytes, 1, nickname.length, stdout);
        }
        putc_unlocked('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
