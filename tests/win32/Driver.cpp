// windows_driver SKALDRUN.EXE DPI: starts the real program and checks what
// any other program, a screen reader or a user's eye, can see of it: titles,
// places and sizes, captions, the warning box, names in the field, the
// dialogs disabling the main window, the version record and the taskbar.
// It clicks and types through SendInput, as a user's mouse and keyboard do,
// and runs unchanged on Windows. DPI is the density the session runs at, 96
// or a multiple of it; every design pixel is DPI / 96 pixels there. Input
// reaches the program in the order it is sent, in its own time: each step
// waits for what it shows.
#include <windows.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <initguid.h>  // defines the GUIDs oleacc.h declares, here
#include <memory>
#include <oleacc.h>
#include <string>

#include "NameShapes.h"
#include "Text.h"
#include "VersionRecord.h"
#include "Win32Testing.h"
#include "WindowDesigns.h"

using namespace Win32Testing;

namespace {

std::wstring programPath;
int dpi = 96;
// The pixels of one design pixel at the session's density.
int times = 1;

int Scale(int designPixels)
{
    return designPixels * times;
}

// One running Skaldrun.exe, and its windows as found by their window class.
class Program {
public:
    Program()
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + programPath + L"\"";
        if (!CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                nullptr, &startup, &process_)) {
            ADD_FAILURE() << "cannot start the program: error " << GetLastError();
            return;
        }
        WaitForInputIdle(process_.hProcess, 10000);
        // Visible, and made to the last control.
        WaitUntil(
            [this] { return (form1 = WindowOf(Design::Form1Design)) != nullptr && IsWindowVisible(form1); },
            20000);
        if (form1 != nullptr)
            SetForegroundWindow(form1);
        WaitUntil([this] { return GetForegroundWindow() == form1; });
    }

    ~Program()
    {
        if (process_.hProcess == nullptr)
            return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            PostMessageW(form1, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process_.hProcess, 10000) == WAIT_TIMEOUT) {
                ADD_FAILURE() << "the program did not end when its main window closed";
                TerminateProcess(process_.hProcess, 1);
            }
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::vector<HWND> TopLevelWindows() const { return WindowsOfProcess(process_.dwProcessId); }

    // The window of the class its design names.
    HWND WindowOf(const Design::Window& design) const
    {
        for (HWND window : TopLevelWindows())
            if (ClassOf(window) == Utf16(design.className))
                return window;
        return nullptr;
    }

    // The control of the design's name: the windows' children stand in tab
    // order, the design's tab sequence.
    static HWND Control(HWND window, const Design::Window& design, const char* name)
    {
        const std::vector<int> sequence = Design::TabSequence(design);
        const std::vector<HWND> children = ChildrenOf(window);
        for (std::size_t position = 0; position < sequence.size() && position < children.size(); ++position)
            if (std::string(design.controls[sequence[position]].name) == name)
                return children[position];
        return nullptr;
    }

    HWND MainControl(const char* name) const { return Control(form1, Design::Form1Design, name); }

    std::string Field() const { return Utf8(TextOf(MainControl("name"))); }
    // Puts a text into the field that no press of Generate leaves there, so
    // that a name in it afterwards is a new one.
    void ClearField() const
    {
        SendMessageW(MainControl("name"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"-"));
    }
    bool FieldHoldsNameOf(skaldrun::RaceCode race, bool nickname) const
    {
        return IsNameOf(race, nickname, Field());
    }

    // The control that has the program's keyboard focus.
    HWND Focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(form1, nullptr), &info);
        return info.hwndFocus;
    }

    // Ends the process as the user does, by closing the main window.
    DWORD CloseAndWait()
    {
        PostMessageW(form1, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD status = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

    HWND ShownMessageBox() const { return Win32Testing::ShownMessageBox(TopLevelWindows()); }

    // The windows that have a button on the taskbar.
    std::vector<HWND> TaskbarButtons() const
    {
        std::vector<HWND> buttons;
        for (HWND window : TopLevelWindows())
            if (HasTaskbarButton(window))
                buttons.push_back(window);
        return buttons;
    }

    // The dialogs' windows, once they have been opened: the program makes a
    // dialog's window when it is first needed.
    HWND About() const { return WindowOf(Design::AboutdialogDesign); }
    HWND Authors() const { return WindowOf(Design::AutorsDesign); }

    // Opens a dialog from its button on the main window, as a user does.
    HWND Open(const Design::Window& dialog) const
    {
        const bool about = &dialog == &Design::AboutdialogDesign;
        ClickCentreOf(MainControl(about ? "About" : "Avtor"));
        HWND window = nullptr;
        // The click's handler disables the main window after it shows the dialog.
        WaitUntil([&] {
            window = about ? About() : Authors();
            return window != nullptr && IsWindowVisible(window) && !IsWindowEnabled(form1);
        });
        return window;
    }

    HWND form1 = nullptr;

private:
    PROCESS_INFORMATION process_{};
};

// A window of another program, which the user switches to and away from.
class OtherProgram {
public:
    OtherProgram()
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = L"OtherProgram";
        RegisterClassExW(&windowClass);
        window_ = CreateWindowExW(0, L"OtherProgram", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
            600, 400, 300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~OtherProgram() { DestroyWindow(window_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    HWND Window() const { return window_; }

private:
    HWND window_ = nullptr;
};

bool Checked(HWND button)
{
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// What each font of the designs asks GDI for: face, character height at 96
// dpi, weight, character set and family.
struct GdiFont {
    const Design::Font* font;
    const wchar_t* face;
    int height;
    int weight;
    BYTE charset;
    BYTE family;
};
const GdiFont GdiFonts[] = {
    {&Design::MsSansSerif11, L"MS Sans Serif", 11, FW_NORMAL, DEFAULT_CHARSET, FF_SWISS},
    {&Design::MsSansSerif13, L"MS Sans Serif", 13, FW_NORMAL, DEFAULT_CHARSET, FF_SWISS},
    {&Design::MsSansSerif16, L"MS Sans Serif", 16, FW_NORMAL, DEFAULT_CHARSET, FF_SWISS},
    {&Design::Arial13, L"Arial", 13, FW_NORMAL, RUSSIAN_CHARSET, FF_SWISS},
    {&Design::TimesNewRoman16, L"Times New Roman", 16, FW_NORMAL, RUSSIAN_CHARSET, FF_ROMAN},
    {&Design::TimesNewRoman19, L"Times New Roman", 19, FW_NORMAL, RUSSIAN_CHARSET, FF_ROMAN},
    {&Design::TimesNewRoman19Bold, L"Times New Roman", 19, FW_BOLD, RUSSIAN_CHARSET, FF_ROMAN},
    {&Design::Roman27, L"Roman", 27, FW_NORMAL, OEM_CHARSET, FF_ROMAN},
    {&Design::Roman27Bold, L"Roman", 27, FW_BOLD, OEM_CHARSET, FF_ROMAN},
};

// A font like the design's, at the session's density.
HFONT CreateDesignFont(const Design::Font& font)
{
    for (const GdiFont& gdi : GdiFonts)
        if (gdi.font == &font)
            return CreateFontW(-Scale(gdi.height), 0, 0, 0, gdi.weight, FALSE, FALSE, FALSE, gdi.charset,
                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | gdi.family,
                gdi.face);
    ADD_FAILURE() << "a font of the designs that GdiFonts lacks: " << font.face << " " << font.height;
    return nullptr;
}

// The width of a text in a font like the design's, at the session's density.
int TextWidth(const std::wstring& text, const Design::Font& font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT made = CreateDesignFont(font);
    const HGDIOBJ previous = SelectObject(dc, made);
    RECT extent{};
    DrawTextW(
        dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    DeleteObject(made);
    DeleteDC(dc);
    return extent.right - extent.left;
}

// A picture of SIZE pixels, row by row from the top, as 0x00RRGGBB.
class Picture {
public:
    explicit Picture(SIZE size)
        : size_(size)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = -size.cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_
            = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Picture()
    {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HDC Dc() const { return dc_; }
    SIZE Size() const { return size_; }
    // How bright a pixel is, 0 to 255.
    int Brightness(int x, int y) const
    {
        GdiFlush();
        const DWORD pixel = pixels_[y * size_.cx + x];
        return static_cast<int>((pixel >> 16 & 0xFF) * 3 + (pixel >> 8 & 0xFF) * 6 + (pixel & 0xFF)) / 10;
    }

private:
    SIZE size_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    DWORD* pixels_ = nullptr;
};

// What the screen shows of a window, as a user sees it.
void CaptureScreen(HWND window, Picture& picture)
{
    RECT rect;
    GetWindowRect(window, &rect);
    HDC screen = GetDC(nullptr);
    BitBlt(picture.Dc(), 0, 0, picture.Size().cx, picture.Size().cy, screen, rect.left, rect.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
}

// A text as a static text control of the design's font draws it, whole, on
// the button face.
void DrawWhole(const std::wstring& text, const Design::Font& font, COLORREF colour, Picture& picture)
{
    RECT rect{0, 0, picture.Size().cx, picture.Size().cy};
    FillRect(picture.Dc(), &rect, GetSysColorBrush(COLOR_BTNFACE));
    HFONT made = CreateDesignFont(font);
    const HGDIOBJ previous = SelectObject(picture.Dc(), made);
    SetTextColor(picture.Dc(), colour);
    SetBkMode(picture.Dc(), TRANSPARENT);
    DrawTextW(picture.Dc(), text.c_str(), static_cast<int>(text.size()), &rect,
        DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(picture.Dc(), previous);
    DeleteObject(made);
}

// The middle of a window's close box: from the title bar's own account where
// the system gives one, else from the frame's metrics, at the caption's right.
POINT CloseBoxOf(HWND window)
{
    TITLEBARINFOEX title{};
    title.cbSize = sizeof title;
    SendMessageW(window, WM_GETTITLEBARINFOEX, 0, reinterpret_cast<LPARAM>(&title));
    const RECT& box = title.rgrect[5];
    if (!IsRectEmpty(&box))
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    RECT outer;
    GetWindowRect(window, &outer);
    const int frame = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    return {outer.right - frame - GetSystemMetrics(SM_CXSIZE) / 2,
        outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

const Design::Window* Designs[] = {&Design::Form1Design, &Design::AboutdialogDesign, &Design::AutorsDesign};

// A window of the program, opened first if it is a dialog.
HWND Show(const Program& program, const Design::Window& design)
{
    return &design == &Design::Form1Design ? program.form1 : program.Open(design);
}

void CloseDialog(HWND dialog)
{
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    WaitUntil([&] { return !IsWindowVisible(dialog); });
}

}  // namespace

class RealProgram : public testing::Test {
protected:
    void SetUp() override
    {
        program_ = std::make_unique<Program>();
        ASSERT_NE(program_->form1, nullptr) << "no main window appeared";
    }

    void TearDown() override { program_.reset(); }

    Program& program() { return *program_; }

private:
    std::unique_ptr<Program> program_;
};

TEST_F(RealProgram, WindowsHaveTheirTitlesPlacesAndSizes)
{
    auto resize = [](HWND window, int width, int height) {
        // Once the program has handled all it was sent, as a user's drag
        // would come after the dialog's showing has been handled. Another
        // program's SetWindowPos returns once the window's own has.
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT rect;
        GetWindowRect(window, &rect);
        return SizeOf(rect);
    };
    for (const Design::Window* design : Designs) {
        SCOPED_TRACE(design->name);
        HWND window = Show(program(), *design);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Utf8(TextOf(window)), design->caption);
        RECT outer;
        GetWindowRect(window, &outer);
        EXPECT_EQ(SizeOf(outer).cx, Scale(design->outer.width));
        EXPECT_EQ(SizeOf(outer).cy, Scale(design->outer.height));
        // At its designed place where it fits there, and inside the work
        // area whatever the density.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        RECT designed = outer;
        OffsetRect(&designed, design->outer.left - outer.left, design->outer.top - outer.top);
        RECT inside{};
        IntersectRect(&inside, &outer, &work);
        EXPECT_EQ(inside, outer) << "the work area is " << work;
        IntersectRect(&inside, &designed, &work);
        if (inside == designed) {
            EXPECT_EQ(outer, designed) << "the designed position stays as it is";
        }
        // On the session's screen, 1024 by 768, the main window at 192 dpi
        // would hang 86 pixels past the right edge and 92 past the bottom.
        if (work == RECT{0, 0, 1024, 768} && dpi == 192 && design == &Design::Form1Design) {
            EXPECT_EQ(outer.left, 236);
            EXPECT_EQ(outer.top, 120);
        }

        // Another program's attempt to resize: the held sizes hold.
        const SIZE resized = resize(window, Scale(350), Scale(320));
        if (design->sizing == Design::Sizing::Fixed) {
            EXPECT_EQ(resized.cx, Scale(design->outer.width));
            EXPECT_EQ(resized.cy, Scale(design->outer.height));
        } else {
            EXPECT_EQ(resized.cx, Scale(350));
            EXPECT_EQ(resized.cy, Scale(320));
        }
        if (design != &Design::Form1Design)
            CloseDialog(window);
    }
    // A hidden dialog is never seen before it is first opened.
    Program fresh;
    EXPECT_TRUE(fresh.About() == nullptr || !IsWindowVisible(fresh.About()));
    EXPECT_TRUE(fresh.Authors() == nullptr || !IsWindowVisible(fresh.Authors()));
}

TEST_F(RealProgram, ControlsShowTheirCaptionsWhereDesignedAndTheTextFits)
{
    // A few rects in the main window's client area, at 96 dpi as designed and
    // twice as large at 192; the radio buttons count inside the group box.
    struct Pinned {
        int dpi;
        const char* control;
        RECT rect;
    };
    const Pinned pinned[] = {
        {96, "gen", {128, 192, 233, 225}},
        {96, "nightelfes", {248, 120, 361, 137}},
        {192, "gen", {256, 384, 466, 450}},
        {192, "nightelfes", {496, 240, 722, 274}},
    };
    for (const Pinned& place : pinned) {
        if (place.dpi == dpi) {
            EXPECT_EQ(RectInClient(program().MainControl(place.control)), place.rect) << place.control;
        }
    }

    for (const Design::Window* design : Designs) {
        HWND window = Show(program(), *design);
        ASSERT_NE(window, nullptr) << design->name;
        EXPECT_EQ(ChildrenOf(window).size(), design->controls.size()) << design->name;
        for (int index = 0; index < static_cast<int>(design->controls.size()); ++index) {
            const Design::Control& control = design->controls[index];
            SCOPED_TRACE(std::string(design->name) + "." + control.name);
            HWND shown = Program::Control(window, *design, control.name);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(IsWindowVisible(shown));
            EXPECT_EQ(Utf8(TextOf(shown)), control.caption);

            const RECT expected = Enlarged(Design::ClientRect(*design, index), times);
            const RECT rect = RectInClient(shown);
            const bool text = control.kind == Design::Kind::Label || control.kind == Design::Kind::StaticText;
            if (text) {
                EXPECT_EQ(rect.left, expected.left);
                EXPECT_EQ(rect.top, expected.top);
                EXPECT_EQ(rect.bottom, expected.bottom);
                EXPECT_GE(rect.right, expected.right);
            } else {
                EXPECT_EQ(rect, expected);
            }

            const std::wstring caption = TextOf(shown);
            if (caption.empty())
                continue;
            const int needed = TextWidth(caption, control.font != nullptr ? *control.font : design->font);
            // A box or a circle stands before the caption of a check box or a
            // radio button.
            const int mark
                = control.kind == Design::Kind::CheckBox || control.kind == Design::Kind::RadioButton
                ? Scale(16)
                : 0;
            EXPECT_LE(needed + mark, SizeOf(rect).cx) << "the caption fits";
        }
        if (design != &Design::Form1Design)
            CloseDialog(window);
    }
}

TEST_F(RealProgram, TheWarningIsAModalBoxOfItsOwn)
{
    ClickCentreOf(program().MainControl("gen"));
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = program().ShownMessageBox()) != nullptr; }));
    EXPECT_FALSE(IsWindowEnabled(program().form1)) << "modal";

    const MessageBoxContents shown = Read(box);
    EXPECT_EQ(shown.title, L"Skaldrun");
    EXPECT_EQ(Utf8(shown.text), Design::NoRaceWarning);
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(shown.icon);

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    EXPECT_NEAR((shown.rect.left + shown.rect.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((shown.rect.top + shown.rect.bottom) / 2, (work.top + work.bottom) / 2, 1);

    // Wide enough for its whole caption beside the close button.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT captionFont = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, captionFont);
    SIZE title{};
    GetTextExtentPoint32W(dc, L"Skaldrun", 8, &title);
    DeleteDC(dc);
    DeleteObject(captionFont);
    EXPECT_GE(SizeOf(shown.rect).cx, title.cx + GetSystemMetrics(SM_CXSIZE));

    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program().form1) != FALSE; }));
    EXPECT_EQ(program().Field(), "") << "the field keeps what it held";
}

// The warning is up; the user switches to another program and comes back
// through Skaldrun's taskbar button, which brings its window to the front.
TEST_F(RealProgram, TheWarningTakesTheKeysAgainAfterASwitchThroughTheTaskbar)
{
    ClickCentreOf(program().MainControl("gen"));
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = program().ShownMessageBox()) != nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }));
    {
        OtherProgram other;
        SetForegroundWindow(other.Window());
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other.Window(); }));

        const std::vector<HWND> buttons = program().TaskbarButtons();
        ASSERT_EQ(buttons.size(), 1u);
        SetForegroundWindow(buttons.front());
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }))
            << "the foreground is " << Utf8(ClassOf(GetForegroundWindow())) << " \""
            << Utf8(TextOf(GetForegroundWindow())) << "\"";
    }
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }))
        << "Return reached the box";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program().form1) != FALSE; }));
}

// Each text of the dialogs shows every pixel of its letters, although the
// design lets the rects of the About dialog's lines overlap.
TEST_F(RealProgram, EveryTextIsDrawnWhole)
{
    for (const Design::Window* design : {&Design::AboutdialogDesign, &Design::AutorsDesign}) {
        HWND window = Show(program(), *design);
        ASSERT_NE(window, nullptr) << design->name;
        // Painted now, and on the screen once the window system has taken
        // the pixels: the capture is taken again until the letters show, or
        // the time is up.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        for (const Design::Control& control : design->controls) {
            if (control.kind != Design::Kind::Label && control.kind != Design::Kind::StaticText)
                continue;
            SCOPED_TRACE(std::string(design->name) + "." + control.name);
            HWND shown = Program::Control(window, *design, control.name);
            RECT rect;
            GetWindowRect(shown, &rect);
            Picture whole(SizeOf(rect));
            DrawWhole(TextOf(shown), control.font != nullptr ? *control.font : design->font,
                control.colour == Design::TextColour::Olive
                    ? RGB(Design::clOlive.red, Design::clOlive.green, Design::clOlive.blue)
                    : GetSysColor(COLOR_WINDOWTEXT),
                whole);
            // Where the letters leave a pixel dark, the screen has it at least
            // as dark; what another text draws there too may darken it more.
            const int face = whole.Brightness(0, 0);
            int letters = 0;
            int missing = 0;
            auto compare = [&] {
                Picture seen(SizeOf(rect));
                CaptureScreen(shown, seen);
                letters = 0;
                missing = 0;
                for (int y = 0; y < seen.Size().cy; ++y)
                    for (int x = 0; x < seen.Size().cx; ++x) {
                        if (whole.Brightness(x, y) > face - 64)
                            continue;
                        ++letters;
                        if (seen.Brightness(x, y) > whole.Brightness(x, y) + 48)
                            ++missing;
                    }
                return missing == 0;
            };
            WaitUntil(compare);
            EXPECT_GT(letters, 0);
            EXPECT_EQ(missing, 0) << "of " << letters << " pixels of the letters";
        }
        CloseDialog(window);
    }
}

TEST_F(RealProgram, ClicksAndKeysMakeNamesOfTheChosenRace)
{
    bool nickname = false;
    for (const char* button : {"orcs", "human", "undead", "nightelfes"}) {
        SCOPED_TRACE(button);
        const skaldrun::RaceCode race = Design::ControlNamed(Design::Form1Design, button).race;
        HWND radio = program().MainControl(button);
        ClickCentreOf(radio);
        EXPECT_TRUE(WaitUntil([&] { return Checked(radio); }));
        nickname = !nickname;
        ClickCentreOf(program().MainControl("nicc"));
        EXPECT_TRUE(WaitUntil([&] { return Checked(program().MainControl("nicc")) == nickname; }));
        program().ClearField();
        ClickCentreOf(program().MainControl("gen"));
        EXPECT_TRUE(WaitUntil([&] { return program().FieldHoldsNameOf(race, nickname); }))
            << program().Field();
        EXPECT_EQ(program().ShownMessageBox(), nullptr);
    }

    // The keyboard alone: Space on the focused Generate button, then Tab to
    // the field, where the name is selected whole, ready to be copied.
    HWND field = program().MainControl("name");
    HWND checkBox = program().MainControl("nicc");
    ASSERT_TRUE(WaitUntil([&] { return program().Focus() == program().MainControl("gen"); }));
    program().ClearField();
    PressKey(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return program().FieldHoldsNameOf(skaldrun::RaceCode::NightElves, false); }))
        << program().Field();
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return program().Focus() == field; }));
    const auto selection = static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), TextOf(field).size());
    PressKey(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return program().Focus() == checkBox; }));
    PressKey(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return Checked(checkBox); })) << "the check box, on again";
    PressKey(VK_TAB, {VK_SHIFT});
    PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(WaitUntil([&] { return program().Focus() == program().MainControl("gen"); }));
    program().ClearField();
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return program().FieldHoldsNameOf(skaldrun::RaceCode::NightElves, true); }))
        << program().Field();
}

TEST_F(RealProgram, ADialogDisablesTheMainWindowUntilItCloses)
{
    // Authors, opened by a click and closed by its "Ок".
    HWND authors = program().Open(Design::AutorsDesign);
    ASSERT_NE(authors, nullptr);
    EXPECT_FALSE(IsWindowEnabled(program().form1));
    EXPECT_EQ(GetWindow(authors, GW_OWNER), program().form1);
    // A click on the disabled main window's About, then one on "Ок": once
    // the dialog has gone, the program has handled the first click too.
    ClickCentreOf(program().MainControl("About"));
    ClickCentreOf(Program::Control(authors, Design::AutorsDesign, "BitBtn1"));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(authors); }));
    EXPECT_TRUE(program().About() == nullptr || !IsWindowVisible(program().About()))
        << "the other dialog cannot open meanwhile";
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program().form1) != FALSE; }));

    // About, opened from the keyboard, where the focus came back to, and
    // closed by its close box.
    ASSERT_TRUE(WaitUntil([&] { return program().Focus() == program().MainControl("Avtor"); }));
    PressKey(VK_TAB, {VK_SHIFT});
    ASSERT_TRUE(WaitUntil([&] { return program().Focus() == program().MainControl("About"); }));
    PressKey(VK_RETURN);
    HWND about = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        return (about = program().About()) != nullptr && IsWindowVisible(about)
            && !IsWindowEnabled(program().form1);
    }));
    ClickAt(CloseBoxOf(about));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(about); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program().form1) != FALSE; }));
    EXPECT_TRUE(IsWindow(about)) << "hidden, not destroyed";

    // Opened again: the same window, where it was left.
    EXPECT_EQ(program().Open(Design::AutorsDesign), authors);
    CloseDialog(authors);
}

TEST_F(RealProgram, ASecondInstanceWorksOnItsOwn)
{
    ClickCentreOf(program().MainControl("orcs"));
    ASSERT_TRUE(WaitUntil([&] { return Checked(program().MainControl("orcs")); }));
    ClickCentreOf(program().MainControl("gen"));
    ASSERT_TRUE(WaitUntil([&] { return program().FieldHoldsNameOf(skaldrun::RaceCode::Horde, false); }));
    const std::string first = program().Field();
    {
        Program second;
        ASSERT_NE(second.form1, nullptr);
        EXPECT_NE(second.form1, program().form1);
        ClickCentreOf(second.MainControl("human"));
        EXPECT_TRUE(WaitUntil([&] { return Checked(second.MainControl("human")); }));
        ClickCentreOf(second.MainControl("gen"));
        EXPECT_TRUE(WaitUntil([&] { return second.FieldHoldsNameOf(skaldrun::RaceCode::Alliance, false); }))
            << second.Field();
        EXPECT_EQ(second.CloseAndWait(), 0u);
    }
    EXPECT_EQ(program().Field(), first);
    SetForegroundWindow(program().form1);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == program().form1; }));
    program().ClearField();
    ClickCentreOf(program().MainControl("gen"));
    EXPECT_TRUE(WaitUntil([&] { return program().FieldHoldsNameOf(skaldrun::RaceCode::Horde, false); }))
        << "the first instance still has the Horde chosen";
}

TEST_F(RealProgram, EndsWhenItsMainWindowCloses)
{
    EXPECT_EQ(program().CloseAndWait(), 0u);
}

namespace {

// What a screen reader gets from Windows' own accessibility for a window:
// its MSAA object's name and role, or the HRESULT that says why not.
struct Announced {
    HRESULT nameResult = E_FAIL;
    std::wstring name;
    HRESULT roleResult = E_FAIL;
    long role = 0;
};

Announced AnnouncedAs(HWND window, LONG object)
{
    Announced announced;
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            window, static_cast<DWORD>(object), IID_IAccessible, reinterpret_cast<void**>(&accessible))))
        return announced;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    announced.nameResult = accessible->get_accName(self, &name);
    if (name != nullptr) {
        announced.name = name;
        SysFreeString(name);
    }
    VARIANT role{};
    announced.roleResult = accessible->get_accRole(self, &role);
    if (SUCCEEDED(announced.roleResult) && role.vt == VT_I4)
        announced.role = role.lVal;
    accessible->Release();
    return announced;
}

}  // namespace

// Native controls report MSAA roles by themselves. Wine's oleacc answers for
// the client objects of windows (names from captions, roles by class), but
// gives E_NOTIMPL for window objects and takes no Dynamic Annotation, and
// its static text proxy returns no name; where it falls short, the checks
// that Windows would pass are left to Windows and the Wine answer is checked
// for what it gives.
// Native controls report MSAA roles by themselves. Wine's oleacc answers for
// the client objects of windows (names from captions, roles by class), but
// gives E_NOTIMPL for window objects and takes no Dynamic Annotation, and
// its static text proxy returns no name; where it falls short, the checks
// that Windows would pass are left to Windows and the Wine answer is checked
// for what it gives.
TEST_F(RealProgram, ScreenReadersSeeEachWindowTheFieldAndTheWarning)
{
    const bool wine = RunningOnWine();
    for (const Design::Window* design : Designs) {
        SCOPED_TRACE(design->name);
        HWND window = Show(program(), *design);
        const std::wstring caption = Utf16(design->caption);
        EXPECT_EQ(AnnouncedAs(window, OBJID_CLIENT).name, caption);
        const Announced frame = AnnouncedAs(window, OBJID_WINDOW);
        if (!(wine && frame.roleResult == E_NOTIMPL)) {
            EXPECT_EQ(frame.role, ROLE_SYSTEM_WINDOW);
            EXPECT_EQ(frame.name, caption);
        }
        if (design != &Design::Form1Design)
            CloseDialog(window);
    }

    const Announced field = AnnouncedAs(program().MainControl("name"), OBJID_CLIENT);
    EXPECT_EQ(field.role, ROLE_SYSTEM_TEXT);
    if (!wine) {
        EXPECT_EQ(field.name, L"Имя героя");
    }

    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(program().form1) != FALSE; }));
    ClickCentreOf(program().MainControl("gen"));
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = program().ShownMessageBox()) != nullptr; }));
    const Announced warning = AnnouncedAs(box, OBJID_CLIENT);
    EXPECT_EQ(warning.name, L"Skaldrun");
    EXPECT_EQ(warning.role, wine ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_DIALOG);
    std::vector<std::wstring> read;
    for (HWND child : ChildrenOf(box))
        if (IsWindowVisible(child))
            read.push_back(AnnouncedAs(child, OBJID_CLIENT).name);
    EXPECT_NE(std::find(read.begin(), read.end(), L"OK"), read.end());
    if (!wine) {
        EXPECT_NE(std::find(read.begin(), read.end(), Utf16(Design::NoRaceWarning)), read.end());
    }
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
}

// Windows reads the record out of the executable itself, as Explorer's
// properties show it; what the record holds, field by field, is checked
// where it is compiled (tests/packaging/VersionRecordTest.cpp).
TEST(VersionRecord, WindowsReadsItFromTheExecutable)
{
    const VersionRecord record(programPath);
    ASSERT_TRUE(record.found());
    // Found as Explorer finds it, the record belongs to the file it is in.
    const std::wstring file = programPath.substr(programPath.find_last_of(L"\\/") + 1);
    EXPECT_EQ(record.text(L"OriginalFilename"), file);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::vector<std::wstring> arguments = ProgramArguments();
    if (arguments.size() != 2 || std::stoi(arguments[1]) % 96 != 0) {
        std::fprintf(stderr, "usage: %s SKALDRUN.EXE DPI, DPI a multiple of 96\n", argv[0]);
        return 2;
    }
    programPath = WindowsPath(arguments[0]);
    dpi = std::stoi(arguments[1]);
    times = dpi / 96;
    return RUN_ALL_TESTS();
}
