// Colouring by switches on the test clock: the scan's groups and choices,
// one switch stepping on its own and two switches stepping by hand, the
// tremor filter, the left button anywhere and a gamepad's A as switches,
// Quit only when chosen twice and never with the lock.
#include "app/switch_scanning.h"
#include "screen/control_tables.h"
#include "tests/app/highlight_fixture.h"
#include "tests/support/mode_lines.h"
#include "tests/support/resource_bitmap.h"

namespace {

using platform::InputEvent;

constexpr uint32_t kPause = 400;  // longer than the tremor filter's 300 ms

class SwitchScanning : public HighlightTest {
protected:
    void StartScanning(int switches, bool lock = false, int scanMs = 1500) {
        GrownUpSettings settings;
        settings.scanning = switches;
        settings.lock = lock;
        settings.scanMs = scanMs;
        StartOnThreeRegions(settings);
    }

    void Wait(uint32_t ms) {
        Screen().AdvanceTime(ms);
        Idle();
    }

    void KeyEdge(InputEvent::Type type, UINT key) {
        KeyEvent(type, key);
        Idle();
    }
    // A press and release, then a pause long enough for the next to count.
    void Press(UINT key) {
        KeyEdge(InputEvent::Type::KeyDown, key);
        KeyEdge(InputEvent::Type::KeyUp, key);
        Wait(kPause);
    }

    // The ring on a control: light at its edge, dark inside the colour band.
    static bool Ringed(const ButtonRow& row) {
        auto at = [&](int in) { return platform::ui::Screen().At(row.x + in, row.y + in); };
        return at(0) == 0xFFFFFFu && at(1) == 0xFFFFFFu && at(2) == 0xFF9F1Cu && at(9) == 0 && at(10) == 0;
    }
    static bool OnRegionsGroup() { return ThePageHighlight().Shown() == PageHighlight::Target::Edge; }
    static bool OnColoursGroup() {
        return ThePageHighlight().Shown() == PageHighlight::Target::None && Ringed(swatchButtons[0]) &&
               Ringed(swatchButtons[27]) && Ringed(groupTabs[7]) && !Ringed(*FindMainButton(ID_CLEAR));
    }
    static bool OnCommandsGroup() {
        return ThePageHighlight().Shown() == PageHighlight::Target::None && Ringed(*FindMainButton(ID_CLEAR)) &&
               Ringed(*FindMainButton(ID_NEXT_PAGE)) && !Ringed(swatchButtons[0]);
    }
    bool StillColouring() { return IsWindow(MainWindow()) && !endingScreenUp; }
};

TEST_F(SwitchScanning, OneSwitchStepsOnItsOwnAndTwoPressesFillTheLargestRegion) {
    StartScanning(1);
    EXPECT_TRUE(OnRegionsGroup()) << "the ring round the page's edge";
    for (const POINT p : {POINT{kTopRight.x, 0}, POINT{kPageWidth - 1, 300}, POINT{300, kPageHeight - 1}})
        EXPECT_EQ(ScreenAtPage(p.x, p.y), ScreenAtPage(0, 300)) << "the edge ring runs round the page";
    EXPECT_NE(ScreenAtPage(0, 300), Colour(225));
    EXPECT_EQ(ScreenAtPage(PageHighlight::kRingDepth, 300), Colour(225));
    Wait(1499);
    EXPECT_TRUE(OnRegionsGroup());
    Wait(1);
    EXPECT_TRUE(OnColoursGroup());
    Wait(1500);
    EXPECT_TRUE(OnCommandsGroup());
    Wait(1500);
    EXPECT_TRUE(OnRegionsGroup()) << "round the groups again";

    Press(VK_SPACE);
    EXPECT_TRUE(HighlightOn(kLeft)) << "inside the regions, the largest first";
    Press(VK_SPACE);
    EXPECT_EQ(PixelAt(kLeft.x, kLeft.y), currentColor);
    EXPECT_EQ(PixelAt(kTopRight.x, kTopRight.y), 225);
    const auto sounds = SoundsPlayed();
    ASSERT_FALSE(sounds.empty());
    EXPECT_TRUE(IsFillStart(sounds[0]));
    EXPECT_TRUE(OnRegionsGroup()) << "after a fill, back to the regions group";
}

TEST_F(SwitchScanning, OneSwitchGoesThroughTheRegionsAndBackToTheGroups) {
    StartScanning(1, false, 500);
    Press(VK_RETURN);
    EXPECT_TRUE(HighlightOn(kLeft));
    Wait(100);  // 500 ms after the press
    EXPECT_TRUE(HighlightOn(kTopRight)) << "then in reading order";
    Wait(500);
    EXPECT_TRUE(HighlightOn(kBottomRight));
    Wait(500);
    EXPECT_TRUE(OnRegionsGroup()) << "past the last region, back to the groups";
    Wait(500);
    EXPECT_TRUE(OnColoursGroup());
}

TEST_F(SwitchScanning, TwoSwitchesSpaceStepsAndEnterChoosesAndAColourLeadsBackToTheRegions) {
    StartScanning(2);
    Wait(10000);
    EXPECT_TRUE(OnRegionsGroup()) << "two switches: nothing moves on its own";
    Press(VK_SPACE);
    EXPECT_TRUE(OnColoursGroup());
    Press(VK_RETURN);
    EXPECT_TRUE(Ringed(swatchButtons[0]));
    EXPECT_FALSE(Ringed(swatchButtons[1]));
    Press(VK_SPACE);
    EXPECT_TRUE(Ringed(swatchButtons[1]));
    EXPECT_FALSE(Ringed(swatchButtons[0]));
    Press(VK_RETURN);
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST + 1);
    EXPECT_TRUE(OnRegionsGroup());
    EXPECT_EQ(ScreenAtPage(PageHighlight::kLightBand + PageHighlight::kAccentBand, 300), Colour(static_cast<uint8_t>(currentColor)))
        << "the edge ring shows the colour chosen";
    Press(VK_RETURN);
    Press(VK_SPACE);
    EXPECT_TRUE(HighlightOn(kTopRight));
    // Enter let go while the wave runs, which the window never sees: its next press is a press all the same.
    Screen().PressKey(VK_RETURN);
    Idle();
    Wait(kPause);
    EXPECT_EQ(PixelAt(kTopRight.x, kTopRight.y), currentColor);
    EXPECT_EQ(PixelAt(kLeft.x, kLeft.y), 225);
    Press(VK_RETURN);
    EXPECT_TRUE(HighlightOn(kLeft));
    // A page turned by the grown-ups' key while among the regions: the next step is back at the groups.
    Key(VK_NEXT);
    ASSERT_EQ(GetPageCounter().GetPageNumber(), 1);
    Press(VK_SPACE);
    EXPECT_TRUE(OnRegionsGroup());
}

TEST_F(SwitchScanning, ATremorsBouncesAndRepeatsCountOnce) {
    StartScanning(2);
    struct Edge {
        uint32_t afterMs;
        InputEvent::Type type;
    };
    using T = InputEvent::Type;
    struct Case {
        const char* what;
        std::vector<Edge> edges;
        int steps;
    };
    const Case cases[] = {
        {"bounces shorter than 50 ms", {{0, T::KeyDown}, {20, T::KeyUp}, {20, T::KeyDown}, {20, T::KeyUp}}, 1},
        {"pressed again 250 ms after letting go", {{0, T::KeyDown}, {100, T::KeyUp}, {250, T::KeyDown}, {50, T::KeyUp}}, 1},
        {"pressed again 350 ms after letting go", {{0, T::KeyDown}, {100, T::KeyUp}, {350, T::KeyDown}, {50, T::KeyUp}}, 2},
        {"held down: the key repeats", {{0, T::KeyDown}, {500, T::KeyDown}, {100, T::KeyDown}, {600, T::KeyUp}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OnRegionsGroup());
        for (const Edge& e : c.edges) {
            Wait(e.afterMs);
            KeyEdge(e.type, VK_SPACE);
        }
        EXPECT_EQ(OnColoursGroup(), c.steps == 1);
        EXPECT_EQ(OnCommandsGroup(), c.steps == 2);
        // Round to the regions group again.
        Wait(kPause);
        for (int i = c.steps; i < 3; ++i) Press(VK_SPACE);
    }
}

TEST_F(SwitchScanning, QuitOnlyWhenChosenTwice) {
    StartScanning(2);
    Press(VK_SPACE);
    Press(VK_SPACE);
    ASSERT_TRUE(OnCommandsGroup());
    const ButtonRow& quit = *FindMainButton(ID_QUIT);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "asked, then taken back by stepping on" : "asked again, then chosen again");
        Press(VK_RETURN);
        EXPECT_TRUE(Ringed(*FindMainButton(ID_PREV_PAGE)));
        for (int i = 0; i < 3; ++i) Press(VK_SPACE);
        ASSERT_TRUE(Ringed(quit));
        Press(VK_RETURN);
        EXPECT_TRUE(StillColouring()) << "the first choice of Quit only asks";
        if (round == 0) {
            Press(VK_SPACE);
            EXPECT_TRUE(OnCommandsGroup()) << "past the last choice, back to the groups";
        }
    }
    EXPECT_TRUE(StillColouring());
    Press(VK_RETURN);
    EXPECT_EQ(endingScreenUp, 1) << "chosen twice: Quit";
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
}

TEST_F(SwitchScanning, WithTheLockQuitIsNeverAChoiceNorAreTheBoxesNoSwitchCanClose) {
    StartScanning(1, true);
    Wait(1500);
    Wait(1500);
    ASSERT_TRUE(OnCommandsGroup());
    for (int id : {ID_QUIT, ID_PRINT, ID_INFO}) EXPECT_FALSE(Ringed(*FindMainButton(id))) << id;
    Press(VK_SPACE);
    for (int id : {ID_PREV_PAGE, ID_NEXT_PAGE, ID_CLEAR}) {
        EXPECT_TRUE(Ringed(*FindMainButton(id))) << id;
        Wait(1500);
    }
    EXPECT_TRUE(OnCommandsGroup()) << "after Clear, back to the groups: Quit is left out";
}

TEST_F(SwitchScanning, TheLeftButtonAnywhereAndAGamepadsAAreSwitches) {
    StartScanning(1);
    const ButtonRow& swatch = swatchButtons[3];
    Screen().Click(swatch.x + 30, swatch.y + 30);
    Idle();
    Wait(kPause);
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST) << "the swatch under the pointer is not chosen";
    EXPECT_TRUE(HighlightOn(kLeft));
    Screen().Click(kTopRight.x + kPageOrigin, kTopRight.y + kPageOrigin);
    Idle();
    EXPECT_EQ(PixelAt(kLeft.x, kLeft.y), currentColor) << "the ringed region fills, not the one under the pointer";
    EXPECT_EQ(PixelAt(kTopRight.x, kTopRight.y), 225);
    Wait(kPause);
    Press(VK_GAMEPAD_A);
    Wait(1500 - kPause);
    EXPECT_TRUE(HighlightOn(kTopRight));
    Press(VK_GAMEPAD_A);
    EXPECT_EQ(PixelAt(kTopRight.x, kTopRight.y), currentColor);
}

TEST_F(SwitchScanning, TheAboutBoxNamesTheModesThatAreOn) {
    struct Case {
        bool keyboard;
        int scanning;
        int scanMs;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false, 0, 1500, {}},
        {true, 0, 1500, {"Keyboard colouring"}},
        {false, 1, 1500, {"One switch, 1.5 s"}},
        {false, 1, 10000, {"One switch, 10 s"}},
        {false, 1, 2250, {"One switch, 2.25 s"}},
        {true, 2, 1500, {"Keyboard colouring", "Two switches"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ModeLinesFor(c.keyboard, c.scanning, c.scanMs), c.lines);

    // On the screen: the corner left of OK has the lines, and is the box's own picture without them.
    const platform::Framebuffer box = ResourceBitmap("AboutTextFrame");
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "keyboard on" : "nothing on");
        TearDown();
        SetUp();
        GrownUpSettings settings;
        settings.keyboard = on;
        StartOnThreeRegions(settings);
        Key('I', 'i');
        int changed = 0;
        for (int y = 290; y < 350; ++y)
            for (int x = 8; x < 110; ++x)
                changed += platform::ui::Screen().At(332 + x, 204 + y) != box.pixels[static_cast<size_t>(y) * box.width + x];
        if (on) EXPECT_GT(changed, 50) << "the line is written";
        else EXPECT_EQ(changed, 0) << "the box as it always was";
        Key(VK_ESCAPE, 0x1B);
    }
}

}  // namespace
