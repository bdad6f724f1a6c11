#include "Arguments.h"

#include <charconv>
#include <limits>

namespace {

// The user's own text inside a message: kept on one line.
std::string quoted(std::string_view text)
{
    std::string shown = "«";
    for (char c : text)
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return shown + "»";
}

// Decimal digits and nothing else: no sign, no spaces, no fraction.
template <typename Number> std::optional<Number> decimal(std::string_view text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

using Apply = std::optional<std::string> (*)(NamesRequest&, std::string_view value);

struct Option {
    std::string_view name;
    bool takesValue;
    Action action;  // what the option asks for, beside what it sets
    Apply apply;
};

// Which race it names depends on the book, which --recipes may give later.
std::optional<std::string> setRace(NamesRequest& request, std::string_view value)
{
    request.race = value;
    return std::nullopt;
}

std::optional<std::string> setRecipes(NamesRequest& request, std::string_view value)
{
    request.recipes = value;
    return std::nullopt;
}

std::optional<std::string> setNickname(NamesRequest& request, std::string_view)
{
    request.nicknameWanted = true;
    return std::nullopt;
}

std::optional<std::string> setCount(NamesRequest& request, std::string_view value)
{
    const std::optional<std::uint64_t> count = decimal<std::uint64_t>(value);
    if (!count || *count == 0)
        return "число имён должно быть целым от 1 до "
            + std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", а не " + quoted(value);
    request.count = *count;
    return std::nullopt;
}

std::optional<std::string> setSeed(NamesRequest& request, std::string_view value)
{
    request.seed = decimal<std::uint32_t>(value);
    if (!request.seed)
        return "начальное значение должно быть целым от 0 до "
            + std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", а не " + quoted(value);
    return std::nullopt;
}

std::optional<std::string> nothing(NamesRequest&, std::string_view)
{
    return std::nullopt;
}

constexpr Option options[] = {
    {"race", true, Action::PrintNames, setRace},
    {"nickname", false, Action::PrintNames, setNickname},
    {"count", true, Action::PrintNames, setCount},
    {"seed", true, Action::PrintNames, setSeed},
    {"recipes", true, Action::PrintNames, setRecipes},
    {"list-races", false, Action::ListRaces, nothing},
    {"help", false, Action::PrintHelp, nothing},
    {"version", false, Action::PrintVersion, nothing},
};

const Option* optionNamed(std::string_view name)
{
    for (const Option& option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

ParsedArguments refusal(std::string problem)
{
    ParsedArguments refused;
    refused.action = Action::Refuse;
    refused.problem = std::move(problem);
    return refused;
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> arguments)
{
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with('-') || argument == "-")
            return refusal("лишний аргумент " + quoted(argument));
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = name.starts_with("--") ? optionNamed(name.substr(2)) : nullptr;
        if (option == nullptr)
            return refusal(
                "неизвестный параметр " + quoted(name) + " (список параметров: skaldrun-names --help)");

        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!option->takesValue)
                return refusal("параметр " + quoted(name) + " не принимает значения");
            value = argument.substr(equals + 1);
        } else if (option->takesValue && i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        if (option->takesValue && value.empty())
            return refusal("параметру " + quoted(name) + " нужно значение");
        if (std::optional<std::string> problem = option->apply(parsed.request, value))
            return refusal(std::move(*problem));
        // --list-races, --help and --version answer whatever else was asked; the first of them wins.
        if (option->action != Action::PrintNames && parsed.action == Action::PrintNames)
            parsed.action = option->action;
    }
    if (parsed.action == Action::PrintNames && parsed.request.race.empty())
        return refusal("Укажите рассу!");
    return parsed;
}

std::string UnknownRaceProblem(std::string_view race, const skaldrun::RecipeBook& book)
{
    std::string ids;
    const auto races = book.races();
    for (std::size_t i = 0; i < races.size(); ++i)
        ids += std::string(i == 0 ? "" : i + 1 == races.size() ? " или " : ", ") + std::string(races[i].id());
    return "неизвестная раса " + quoted(race) + ": укажите " + ids;
}

std::string UnreadableRecipesProblem(std::string_view path, std::string_view reason)
{
    return "не удалось прочитать файл рецептов " + quoted(path) + ": " + std::string(reason);
}
