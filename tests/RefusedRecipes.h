// Recipe files that the loader must refuse, each with the place it is
// refused at and how the message begins. The tests read every one; the
// fuzzer starts from the small ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RefusedRecipe {
    const char* why;
    std::string text;
    int line;
    int column;
    std::string_view message;  // its beginning
};

const std::vector<RefusedRecipe>& RefusedRecipes();

// A file of `lines` lines of 1024 bytes each, a race in the first four and
// comments after: exactly 1 MiB at 1024 lines.
std::string FileOfLines(int lines);
