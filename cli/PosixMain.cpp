// skaldrun-names on Linux and the other POSIX systems.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "SkaldrunNames.h"
#include "StandardStreams.h"

namespace {

// The errno of the latest failed write to either descriptor. writeAll sets it and WriteFailure
// reads it, so a failing WriteError replaces what WriteOutput left.
int lastFailure = 0;

// What write(2) may fail with, in words; errno's own texts are English.
struct FailureText {
    int code;
    std::string_view text;
};
// Searched from the top, so a repeated code is harmless: EAGAIN and EWOULDBLOCK are one number on
// Linux, which a switch would not accept. EBADF is left out because WriteFailure tells its cases
// apart itself.
constexpr FailureText writeFailures[] = {
    {ENOSPC, "на устройстве не осталось места"},
    {EDQUOT, "превышена дисковая квота"},
    {EFBIG, "файл стал слишком большим"},
    {EIO, "ошибка ввода-вывода"},
    {EAGAIN, "стандартный вывод неблокирующий и сейчас не принимает данных"},
    {EWOULDBLOCK, "стандартный вывод неблокирующий и сейчас не принимает данных"},
    {EINVAL, "в стандартный вывод нельзя так писать"},
    {EPERM, "запись в стандартный вывод не разрешена"},
    {EACCES, "запись в стандартный вывод запрещена"},
    {EROFS, "файловая система доступна только для чтения"},
    {EPIPE, "читатель канала ушёл"},
    {ECONNRESET, "соединение разорвано другой стороной"},
    {ENOTCONN, "сокет не подключён"},
    {EDESTADDRREQ, "у сокета нет адреса получателя"},
    {ENETDOWN, "сеть не работает"},
    {ENETUNREACH, "сеть недоступна"},
    {ENOBUFS, "системе не хватает буферов"},
    {ENOMEM, "не хватает памяти"},
    {ENXIO, "устройство недоступно"},
    {ENODEV, "устройство недоступно"},
    {EFAULT, "неверный адрес данных"},
};

// Repeats write(2), which may take fewer bytes than offered: if it takes 4096 of 10000, the next
// turn offers the other 5904. Empty input makes no call and returns All.
Written writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal came before any byte was taken, so the same bytes are offered again.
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
    // A descriptor that is open, but for reading only, is a bad one to write too.
    if (lastFailure == EBADF) {
        const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
        if (flags == -1)
            return "стандартный вывод закрыт";
        // O_RDONLY is 0 on Linux, not a bit to test, so the access mode is masked out and compared
        // whole.
        if ((flags & O_ACCMODE) == O_RDONLY)
            return "стандартный вывод открыт только для чтения";
        return "стандартный вывод не годится для записи";
    }
    for (const FailureText& failure : writeFailures)
        if (failure.code == lastFailure)
            return std::string(failure.text);
    return "системная ошибка номер " + std::to_string(lastFailure);
}

std::FILE* OpenForReading(std::string_view utf8Path)
{
    // fopen needs a terminating zero, which a string_view does not promise; hence the copy.
    return std::fopen(std::string(utf8Path).c_str(), "rb");
}

std::FILE* StandardInput()
{
    return stdin;
}

int main(int argc, char** argv)
{
    // A reader that goes away ends the output quietly and with status 0, as
    // the classic tools end; the signal would end it with 141 instead.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return RunNames(arguments);
}
