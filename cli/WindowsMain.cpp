// skaldrun-names.exe, a console program: its arguments arrive in UTF-16
// whatever the code page, and become UTF-8 for the rest of the program.
#include <windows.h>
#include <algorithm>
#include <string_view>
#include <vector>

#include "SkaldrunNames.h"
#include "StandardStreams.h"

namespace {

DWORD lastFailure = 0;

std::wstring utf16(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length
        = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

std::string utf8(std::wstring_view utf16Text)
{
    if (utf16Text.empty())
        return {};
    const int length = WideCharToMultiByte(
        CP_UTF8, 0, utf16Text.data(), static_cast<int>(utf16Text.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16Text.data(), static_cast<int>(utf16Text.size()), text.data(), length,
        nullptr, nullptr);
    return text;
}

Written failed()
{
    lastFailure = GetLastError();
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
                return failed();
            left.remove_prefix(written);
        }
        return Written::All;
    }
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr))
            return failed();
        bytes.remove_prefix(written);
    }
    return Written::All;
}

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
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        lastFailure, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring_view text(message, length);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.remove_suffix(1);
    std::string described = text.empty() ? "ошибка " + std::to_string(lastFailure) : utf8(text);
    LocalFree(message);
    return described;
}

std::FILE* OpenForReading(std::string_view utf8Path)
{
    return _wfopen(utf16(utf8Path).c_str(), L"rb");
}

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> converted;
    for (int i = 1; i < argc; ++i)
        converted.push_back(utf8(argv[i]));
    const std::vector<std::string_view> arguments(converted.begin(), converted.end());
    return RunNames(arguments);
}
