// skaldrun-names.exe in a console, where Windows shows text through the
// console's code page: the Cyrillic must read right whatever that code page
// is, and the same names must come as UTF-8 bytes through a pipe.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Win32Testing.h"

namespace {

std::wstring programPath;

std::wstring fromUtf8(const std::string& text)
{
    const int length = MultiByteToWideChar(
        CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// Runs the program with its standard output and error on the given handles
// and waits for it; returns its exit status.
DWORD run(const std::wstring& arguments, HANDLE output, HANDLE error)
{
    std::wstring commandLine = L"\"" + programPath + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
            &startup, &process)) {
        ADD_FAILURE() << "CreateProcess failed with " << GetLastError();
        return ~0u;
    }
    WaitForSingleObject(process.hProcess, 30000);
    DWORD status = ~0u;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

// What the program writes into a pipe, as the bytes that arrive.
std::string throughPipe(const std::wstring& arguments)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!CreatePipe(&reader, &writer, &inheritable, 1 << 20))
        return {};
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    EXPECT_EQ(run(arguments, writer, writer), 0u);
    CloseHandle(writer);
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(reader, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    CloseHandle(reader);
    return bytes;
}

class Console : public testing::Test {
protected:
    void SetUp() override
    {
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        screen_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
            &inheritable, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(screen_, INVALID_HANDLE_VALUE);
    }

    void TearDown() override
    {
        CloseHandle(screen_);
        FreeConsole();
    }

    void clear()
    {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        ASSERT_TRUE(GetConsoleScreenBufferInfo(screen_, &info));
        DWORD written = 0;
        FillConsoleOutputCharacterW(screen_, L' ',
            static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y), {0, 0}, &written);
        SetConsoleCursorPosition(screen_, {0, 0});
    }

    // The first rows of the console as they are shown, trailing blanks cut.
    std::vector<std::wstring> rows(int count)
    {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        EXPECT_TRUE(GetConsoleScreenBufferInfo(screen_, &info));
        std::vector<std::wstring> shown;
        for (SHORT row = 0; row < count; ++row) {
            std::wstring text(static_cast<std::size_t>(info.dwSize.X), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(
                screen_, text.data(), static_cast<DWORD>(text.size()), {0, row}, &read);
            text.resize(read);
            text.erase(text.find_last_not_of(L' ') + 1);
            shown.push_back(text);
        }
        return shown;
    }

    HANDLE screen_ = INVALID_HANDLE_VALUE;
};

// Splits UTF-8 lines ended by LF alone.
std::vector<std::wstring> linesOf(const std::string& bytes)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(fromUtf8(bytes.substr(start, end - start)));
    EXPECT_EQ(start, bytes.size()) << "the output does not end with a line feed";
    return lines;
}

TEST_F(Console, ShowsTheSameNamesWhateverItsCodePage)
{
    const std::wstring arguments = L"--race орда --nickname --count 4 --seed 42";
    const std::string piped = throughPipe(arguments);
    ASSERT_EQ(piped.find('\r'), std::string::npos) << "a pipe gets LF line endings";
    const std::vector<std::wstring> names = linesOf(piped);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], L"Масасикро Тёмный");

    for (UINT codePage : {437u, 850u, 866u, 1251u, 65001u}) {
        SCOPED_TRACE(testing::Message() << "code page " << codePage);
        ASSERT_TRUE(SetConsoleOutputCP(codePage));
        clear();
        EXPECT_EQ(run(arguments, screen_, screen_), 0u);
        EXPECT_EQ(rows(4), names);
    }
}

TEST_F(Console, TellsItsProblemsAndHelpInRussianWhateverItsCodePage)
{
    for (UINT codePage : {437u, 866u}) {
        SCOPED_TRACE(testing::Message() << "code page " << codePage);
        ASSERT_TRUE(SetConsoleOutputCP(codePage));
        clear();
        EXPECT_EQ(run(L"--count 3", screen_, screen_), 2u);
        EXPECT_EQ(rows(1)[0], L"skaldrun-names: Укажите рассу!");

        clear();
        EXPECT_EQ(run(L"--help", screen_, screen_), 0u);
        EXPECT_EQ(
            rows(1)[0], L"Использование: skaldrun-names --race РАСА [--nickname] [--count N] [--seed S]");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const std::vector<std::wstring> arguments = Win32Testing::ProgramArguments();
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: %s SKALDRUN-NAMES.EXE\n", argv[0]);
        return 2;
    }
    programPath = Win32Testing::WindowsPath(arguments[0]);
    return RUN_ALL_TESTS();
}
