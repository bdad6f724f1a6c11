// recipe_answer FILE: the loader's answer to a recipe file, as the command
// line gives it after its own name: "FILE:LINE:COLUMN: MESSAGE" for a file it
// refuses, nothing for one it reads. The file is read as the command line
// reads it, byte for byte.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <skaldrun/NameGenerator.h>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: recipe_answer FILE\n", stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad() || !file.is_open()) {
        std::fprintf(stderr, "recipe_answer: %s cannot be read\n", argv[1]);
        return 1;
    }
    const skaldrun::RecipeBook book(text, argv[1]);
    if (book.error() != nullptr)
        std::printf("%s\n", book.error()->describe().c_str());
    return 0;
}
