// recipe_seeds FOLDER: writes the small refused files of the tests' table
// into FOLDER, one file each, for the fuzzer to start from.
#include <cstdio>
#include <fstream>
#include <string>

#include "RefusedRecipes.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    int written = 0;
    for (const RefusedRecipe& refused : RefusedRecipes()) {
        // The limits' cases run to megabytes; the fuzzer reaches them from small ones.
        if (refused.text.size() > 4096)
            continue;
        std::ofstream file(
            std::string(argv[1]) + "/refused-" + std::to_string(++written) + ".toml", std::ios::binary);
        file << refused.text;
        if (!file.flush())
            return 1;
    }
    return 0;
}
