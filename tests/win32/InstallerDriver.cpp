// installer_driver SETUP.EXE: clicks through the installer's pages as a user
// does, with SendInput, and reads what each page shows from outside: the
// licence page with the MIT licence and the notices of others' code, every
// button in Russian, the last page starting the program through Explorer
// rather than as a child of the installer, and the box about a running
// program offering to retry or to give up. The program is installed into
// the default folder, Program Files; the installer test removes it after.
#include <windows.h>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tlhelp32.h>
#include <vector>

#include "Win32Testing.h"

using namespace Win32Testing;

namespace {

std::wstring setupPath;
const wchar_t* const mainWindowTitle = L"Skaldrun V 1.0";

// The installer works at the pace of a disk, not of a window.
constexpr DWORD InstallerTimeout = 20000;

std::vector<HWND> ShownWindowsOf(DWORD process)
{
    std::vector<HWND> shown;
    for (HWND window : WindowsOfProcess(process))
        if (IsWindowVisible(window))
            shown.push_back(window);
    return shown;
}

// A running installer: its process, its wizard window and the boxes it shows.
class Installer {
public:
    Installer()
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + setupPath + L"\"";
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                &startup, &process))
            WaitUntil([this] { return Wizard() != nullptr; }, InstallerTimeout);
    }

    ~Installer()
    {
        if (process.hProcess == nullptr)
            return;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    // NSIS's window: a dialog with Back (3), Next (1) and Cancel (2) and
    // the page, a dialog of its own, inside.
    HWND Wizard() const
    {
        for (HWND window : ShownWindowsOf(process.dwProcessId))
            if (ClassOf(window) == L"#32770" && GetDlgItem(window, 3) != nullptr
                && FindWindowExW(window, nullptr, L"#32770", nullptr) != nullptr)
                return window;
        return nullptr;
    }

    HWND Page() const { return FindWindowExW(Wizard(), nullptr, L"#32770", nullptr); }

    HWND Button(int id) const { return GetDlgItem(Wizard(), id); }

    HWND MessageBox() const
    {
        for (HWND window : ShownWindowsOf(process.dwProcessId))
            if (window != Wizard() && ClassOf(window) == L"#32770")
                return window;
        return nullptr;
    }

    // The page's control of a class whose text holds `text`.
    HWND PageControl(const std::wstring& windowClass, const std::wstring& text = L"") const
    {
        for (HWND control : ChildrenOf(Page()))
            if (ClassOf(control).starts_with(windowClass) && TextOf(control).find(text) != std::wstring::npos)
                return control;
        return nullptr;
    }

    // Clicks the button and waits until the wizard shows another page.
    bool Press(int id) const
    {
        const HWND page = Page();
        const std::wstring caption = TextOf(Button(1));
        ClickCentreOf(Button(id));
        return WaitUntil(
            [&] { return Page() != page || TextOf(Button(1)) != caption || MessageBox() != nullptr; },
            InstallerTimeout);
    }

    bool Ended(DWORD& status) const
    {
        if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0)
            return false;
        return GetExitCodeProcess(process.hProcess, &status) != 0;
    }

    DWORD Id() const { return process.dwProcessId; }

private:
    PROCESS_INFORMATION process{};
};

// The process of the shown window titled `title`, or 0.
DWORD ProcessShowing(const wchar_t* title)
{
    const HWND window = FindWindowW(nullptr, title);
    DWORD process = 0;
    if (window != nullptr && IsWindowVisible(window))
        GetWindowThreadProcessId(window, &process);
    return process;
}

// The id of a process's parent, and the parent's file name if it still runs.
std::pair<DWORD, std::wstring> ParentOf(DWORD process)
{
    std::pair<DWORD, std::wstring> parent{0, L""};
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == process)
            parent.first = entry.th32ParentProcessID;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (entry.th32ProcessID == parent.first)
            parent.second = entry.szExeFile;
    CloseHandle(snapshot);
    return parent;
}

void CloseProgram(DWORD process)
{
    const HWND window = FindWindowW(nullptr, mainWindowTitle);
    PostMessageW(window, WM_CLOSE, 0, 0);
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process);
    if (handle != nullptr) {
        WaitForSingleObject(handle, 10000);
        CloseHandle(handle);
    }
}

// A button's caption as it reads, without the mark of its access key.
std::wstring CaptionOf(HWND button)
{
    std::wstring caption = TextOf(button);
    std::erase(caption, L'&');
    return caption;
}

// The copy of the program in the default folder, started as a user starts it.
PROCESS_INFORMATION StartInstalledProgram()
{
    wchar_t program[MAX_PATH];
    ExpandEnvironmentStringsW(L"\"%ProgramW6432%\\Skaldrun\\Skaldrun.exe\"", program, MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION running{};
    if (CreateProcessW(nullptr, program, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &running))
        WaitUntil([] { return ProcessShowing(mainWindowTitle) != 0; }, InstallerTimeout);
    return running;
}

void CloseInstalledProgram(PROCESS_INFORMATION& running)
{
    CloseProgram(running.dwProcessId);
    CloseHandle(running.hThread);
    CloseHandle(running.hProcess);
}

TEST(InstallerPages, InRussianWithTheLicenceAndTheNoticesAndStartTheProgramAsTheUser)
{
    Installer setup;
    ASSERT_NE(setup.Wizard(), nullptr) << "the installer shows no window";
    EXPECT_NE(TextOf(setup.Wizard()).find(L"Установка"), std::wstring::npos) << Utf8(TextOf(setup.Wizard()));
    EXPECT_EQ(CaptionOf(setup.Button(2)), L"Отмена");

    // The licence page: the MIT licence, then the notices of what is in the programs.
    const HWND licence = setup.PageControl(L"RichEdit");
    ASSERT_NE(licence, nullptr) << "the first page shows no licence";
    const std::wstring text = TextOf(licence);
    for (const wchar_t* part :
        {L"MIT License", L"Permission is hereby granted", L"toml++", L"mingw-w64", L"winpthreads"})
        EXPECT_NE(text.find(part), std::wstring::npos) << "the licence page lacks " << Utf8(part);
    EXPECT_EQ(CaptionOf(setup.Button(1)), L"Принимаю");

    ASSERT_TRUE(setup.Press(1)) << "no page after the licence";
    EXPECT_NE(setup.PageControl(L"Edit", L"Skaldrun"), nullptr) << "the second page asks for no folder";
    EXPECT_EQ(CaptionOf(setup.Button(1)), L"Установить");
    ASSERT_TRUE(setup.Press(1));
    HWND run = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] { return (run = setup.PageControl(L"Button", L"Запустить")) != nullptr; }, InstallerTimeout))
        << "the last page offers no start of the program";
    EXPECT_EQ(SendMessageW(run, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(CaptionOf(setup.Button(1)), L"Готово");

    const DWORD installer = setup.Id();
    ClickCentreOf(setup.Button(1));
    DWORD status = 1;
    ASSERT_TRUE(setup.Ended(status));
    EXPECT_EQ(status, 0u);
    DWORD program = 0;
    ASSERT_TRUE(WaitUntil([&] { return (program = ProcessShowing(mainWindowTitle)) != 0; }, InstallerTimeout))
        << "the program did not start";
    const auto [parent, parentFile] = ParentOf(program);
    EXPECT_NE(parent, installer) << "the installer started the program with its own rights";
    // Explorer may have ended once it started the program; while it runs, it is the parent.
    if (!parentFile.empty()) {
        std::wstring parentName = parentFile;
        CharLowerW(parentName.data());
        EXPECT_EQ(parentName, L"explorer.exe");
    }
    CloseProgram(program);
}

// The installer over the copy the first test installed, which is running:
// the licence and the folder accepted, it tells of the program in a box.
class OverARunningProgram : public testing::Test {
protected:
    void SetUp() override
    {
        running = StartInstalledProgram();
        ASSERT_NE(ProcessShowing(mainWindowTitle), 0u) << "the installed program does not start";
        // Started after the program, the installer's window is the one in front.
        installer.emplace();
        Installer& setup = *installer;
        ASSERT_NE(setup.Wizard(), nullptr);
        ASSERT_TRUE(setup.Press(1));
        ASSERT_TRUE(setup.Press(1));
        ASSERT_TRUE(WaitUntil([&] { return (box = setup.MessageBox()) != nullptr; }, InstallerTimeout))
            << "no word of the running program";
    }

    void TearDown() override
    {
        if (running.hProcess != nullptr)
            CloseInstalledProgram(running);
    }

    PROCESS_INFORMATION running{};
    std::optional<Installer> installer;
    HWND box = nullptr;
};

TEST_F(OverARunningProgram, TellsItWithRetryAndCancel)
{
    const Installer& setup = *installer;
    EXPECT_NE(GetDlgItem(box, IDRETRY), nullptr);
    EXPECT_NE(GetDlgItem(box, IDCANCEL), nullptr);
    EXPECT_EQ(GetDlgItem(box, IDOK), nullptr) << "the box offers only OK";
    EXPECT_NE(Read(box).text.find(L"«Повтор»"), std::wstring::npos) << Utf8(Read(box).text);

    // Retry while the program still runs asks again.
    ClickCentreOf(GetDlgItem(box, IDRETRY));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, InstallerTimeout));
    ASSERT_TRUE(WaitUntil([&] { return (box = setup.MessageBox()) != nullptr; }, InstallerTimeout))
        << "retry went on regardless";

    // Once it is closed, Retry installs.
    CloseInstalledProgram(running);
    running = {};
    ClickCentreOf(GetDlgItem(box, IDRETRY));
    HWND run = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] { return (run = setup.PageControl(L"Button", L"Запустить")) != nullptr; }, InstallerTimeout))
        << "retry after the program closed did not install";
    ClickCentreOf(run);
    ASSERT_TRUE(
        WaitUntil([&] { return SendMessageW(run, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }, InstallerTimeout));
    ClickCentreOf(setup.Button(1));
    DWORD status = 1;
    ASSERT_TRUE(setup.Ended(status));
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(ProcessShowing(mainWindowTitle), 0u) << "the program started though the box was unticked";
}

TEST_F(OverARunningProgram, CancelEndsTheSetup)
{
    const Installer& setup = *installer;
    ClickCentreOf(GetDlgItem(box, IDCANCEL));
    DWORD status = 0;
    ASSERT_TRUE(setup.Ended(status));
    EXPECT_EQ(status, 2u);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const std::vector<std::wstring> arguments = ProgramArguments();
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: installer_driver SETUP.EXE\n");
        return 2;
    }
    setupPath = WindowsPath(arguments[0]);
    return RUN_ALL_TESTS();
}
