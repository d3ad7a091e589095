// The shell's screen states and what keys, characters and commands do in each.
#include <fstream>
#include <iterator>
#include <vector>

#include "screen/control_tables.h"
#include "tests/app/running_program.h"

namespace {

// Drives the running program with keys and posted commands and checks which of them act on the
// intro screen and which on the coloring screen. A button's flash is observed through the virtual
// clock: WatchSleeps records a Sleep whenever the program pauses, with the length and whether the
// button was down at that moment. The tests read the records after Key or Finish has waited for
// the program, and clear them between steps so that an earlier flash isn't counted again.
struct Sleep {
    uint32_t ms;
    bool pressed;
};

class ScreenStates : public RunningProgram {
protected:
    static HWND Button(int id) { return FindMainButton(id)->window; }

    // Notes each sleep and whether the button with this id shows pressed
    // meanwhile; the button is looked up then, as it may not exist yet.
    void WatchSleeps(int id) {
        // The observer captures this and writes to m_sleeps, so it must not outlive the fixture;
        // TearDown removes it after joining the UI thread.
        Clock().SetSleepObserver([this, id](uint32_t ms) {
            bool pressed = (SendMessageA(Button(id), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
            m_sleeps.push_back(Sleep{ms, pressed});
        });
    }

    std::vector<Sleep> m_sleeps;
};

TEST_F(ScreenStates, FirstPaintShowsTheIntroScreen) {
    Start();
    EXPECT_EQ(ScreenState, IntroShown);
    EXPECT_TRUE(Screen().IsShown());
    EXPECT_TRUE(Screen().IsFullScreen());
    RECT r;
    GetWindowRect(MainWindow(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 1024);
    EXPECT_EQ(r.bottom, 768);
}

TEST_F(ScreenStates, EnterSpaceAndOkLeadToTheColoringScreen) {
    struct Case {
        const char* how;
        UINT key;
        uint32_t character;
    };
    // Key 0 marks the case that posts the command instead of pressing a key.
    for (Case c : {Case{"Enter", VK_RETURN, '\r'}, Case{"Space", VK_SPACE, ' '}, Case{"OK command", 0, 0}}) {
        SCOPED_TRACE(c.how);
        // Every case needs a fresh program. From the second round on, TearDown closes the previous
        // one and joins its thread, without which Start could not assign m_ui again; in the first
        // round there is no thread to join.
        TearDown();
        SetUp();
        Start();
        if (c.key) {
            Key(c.key, c.character);
        } else {
            PostMessageA(MainWindow(), WM_COMMAND, ID_OK, 0);
            Screen().Wake();
            Idle();
        }
        EXPECT_EQ(ScreenState, Coloring);
        EXPECT_TRUE(IsWindowEnabled(MainWindow()));
        EXPECT_EQ(GetFocus(), MainWindow());
        // The intro screen's OK makes sure printer.dta exists: four zero bytes.
        std::ifstream file("printer.dta", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, std::vector<char>(4, 0));
    }
}

TEST_F(ScreenStates, PrinterDataThatExistsIsKept) {
    // Eight bytes that aren't zero, against the four zeros of a new file, so overwriting and
    // shortening would both show.
    std::ofstream("printer.dta", std::ios::binary) << "abcdefgh";
    Start();
    EnterColoring();
    std::ifstream file("printer.dta", std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "abcdefgh");
}

TEST_F(ScreenStates, OkFlashesForEnterOnTheIntroScreenOnly) {
    Start();
    // The handle is taken while the button exists, so that its disappearance can be checked after
    // the key.
    HWND ok = Button(ID_OK);
    ASSERT_TRUE(IsWindow(ok));
    WatchSleeps(ID_OK);
    Key(VK_RETURN, '\r');
    ASSERT_EQ(m_sleeps.size(), 1u);
    EXPECT_EQ(m_sleeps[0].ms, 125u);
    EXPECT_TRUE(m_sleeps[0].pressed);
    EXPECT_FALSE(IsWindow(ok)) << "the coloring screen takes the OK button away";

    m_sleeps.clear();
    Key(VK_RETURN, '\r');
    Key(VK_SPACE, ' ');
    EXPECT_TRUE(m_sleeps.empty());
}

TEST_F(ScreenStates, LettersAndPageKeysActOnlyOnTheColoringScreen) {
    struct Case {
        UINT key;
        uint32_t character;
        int button;
    };
    // Letters are tried in both cases, and each page button has two keys.
    const Case cases[] = {
        {'C', 'c', ID_CLEAR},     {'C', 'C', ID_CLEAR},          {'I', 'i', ID_INFO},           {'I', 'I', ID_INFO},
        {'P', 'p', ID_PRINT},     {'P', 'P', ID_PRINT},          {VK_PRIOR, 0, ID_PREV_PAGE},   {VK_UP, 0, ID_PREV_PAGE},
        {VK_NEXT, 0, ID_NEXT_PAGE}, {VK_DOWN, 0, ID_NEXT_PAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " char " << c.character);
        TearDown();
        SetUp();
        m_sleeps.clear();
        Start();
        WatchSleeps(c.button);
        Key(c.key, c.character);
        EXPECT_TRUE(m_sleeps.empty()) << "nothing happens on the intro screen";
        EXPECT_EQ(ScreenState, IntroShown);

        EnterColoring();
        // Drops the OK button's flash, which EnterColoring has just caused, so the count below
        // covers this key alone.
        m_sleeps.clear();
        // Virtual time: the flash has to move this clock on by at least its 125 ms, however fast
        // the test really runs.
        uint64_t before = Clock().NowMs();
        Key(c.key, c.character);
        ASSERT_EQ(m_sleeps.size(), 1u);
        EXPECT_EQ(m_sleeps[0].ms, 125u);
        EXPECT_TRUE(m_sleeps[0].pressed) << "the button shows pressed while the flash waits";
        EXPECT_FALSE(SendMessageA(Button(c.button), BM_GETSTATE, 0, 0) & BST_PUSHED);
        EXPECT_GE(Clock().NowMs() - before, 125u);
        EXPECT_TRUE(IsWindow(MainWindow()));
    }
}

TEST_F(ScreenStates, QuitWaitsAgainAfterTheReleaseThenCloses) {
    Start();
    EnterColoring();
    WatchSleeps(ID_QUIT);
    // Pressed without Key, as PassEndingScreen does the waiting and checks that the ending screen
    // came up.
    Screen().PressKey('Q', 'q');
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    // One sleep falls while the button is down, the other after it has come up again.
    ASSERT_EQ(m_sleeps.size(), 2u);
    EXPECT_TRUE(m_sleeps[0].pressed);
    EXPECT_EQ(m_sleeps[1].ms, 125u);
    EXPECT_FALSE(m_sleeps[1].pressed);
    EXPECT_FALSE(Screen().IsFullScreen()) << "the display is given back";
}

TEST_F(ScreenStates, CommandsWhileTheEndingScreenIsUpAreIgnored) {
    Start();
    EnterColoring();
    // The flag is set by hand, with no ending screen really up, and goes back to 0 before TearDown
    // asks the program to close.
    endingScreenUp = 1;
    PostMessageA(MainWindow(), WM_COMMAND, ID_QUIT, 0);
    Screen().Wake();
    Idle();
    EXPECT_TRUE(IsWindow(MainWindow()));
    endingScreenUp = 0;
}

TEST_F(ScreenStates, TimerMessagesChangeNothing) {
    Start();
    int32_t before = ScreenState;
    Screen().AdvanceTime(500);
    Idle();
    EXPECT_EQ(ScreenState, before);
    EXPECT_TRUE(IsWindow(MainWindow()));
}

}  // namespace
