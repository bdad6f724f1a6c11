// What the command line asks for, read from its arguments the way the GNU
// tools read theirs: long options, also cut short while the cut names one
// option alone (--cou 5); their one-letter forms, which may be grouped (-nc5);
// a value after "=", attached to its letter or as the next argument; and "--"
// ending the options.
#pragma once

#include <cstdint>
#include <optional>
#include <skaldrun/NameGenerator.h>
#include <span>
#include <string>
#include <string_view>

struct NamesRequest {
    std::string_view race;  // an id or a caption of the book's races
    std::optional<std::string_view> recipes;  // none: the built-in races
    bool nicknameWanted = false;
    std::uint64_t count = 1;
    std::optional<std::uint32_t> seed;  // none: from the clock
    bool seedShown = false;  // the seed used goes to standard error
};

enum class Action { PrintNames, ListRaces, PrintHelp, PrintVersion, Refuse };

struct ParsedArguments {
    Action action = Action::PrintNames;
    NamesRequest request;
    std::string problem;  // for Refuse: one line, in Russian, without the program's name
};

// The arguments after the program's name, as UTF-8. --help and --version
// answer whatever else was asked, unless a mistake came before them.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments);

// What to say of a --race that names none of the book's races.
std::string UnknownRaceProblem(std::string_view race, const skaldrun::RecipeBook& book);
// What to say of a --recipes file that cannot be read, and why.
std::string UnreadableRecipesProblem(std::string_view path, std::string_view reason);
