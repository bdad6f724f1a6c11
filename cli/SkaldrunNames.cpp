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

  --race РАСА    раса героев: alliance (Альянс), night-elves (Ночные эльфы),
                 horde (Орда) или undead (Нежить); годится и русское
                 название, в любом регистре
  --nickname     добавить к каждому имени прозвище
  --count N      сколько имён напечатать, от 1 до 18446744073709551615
                 (по умолчанию 1)
  --seed S       начальное значение генератора, от 0 до 4294967295: с одним
                 и тем же значением имена повторяются на любой системе;
                 без него имена зависят от часов
  --help         показать эту справку и выйти
  --version      показать версию и выйти

Значение параметра можно писать и через «=»: --count=5.
Код выхода: 0 — имена напечатаны, 1 — их не удалось записать,
2 — неверные параметры.
)";

// Whole lines at a time, so that a huge count streams in constant memory.
constexpr std::size_t OutputBlock = 64 * 1024;

int refuse(const std::string& problem)
{
    WriteError("skaldrun-names: " + problem + "\n");
    return UsageRefused;
}

// The reader going away ends the output quietly; any other failure is told.
int written(Written result)
{
    switch (result) {
    case Written::All:
    case Written::ReaderGone: return Succeeded;
    case Written::Failed: break;
    }
    WriteError("skaldrun-names: не удалось записать имена: " + WriteFailure() + "\n");
    return WriteFailed;
}

int printNames(const NamesRequest& request)
{
    skaldrun::SeededGenerator names
        = request.seed ? skaldrun::SeededGenerator(*request.seed) : skaldrun::SeededGenerator::FromClock();
    std::string block;
    block.reserve(OutputBlock + 256);
    for (std::uint64_t left = request.count; left > 0; --left) {
        block += *names.generate(request.race, request.nicknameWanted);
        block += '\n';
        if (block.size() >= OutputBlock) {
            if (const Written result = WriteOutput(block); result != Written::All)
                return written(result);
            block.clear();
        }
    }
    return written(WriteOutput(block));
}

}  // namespace

int RunNames(std::span<const std::string_view> arguments)
{
    const ParsedArguments parsed = ParseArguments(arguments);
    switch (parsed.action) {
    case Action::PrintNames: return printNames(parsed.request);
    case Action::PrintHelp: return written(WriteOutput(help));
    case Action::PrintVersion: return written(WriteOutput("skaldrun-names " SKALDRUN_VERSION "\n"));
    case Action::Refuse: break;
    }
    return refuse(parsed.problem);
}
