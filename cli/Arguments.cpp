#include "Arguments.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "Utf8.h"

namespace {

using Problem = std::optional<std::string>;  // one line, in Russian

using skaldrun::Quoted;

// The bytes of the letter `text` begins with, or of its first byte when that is not UTF-8.
std::size_t firstLetter(std::string_view text)
{
    std::size_t at = 0;
    return skaldrun::NextCodePoint(text, at) ? at : 1;
}

// "a", "a или b", "a, b или c".
std::string listed(const std::vector<std::string>& items)
{
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes before each item but the first. With three items, i = 1 gets the
        // comma and i = 2, the last, gets "или".
        if (i > 0)
            list += i + 1 == items.size() ? " или " : ", ";
        list += items[i];
    }
    return list;
}

// --help and --version answer at once, whatever follows them; --list-races
// still reads the rest, --recipes among it.
bool answersAtOnce(Action action)
{
    return action == Action::PrintHelp || action == Action::PrintVersion;
}

// Decimal digits and nothing else: no sign, no spaces, no fraction.
template <typename Number> std::optional<Number> decimal(std::string_view text)
{
    // from_chars takes a minus sign for signed types, so the first character is checked here
    // whatever Number is.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow shows in error, trailing text in end: "12x" parses as 12 but stops at the x and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

using Apply = Problem (*)(NamesRequest&, std::string_view value);

// One row of the options table. apply returns nullopt on success and is called only after take has
// checked that a value is there exactly when takesValue asks for one.
struct Option {
    std::string_view name;  // after "--"
    char letter;  // after "-"; none if 0
    bool takesValue;
    Action action;  // what the option asks for, beside what it sets
    Apply apply;
};

// Which race it names depends on the book, which --recipes may give later.
Problem setRace(NamesRequest& request, std::string_view value)
{
    request.race = value;
    return std::nullopt;
}

// "-" is standard input, as for the GNU tools; an empty name is none at all.
Problem setRecipes(NamesRequest& request, std::string_view value)
{
    if (value.empty())
        return std::string("имя файла рецептов пусто: укажите файл или «-», чтобы читать стандартный ввод");
    request.recipes = value;
    return std::nullopt;
}

Problem setNickname(NamesRequest& request, std::string_view)
{
    request.nicknameWanted = true;
    return std::nullopt;
}

Problem setCount(NamesRequest& request, std::string_view value)
{
    const std::optional<std::uint64_t> count = decimal<std::uint64_t>(value);
    if (!count || *count == 0)
        return "число имён должно быть целым от 1 до "
            + std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", а не " + Quoted(value);
    request.count = *count;
    return std::nullopt;
}

Problem setSeed(NamesRequest& request, std::string_view value)
{
    // The test below is for a missing number, not for zero: 0 is a valid seed. A failed parse
    // leaves nothing behind, as refusal builds a fresh result.
    request.seed = decimal<std::uint32_t>(value);
    if (!request.seed)
        return "начальное значение должно быть целым от 0 до "
            + std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", а не " + Quoted(value);
    return std::nullopt;
}

Problem showSeed(NamesRequest& request, std::string_view)
{
    request.seedShown = true;
    return std::nullopt;
}

Problem nothing(NamesRequest&, std::string_view)
{
    return std::nullopt;
}

// PrintNames here means that the option doesn't change the action. Names that share a beginning
// limit abbreviation: "--r" fits race and recipes, while "--re" is enough for recipes.
constexpr Option options[] = {
    {"race", 'r', true, Action::PrintNames, setRace},
    {"nickname", 'n', false, Action::PrintNames, setNickname},
    {"count", 'c', true, Action::PrintNames, setCount},
    {"seed", 's', true, Action::PrintNames, setSeed},
    {"show-seed", 0, false, Action::PrintNames, showSeed},
    {"recipes", 0, true, Action::PrintNames, setRecipes},
    {"list-races", 0, false, Action::ListRaces, nothing},
    {"help", 'h', false, Action::PrintHelp, nothing},
    {"version", 'V', false, Action::PrintVersion, nothing},
};

// An option as the user writes it: "-" or "--", then its letter or name.
std::string spelled(std::string_view dashes, std::string_view name)
{
    std::string spelling(dashes);
    spelling += name;
    return spelling;
}

std::string unknownOption(std::string_view shown)
{
    return "неизвестный параметр " + Quoted(shown) + " (список параметров: skaldrun-names --help)";
}

// One pass over the arguments, left to right, as getopt_long makes it.
class Parser {
public:
    explicit Parser(std::span<const std::string_view> arguments)
        : arguments_(arguments)
    {
    }

    ParsedArguments parse()
    {
        bool optionsEnded = false;
        while (next_ < arguments_.size()) {
            // next_ moves on before the argument is handled, so take finds the option's separate
            // value at next_.
            const std::string_view argument = arguments_[next_++];
            Problem problem;
            if (optionsEnded || !argument.starts_with('-') || argument == "-") {
                problem = "лишний аргумент " + Quoted(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument.starts_with("--")) {
                problem = longOption(argument.substr(2));
            } else {
                problem = letters(argument.substr(1));
            }
            if (problem)
                return refusal(std::move(*problem));
            // Only what came earlier can still cause a refusal: "--help --bogus" prints the help,
            // "--bogus --help" is refused.
            if (answersAtOnce(parsed_.action))
                return parsed_;
        }
        // Checked after the loop because the race may come anywhere, and listing the races needs
        // none.
        if (parsed_.action == Action::PrintNames && parsed_.request.race.empty())
            return refusal(std::string(skaldrun::NoRaceWarning));
        return parsed_;
    }

private:
    // "name" or "name=value", the name whole or its unambiguous beginning.
    Problem longOption(std::string_view text)
    {
        // Splits at the first "=", so "--recipes=a=b" has the value "a=b". Without one, npos makes
        // the name the whole text.
        const std::size_t equals = text.find('=');
        const std::string_view name = text.substr(0, equals);
        std::vector<const Option*> candidates;
        for (const Option& option : options) {
            // A whole name wins over longer names that begin with it, replacing the candidates
            // gathered so far.
            if (option.name == name) {
                candidates = {&option};
                break;
            }
            // Every name starts with an empty one, so "--=x" would otherwise be called ambiguous
            // instead of unknown.
            if (!name.empty() && option.name.starts_with(name))
                candidates.push_back(&option);
        }
        if (candidates.empty())
            return unknownOption(spelled("--", name.empty() ? text : name));
        if (candidates.size() > 1) {
            std::vector<std::string> meant;
            for (const Option* option : candidates)
                meant.push_back(spelled("--", option->name));
            return "параметр " + Quoted(spelled("--", name)) + " неоднозначен: это может быть "
                + listed(meant);
        }
        // No value and an empty one differ: "--race" may take the next argument, while "--race="
        // may not and is refused.
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos)
            value = text.substr(equals + 1);
        return take(*candidates.front(), spelled("--", candidates.front()->name), value);
    }

    // One or more letters after "-"; the first that takes a value takes the
    // rest of the argument as its value, or else the next argument.
    Problem letters(std::string_view text)
    {
        while (!text.empty()) {
            const Option* found = nullptr;
            for (const Option& option : options)
                if (option.letter != 0 && option.letter == text.front())
                    found = &option;
            if (found == nullptr)
                return unknownOption(spelled("-", text.substr(0, firstLetter(text))));
            text.remove_prefix(1);
            std::optional<std::string_view> value;
            if (found->takesValue && !text.empty()) {
                value = text;
                text = {};
            }
            if (Problem problem = take(*found, spelled("-", {&found->letter, 1}), value))
                return problem;
            if (answersAtOnce(parsed_.action))
                break;
        }
        return std::nullopt;
    }

    Problem take(const Option& option, const std::string& shown, std::optional<std::string_view> value)
    {
        if (!option.takesValue && value)
            return "параметр " + Quoted(shown) + " не принимает значения";
        if (option.takesValue && !value && next_ < arguments_.size())
            value = arguments_[next_++];
        // A file's name, the one value of several words, may be given empty on purpose.
        if (option.takesValue && (!value || (value->empty() && option.apply != setRecipes)))
            return "параметру " + Quoted(shown) + " нужно значение";
        if (Problem problem = option.apply(parsed_.request, value.value_or("")))
            return problem;
        if (option.action != Action::PrintNames && !answersAtOnce(parsed_.action))
            parsed_.action = option.action;
        return std::nullopt;
    }

    static ParsedArguments refusal(std::string problem)
    {
        // Starts from a fresh result, so a refusal carries nothing of the half-filled request.
        ParsedArguments refused;
        refused.action = Action::Refuse;
        refused.problem = std::move(problem);
        return refused;
    }

    std::span<const std::string_view> arguments_;
    // Index of the first unread argument, advanced by both parse and take.
    std::size_t next_ = 0;
    ParsedArguments parsed_;
};

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> arguments)
{
    return Parser(arguments).parse();
}

std::string UnknownRaceProblem(std::string_view race, const skaldrun::RecipeBook& book)
{
    // A large book's list would not fit a line: the first few, and where the rest are.
    constexpr std::size_t listedAtMost = 8;
    const auto known = book.races();
    std::vector<std::string> races;
    for (std::size_t i = 0; i < known.size() && i < listedAtMost; ++i)
        races.push_back(std::string(known[i].id()) + " (" + std::string(known[i].caption()) + ")");
    const std::string problem = "неизвестная раса " + Quoted(race) + ": укажите ";
    if (known.size() <= listedAtMost)
        return problem + listed(races);
    std::string first;
    for (const std::string& each : races)
        first += each + ", ";
    return problem + "одну из " + std::to_string(known.size()) + " рас файла: " + first
        + "… (все их называет --list-races)";
}

std::string UnreadableRecipesProblem(std::string_view path, std::string_view reason)
{
    return "не удалось прочитать файл рецептов " + Quoted(path) + ": " + std::string(reason);
}
