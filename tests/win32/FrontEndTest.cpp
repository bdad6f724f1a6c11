// The Win32 windows in the test program's own process, as the Qt widget
// tests drive theirs: created as the program creates them, driven by real
// mouse and key input through the program's own message loop, and read
// through the messages any Windows program answers. GDI objects are valid
// only in their own process, so the fonts are read here.
#include <windows.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <psapi.h>
#include <set>
#include <string>

#include "Application.h"
#include "Host.h"
#include "NameShapes.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "Win32Testing.h"

using namespace Win32Testing;

namespace {

bool quitPosted = false;

// Timers tick on by themselves: a button's hover tracking while the mouse
// rests on it, the caret's blinking.
bool IsTick(UINT message)
{
    constexpr UINT SystemTimer = 0x0118;
    return message == WM_TIMER || message == SystemTimer || message == WM_MOUSEHOVER;
}

// Runs the program's message loop until nothing but timers has arrived for a
// while, so that input sent meanwhile has been handled.
void Settle(DWORD quietMilliseconds = 40)
{
    DWORD quietSince = GetTickCount();
    for (;;) {
        MSG message;
        bool any = false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            any = any || !IsTick(message.message);
            if (message.message == WM_QUIT)
                quitPosted = true;
            else
                Application.Deliver(message);
        }
        if (any)
            quietSince = GetTickCount();
        if (GetTickCount() - quietSince >= quietMilliseconds)
            return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

bool SettleUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds = 3000)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMilliseconds)
            return false;
        Settle(10);
    }
    return true;
}

void Click(HWND control)
{
    ClickCentreOf(control);
    Settle();
}

void Key(WORD key, std::initializer_list<WORD> modifiers = {})
{
    PressKey(key, modifiers);
    Settle();
}

bool Checked(HWND button)
{
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// What a message box showed before the test pressed its button, and
// whether the window it blocks was enabled meanwhile.
struct SeenMessageBox : MessageBoxContents {
    HWND owner = nullptr;
    bool seen = false;
    bool ownerEnabled = true;
};

SeenMessageBox* watched = nullptr;

// Runs inside the message box's own modal loop: notes what the box shows and
// presses its OK button.
void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = ShownMessageBox(WindowsOfThread(GetCurrentThreadId()));
    if (box == nullptr || watched == nullptr)
        return;
    KillTimer(nullptr, timer);
    SeenMessageBox& seen = *watched;
    static_cast<MessageBoxContents&>(seen) = Read(box);
    seen.seen = true;
    seen.ownerEnabled = IsWindowEnabled(seen.owner) != FALSE;
    if (HWND ok = GetDlgItem(box, IDOK))
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
}

class MessageBoxWatcher {
public:
    explicit MessageBoxWatcher(HWND owner)
    {
        seen_.owner = owner;
        watched = &seen_;
        SetTimer(nullptr, 0, 10, AnswerMessageBox);
    }
    ~MessageBoxWatcher() { watched = nullptr; }
    const SeenMessageBox& seen() const { return seen_; }

private:
    SeenMessageBox seen_;
};

// The design's radio buttons, each naming the race it chooses.
std::vector<Design::Control> RaceButtons()
{
    std::vector<Design::Control> buttons;
    for (const Design::Control& control : Design::Form1Design.controls)
        if (control.kind == Design::Kind::RadioButton)
            buttons.push_back(control);
    return buttons;
}

// The windows of the test's thread that have a taskbar button.
std::vector<HWND> TaskbarButtons()
{
    std::vector<HWND> buttons;
    for (HWND window : WindowsOfThread(GetCurrentThreadId()))
        if (HasTaskbarButton(window))
            buttons.push_back(window);
    return buttons;
}

DWORD Type(HWND control)
{
    return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & 0x0F;
}

DWORD Style(HWND control)
{
    return static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
}

}  // namespace

class WindowsOnWin32 : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InitialiseApplication(ApplicationTitle)); }

    static void TearDownTestSuite() { ShutDownApplication(); }

    void SetUp() override
    {
        quitPosted = false;
        MakeWindows();
        Settle();
    }

    void TearDown() override
    {
        windows.reset();
        Settle();
    }

    // Fresh windows, the main window shown and active as start-up leaves it,
    // and the same names every run, so that a failure shows again.
    void MakeWindows()
    {
        windows.reset();
        windows = std::make_unique<ProgramWindows>(skaldrun::SeededGenerator(20071014));
        form1 = &windows->form1;
        aboutdialog = &windows->aboutdialog;
        Autors = &windows->Autors;
        form1->SetVisible(true);
        SetForegroundWindow(form1->Handle());
        ASSERT_TRUE(SettleUntil([this] { return GetActiveWindow() == form1->Handle(); }));
    }

    std::vector<TForm*> Windows() const { return {form1, aboutdialog, Autors}; }
    std::string FieldText() const { return Utf8(TextOf(form1->name)); }
    skaldrun::RaceCode SelectedRace() const { return form1->behaviour.SelectedRace(); }

    // Night Elves names from so many presses of Generate, then each dialog
    // opened and closed by its buttons so many times.
    void UseRepeatedly(int presses, int rounds) const
    {
        Click(form1->nightelfes);
        for (int press = 0; press < presses; ++press)
            SendMessageW(form1->gen, BM_CLICK, 0, 0);
        for (int round = 0; round < rounds; ++round) {
            SendMessageW(form1->About, BM_CLICK, 0, 0);
            SendMessageW(aboutdialog->Button1, BM_CLICK, 0, 0);
            SendMessageW(form1->Avtor, BM_CLICK, 0, 0);
            SendMessageW(Autors->BitBtn1, BM_CLICK, 0, 0);
        }
        Settle();
    }

    void ExpectUsableAfterRepeatedUse() const
    {
        EXPECT_TRUE(IsNameOf(skaldrun::RaceCode::NightElves, false, FieldText()));
        EXPECT_TRUE(IsWindowEnabled(form1->Handle()));
        EXPECT_FALSE(IsWindowVisible(aboutdialog->Handle()) || IsWindowVisible(Autors->Handle()));
    }

    std::unique_ptr<ProgramWindows> windows;
    Tform1* form1 = nullptr;
    Taboutdialog* aboutdialog = nullptr;
    TAutors* Autors = nullptr;
};

TEST_F(WindowsOnWin32, StartsWithNothingChosenAndTheFocusOnGenerate)
{
    EXPECT_EQ(TextOf(form1->Handle()), L"Skaldrun V 1.0");
    EXPECT_EQ(Application.Title(), L"Skaldrun");
    for (const Design::Control& button : RaceButtons())
        EXPECT_FALSE(Checked(form1->Control(button.name))) << button.name;
    EXPECT_FALSE(Checked(form1->nicc));
    EXPECT_EQ(FieldText(), "");
    EXPECT_EQ(Style(form1->name) & ES_READONLY, 0u);
    EXPECT_EQ(GetFocus(), form1->gen);
    EXPECT_EQ(SelectedRace(), skaldrun::RaceCode::None);
    EXPECT_FALSE(IsWindowVisible(aboutdialog->Handle()));
    EXPECT_FALSE(IsWindowVisible(Autors->Handle()));
}

TEST_F(WindowsOnWin32, EveryControlIsTheStandardControlOfItsKind)
{
    // The window class, the type bits of its style and whether Tab stops
    // there; a radio button's tab stop follows the choice, and is below.
    struct Expected {
        TForm* window;
        const char* control;
        const wchar_t* className;
        DWORD type;
        bool tabStop;
    };
    const Expected controls[] = {
        {form1, "Avtor", L"Button", BS_PUSHBUTTON, true},
        {form1, "About", L"Button", BS_PUSHBUTTON, true},
        {form1, "GroupBox1", L"Button", BS_GROUPBOX, false},
        {form1, "human", L"Button", BS_AUTORADIOBUTTON, true},
        {form1, "nightelfes", L"Button", BS_AUTORADIOBUTTON, false},
        {form1, "orcs", L"Button", BS_AUTORADIOBUTTON, false},
        {form1, "undead", L"Button", BS_AUTORADIOBUTTON, false},
        {form1, "nicc", L"Button", BS_AUTOCHECKBOX, true},
        {form1, "gen", L"Button", BS_PUSHBUTTON, true},
        {form1, "name", L"Edit", ES_LEFT, true},
        {aboutdialog, "Label1", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "StaticText1", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "StaticText2", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "StaticText3", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "StaticText4", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "Label2", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "Label3", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "Label4", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "Label5", L"Static", SS_LEFTNOWORDWRAP, false},
        {aboutdialog, "Button1", L"Button", BS_PUSHBUTTON, true},
        {Autors, "Label1", L"Static", SS_LEFTNOWORDWRAP, false},
        {Autors, "Label2", L"Static", SS_LEFTNOWORDWRAP, false},
        {Autors, "Label3", L"Static", SS_LEFTNOWORDWRAP, false},
        {Autors, "Label4", L"Static", SS_LEFTNOWORDWRAP, false},
        {Autors, "Label5", L"Static", SS_LEFTNOWORDWRAP, false},
        {Autors, "BitBtn1", L"Button", BS_PUSHBUTTON, true},
    };
    std::size_t designed = 0;
    for (TForm* window : Windows())
        designed += window->WindowDesign().controls.size();
    EXPECT_EQ(std::size(controls), designed) << "every control of the designs is here";
    for (const Expected& expected : controls) {
        const Design::Window& design = expected.window->WindowDesign();
        SCOPED_TRACE(std::string(design.name) + "." + expected.control);
        HWND made = expected.window->Control(expected.control);
        EXPECT_EQ(ClassOf(made), expected.className);
        EXPECT_EQ(Type(made), expected.type);
        EXPECT_EQ((Style(made) & WS_TABSTOP) != 0, expected.tabStop);
        EXPECT_EQ(Utf8(TextOf(made)), Design::ControlNamed(design, expected.control).caption);
        EXPECT_TRUE(IsWindowVisible(made) || !IsWindowVisible(expected.window->Handle()));
    }
    // Only the first race takes Tab while none is chosen, and then the chosen one.
    Click(form1->orcs);
    EXPECT_NE(Style(form1->orcs) & WS_TABSTOP, 0u);
    for (HWND race : {form1->human, form1->nightelfes, form1->undead})
        EXPECT_EQ(Style(race) & WS_TABSTOP, 0u);
}

TEST_F(WindowsOnWin32, ControlsStandWhereTheDesignPutsThem)
{
    // A few rects as the design gives them, in the main window's client area;
    // the radio buttons count inside the group box at 8, 48.
    EXPECT_EQ(RectInClient(form1->gen), (RECT{128, 192, 233, 225}));
    EXPECT_EQ(RectInClient(form1->name), (RECT{104, 248, 265, 269}));
    EXPECT_EQ(RectInClient(form1->nightelfes), (RECT{248, 120, 361, 137}));
    EXPECT_EQ(RectInClient(form1->Avtor), (RECT{0, 2, 65, 24}));

    for (TForm* window : Windows()) {
        const Design::Window& design = window->WindowDesign();
        for (int index = 0; index < static_cast<int>(design.controls.size()); ++index) {
            const Design::Control& control = design.controls[index];
            SCOPED_TRACE(std::string(design.name) + "." + control.name);
            const RECT expected = Enlarged(Design::ClientRect(design, index), 1);
            const RECT shown = RectInClient(window->Control(control.name));
            if (control.kind == Design::Kind::Label || control.kind == Design::Kind::StaticText) {
                // Texts size themselves to their caption, never below the design.
                EXPECT_EQ(shown.left, expected.left);
                EXPECT_EQ(shown.top, expected.top);
                EXPECT_EQ(shown.bottom, expected.bottom);
                EXPECT_GE(shown.right, expected.right);
            } else {
                EXPECT_EQ(shown, expected);
            }
        }
    }
}

TEST_F(WindowsOnWin32, FontsAreTheDesignsFaceHeightCharsetAndWeight)
{
    struct Case {
        TForm* window;
        const char* control;
        const wchar_t* face;
        LONG height;
        BYTE charset;
        LONG weight;
    };
    const Case cases[] = {
        {form1, "gen", L"Arial", -13, RUSSIAN_CHARSET, FW_NORMAL},
        {form1, "human", L"Arial", -13, RUSSIAN_CHARSET, FW_NORMAL},
        {form1, "nicc", L"MS Sans Serif", -11, DEFAULT_CHARSET, FW_NORMAL},
        {form1, "name", L"MS Sans Serif", -11, DEFAULT_CHARSET, FW_NORMAL},
        {aboutdialog, "Label1", L"Roman", -27, OEM_CHARSET, FW_BOLD},
        {aboutdialog, "StaticText1", L"Times New Roman", -16, RUSSIAN_CHARSET, FW_NORMAL},
        {aboutdialog, "Label3", L"Times New Roman", -19, RUSSIAN_CHARSET, FW_BOLD},
        {aboutdialog, "Button1", L"Arial", -13, RUSSIAN_CHARSET, FW_NORMAL},
        {Autors, "Label1", L"Roman", -27, OEM_CHARSET, FW_NORMAL},
        {Autors, "Label3", L"Times New Roman", -19, RUSSIAN_CHARSET, FW_NORMAL},
        {Autors, "Label5", L"MS Sans Serif", -13, DEFAULT_CHARSET, FW_NORMAL},
        {Autors, "BitBtn1", L"MS Sans Serif", -16, DEFAULT_CHARSET, FW_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window->WindowDesign().name) + "." + c.control);
        const auto font
            = reinterpret_cast<HFONT>(SendMessageW(c.window->Control(c.control), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTW log{};
        ASSERT_EQ(GetObjectW(font, sizeof log, &log), static_cast<int>(sizeof log));
        EXPECT_STREQ(log.lfFaceName, c.face);
        EXPECT_EQ(log.lfHeight, c.height);
        EXPECT_EQ(log.lfCharSet, c.charset);
        EXPECT_EQ(log.lfWeight, c.weight);
    }
}

TEST_F(WindowsOnWin32, TheAuthorsNameIsOliveOnTheButtonFace)
{
    // How a window asks a control of it to paint: text colour, background
    // mode and colour, and the brush it fills its rect with.
    struct Painting {
        COLORREF text;
        int mode;
        COLORREF background;
        HBRUSH brush;
    };
    auto paintingOf = [](TForm* window, const char* control) {
        HDC dc = CreateCompatibleDC(nullptr);
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(window->Handle(), WM_CTLCOLORSTATIC,
            reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window->Control(control))));
        const Painting painting{GetTextColor(dc), GetBkMode(dc), GetBkColor(dc), brush};
        DeleteDC(dc);
        return painting;
    };
    // Texts leave the window's own background, the button face, showing.
    for (TForm* window : Windows())
        EXPECT_EQ(GetClassLongPtrW(window->Handle(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
    const Painting author = paintingOf(Autors, "Label3");
    EXPECT_EQ(author.text, RGB(Design::clOlive.red, Design::clOlive.green, Design::clOlive.blue));
    EXPECT_EQ(author.mode, TRANSPARENT);
    EXPECT_EQ(author.brush, GetStockObject(NULL_BRUSH));
    for (const char* other : {"Label1", "Label2", "Label4", "Label5"}) {
        const Painting painting = paintingOf(Autors, other);
        EXPECT_EQ(painting.text, GetSysColor(COLOR_WINDOWTEXT)) << other;
        EXPECT_EQ(painting.mode, TRANSPARENT) << other;
    }
    // Other controls fill their rects with the button face themselves.
    const Painting checkBox = paintingOf(form1, "nicc");
    EXPECT_EQ(checkBox.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(checkBox.background, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(checkBox.brush, GetSysColorBrush(COLOR_BTNFACE));
}

TEST_F(WindowsOnWin32, TabAndShiftTabFollowTheDesignedOrder)
{
    std::vector<HWND> forwards{GetFocus()};
    for (int step = 0; step < 6; ++step) {
        Key(VK_TAB);
        forwards.push_back(GetFocus());
    }
    const std::vector<HWND> expected{
        form1->gen, form1->name, form1->nicc, form1->human, form1->About, form1->Avtor, form1->gen};
    EXPECT_EQ(forwards, expected);

    Key(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), form1->Avtor);
    Key(VK_TAB, {VK_SHIFT});
    Key(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), form1->human);
}

// The arrows follow the group's tab order, Down and Right forwards, Up and
// Left back, round from the last to the first, and choose the race reached.
TEST_F(WindowsOnWin32, ArrowsMoveThroughTheRacesInTabOrder)
{
    struct Case {
        WORD key;
        const char* start;
        const char* reached;
    };
    const Case cases[] = {
        {VK_DOWN, "human", "nightelfes"},
        {VK_DOWN, "nightelfes", "orcs"},
        {VK_DOWN, "orcs", "undead"},
        {VK_DOWN, "undead", "human"},
        {VK_RIGHT, "human", "nightelfes"},
        {VK_RIGHT, "undead", "human"},
        {VK_UP, "human", "undead"},
        {VK_UP, "orcs", "nightelfes"},
        {VK_LEFT, "nightelfes", "human"},
        {VK_LEFT, "undead", "orcs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.reached);
        SetFocus(form1->Control(c.start));
        Key(c.key);
        EXPECT_EQ(GetFocus(), form1->Control(c.reached));
        EXPECT_TRUE(Checked(form1->Control(c.reached)));
        EXPECT_EQ(SelectedRace(), Design::ControlNamed(Design::Form1Design, c.reached).race);
    }
}

TEST_F(WindowsOnWin32, AnArrowChoosesTheRaceItMovesToAndTabReturnsToIt)
{
    SetFocus(form1->human);
    EXPECT_EQ(SelectedRace(), skaldrun::RaceCode::None);
    Key(VK_UP);
    EXPECT_EQ(GetFocus(), form1->undead);
    EXPECT_EQ(SelectedRace(), skaldrun::RaceCode::Undead);
    EXPECT_TRUE(Checked(form1->undead));
    EXPECT_FALSE(Checked(form1->human));
    EXPECT_EQ(FieldText(), "") << "choosing a race does not generate";

    // Tab comes back into the group at the race that is chosen.
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), form1->About);
    Key(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), form1->undead);
}

TEST_F(WindowsOnWin32, WarnsEveryTimeUntilARaceIsChosen)
{
    Click(form1->name);
    Type(L"своё имя");
    Settle();
    ASSERT_EQ(TextOf(form1->name), L"своё имя");
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        MessageBoxWatcher watcher(form1->Handle());
        if (press == 2) {
            SetFocus(form1->gen);
            Key(VK_SPACE);
        } else {
            Click(form1->gen);
        }
        ASSERT_TRUE(SettleUntil([&] { return watcher.seen().seen; }));
        const SeenMessageBox& seen = watcher.seen();
        EXPECT_EQ(seen.title, L"Skaldrun");
        EXPECT_EQ(Utf8(seen.text), Design::NoRaceWarning);
        EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_FALSE(seen.icon);
        EXPECT_FALSE(seen.ownerEnabled) << "the box is modal";

        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(form1->Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        EXPECT_NEAR((seen.rect.left + seen.rect.right) / 2, (work.left + work.right) / 2, 1);
        EXPECT_NEAR((seen.rect.top + seen.rect.bottom) / 2, (work.top + work.bottom) / 2, 1);

        EXPECT_EQ(TextOf(form1->name), L"своё имя");
        EXPECT_TRUE(IsWindowEnabled(form1->Handle()));
    }
}

TEST_F(WindowsOnWin32, EachRaceGivesNamesOfItsRecipe)
{
    for (const Design::Control& button : RaceButtons()) {
        const skaldrun::RaceCode race = button.race;
        for (bool nickname : {false, true}) {
            SCOPED_TRACE(std::string(button.name) + (nickname ? " with a nickname" : ""));
            Click(form1->Control(button.name));
            ASSERT_EQ(SelectedRace(), race);
            if (Checked(form1->nicc) != nickname)
                Click(form1->nicc);
            std::set<std::string> distinct;
            for (int press = 0; press < 40; ++press) {
                SendMessageW(form1->gen, BM_CLICK, 0, 0);
                ASSERT_TRUE(IsNameOf(race, nickname, FieldText())) << FieldText();
                distinct.insert(FieldText());
            }
            EXPECT_GT(distinct.size(), 10u) << "each press draws a fresh name";
        }
    }
    Click(form1->gen);
    EXPECT_TRUE(IsNameOf(skaldrun::RaceCode::Undead, true, FieldText())) << "a real click generates too";
}

TEST_F(WindowsOnWin32, TheCheckBoxAndTheRaceTakeEffectAtTheNextPress)
{
    Click(form1->orcs);
    Click(form1->gen);
    EXPECT_TRUE(IsNameOf(skaldrun::RaceCode::Horde, false, FieldText()));
    const std::string shown = FieldText();
    Click(form1->nicc);
    EXPECT_EQ(FieldText(), shown);
    Click(form1->undead);
    EXPECT_EQ(FieldText(), shown);
    Click(form1->gen);
    EXPECT_TRUE(IsNameOf(skaldrun::RaceCode::Undead, true, FieldText())) << FieldText();
}

TEST_F(WindowsOnWin32, TypedOrPastedTextIsReplacedWhole)
{
    Click(form1->human);
    Click(form1->name);
    const std::wstring typed = L"Что угодно, хоть <b>разметка</b> & 'кавычки'";
    Type(typed);
    ASSERT_TRUE(SettleUntil([&] { return TextOf(form1->name) == typed; }));
    const std::wstring pasted(1000000, L'ж');
    ASSERT_TRUE(OpenClipboard(form1->Handle()));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::copy_n(pasted.c_str(), pasted.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    Key('V', {VK_CONTROL});
    EXPECT_EQ(GetWindowTextLengthW(form1->name), static_cast<int>(typed.size() + pasted.size()))
        << "the field takes all that was pasted";

    Click(form1->gen);
    EXPECT_TRUE(IsNameOf(skaldrun::RaceCode::Alliance, false, FieldText())) << FieldText().substr(0, 80);
}

TEST_F(WindowsOnWin32, FixedWindowsHoldTheirSizeAndTheAuthorsDialogResizes)
{
    auto resizeTo = [](TForm* window, int width, int height) {
        SetWindowPos(
            window->Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT rect;
        GetWindowRect(window->Handle(), &rect);
        return SizeOf(rect);
    };
    RECT rect;
    GetWindowRect(form1->Handle(), &rect);
    EXPECT_EQ(rect.left, 322);
    EXPECT_EQ(rect.top, 212);
    EXPECT_EQ(resizeTo(form1, 600, 500).cx, 394);
    EXPECT_EQ(resizeTo(form1, 100, 100).cy, 324);
    EXPECT_EQ(resizeTo(aboutdialog, 400, 400).cx, 291);
    EXPECT_EQ(resizeTo(aboutdialog, 400, 400).cy, 247);
    GetWindowRect(Autors->Handle(), &rect);
    EXPECT_EQ(SizeOf(rect).cx, 291);
    EXPECT_EQ(SizeOf(rect).cy, 285);
    const SIZE resized = resizeTo(Autors, 400, 350);
    EXPECT_EQ(resized.cx, 400);
    EXPECT_EQ(resized.cy, 350);
}

// The design's constraints hold the size, so maximising only moves the window
// into the corner of the screen, its frame beyond the edges, as on Windows.
TEST_F(WindowsOnWin32, MaximisingMovesTheFixedMainWindowIntoTheCorner)
{
    SendMessageW(form1->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Settle();
    EXPECT_TRUE(IsZoomed(form1->Handle()));
    RECT outer;
    GetWindowRect(form1->Handle(), &outer);
    EXPECT_EQ(SizeOf(outer).cx, 394);
    EXPECT_EQ(SizeOf(outer).cy, 324);
    RECT client;
    GetClientRect(form1->Handle(), &client);
    const int frame = (SizeOf(outer).cx - client.right) / 2;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form1->Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    EXPECT_EQ(outer.left, monitor.rcWork.left - frame);
    EXPECT_EQ(outer.top, monitor.rcWork.top - frame);

    SendMessageW(form1->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Settle();
    EXPECT_FALSE(IsZoomed(form1->Handle()));
    GetWindowRect(form1->Handle(), &outer);
    EXPECT_EQ(outer, (RECT{322, 212, 322 + 394, 212 + 324}));
}

struct DialogClosing {
    const char* dialog;
    const char* way;
};

class DialogsDisableTheMainWindow : public WindowsOnWin32,
                                    public testing::WithParamInterface<DialogClosing> { };

TEST_P(DialogsDisableTheMainWindow, UntilClosedInAnyWay)
{
    const bool about = std::string(GetParam().dialog) == "about";
    const std::string way = GetParam().way;
    SecondaryWindow* dialog = about ? static_cast<SecondaryWindow*>(aboutdialog) : Autors;
    HWND opener = about ? form1->About : form1->Avtor;

    Click(opener);
    HWND ok = about ? aboutdialog->Button1 : Autors->BitBtn1;
    EXPECT_EQ(TextOf(ok), L"\u041E\u043A");
    ASSERT_TRUE(IsWindowVisible(dialog->Handle()));
    EXPECT_FALSE(IsWindowEnabled(form1->Handle()));
    ASSERT_TRUE(SettleUntil([&] { return GetActiveWindow() == dialog->Handle(); }));
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_EQ(GetWindow(dialog->Handle(), GW_OWNER), form1->Handle());

    if (way == "ok click") {
        Click(ok);
    } else if (way == "ok space") {
        Key(VK_SPACE);
    } else if (way == "ok enter") {
        Key(VK_RETURN);
    } else if (way == "alt f4") {
        Key(VK_F4, {VK_MENU});
    } else {
        // What the close box and the window menu's Close send.
        SendMessageW(dialog->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        Settle();
    }
    EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
    EXPECT_TRUE(IsWindow(dialog->Handle())) << "hidden, not destroyed";
    EXPECT_TRUE(IsWindowEnabled(form1->Handle()));
    EXPECT_TRUE(SettleUntil([this] { return GetActiveWindow() == form1->Handle(); }));
    EXPECT_EQ(GetFocus(), opener) << "the focus goes back where it was";
    EXPECT_FALSE(quitPosted);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, DialogsDisableTheMainWindow,
    testing::Values(DialogClosing{"about", "ok click"}, DialogClosing{"about", "ok space"},
        DialogClosing{"about", "ok enter"}, DialogClosing{"about", "alt f4"},
        DialogClosing{"about", "close box"}, DialogClosing{"authors", "ok click"},
        DialogClosing{"authors", "ok space"}, DialogClosing{"authors", "ok enter"},
        DialogClosing{"authors", "alt f4"}, DialogClosing{"authors", "close box"}),
    [](const testing::TestParamInfo<DialogClosing>& info) {
        std::string name = std::string(info.param.dialog) + "_" + info.param.way;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(WindowsOnWin32, EscapeClosesNeitherDialog)
{
    for (auto [opener, dialog] :
        {std::pair<HWND, TForm*>{form1->About, aboutdialog}, std::pair<HWND, TForm*>{form1->Avtor, Autors}}) {
        Click(opener);
        ASSERT_TRUE(SettleUntil([&] { return GetActiveWindow() == dialog->Handle(); }));
        Key(VK_ESCAPE);
        EXPECT_TRUE(IsWindowVisible(dialog->Handle()));
        EXPECT_FALSE(IsWindowEnabled(form1->Handle()));
        dialog->Close();
        Settle();
        EXPECT_TRUE(IsWindowEnabled(form1->Handle()));
    }
}

TEST_F(WindowsOnWin32, TheDisabledMainWindowIgnoresClicksAndKeys)
{
    Click(form1->orcs);
    Click(form1->gen);
    const std::string shown = FieldText();
    Click(form1->About);
    ASSERT_FALSE(IsWindowEnabled(form1->Handle()));
    {
        MessageBoxWatcher watcher(form1->Handle());
        for (HWND control : {form1->gen, form1->human, form1->Avtor, form1->nicc, form1->name})
            Click(control);
        Type(L"ввод");
        Settle();
        EXPECT_FALSE(watcher.seen().seen);
    }
    EXPECT_EQ(FieldText(), shown);
    EXPECT_EQ(SelectedRace(), skaldrun::RaceCode::Horde);
    EXPECT_FALSE(Checked(form1->nicc));
    EXPECT_FALSE(IsWindowVisible(Autors->Handle())) << "the other dialog cannot open meanwhile";
    EXPECT_TRUE(IsWindowVisible(aboutdialog->Handle()));
    aboutdialog->Close();
    Settle();
}

// The main window owns the button, so the taskbar's thumbnail shows it and a
// window manager under Wine has a window to give the button to.
TEST_F(WindowsOnWin32, OneTaskbarButtonTheMainWindows)
{
    const std::vector<HWND> buttons = TaskbarButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons.front(), form1->Handle());
    EXPECT_EQ(TextOf(buttons.front()), L"Skaldrun V 1.0");
    EXPECT_EQ(GetWindow(form1->Handle(), GW_OWNER), nullptr);
    EXPECT_EQ(GetWindow(aboutdialog->Handle(), GW_OWNER), form1->Handle());
    EXPECT_EQ(GetWindow(Autors->Handle(), GW_OWNER), form1->Handle());
}

TEST_F(WindowsOnWin32, TheProgramMinimisesAsAWholeAndComesBack)
{
    Click(form1->Avtor);
    ASSERT_TRUE(IsWindowVisible(Autors->Handle()));
    SendMessageW(Autors->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    const std::vector<HWND> buttons = TaskbarButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(IsIconic(buttons.front()));
    // A window manager takes the dialog off screen with its owner, and the
    // program leaves it to it: under-a-window-manager checks that.
    EXPECT_EQ(IsWindowVisible(Autors->Handle()) != FALSE, Host::WindowManagerDrawsFrames());

    // As a click on the taskbar button does. The dialog is active as soon as
    // the restore returns, before any message is handled: under Wine the
    // window manager gives the keyboard to the active window then, once.
    SendMessageW(buttons.front(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(GetActiveWindow(), Autors->Handle());
    Settle();
    EXPECT_FALSE(IsIconic(form1->Handle()));
    EXPECT_TRUE(IsWindowVisible(form1->Handle()));
    EXPECT_TRUE(IsWindowVisible(Autors->Handle()));
    EXPECT_FALSE(IsWindowEnabled(form1->Handle()));
    EXPECT_EQ(GetActiveWindow(), Autors->Handle());
    Autors->Close();
    Settle();
}

TEST_F(WindowsOnWin32, ClosingTheMainWindowEndsTheLoop)
{
    SendMessageW(form1->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
    EXPECT_TRUE(quitPosted);
}

TEST_F(WindowsOnWin32, TheTaskbarClosesTheMainWindowOfARebuildUnlessADialogIsOpen)
{
    struct Case {
        const char* opener;  // nullptr: no dialog open
        bool quits;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"About", false}, Case{"Avtor", false}}) {
        SCOPED_TRACE(c.opener != nullptr ? c.opener : "no dialog");
        // The windows made anew, as every case here does: the application
        // must not hold on to the main window it had before.
        MakeWindows();
        quitPosted = false;
        if (c.opener != nullptr)
            Click(form1->Control(c.opener));
        const std::vector<HWND> buttons = TaskbarButtons();
        ASSERT_EQ(buttons.size(), 1u);
        // What the taskbar's "Close window" sends the button's window.
        SendMessageW(buttons.front(), WM_SYSCOMMAND, SC_CLOSE, 0);
        Settle();
        EXPECT_EQ(quitPosted, c.quits);
        if (c.opener != nullptr) {
            const HWND dialog
                = c.opener == std::string_view("About") ? aboutdialog->Handle() : Autors->Handle();
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_TRUE(SettleUntil([&] { return GetActiveWindow() == dialog; }))
                << "the dialog comes forward";
        }
    }
}

TEST_F(WindowsOnWin32, ANewDensityScalesEveryRectAndFont)
{
    RECT outer;
    GetWindowRect(form1->Handle(), &outer);
    // 144 dpi: the outer size of 394 by 324 design pixels becomes 591 by 486.
    const RECT suggested{outer.left, outer.top, outer.left + 591, outer.top + 486};
    SendMessageW(form1->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Settle();
    EXPECT_EQ(RectInClient(form1->gen), (RECT{192, 288, 192 + 158, 288 + 50}));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(form1->gen, WM_GETFONT, 0, 0));
    LOGFONTW log{};
    GetObjectW(font, sizeof log, &log);
    EXPECT_EQ(log.lfHeight, -20) << "13 pixels high at 144 dpi, 19.5, rounded as Windows rounds";
    // The held size follows the density.
    SetWindowPos(form1->Handle(), nullptr, 0, 0, 394, 324, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(form1->Handle(), &outer);
    EXPECT_EQ(SizeOf(outer).cx, 591);
}

TEST_F(WindowsOnWin32, TheNameFieldHasAnAccessibleName)
{
    if (RunningOnWine() && form1->AccessibleNamesResult() == E_NOTIMPL)
        GTEST_SKIP()
            << "Wine's oleacc does not implement Dynamic Annotation (SetHwndPropStr gives E_NOTIMPL)";
    ASSERT_EQ(form1->AccessibleNamesResult(), S_OK);
    IAccessible* field = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(form1->name, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                  reinterpret_cast<void**>(&field)),
        S_OK);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    EXPECT_EQ(field->get_accName(self, &name), S_OK);
    EXPECT_STREQ(name, L"Имя героя");
    SysFreeString(name);
    field->Release();
}

namespace {

// What repeated use could leave behind: the windows, the fonts the controls
// use, and the process's GDI and USER objects, which Wine counts as zero.
struct ObjectCounts {
    DWORD gdi = 0;
    DWORD user = 0;
    int windows = 0;
    std::set<HGDIOBJ> fonts;
    bool operator==(const ObjectCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ObjectCounts& counts)
{
    return out << counts.gdi << " GDI and " << counts.user << " USER objects, " << counts.windows
               << " windows, " << counts.fonts.size() << " fonts";
}

ObjectCounts CountObjects(const std::vector<TForm*>& windows)
{
    ObjectCounts counts;
    counts.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    counts.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    for (TForm* window : windows) {
        counts.windows += 1 + static_cast<int>(ChildrenOf(window->Handle()).size());
        for (HWND control : ChildrenOf(window->Handle()))
            counts.fonts.insert(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    }
    return counts;
}

}  // namespace

// A leak of a window, a font or any GDI or USER object shows in the exact
// counts after a few rounds; the first makes the dialogs' windows.
TEST_F(WindowsOnWin32, RepeatedUseLeavesObjectCountsWhereTheyWere)
{
    UseRepeatedly(10, 1);
    const ObjectCounts before = CountObjects(Windows());
    UseRepeatedly(200, 25);
    ExpectUsableAfterRepeatedUse();
    EXPECT_EQ(CountObjects(Windows()), before);
    for (HGDIOBJ font : before.fonts)
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
}

// The long soak, which the soak label runs apart from the suite: memory
// after thousands of presses and dialogs, and the counts with it.
// A control the code asks for and the design lacks stops the program, saying
// which.
TEST_F(WindowsOnWin32, ALookupOfAControlTheDesignLacksSaysWhichAndStops)
{
    EXPECT_DEATH(form1->Control("Avtor2"), "form1\\.Avtor2");
    EXPECT_DEATH(Autors->Control("Button1"), "Autors\\.Button1");
}

// Start-up stops, saying which, at a window class Windows refuses, and leaves
// nothing of itself behind: neither its classes nor its end of COM, whose
// start failed in a thread that had COM already.
TEST(Startup, StopsAtARefusedWindowClassAndEndsOnlyWhatItStarted)
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK) << "the test's own COM";
    WNDCLASSEXW taken{};
    taken.cbSize = sizeof taken;
    taken.lpfnWndProc = DefWindowProcW;
    taken.hInstance = GetModuleHandleW(nullptr);
    taken.lpszClassName = L"Taboutdialog";
    ASSERT_NE(RegisterClassExW(&taken), 0);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(InitialiseApplication(ApplicationTitle));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Taboutdialog"), std::string::npos) << said;
    UnregisterClassW(L"Taboutdialog", GetModuleHandleW(nullptr));

    ASSERT_TRUE(InitialiseApplication(ApplicationTitle)) << "the first start left a class behind";
    ShutDownApplication();
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE) << "the test's COM was ended";
    CoUninitialize();
    CoUninitialize();
}

class WindowsOnWin32Soak : public WindowsOnWin32 { };

TEST_F(WindowsOnWin32Soak, ThousandsOfUsesLeaveMemoryWhereItWas)
{
    auto workingSet = [] {
        PROCESS_MEMORY_COUNTERS counters{};
        GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
        return counters.WorkingSetSize;
    };
    // The first round fills the heap's and Wine's caches, which then keep
    // their size: measured here, the working set grows by some 3 MB in the
    // first round and by under 0.1 MB in each of the next two.
    UseRepeatedly(10000, 1000);
    const ObjectCounts before = CountObjects(Windows());
    const SIZE_T memory = workingSet();

    UseRepeatedly(10000, 1000);

    ExpectUsableAfterRepeatedUse();
    EXPECT_EQ(CountObjects(Windows()), before);
    const SIZE_T after = workingSet();
    EXPECT_LE(after, memory + memory / 100 + 256 * 1024) << "working set " << memory << " -> " << after;
}
