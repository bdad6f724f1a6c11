// skaldrun-names on Linux and the other POSIX systems.
#include <cerrno>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "SkaldrunNames.h"
#include "StandardStreams.h"

namespace {

int lastFailure = 0;

Written writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            lastFailure = errno;
            // Only where SIGPIPE is ignored: by default it has ended the program quietly already.
            return errno == EPIPE ? Written::ReaderGone : Written::Failed;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Written::All;
}

}  // namespace

Written WriteOutput(std::string_view utf8)
{
    return writeAll(STDOUT_FILENO, utf8);
}

void WriteError(std::string_view utf8)
{
    writeAll(STDERR_FILENO, utf8);
}

std::string WriteFailure()
{
    switch (lastFailure) {
    case ENOSPC: return "на устройстве не осталось места";
    case EDQUOT: return "превышена дисковая квота";
    case EFBIG: return "файл стал слишком большим";
    case EIO: return "ошибка ввода-вывода";
    case EBADF: return "стандартный вывод закрыт";
    default: return std::strerror(lastFailure);
    }
}

std::FILE* OpenForReading(std::string_view utf8Path)
{
    return std::fopen(std::string(utf8Path).c_str(), "rb");
}

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return RunNames(arguments);
}
