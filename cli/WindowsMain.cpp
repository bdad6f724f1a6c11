// skaldrun-names.exe, a console program: its arguments arrive in UTF-16
// whatever the code page, and become UTF-8 for the rest of the program.
#include <windows.h>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string_view>
#include <vector>

#include "SkaldrunNames.h"
#include "StandardStreams.h"
#include "Utf16.h"

namespace {

DWORD lastFailure = 0;
// Whether the handle of that write was there at all.
bool lastHandleOpen = true;

std::wstring utf16(std::string_view utf8)
{
    return skaldrun::ToUtf16<wchar_t>(utf8);
}

std::string utf8(std::wstring_view utf16Text)
{
    return skaldrun::ToUtf8(utf16Text);
}

Written failed(HANDLE handle)
{
    lastFailure = GetLastError();
    // GetFileType fails only for a handle that is not there.
    lastHandleOpen = handle != nullptr && handle != INVALID_HANDLE_VALUE
        && (GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR);
    // Windows says the pipe is being closed; Wine, that it is not connected.
    const bool readerGone = lastFailure == ERROR_NO_DATA || lastFailure == ERROR_BROKEN_PIPE
        || lastFailure == ERROR_PIPE_NOT_CONNECTED;
    return readerGone ? Written::ReaderGone : Written::Failed;
}

// The text is whole lines, so no letter is split between two writes.
Written writeAll(DWORD stream, std::string_view bytes)
{
    const HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring text = utf16(bytes);
        std::wstring_view left = text;
        while (!left.empty()) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(left.size(), 8192));
            if (!WriteConsoleW(handle, left.data(), chunk, &written, nullptr) || written == 0)
                return failed(handle);
            left.remove_prefix(written);
        }
        return Written::All;
    }
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr))
            return failed(handle);
        bytes.remove_prefix(written);
    }
    return Written::All;
}

// What WriteFile and WriteConsoleW may fail with, in words: the system's own
// texts come in the language of the system, which may not be Russian.
struct FailureText {
    DWORD code;
    std::string_view text;
};
constexpr FailureText writeFailures[] = {
    {ERROR_DISK_FULL, "на устройстве не осталось места"},
    {ERROR_HANDLE_DISK_FULL, "на устройстве не осталось места"},
    {ERROR_NOT_ENOUGH_QUOTA, "превышена квота"},
    {ERROR_FILE_TOO_LARGE, "файл стал слишком большим"},
    {ERROR_IO_DEVICE, "ошибка ввода-вывода"},
    {ERROR_WRITE_FAULT, "устройство не смогло записать данные"},
    {ERROR_GEN_FAILURE, "устройство не работает"},
    {ERROR_WRITE_PROTECT, "носитель защищён от записи"},
    {ERROR_LOCK_VIOLATION, "файл заблокирован другой программой"},
    {ERROR_NETNAME_DELETED, "сетевой ресурс больше недоступен"},
    {ERROR_UNEXP_NET_ERR, "ошибка сети"},
    {ERROR_OPERATION_ABORTED, "запись прервана"},
    {ERROR_NOT_ENOUGH_MEMORY, "не хватает памяти"},
    {ERROR_OUTOFMEMORY, "не хватает памяти"},
    {ERROR_INVALID_PARAMETER, "в стандартный вывод нельзя так писать"},
    {ERROR_INVALID_FUNCTION, "в стандартный вывод нельзя так писать"},
};

}  // namespace

Written WriteOutput(std::string_view utf8Text)
{
    return writeAll(STD_OUTPUT_HANDLE, utf8Text);
}

void WriteError(std::string_view utf8Text)
{
    writeAll(STD_ERROR_HANDLE, utf8Text);
}

std::string WriteFailure()
{
    // A handle opened for reading only is refused as Windows refuses it
    // (access denied) or as Wine does (an invalid handle).
    if (lastFailure == ERROR_INVALID_HANDLE || lastFailure == ERROR_ACCESS_DENIED)
        return lastHandleOpen ? "стандартный вывод открыт только для чтения" : "стандартный вывод закрыт";
    for (const FailureText& failure : writeFailures)
        if (failure.code == lastFailure)
            return std::string(failure.text);
    return "системная ошибка номер " + std::to_string(lastFailure);
}

std::FILE* OpenForReading(std::string_view utf8Path)
{
    // Windows refuses to open a folder as access denied, which is not the reason.
    const std::wstring path = utf16(utf8Path);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        errno = EISDIR;
        return nullptr;
    }
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    // CON, NUL, COM1 and the like name devices in every folder: a console
    // would wait for a book to be typed, and the others are none.
    const bool device = file != nullptr
        ? GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK
        : errno == EBADF;
    if (device) {
        if (file != nullptr)
            std::fclose(file);
        errno = ENODEV;
        return nullptr;
    }
    return file;
}

std::FILE* StandardInput()
{
    _setmode(_fileno(stdin), _O_BINARY);
    return stdin;
}

namespace {

// Started from Explorer, the program gets a console of its own, which closes
// the moment it ends. Such a console has no other process in it; a caller
// that hides it or reads the output through a pipe expects no wait.
bool ownsItsConsole()
{
    DWORD processes[2];
    DWORD mode = 0;
    return GetConsoleProcessList(processes, 2) == 1 && GetConsoleWindow() != nullptr
        && GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)
        && GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
}

std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\'));
}

// What a double-click on the program shows instead of «Укажите рассу!».
std::string consoleHowTo()
{
    return "skaldrun-names — программа для командной строки: она печатает имена\n"
           "фэнтезийных героев. Откройте командную строку в её папке (в Проводнике\n"
           "введите cmd в адресной строке папки и нажмите Enter) или перейдите туда:\n"
           "\n"
           "    cd /d \""
        + utf8(programFolder())
        + "\"\n"
          "\n"
          "и запустите её, например, так:\n"
          "\n"
          "    skaldrun-names --race орда --nickname --count 10\n"
          "\n"
          "Все параметры: skaldrun-names --help.\n";
}

// Any key but a lone Shift, Ctrl or Alt, as those come with switching windows.
void waitForKey()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    WriteOutput("\nНажмите любую клавишу, чтобы закрыть это окно.\n");
    INPUT_RECORD record{};
    DWORD read = 0;
    while (ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        if (record.EventType == KEY_EVENT && key.bKeyDown && key.wVirtualKeyCode != VK_SHIFT
            && key.wVirtualKeyCode != VK_CONTROL && key.wVirtualKeyCode != VK_MENU)
            return;
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> converted;
    for (int i = 1; i < argc; ++i)
        converted.push_back(utf8(argv[i]));
    const std::vector<std::string_view> arguments(converted.begin(), converted.end());
    if (!ownsItsConsole())
        return RunNames(arguments);
    // Alone in a console of its own, the program keeps it open until a key:
    // with no arguments it says how to run it, with some it shows the result.
    int status = UsageRefused;
    if (arguments.empty())
        WriteOutput(consoleHowTo());
    else
        status = RunNames(arguments);
    waitForKey();
    return status;
}
