#include "SkaldrunNames.h"

#include <string>

#include "Arguments.h"
#include "StandardStreams.h"

#ifndef SKALDRUN_VERSION
#error "SKALDRUN_VERSION is set by the build"
#endif

namespace {

constexpr std::string_view help
    = R"(Использование: skaldrun-names --race РАСА [--nickname] [--count N] [--seed S]
Придумывает имена фэнтезийных героев и печатает их по одному в строке.

  -r, --race=РАСА  раса героев: alliance (Альянс), night-elves (Ночные эльфы),
                   horde (Орда) или undead (Нежить); годится и русское
                   название, в любом регистре
  -n, --nickname   добавить к каждому имени прозвище
  -c, --count=N    сколько имён напечатать, от 1 до 18446744073709551615
                   (по умолчанию 1)
  -s, --seed=S     начальное значение генератора, от 0 до 4294967295: с одним
                   и тем же значением имена повторяются на любой системе;
                   без него имена зависят от часов
      --show-seed  написать на стандартный вывод ошибок «seed: S» — значение,
                   от которого взяты имена, чтобы --seed S их повторил
  -h, --help       показать эту справку и выйти
  -V, --version    показать версию и выйти

Значение пишется следующим аргументом, через «=» (--count=5) или слитно
с буквой (-c5); буквы без значений можно писать вместе (-nc5). Длинный
параметр можно сократить, пока сокращение однозначно: --cou 5.
Код выхода: 0 — имена напечатаны, 1 — их не удалось записать,
2 — неверные параметры.
)";

// Where the licence's text lies beside the program, as each platform ships it.
#ifdef _WIN32
#define LICENCE_TEXT_AT "в файле LICENSE.txt рядом с программой"
#else
#define LICENCE_TEXT_AT "в /usr/share/doc/skaldrun-names/copyright, а в исходных\nтекстах — в файле LICENSE"
#endif

constexpr std::string_view version = "skaldrun-names (Skaldrun) " SKALDRUN_VERSION R"(
Copyright (C) the Skaldrun developers
Лицензия MIT <https://opensource.org/licenses/MIT>: программу можно свободно
использовать, изменять и распространять. Она поставляется как есть, без
каких-либо гарантий.
Текст лицензии — )" LICENCE_TEXT_AT ".\n";

// Whole lines at a time, so that a huge count streams in constant memory.
constexpr std::size_t OutputBlock = 64 * 1024;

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
    WriteError("skaldrun-names: не удалось записать " + std::string(what) + ": " + WriteFailure() + "\n");
    return WriteFailed;
}

int printNames(const NamesRequest& request)
{
    // A seed of 32 bits either way, so that --seed repeats any run.
    const std::uint32_t seed = request.seed ? *request.seed : skaldrun::SeedFromClock();
    if (request.seedShown)
        WriteError("seed: " + std::to_string(seed) + "\n");
    skaldrun::SeededGenerator names(seed);
    std::string name;
    std::string block;
    block.reserve(OutputBlock + 256);
    for (std::uint64_t left = request.count; left > 0; --left) {
        names.generate(request.race, request.nicknameWanted, name);
        block += name;
        block += '\n';
        if (block.size() >= OutputBlock) {
            if (const Written result = WriteOutput(block); result != Written::All)
                return written(result, "имена");
            block.clear();
        }
    }
    return written(WriteOutput(block), "имена");
}

}  // namespace

int RunNames(std::span<const std::string_view> arguments)
{
    const ParsedArguments parsed = ParseArguments(arguments);
    switch (parsed.action) {
    case Action::PrintNames: return printNames(parsed.request);
    case Action::PrintHelp: return written(WriteOutput(help), "справку");
    case Action::PrintVersion: return written(WriteOutput(version), "сведения о версии");
    case Action::Refuse: break;
    }
    return refuse(parsed.problem);
}
