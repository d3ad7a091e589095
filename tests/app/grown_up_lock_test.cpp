// The lock: the keyboard grabbed while the program runs and given back when
// it ends; with it, a press of Quit or Q does nothing and a 2-second hold,
// shown filling up on the button, quits. Without it Quit is as it always was.
#include <functional>

#include "app/grown_up_lock.h"
#include "app/grown_up_settings.h"
#include "screen/control_tables.h"
#include "tests/app/running_program.h"

namespace {

using platform::InputEvent;

// The Quit button's place on the screen, and its gauge: the middle row of a
// pill under the label, right of the door, whose right edge lies by x 48 of the button.
constexpr int kQuitX = 13, kQuitY = 20, kQuitWidth = 130;
constexpr POINT kOnQuit{kQuitX + 64, kQuitY + 20};
constexpr int kGaugeRow = kQuitY + 38;
constexpr int kDoorRight = kQuitX + 48;
constexpr uint32_t kGaugeFull = 0xFFD23F;
constexpr uint32_t kGaugeEmpty = 0xFFFFFF;
constexpr uint32_t kGaugeInk = 0x33264D;

class Lock : public RunningProgram {
protected:
    void StartLocked(bool lock) {
        GrownUpSettings settings;
        settings.lock = lock;
        UseGrownUpSettings(settings);
        Start();
        EnterColoring();
    }

    void Mouse(InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        e.x = kOnQuit.x;
        e.y = kOnQuit.y;
        Screen().Inject(e);
    }
    // Time passes in frames, as it does for a grown-up holding on.
    void Hold(uint32_t ms) {
        for (uint32_t held = 0; held < ms; held += 50) {
            Screen().AdvanceTime(50);
            Idle();
        }
    }
    bool StillColoring() { return IsWindow(MainWindow()) && !endingScreenUp; }
    static uint32_t ScreenAt(int x, int y) { return platform::ui::Screen().At(x, y); }
};

TEST_F(Lock, OffNothingIsGrabbedAndOnePressOfQuitQuits) {
    StartLocked(false);
    EXPECT_FALSE(Screen().IsKeyboardGrabbed());
    Screen().Click(kOnQuit.x, kOnQuit.y);
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
}

TEST_F(Lock, OnTheKeyboardIsGrabbedWhileRunningAndGivenBackAtTheEnd) {
    StartLocked(true);
    EXPECT_TRUE(Screen().IsKeyboardGrabbed());
    Screen().Inject(InputEvent{InputEvent::Type::CloseRequested});
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    EXPECT_FALSE(Screen().IsKeyboardGrabbed());
}

TEST_F(Lock, OnAPressOfQuitOrQDoesNothing) {
    StartLocked(true);
    Screen().Click(kOnQuit.x, kOnQuit.y);
    Idle();
    Hold(2500);
    EXPECT_TRUE(StillColoring()) << "a click";
    Key('Q', 'q');
    Hold(2500);
    EXPECT_TRUE(StillColoring()) << "a tap of Q";
    Key('C', 'c');
    EXPECT_TRUE(StillColoring()) << "other keys work as before";
}

TEST_F(Lock, OnHoldingQForTwoSecondsFillsTheButtonAndQuits) {
    StartLocked(true);
    KeyEvent(InputEvent::Type::KeyDown, 'Q');
    Screen().TypeCharacter('q');
    Idle();
    Hold(1000);
    EXPECT_EQ(ScreenAt(kQuitX + 62, kGaugeRow), kGaugeFull) << "half way: the left of the gauge is full";
    EXPECT_NE(ScreenAt(kQuitX + 110, kGaugeRow), kGaugeFull) << "and its right is not yet";
    EXPECT_TRUE(SendMessageA(FindMainButton(ID_QUIT)->window, BM_GETSTATE, 0, 0) & BST_PUSHED);
    KeyEvent(InputEvent::Type::KeyDown, 'Q');  // the key repeating changes nothing
    Hold(1100);
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
}

TEST_F(Lock, OnLettingGoEarlyOrLeavingTheFrontStartsTheHoldAgain) {
    StartLocked(true);
    KeyEvent(InputEvent::Type::KeyDown, 'Q');
    Idle();
    Hold(1500);
    KeyEvent(InputEvent::Type::KeyUp, 'Q');
    Idle();
    EXPECT_NE(ScreenAt(kQuitX + 62, kGaugeRow), kGaugeFull) << "the button shows its own picture again";
    KeyEvent(InputEvent::Type::KeyDown, 'Q');
    Idle();
    Hold(1500);
    EXPECT_TRUE(StillColoring()) << "1.5 s and 1.5 s are not 2 s";
    Screen().Inject(InputEvent{InputEvent::Type::FocusLost});
    Idle();
    Hold(1000);
    EXPECT_TRUE(StillColoring()) << "the hold ends with the focus";
    Screen().Inject(InputEvent{InputEvent::Type::FocusGained});
    Idle();
    EXPECT_TRUE(StillColoring());
}

TEST_F(Lock, OnHoldingTheQuitButtonForTwoSecondsQuits) {
    StartLocked(true);
    Screen().MoveMouse(kOnQuit.x, kOnQuit.y);
    Mouse(InputEvent::Type::ButtonDown);
    Idle();
    Hold(1000);
    EXPECT_EQ(ScreenAt(kQuitX + 62, kGaugeRow), kGaugeFull);
    // Sliding off the button lets go; back on, the hold starts over.
    Screen().MoveMouse(500, 400);
    Idle();
    Screen().MoveMouse(kOnQuit.x, kOnQuit.y);
    Idle();
    Hold(1500);
    EXPECT_TRUE(StillColoring());
    Hold(600);
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
}

// The gauge fills in step with the time held, over its whole inside, and is
// a pill of its own that leaves the door picture whole.
TEST_F(Lock, TheGaugeFillsWithTheTimeHeldAndKeepsClearOfTheDoor) {
    StartLocked(true);
    KeyEvent(InputEvent::Type::KeyDown, 'Q');
    Idle();
    // Empty, the gauge is white: none of it on the door's side.
    for (int x = kQuitX + 8; x <= kDoorRight; ++x) EXPECT_NE(ScreenAt(x, kGaugeRow), kGaugeEmpty) << x;
    // Its ends: the first ink right of the door, and the ink that ends the run of gauge colours after it.
    int inkLeft = kDoorRight + 1;
    while (inkLeft < kQuitX + kQuitWidth && ScreenAt(inkLeft, kGaugeRow) != kGaugeInk) ++inkLeft;
    int inkRight = inkLeft + 1;
    while (ScreenAt(inkRight, kGaugeRow) == kGaugeEmpty || ScreenAt(inkRight, kGaugeRow) == kGaugeFull) ++inkRight;
    ASSERT_EQ(ScreenAt(inkRight, kGaugeRow), kGaugeInk);
    const int inside = inkRight - inkLeft - 1;
    ASSERT_GT(inside, 50);
    // Round ends: the corners of the gauge's box keep the button's colours.
    for (int dy : {-4, 3}) {
        EXPECT_NE(ScreenAt(inkLeft, kGaugeRow + dy), kGaugeInk);
        EXPECT_NE(ScreenAt(inkRight, kGaugeRow + dy), kGaugeInk);
    }
    uint32_t held = 0;
    // The last is just short of the whole hold, which would quit.
    for (double share : {0.25, 0.5, 0.75, 0.95}) {
        SCOPED_TRACE(share);
        // In steps of the gauge's frames, so the last frame drawn is of this moment.
        for (const auto until = static_cast<uint32_t>(share * kQuitHoldMs); held < until; held += 40) {
            Screen().AdvanceTime(40);
            Idle();
        }
        int full = 0, empty = 0;
        for (int x = inkLeft + 1; x < inkRight; ++x) {
            full += ScreenAt(x, kGaugeRow) == kGaugeFull;
            empty += ScreenAt(x, kGaugeRow) == kGaugeEmpty;
        }
        EXPECT_EQ(full + empty, inside);
        EXPECT_NEAR(full, static_cast<double>(held) / kQuitHoldMs * inside, 1.0);
    }
    EXPECT_TRUE(StillColoring());
}

// Holding Q quits wherever the pointer rests, also on the Quit button just
// clicked, held or dragged off; and a hold of the button and one of Q go on
// while either is still held.
TEST_F(Lock, HoldingQWorksWhereverThePointerIsAndBesideAHoldOfTheButton) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> hold;
    };
    auto holdQ = [this] {
        KeyEvent(InputEvent::Type::KeyDown, 'Q');
        Screen().TypeCharacter('q');
        Idle();
        Hold(2100);
    };
    const std::vector<Case> cases = {
        {"after a click of Quit", [this] { Screen().Click(kOnQuit.x, kOnQuit.y); }, holdQ},
        {"after a half-second press of Quit",
         [this] {
             Mouse(InputEvent::Type::ButtonDown);
             Idle();
             Hold(500);
             Mouse(InputEvent::Type::ButtonUp);
         },
         holdQ},
        {"after pressing Quit and dragging off",
         [this] {
             Mouse(InputEvent::Type::ButtonDown);
             Idle();
             Screen().MoveMouse(kOnQuit.x + 100, kOnQuit.y + 100);
             Idle();
             Screen().Inject(InputEvent{InputEvent::Type::ButtonUp, kOnQuit.x + 100, kOnQuit.y + 100});
         },
         holdQ},
        {"Q held, the button pressed and let go meanwhile", [] {},
         [this] {
             KeyEvent(InputEvent::Type::KeyDown, 'Q');
             Idle();
             Hold(700);
             Mouse(InputEvent::Type::ButtonDown);
             Idle();
             Hold(700);
             Mouse(InputEvent::Type::ButtonUp);
             Idle();
             Hold(700);
         }},
        {"the button held, Q pressed and let go meanwhile", [] {},
         [this] {
             Mouse(InputEvent::Type::ButtonDown);
             Idle();
             Hold(700);
             KeyEvent(InputEvent::Type::KeyDown, 'Q');
             Idle();
             Hold(700);
             KeyEvent(InputEvent::Type::KeyUp, 'Q');
             Idle();
             Hold(700);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartLocked(true);
        Screen().MoveMouse(kOnQuit.x, kOnQuit.y);
        Idle();
        c.before();
        Idle();
        Hold(100);
        ASSERT_TRUE(StillColoring());
        c.hold();
        EXPECT_EQ(endingScreenUp, 1) << "two seconds of holding quit";
        TearDown();
        SetUp();
    }
}

// Q on the intro screen is no hold: only the coloring screen has a Quit to fill.
TEST_F(Lock, HoldingQOnTheIntroScreenDoesNothing) {
    GrownUpSettings settings;
    settings.lock = true;
    UseGrownUpSettings(settings);
    Start();
    KeyEvent(InputEvent::Type::KeyDown, 'Q');
    Screen().TypeCharacter('q');
    Idle();
    Hold(2500);
    EXPECT_TRUE(IsWindow(MainWindow()));
    EXPECT_EQ(endingScreenUp, 0);
    EXPECT_NE(ScreenState, Coloring);
}

TEST_F(Lock, TheQuitCommandItselfNeedsAHold) {
    StartLocked(true);
    PostMessageA(MainWindow(), WM_COMMAND, ID_QUIT, 0);
    Screen().Wake();
    Idle();
    EXPECT_TRUE(StillColoring());
}

}  // namespace
