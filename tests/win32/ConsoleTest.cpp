// skaldrun-names.exe in a console, where Windows shows text through the
// console's code page: the Cyrillic must read right whatever that code page
// is, and the same names must come as UTF-8 bytes through a pipe. Started as
// Explorer starts it, in a console of its own, it keeps that console open
// until a key. It carries a version record and the manifest of Skaldrun.exe.
#include <windows.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "VersionRecord.h"
#include "Win32Testing.h"

namespace {

std::wstring programPath;
std::wstring windowedProgramPath;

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

// What arrives through a pipe while the program runs with the pipe as its
// standard error and `output` as its standard output; with no output given,
// the pipe is both. `expectedStatus` is the exit status it must give.
std::string throughPipe(
    const std::wstring& arguments, DWORD expectedStatus = 0, std::optional<HANDLE> output = std::nullopt)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!CreatePipe(&reader, &writer, &inheritable, 1 << 20))
        return {};
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    EXPECT_EQ(run(arguments, output.value_or(writer), writer), expectedStatus);
    CloseHandle(writer);
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(reader, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    CloseHandle(reader);
    return bytes;
}

// A program started without a standard output, and one given a handle it may
// only read, as Windows starts them rather than as a shell under Wine does.
TEST(StandardOutput, ClosedIsToldFromOpenForReadingOnly)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE readOnly = CreateFileW(
        L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(readOnly, INVALID_HANDLE_VALUE);
    EXPECT_EQ(throughPipe(L"--race horde", 1, nullptr),
        "skaldrun-names: не удалось записать имена: стандартный вывод закрыт\n");
    EXPECT_EQ(throughPipe(L"--race horde", 1, readOnly),
        "skaldrun-names: не удалось записать имена: стандартный вывод открыт только для чтения\n");
    EXPECT_EQ(throughPipe(L"--help", 1, readOnly),
        "skaldrun-names: не удалось записать справку: стандартный вывод открыт только для чтения\n");
    CloseHandle(readOnly);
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
    // They are read in one call, which the console answers between two
    // writes: read row by row while the program writes, they could show the
    // end of its text without the start.
    std::vector<std::wstring> rows(int count)
    {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        EXPECT_TRUE(GetConsoleScreenBufferInfo(screen_, &info));
        const auto width = static_cast<std::size_t>(info.dwSize.X);
        std::wstring characters(width * static_cast<std::size_t>(count), L' ');
        DWORD read = 0;
        EXPECT_TRUE(ReadConsoleOutputCharacterW(
            screen_, characters.data(), static_cast<DWORD>(characters.size()), {0, 0}, &read));
        EXPECT_EQ(read, characters.size());
        std::vector<std::wstring> shown;
        for (std::size_t start = 0; start < characters.size(); start += width) {
            std::wstring row = characters.substr(start, width);
            row.erase(row.find_last_not_of(L' ') + 1);
            shown.push_back(row);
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

// skaldrun-names.exe as a double-click in Explorer starts it: alone in a new
// console of its own. Its standard handles are the test's console, which the
// test reads and types into; attaching to the program's console instead
// would make the program share it.
class OwnConsole : public Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        input_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
            &inheritable, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(input_, INVALID_HANDLE_VALUE);
        clear();
    }

    void TearDown() override
    {
        if (process_.hProcess != nullptr) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 99);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        CloseHandle(input_);
        Console::TearDown();
    }

    // Its output goes to `output`, by default the test's console.
    void start(const std::wstring& arguments, HANDLE output = nullptr)
    {
        std::wstring commandLine = L"\"" + programPath + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input_;
        startup.hStdOutput = output != nullptr ? output : screen_;
        startup.hStdError = startup.hStdOutput;
        ASSERT_TRUE(CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
            CREATE_NEW_CONSOLE, nullptr, nullptr, &startup, &process_))
            << GetLastError();
    }

    // The rows shown so far, each ended by a line feed, empty rows at the end cut.
    std::wstring shown()
    {
        std::wstring text;
        for (const std::wstring& row : rows(30))
            text += row + L"\n";
        return text.erase(text.find_last_not_of(L'\n') + 1) + L"\n";
    }

    // Polls the console until it shows `expected`.
    std::wstring waitForText(const std::wstring& expected)
    {
        std::wstring text;
        for (int attempt = 0; attempt < 400; ++attempt) {
            if ((text = shown()).find(expected) != std::wstring::npos)
                return text;
            if (WaitForSingleObject(process_.hProcess, 50) == WAIT_OBJECT_0)
                break;
        }
        ADD_FAILURE() << "the console never showed " << testing::PrintToString(expected) << "; it showed "
                      << testing::PrintToString(text);
        return text;
    }

    void press(WORD virtualKey, wchar_t character)
    {
        INPUT_RECORD records[2]{};
        for (INPUT_RECORD& record : records) {
            record.EventType = KEY_EVENT;
            record.Event.KeyEvent.wRepeatCount = 1;
            record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
            record.Event.KeyEvent.uChar.UnicodeChar = character;
        }
        records[0].Event.KeyEvent.bKeyDown = TRUE;
        DWORD written = 0;
        EXPECT_TRUE(WriteConsoleInputW(input_, records, 2, &written));
    }

    bool stillRunningAfter(DWORD milliseconds)
    {
        return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_TIMEOUT;
    }

    // Its exit status once it has ended, within ten seconds.
    DWORD exitStatus()
    {
        EXPECT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0) << "it did not end";
        DWORD status = ~0u;
        GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

    HANDLE input_ = INVALID_HANDLE_VALUE;
    PROCESS_INFORMATION process_{};
};

std::wstring folderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\'));
}

TEST_F(OwnConsole, DoubleClickedItSaysHowToRunItAndWaitsForAKey)
{
    start(L"");
    const std::wstring text = waitForText(L"Нажмите любую клавишу, чтобы закрыть это окно.");
    const std::wstring expected
        = L"skaldrun-names — программа для командной строки: она печатает имена\n"
          L"фэнтезийных героев. Откройте командную строку в её папке (в Проводнике\n"
          L"введите cmd в адресной строке папки и нажмите Enter) или перейдите туда:\n"
          L"\n"
          L"    cd /d \""
        + folderOf(programPath)
        + L"\"\n"
          L"\n"
          L"и запустите её, например, так:\n"
          L"\n"
          L"    skaldrun-names --race орда --nickname --count 10\n"
          L"\n"
          L"Все параметры: skaldrun-names --help.\n"
          L"\n"
          L"Нажмите любую клавишу, чтобы закрыть это окно.\n";
    EXPECT_EQ(text, expected);

    EXPECT_TRUE(stillRunningAfter(500)) << "the window flashed away";
    press(VK_SHIFT, 0);
    EXPECT_TRUE(stillRunningAfter(300)) << "a lone Shift closed it";
    press('Q', L'q');
    EXPECT_EQ(exitStatus(), 2u);
}

TEST_F(OwnConsole, StartedWithArgumentsItShowsTheNamesUntilAKey)
{
    start(L"--race орда --nickname --count 2 --seed 42");
    const std::wstring text = waitForText(L"Нажмите любую клавишу");
    EXPECT_EQ(
        text, L"Масасикро Тёмный\nНегзарме Пламенный\n\nНажмите любую клавишу, чтобы закрыть это окно.\n");
    EXPECT_TRUE(stillRunningAfter(300));
    press(VK_RETURN, L'\r');
    EXPECT_EQ(exitStatus(), 0u);
}

TEST_F(OwnConsole, ACallerThatReadsTheOutputWaitsForNoKey)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    ASSERT_TRUE(CreatePipe(&reader, &writer, &inheritable, 1 << 16));
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    start(L"--race horde --count 1 --seed 42", writer);
    CloseHandle(writer);
    EXPECT_EQ(exitStatus(), 0u);
    char bytes[256];
    DWORD read = 0;
    ReadFile(reader, bytes, sizeof bytes, &read, nullptr);
    CloseHandle(reader);
    EXPECT_EQ(std::string(bytes, read), "Масасикро\n");
}

// The version record names the program; the manifest is Skaldrun.exe's, but
// for the program's name: the same Windows versions and the same code pages.
TEST(Resources, VersionRecordAndTheManifestOfSkaldrunExe)
{
    const VersionRecord record(programPath);
    ASSERT_TRUE(record.found());
    EXPECT_EQ(record.text(L"OriginalFilename"), L"skaldrun-names.exe");
    EXPECT_EQ(record.text(L"ProductVersion"), L"1.0");
    EXPECT_EQ(record.text(L"FileDescription"), L"Имена фэнтезийных героев в командной строке");

    auto manifestOf = [](const std::wstring& path) {
        const HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        EXPECT_NE(module, nullptr) << testing::PrintToString(path);
        const HRSRC found = module ? FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST) : nullptr;
        EXPECT_NE(found, nullptr);
        std::string manifest;
        if (found != nullptr)
            manifest.assign(static_cast<const char*>(LockResource(LoadResource(module, found))),
                SizeofResource(module, found));
        if (module != nullptr)
            FreeLibrary(module);
        return manifest;
    };
    // From the root element on: the comment before it may name either program.
    auto fromAssembly = [](std::string manifest) {
        manifest.erase(0, manifest.find("<assembly "));
        return manifest;
    };
    std::string names = fromAssembly(manifestOf(programPath));
    const std::string windowed = fromAssembly(manifestOf(windowedProgramPath));
    ASSERT_NE(names.find("<supportedOS Id="), std::string::npos) << names;
    for (const char* name : {"\"skaldrun-names\"", ">skaldrun-names<"}) {
        const std::size_t at = names.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        names.replace(at + 1, 14, "Skaldrun");
    }
    EXPECT_EQ(names, windowed);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const std::vector<std::wstring> arguments = Win32Testing::ProgramArguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s SKALDRUN-NAMES.EXE SKALDRUN.EXE\n", argv[0]);
        return 2;
    }
    programPath = Win32Testing::WindowsPath(arguments[0]);
    windowedProgramPath = Win32Testing::WindowsPath(arguments[1]);
    return RUN_ALL_TESTS();
}
