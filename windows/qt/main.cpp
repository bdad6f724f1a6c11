// Start-up on Linux and every other platform with Qt Widgets.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "BuildSettings.h"
#include "Program.h"

namespace {

constexpr std::string_view help = R"(Использование: skaldrun [ПАРАМЕТР]
Открывает окно, в котором придумываются имена фэнтезийных героев: выберите
расу, при желании отметьте «Добавить прозвище» и нажмите «Сгенерировать».
Имена в командной строке печатает skaldrun-names.

      --help       показать эту справку и выйти
      --version    показать версию и выйти

Прочие параметры принимает Qt, например -platform ИМЯ и -display ЭКРАН.
)";

constexpr std::string_view version = "skaldrun (Skaldrun) " SKALDRUN_VERSION "\n" SKALDRUN_COPYRIGHT R"(
Лицензия MIT <https://opensource.org/licenses/MIT>: программу можно свободно
использовать, изменять и распространять. Она поставляется как есть, без
каких-либо гарантий.
)";

// The text that --help or --version, the first of them given, asks for, or
// an empty one: they are answered without a window, and so without a display.
std::string_view answerAskedFor(int argc, char* argv[])
{
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help")
            return help;
        if (argument == "--version")
            return version;
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const std::string_view answer = answerAskedFor(argc, argv); !answer.empty()) {
        const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
        return written && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Qt's application object comes first: it takes Qt's own options from
    // the command line, as the program takes none of its own.
    QApplication application(argc, argv);
    return RunProgram();
}
