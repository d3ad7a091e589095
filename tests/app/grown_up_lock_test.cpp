// The lock: the keyboard grabbed while the program runs and given back when
// it ends; with it, a press of Quit or Q does nothing and a 2-second hold,
// shown filling up on the button, quits. Without it Quit is as it always was.
#include "app/grown_up_lock.h"
#include "app/grown_up_settings.h"
#include "screen/control_tables.h"
#include "tests/app/running_program.h"

namespace {

using platform::InputEvent;

// The Quit button's place on the screen, and its gauge.
constexpr int kQuitX = 13, kQuitY = 20;
constexpr POINT kOnQuit{kQuitX + 64, kQuitY + 20};
constexpr int kGaugeRow = kQuitY + 50 - 4 - 4;
constexpr uint32_t kGaugeFull = 0xFFD23F;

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
    EXPECT_EQ(ScreenAt(kQuitX + 20, kGaugeRow), kGaugeFull) << "half way: the left of the gauge is full";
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
    EXPECT_NE(ScreenAt(kQuitX + 20, kGaugeRow), kGaugeFull) << "the button shows its own picture again";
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
    EXPECT_EQ(ScreenAt(kQuitX + 20, kGaugeRow), kGaugeFull);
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

TEST_F(Lock, TheQuitCommandItselfNeedsAHold) {
    StartLocked(true);
    PostMessageA(MainWindow(), WM_COMMAND, ID_QUIT, 0);
    Screen().Wake();
    Idle();
    EXPECT_TRUE(StillColoring());
}

}  // namespace
