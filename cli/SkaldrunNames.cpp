#include "SkaldrunNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "Arguments.h"
#include "StandardStreams.h"

#if !defined(SKALDRUN_VERSION) || !defined(SKALDRUN_COPYRIGHT)
#error "SKALDRUN_VERSION and SKALDRUN_COPYRIGHT are set by the build"
#endif

namespace {

constexpr std::string_view usage
    = "Использование: skaldrun-names --race РАСА [--nickname] [--count N] [--seed S]\n"
      "                              [--show-seed] [--recipes ФАЙЛ]\n"
      "          или: skaldrun-names --list-races [--recipes ФАЙЛ]\n"
      "Придумывает имена фэнтезийных героев и печатает их по одному в строке.\n\n";

// Where the recipe format is described, as each platform ships it: Windows
// has no manual pages, and its zip and installer put the format and its
// example beside the program.
#ifdef _WIN32
#define RECIPE_FORMAT_AT                                                                                     \
    "формат описан в файле\nrecipes.md рядом с программой, пример — в examples\\dwarves.toml.\n"
#else
#define RECIPE_FORMAT_AT "формат описан в man skaldrun-names и в recipes.md.\n"
#endif

constexpr std::string_view afterOptions
    = "\nЗначение пишется следующим аргументом, через «=» (--count=5) или слитно\n"
      "с буквой (-c5); буквы без значений можно писать вместе (-nc5). Длинный\n"
      "параметр можно сократить, пока сокращение однозначно: --cou 5.\n"
      "Файл рецептов — это текст TOML в UTF-8, где каждая раса описана под\n"
      "заголовком [[race]]; " RECIPE_FORMAT_AT
      "Вместо ФАЙЛА можно написать «-»: тогда рецепты читаются со стандартного ввода.\n"
      "Код выхода: 0 — имена напечатаны, 1 — их не удалось записать,\n"
      "2 — неверные параметры или файл рецептов.\n";

// "alliance (Альянс), night-elves (Ночные эльфы), horde (Орда) или undead (Нежить)".
std::string builtInRaces()
{
    std::string list;
    const auto races = skaldrun::RaceNames();
    for (std::size_t i = 0; i < races.size(); ++i) {
        if (i > 0)
            list += i + 1 == races.size() ? " или " : ", ";
        list += std::string(races[i].id) + " (" + std::string(races[i].caption) + ")";
    }
    return list;
}

struct OptionHelp {
    std::string_view spelling;
    std::string description;
};

// Letters, not bytes: a column of Cyrillic text is half as many bytes wide.
std::size_t columns(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Each option, then its description from one column on, broken between words
// to fit 80 columns; an option too wide for its column stands on a line alone.
std::string helpText()
{
    const OptionHelp options[] = {
        {"-r, --race=РАСА",
            "раса героев: " + builtInRaces()
                + "; годится и русское название, в любом регистре; с --recipes — id или название расы из "
                  "файла"},
        {"-n, --nickname", "добавить к каждому имени прозвище"},
        {"-c, --count=N", "сколько имён напечатать, от 1 до 18446744073709551615 (по умолчанию 1)"},
        {"-s, --seed=S",
            "начальное значение генератора, от 0 до 4294967295: с одним и тем же значением имена "
            "повторяются на любой системе; без него имена зависят от часов"},
        {"    --show-seed",
            "написать на стандартный вывод ошибок «seed: S» — значение, от которого взяты имена, чтобы "
            "--seed S их повторил"},
        {"    --recipes=ФАЙЛ",
            "взять расы из файла рецептов вместо встроенных: тогда --race и --list-races знают только его "
            "расы"},
        {"    --list-races", "напечатать расы, по одной в строке: id и название через табуляцию"},
        {"-h, --help", "показать эту справку и выйти"},
        {"-V, --version", "показать версию и выйти"},
    };
    constexpr std::size_t column = 22;
    constexpr std::size_t width = 80;
    std::string text(usage);
    for (const OptionHelp& option : options) {
        std::string line = "  " + std::string(option.spelling);
        if (columns(line) + 2 > column) {
            text += line + "\n";
            line.clear();
        }
        line.append(column - columns(line), ' ');
        bool lineBegun = false;
        std::string_view words = option.description;
        while (!words.empty()) {
            const std::string_view word = words.substr(0, words.find(' '));
            words.remove_prefix(std::min(words.size(), word.size() + 1));
            if (lineBegun && columns(line) + 1 + columns(word) > width) {
                text += line + "\n";
                line.assign(column, ' ');
                lineBegun = false;
            }
            if (lineBegun)
                line += ' ';
            line += word;
            lineBegun = true;
        }
        text += line + "\n";
    }
    return text + std::string(afterOptions);
}

// Where the licence's text lies: beside the program on Windows; on other
// systems where the installation put it, found from the program's own folder
// so that a package and any other prefix both say the truth.
std::string licenceText()
{
#ifdef _WIN32
    return "в файле LICENSE.txt рядом с программой";
#else
    std::string path = SKALDRUN_LICENCE_PATH;
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed) {
        const std::filesystem::path beside
            = (program.parent_path() / SKALDRUN_LICENCE_FROM_PROGRAM).lexically_normal();
        if (std::filesystem::exists(beside, failed))
            path = beside.string();
    }
    return "в " + path + ",\nа в исходных текстах — в файле LICENSE";
#endif
}

std::string versionText()
{
    return "skaldrun-names (Skaldrun) " SKALDRUN_VERSION "\n" SKALDRUN_COPYRIGHT "\n"
           "Лицензия MIT <https://opensource.org/licenses/MIT>: программу можно свободно\n"
           "использовать, изменять и распространять. Она поставляется как есть, без\n"
           "каких-либо гарантий.\n"
           "Текст лицензии — "
        + licenceText() + ".\n";
}

// Whole lines at a time, so that a huge count streams in constant memory.
constexpr std::size_t OutputBlock = 64 * 1024;

// Returns the status for RunNames to pass on, so a caller can report and leave in one statement.
int refuse(const std::string& problem)
{
    WriteError("skaldrun-names: " + problem + "\n");
    return UsageRefused;
}

// The reader going away ends the output quietly; any other failure is told,
// with what could not be written.
int written(Written result, std::string_view what)
{
    switch (result) {
    case Written::All:
    case Written::ReaderGone: return Succeeded;
    case Written::Failed: break;
    }
    // WriteFailure is called while the message is being built, before WriteError runs: a failure
    // on standard error would otherwise replace the reason being reported.
    WriteError("skaldrun-names: не удалось записать " + std::string(what) + ": " + WriteFailure() + "\n");
    return WriteFailed;
}

int printNames(const NamesRequest& request, const skaldrun::Race& race)
{
    // A seed of 32 bits either way, so that --seed repeats any run.
    const std::uint32_t seed = request.seed ? *request.seed : skaldrun::SeedFromClock();
    if (request.seedShown)
        WriteError("seed: " + std::to_string(seed) + "\n");
    skaldrun::SeededGenerator names(seed);
    std::string name;
    std::string block;
    // A block may pass OutputBlock by its last line: at 65535 bytes one more name is still added.
    // The spare 256 bytes take such a line without reallocating; a longer one just makes the
    // string grow.
    block.reserve(OutputBlock + 256);
    for (std::uint64_t left = request.count; left > 0; --left) {
        names.generate(race, request.nicknameWanted, name);
        block += name;
        block += '\n';
        // Checked only after the newline, so a block never ends inside a letter. The Windows
        // console needs this, as each block is converted to UTF-16 by itself.
        if (block.size() >= OutputBlock) {
            // A reader that has gone stops the loop too, though it counts as success; otherwise a
            // huge count would go on making names for nobody.
            if (const Written result = WriteOutput(block); result != Written::All)
                return written(result, "имена");
            block.clear();
        }
    }
    // The remainder after the last full block. It is empty when the final name has just filled a
    // block, and writing nothing succeeds.
    return written(WriteOutput(block), "имена");
}

int listRaces(const skaldrun::RecipeBook& book)
{
    std::string lines;
    for (const skaldrun::Race& race : book.races()) {
        lines += race.id();
        lines += '\t';
        lines += race.caption();
        lines += '\n';
    }
    return written(WriteOutput(lines), "список рас");
}

std::string readFailure(int error)
{
    switch (error) {
    case ENOENT: return "такого файла нет";
    case EACCES: return "нет права его читать";
    case EISDIR: return "это папка, а не файл";
    case ENODEV: return "это устройство, а не файл";
    case EIO: return "ошибка ввода-вывода";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case ENOMEM: return "не хватает памяти";
    default: return "системная ошибка номер " + std::to_string(error);
    }
}

// The book of the file --recipes names, or of standard input for "-", into
// `book`; what is wrong instead when the file cannot be read or is refused.
std::optional<std::string> readRecipes(std::string_view path, std::optional<skaldrun::RecipeBook>& book)
{
    const bool standardInput = path == "-";
    std::FILE* file = standardInput ? StandardInput() : OpenForReading(path);
    if (file == nullptr)
        return UnreadableRecipesProblem(path, readFailure(errno));
    // A byte past the limit is enough for the book to tell the file too big.
    std::string text;
    char chunk[64 * 1024];
    while (text.size() <= skaldrun::RecipeBook::MaxFileBytes) {
        const std::size_t read = std::fread(chunk, 1, sizeof chunk, file);
        text.append(chunk, read);
        if (read < sizeof chunk)
            break;
    }
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    if (!standardInput)
        std::fclose(file);
    if (failed)
        return UnreadableRecipesProblem(path, readFailure(error));
    book.emplace(text, standardInput ? "стандартный ввод" : path);
    if (!*book)
        return book->error()->describe();
    return std::nullopt;
}

}  // namespace

int RunNames(std::span<const std::string_view> arguments)
{
    const ParsedArguments parsed = ParseArguments(arguments);
    switch (parsed.action) {
    case Action::PrintNames:
    case Action::ListRaces: break;
    case Action::PrintHelp: return written(WriteOutput(helpText()), "справку");
    case Action::PrintVersion: return written(WriteOutput(versionText()), "сведения о версии");
    case Action::Refuse: return refuse(parsed.problem);
    }

    std::optional<skaldrun::RecipeBook> loaded;
    if (parsed.request.recipes)
        if (const std::optional<std::string> problem = readRecipes(*parsed.request.recipes, loaded))
            return refuse(*problem);
    const skaldrun::RecipeBook& book = loaded ? *loaded : skaldrun::RecipeBook::BuiltIn();
    if (parsed.action == Action::ListRaces)
        return listRaces(book);
    const skaldrun::Race* race = book.race(parsed.request.race);
    if (race == nullptr)
        return refuse(UnknownRaceProblem(parsed.request.race, book));
    return printNames(parsed.request, *race);
}
