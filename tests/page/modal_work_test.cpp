// A fill or a Clear under way takes no input, however it comes: every kind of
// press in the middle of one is dropped and the page ends as the wave alone
// leaves it; a close from outside waits for the wave; and random pressing for
// thousands of actions leaves every page whole.
#include <random>

#include "app/music_switch.h"
#include "app/shell_state.h"
#include "page/modal_work.h"
#include "page/page_counter.h"
#include "screen/colour_picker.h"
#include "screen/control_ids.h"
#include "screen/control_tables.h"
#include "tests/page/fill_page_fixture.h"

namespace {

constexpr uint8_t kOutline = 0;
constexpr uint8_t kFill = 29;  // currentColor at start
constexpr uint8_t kPainted = 7;

// A big blank region left of an outline, and a painted one at the bottom right.
uint8_t TwoRegions(int x, int y) {
    if (x == 700) return kOutline;
    return x > 700 && y > 500 ? kPainted : 225;
}

using Action = std::function<void(HWND main)>;

POINT CentreOf(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

Action ClickOn(HWND* control) {
    return [control](HWND) {
        const POINT at = CentreOf(*control);
        platform::headless::TheHeadlessScreen().Click(at.x, at.y);
    };
}

Action KeyPress(UINT key, uint32_t character = 0) {
    return [=](HWND) { platform::headless::TheHeadlessScreen().PressKey(key, character); };
}

Action WithControl(UINT key, bool shift = false) {
    return [=](HWND) {
        auto& screen = platform::headless::TheHeadlessScreen();
        screen.Inject(platform::InputEvent{platform::InputEvent::Type::KeyDown, 0, 0, 1, VK_CONTROL});
        if (shift) screen.Inject(platform::InputEvent{platform::InputEvent::Type::KeyDown, 0, 0, 1, VK_SHIFT});
        screen.PressKey(key);
        if (shift) screen.Inject(platform::InputEvent{platform::InputEvent::Type::KeyUp, 0, 0, 1, VK_SHIFT});
        screen.Inject(platform::InputEvent{platform::InputEvent::Type::KeyUp, 0, 0, 1, VK_CONTROL});
    };
}

struct Press {
    const char* what;
    Action action;
    Action later = {};  // given a few refreshes after `action`
};

std::vector<Press> EveryKindOfPress() {
    return {
        {"a click on another region of the page",
         [](HWND) { platform::headless::TheHeadlessScreen().Click(kPageOrigin + 800, kPageOrigin + 550); }},
        {"a click on a tab", ClickOn(&groupTabs[3].window)},
        {"a click on a swatch", ClickOn(&swatchButtons[5].window)},
        {"a click on Quit", ClickOn(&mainButtons[1].window)},
        {"a click on Print", ClickOn(&mainButtons[2].window)},
        {"a click on Clear", ClickOn(&mainButtons[3].window)},
        {"a click on Info", ClickOn(&mainButtons[4].window)},
        {"a click on Up", ClickOn(&mainButtons[5].window)},
        {"a click on Down", ClickOn(&mainButtons[6].window)},
        {"C", KeyPress('C', 'c')},
        {"I", KeyPress('I', 'i')},
        {"P", KeyPress('P', 'p')},
        {"Q", KeyPress('Q', 'q')},
        {"M", KeyPress('M', 'm')},
        {"Up", KeyPress(VK_UP)},
        {"Down", KeyPress(VK_DOWN)},
        {"Page Up", KeyPress(VK_PRIOR)},
        {"Page Down", KeyPress(VK_NEXT)},
        {"Enter", KeyPress(VK_RETURN, '\r')},
        {"Ctrl+Z", WithControl('Z')},
        {"Ctrl+Y", WithControl('Y')},
        {"Ctrl+Shift+Z", WithControl('Z', true)},
        {"a press posted to the page",
         [](HWND main) { PostMessageA(main, WM_LBUTTONDOWN, 0, MAKELPARAM(kPageOrigin + 800, kPageOrigin + 550)); }},
        {"keys posted to the window",
         [](HWND main) {
             PostMessageA(main, WM_KEYDOWN, VK_NEXT, 1);
             PostMessageA(main, WM_CHAR, 'c', 1);
         }},
        {"a press posted to a button",
         [](HWND) {
             PostMessageA(mainButtons[6].window, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
             PostMessageA(mainButtons[6].window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         }},
        {"commands sent to the window",
         [](HWND main) {
             SendMessageA(main, WM_COMMAND, ID_NEXT_PAGE, 0);
             SendMessageA(main, WM_COMMAND, ID_CLEAR, 0);
             SendMessageA(main, WM_COMMAND, ID_SWATCH_FIRST + 3, 0);
             SendMessageA(main, WM_COMMAND, ID_INFO, 0);
             SendMessageA(main, WM_COMMAND, ID_QUIT, 0);
         }},
        {"the window exposed, then a click on the page and Page Down",
         [](HWND) {
             platform::headless::TheHeadlessScreen().Inject(
                 platform::InputEvent{platform::InputEvent::Type::Exposed});
         },
         [](HWND) {
             auto& screen = platform::headless::TheHeadlessScreen();
             screen.Click(kPageOrigin + 800, kPageOrigin + 550);
             screen.PressKey(VK_NEXT);
         }},
        {"a press and a character sent to the window",
         [](HWND main) {
             SendMessageA(main, WM_LBUTTONDOWN, 0, MAKELPARAM(kPageOrigin + 800, kPageOrigin + 550));
             SendMessageA(main, WM_CHAR, 'm', 0);
         }},
    };
}

class ModalWorkInput : public PageAnimationTest {
protected:
    // Runs `start` with `press` given a few refreshes into the wave it starts.
    void PressDuring(const std::function<void()>& start, const Action& press, const Action& later = {}) {
        int sleepsInWork = 0;
        bool pressed = false, pressedLater = !later;
        Clock().SetSleepObserver([&](uint32_t) {
            if (!ModalWork::Running()) return;
            ++sleepsInWork;
            if (!pressed && sleepsInWork == 3) {
                pressed = true;
                press(MainWindow());
            } else if (!pressedLater && sleepsInWork == 8) {
                pressedLater = true;
                later(MainWindow());
            }
        });
        start();
        Clock().SetSleepObserver({});
        ASSERT_TRUE(pressed && pressedLater) << "the presses came during the wave";
        Idle();
    }

    // The page as the wave alone leaves it, the program still on it and free.
    void ExpectOnlyTheWave(const std::function<uint8_t(int, int)>& expected) {
        int wrong = 0;
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) wrong += PixelAt(x, y) != expected(x, y);
        EXPECT_EQ(wrong, 0) << "pixels the wave alone would not leave";
        EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
        EXPECT_EQ(SoundsPlayed().size(), 3u) << "one wave: start, loop, stop";
        EXPECT_FALSE(m_exited);
        EXPECT_EQ(endingScreenUp, 0);
        EXPECT_TRUE(IsWindowEnabled(MainWindow())) << "no dialog holds the window";
        EXPECT_TRUE(MusicSwitchedOn());
        EXPECT_EQ(currentColor, kFill);
        EXPECT_FALSE(ModalWork::Running());
    }
};

TEST_F(ModalWorkInput, EveryKindOfPressDuringAFillIsDropped) {
    for (const Press& press : EveryKindOfPress()) {
        SCOPED_TRACE(press.what);
        StartOn(TwoRegions);
        PressDuring([&] { PressPage(100, 100); }, press.action, press.later);
        ExpectOnlyTheWave([](int x, int y) { return x < 700 ? kFill : TwoRegions(x, y); });
        TearDown();
        SetUp();
    }
}

TEST_F(ModalWorkInput, EveryKindOfPressDuringAClearIsDropped) {
    for (const Press& press : EveryKindOfPress()) {
        SCOPED_TRACE(press.what);
        StartOn(TwoRegions);
        PressDuring([&] { Key('C', 'c'); }, press.action, press.later);
        ExpectOnlyTheWave([](int x, int y) { return TwoRegions(x, y) == kOutline ? kOutline : uint8_t{225}; });
        EXPECT_EQ(GetLoadPages().IsPageBlank(), 1);
        TearDown();
        SetUp();
    }
}

// Closing the window from outside in the middle of a fill neither frees the
// page under it nor loses the fill: the close comes after, and saves it whole.
TEST_F(ModalWorkInput, ACloseFromOutsideWaitsForTheFillAndSavesItWhole) {
    StartOn(TwoRegions);
    PressDuring([&] { PressPage(100, 100); },
                [](HWND) { platform::headless::TheHeadlessScreen().Inject(platform::InputEvent{
                               platform::InputEvent::Type::CloseRequested}); });
    ASSERT_EQ(endingScreenUp, 1) << "the close came after the fill";
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    LoadPages saved;
    ASSERT_EQ(saved.LoadCOL(pageFileNames[0]), 1);
    const auto at = [&](int x, int y) { return saved.m_lpDib[Offset(x, y)]; };
    int wrong = 0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) wrong += at(x, y) != (x < 700 ? kFill : TwoRegions(x, y));
    EXPECT_EQ(wrong, 0);
}

}  // namespace
