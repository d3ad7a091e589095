// The about box and the ending screen in the running program: where they
// are, what they show, what closes them, and what reaches the main window
// meanwhile.
#include <atomic>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory_testing.h"
#include "screen/control_tables.h"
#include "screen/dialogs.h"
#include "tests/app/running_program.h"
#include "tests/support/resource_bitmap.h"

namespace {

// Opens the dialogs through keys, clicks and close requests, then checks their place, pixels,
// focus and effect on the main window. The dialogs are found by their empty caption and the
// message box by its own. Positions are in screen pixels, and WrongPixels lays the button's bitmap
// over the background before it compares. Tests that end the program wait for it with Finish and
// expect the exit code 0.
class DialogScreens : public RunningProgram {
protected:
    void TearDown() override {
        // The switch outlives the program under test, so it is turned off even when an assertion
        // ends the test early.
        platform::FailGlobalAllocForTesting(false);
        RunningProgram::TearDown();
    }

    // The dialogs have no caption; the main window and message boxes do.
    static HWND Dialog() { return platform::ui::FindTopLevelWindow(""); }

    static RECT RectOf(HWND window) {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    // Pixels of the screen that differ from the dialog's background bitmap
    // at `origin`, and from the released button's bitmap where the button is.
    static int WrongPixels(POINT origin, const platform::Framebuffer& background, HWND button,
                           const platform::Framebuffer& buttonUp) {
        const RECT b = RectOf(button);
        const platform::Framebuffer& screen = platform::ui::Screen();
        int wrong = 0;
        for (int y = 0; y < background.height; ++y)
            for (int x = 0; x < background.width; ++x) {
                const int sx = origin.x + x, sy = origin.y + y;
                // The right and bottom edges of a RECT lie outside it, so a button 128 wide covers
                // columns 0 to 127 of its bitmap.
                const bool onButton = sx >= b.left && sx < b.right && sy >= b.top && sy < b.bottom;
                const uint32_t expected =
                    onButton ? buttonUp.At(sx - b.left, sy - b.top) : background.At(x, y);
                // Compares the three colour bytes and leaves out the top byte, which holds no
                // colour.
                wrong += (screen.At(sx, sy) & 0xFFFFFF) != (expected & 0xFFFFFF);
            }
        return wrong;
    }

    // Here `expected` carries the width and height in its right and bottom fields, not the edges.
    // RECT{332, 204, 360, 360} therefore means a window that ends at (692, 564).
    static void ExpectPlace(HWND window, RECT expected) {
        const RECT r = RectOf(window);
        EXPECT_EQ(r.left, expected.left);
        EXPECT_EQ(r.top, expected.top);
        EXPECT_EQ(r.right - r.left, expected.right);
        EXPECT_EQ(r.bottom - r.top, expected.bottom);
    }
};

TEST_F(DialogScreens, TheAboutBoxComesFromIAndInfoAndGoesWithEnterOrEscape) {
    struct Case {
        const char* what;
        bool byKey;
        UINT closeKey;
        bool clickOutside;
    } cases[] = {{"I, then Enter", true, VK_RETURN, false},
                 {"Info, then Escape", false, VK_ESCAPE, false},
                 {"I, a click on the page beside it, then Escape", true, VK_ESCAPE, true},
                 {"Info, a click on the page beside it, then Enter", false, VK_RETURN, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh program, since the earlier one has already opened and closed the
        // box.
        TearDown();
        SetUp();
        Start();
        EnterColoring();
        if (c.byKey) {
            Key('I', 'i');
        } else {
            const ButtonRow* info = FindMainButton(ID_INFO);
            ASSERT_NE(info, nullptr);
            Screen().Click(info->x + info->width / 2, info->y + info->height / 2);
            Idle();
        }
        HWND about = Dialog();
        ASSERT_NE(about, nullptr) << "the about box is up";
        HWND ok = GetDlgItem(about, IDOK);
        // Centred on the 1024 x 768 screen: (1024 - 360) / 2 = 332 and (768 - 360) / 2 = 204.
        ExpectPlace(about, RECT{332, 204, 360, 360});
        ExpectPlace(ok, RECT{332 + 114, 204 + 296, 128, 50});
        EXPECT_EQ(SendMessageA(ok, WM_GETFONT, 0, 0), 0) << "the button keeps the default font";
        // The box is modal: the main window stays disabled until it closes, and is checked to be
        // enabled again afterwards.
        EXPECT_FALSE(IsWindowEnabled(MainWindow()));
        EXPECT_EQ(WrongPixels(POINT{332, 204}, ResourceBitmap("AboutTextFrame"), ok, ResourceBitmap("OKButtonUp")),
                  0);

        if (c.clickOutside) {
            // This point is left of the box, which starts at column 332. The click must neither
            // close the box nor keep the closing key from reaching it.
            Screen().Click(150, 400);
            Idle();
            ASSERT_EQ(Dialog(), about);
        }
        Key(c.closeKey, c.closeKey == VK_RETURN ? '\r' : 0x1B);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(MainWindow()));
        EXPECT_EQ(GetFocus(), MainWindow());
        EXPECT_TRUE(IsWindow(MainWindow())) << "the program goes on";
    }
}

TEST_F(DialogScreens, QuitShowsTheEndingScreenThatOnlyItsButtonOrEnterCloses) {
    Start();
    EnterColoring();
    Key('Q', 'q');
    HWND ending = Dialog();
    ASSERT_NE(ending, nullptr);
    HWND ok = GetDlgItem(ending, IDOK);
    EXPECT_EQ(endingScreenUp, 1);
    ExpectPlace(ending, RECT{0, 0, 1024, 768});
    // The dialog starts at (0, 0), so the button's place in it is also its place on the screen.
    ExpectPlace(ok, RECT{450, 696, 124, 52});
    EXPECT_EQ(FontFaceOf(reinterpret_cast<HGDIOBJ>(SendMessageA(ok, WM_GETFONT, 0, 0))), "arial bold");
    const platform::Framebuffer background = ResourceBitmap("EndingScrn");
    const platform::Framebuffer button = ResourceBitmap("QuitBtnUpEnd");
    EXPECT_EQ(WrongPixels(POINT{0, 0}, background, ok, button), 0);

    // Escape does nothing here, and what reaches the main window is ignored.
    Key(VK_ESCAPE, 0x1B);
    // Disabling a window holds back mouse and keyboard input but not posted messages. These reach
    // the main window's procedure, which has to ignore them itself while the ending screen is up.
    PostMessageA(MainWindow(), WM_COMMAND, ID_INFO, 0);
    PostMessageA(MainWindow(), WM_CHAR, 'i', 0);
    PostMessageA(MainWindow(), WM_LBUTTONDOWN, 0, MAKELPARAM(500, 400));
    Screen().Wake();
    Idle();
    EXPECT_EQ(Dialog(), ending);
    EXPECT_EQ(endingScreenUp, 1);
    EXPECT_EQ(WrongPixels(POINT{0, 0}, background, ok, button), 0) << "no about box over it";

    // The middle of the 124 x 52 button, at (512, 722).
    Screen().Click(450 + 62, 696 + 26);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(endingScreenUp, 0);
}

TEST_F(DialogScreens, TheKeysOfTheCommandsDoNothingBehindTheEndingScreen) {
    Start();
    EnterColoring();
    Key('Q', 'q');
    HWND ending = Dialog();
    ASSERT_NE(ending, nullptr);
    const HWND focus = GetFocus();
    std::atomic<int> sleeps{0};
    // A shortcut's flash sleeps while the button looks pressed, so a count of zero shows that no
    // command button was flashed.
    Clock().SetSleepObserver([&sleeps](uint32_t) { ++sleeps; });
    for (char key : {'c', 'C', 'i', 'I', 'p', 'P', 'q', 'Q'}) PostMessageA(MainWindow(), WM_CHAR, key, 0);
    Screen().Wake();
    Idle();
    EXPECT_EQ(sleeps, 0) << "no button flashed";
    EXPECT_EQ(GetFocus(), focus) << "the ending screen keeps the keyboard";
    EXPECT_EQ(Dialog(), ending);
    // The observer holds a reference to the local counter and must be gone before the test
    // returns.
    Clock().SetSleepObserver({});
}

TEST_F(DialogScreens, ACloseFromOutsideEndsThroughTheEndingScreen) {
    struct Case {
        const char* what;
        bool secondClose;
    } cases[] = {{"the ending screen closes itself", false}, {"a second close passes it", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Start();
        Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
        Idle();
        ASSERT_EQ(endingScreenUp, 1) << "the intro screen too ends through it";
        if (c.secondClose) {
            // No time passes before this second request, so it is the request and not the timer
            // that ends the screen.
            Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
        } else {
            // Three seconds, as a child sees it.
            Screen().AdvanceTime(3000 - 10);
            Idle();
            ASSERT_EQ(endingScreenUp, 1) << "it stays a while";
            Screen().AdvanceTime(10);
            Idle();
            ASSERT_EQ(endingScreenUp, 0) << "and goes at three seconds";
        }
        EXPECT_EQ(Finish(), 0);
    }
}

TEST_F(DialogScreens, WithoutMemoryForATemplateTheUserIsToldAndTheProgramGoesOn) {
    Start();
    EnterColoring();
    // Stays on to the end of the test, so the ending screen's template fails as well as the about
    // box's. TearDown turns it off.
    platform::FailGlobalAllocForTesting(true);
    Key('I', 'i');
    HWND box = platform::ui::FindTopLevelWindow("Tintwell");
    ASSERT_NE(box, nullptr) << "a box captioned with string 5";
    EXPECT_EQ(platform::ui::MessageBoxText(box), "Insufficient memory.");
    Key(VK_RETURN, '\r');
    EXPECT_EQ(platform::ui::FindTopLevelWindow("Tintwell"), nullptr);
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_TRUE(IsWindow(MainWindow()));

    // A close without an ending screen still closes.
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    Idle();
    EXPECT_EQ(endingScreenUp, 0);
    // The same message comes up for the ending screen. Once Enter has closed it, the program
    // finishes without having shown that screen.
    box = platform::ui::FindTopLevelWindow("Tintwell");
    ASSERT_NE(box, nullptr);
    Screen().PressKey(VK_RETURN, '\r');
    EXPECT_EQ(Finish(), 0);
}

}  // namespace
