// The controls of the running program: the colour that tabs and swatches
// choose, and the look each control shows when selected, focused or pressed.
#include <string>
#include <vector>

#include "app/grown_up_settings.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "screen/colour_picker.h"
#include "screen/control_bitmaps.h"
#include "screen/control_tables.h"
#include "tests/app/running_program.h"
#include "tests/support/resource_bitmap.h"

namespace {

// Runs the whole program with injected mouse and key input and compares its controls on the screen
// with the bitmaps in the resources. Small functions turn a group or swatch index into its bitmap,
// and WrongPixels counts the differences, so zero means that the look is right. A test starts the
// program, goes on to the colouring screen if it needs it, acts, and then reads both the screen
// and the program's own globals, such as currentColor. Where a case must begin from a fresh
// selection, the loop calls TearDown and SetUp itself.
platform::Framebuffer Resource(LPCSTR name) { return ResourceBitmap(name); }
platform::Framebuffer Resource(int id) { return Resource(MAKEINTRESOURCEA(id)); }

platform::Framebuffer GroupTab(int group) { return Resource(91 + group); }
// The ids run on from group to group in steps of 28. Group 1, swatch 0 is 101 + 28 = 129, and
// group 7, swatch 27 is 101 + 196 + 27 = 324.
platform::Framebuffer Swatch(int group, int swatch) { return Resource(101 + 28 * group + swatch); }

POINT CentreOf(const ButtonRow& button) { return POINT{button.x + button.width / 2, button.y + button.height / 2}; }

// Adds pixel comparison and mouse steps to the running program. The comparisons read the tables'
// button positions, so a control that is drawn correctly but in the wrong place fails too.
class ControlLooks : public RunningProgram {
protected:
    // How many pixels of the control on the screen differ from the look that
    // starts at (sourceX, sourceY) in `bitmap`.
    static int WrongPixels(const ButtonRow& button, const platform::Framebuffer& bitmap, int sourceX, int sourceY) {
        // A bitmap too small to hold the look counts as wrong in full. This keeps At inside the
        // bitmap and stops a missing or empty one from passing as a match.
        if (bitmap.width < sourceX + button.width || bitmap.height < sourceY + button.height)
            return button.width * button.height;
        const platform::Framebuffer& screen = platform::ui::Screen();
        int wrong = 0;
        for (int row = 0; row < button.height; ++row)
            for (int column = 0; column < button.width; ++column)
                wrong += screen.At(button.x + column, button.y + row) != bitmap.At(sourceX + column, sourceY + row);
        return wrong;
    }

    static int WrongTabPixels(int group, bool selected) {
        // A tab's bitmap holds its two looks one above the other, the selected one starting at row
        // 65.
        return WrongPixels(groupTabs[group], GroupTab(group), 0, selected ? 65 : 0);
    }
    static int WrongSwatchPixels(int group, int swatch, bool selected) {
        // A swatch's looks stand side by side instead, the selected one starting at column 64.
        return WrongPixels(swatchButtons[swatch], Swatch(group, swatch), selected ? 64 : 0, 0);
    }

    // Every tab and swatch shows the looks of this selection.
    static void ExpectPickerShows(int selectedGroup, int selectedSwatch) {
        for (int group = 0; group < kGroupCount; ++group)
            EXPECT_EQ(WrongTabPixels(group, group == selectedGroup), 0) << "tab " << group;
        // The expected bitmaps are those of the selected group, so this also fails if a group
        // change leaves old swatches on the screen.
        for (int swatch = 0; swatch < kSwatchCount; ++swatch)
            EXPECT_EQ(WrongSwatchPixels(selectedGroup, swatch, swatch == selectedSwatch), 0) << "swatch " << swatch;
    }

    void ClickOn(const ButtonRow& button) {
        POINT centre = CentreOf(button);
        Screen().Click(centre.x, centre.y);
        Idle();
    }
    void Press(int x, int y) { Mouse(platform::InputEvent::Type::ButtonDown, x, y); }
    void Release(int x, int y) { Mouse(platform::InputEvent::Type::ButtonUp, x, y); }
    // Press and Release are separate so that a test can move the mouse between them. Click would
    // give no chance to look at a control while it is held.
    void Mouse(platform::InputEvent::Type type, int x, int y) {
        platform::InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        Screen().Inject(e);
        Idle();
    }
};

// The ids give the indexes that the last check uses: 2001 is tab 1 and 2008 is swatch 0. The
// colour is 28 + 2008 - 2007 = 29, and it is already set before the colouring screen appears.
TEST_F(ControlLooks, StartsWithTheSecondTabAndTheFirstSwatch) {
    Start();
    EXPECT_EQ(currentColor, 29);
    EnterColoring();
    EXPECT_EQ(currentGroup, 2001);
    EXPECT_EQ(currentSwatch, 2008);
    EXPECT_EQ(groupBase, 28);
    EXPECT_EQ(currentColor, 29);
    ExpectPickerShows(1, 0);
}

TEST_F(ControlLooks, ATabAndASwatchChooseTheColour) {
    struct Case {
        int tab;
        int swatch;
        int color;
    };
    // The cases take the last, the first and a middle colour. For tab 2004 the base is 4 * 28 =
    // 112, and swatch 2021 adds 14, which makes 126.
    for (Case c : {Case{2007, 2035, 224}, Case{2000, 2008, 1}, Case{2004, 2021, 126}}) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " swatch " << c.swatch);
        // The framework has already called SetUp once, so each round first takes that program
        // down. The last round's program is left for the framework's own TearDown.
        TearDown();
        SetUp();
        Start();
        EnterColoring();
        ClickOn(groupTabs[c.tab - 2000]);
        ClickOn(swatchButtons[c.swatch - 2008]);
        EXPECT_EQ(currentColor, c.color);
        // Ties the three globals together: swatch ids start at 2008 and colours at 1, hence the
        // 2007.
        EXPECT_EQ(currentColor, groupBase + currentSwatch - 2007);
        // The mouse goes back to the page, so no control keeps the focus.
        MoveTo(500, 400);
        ExpectPickerShows(c.tab - 2000, c.swatch - 2008);
    }
}

// Colouring by keyboard presses no button: Tab must still show the swatch and
// the tab it chose as chosen, as a click would.
TEST_F(ControlLooks, TabChoosesASwatchAndATabThatLookChosen) {
    GrownUpSettings keyboard;
    keyboard.keyboard = true;
    UseGrownUpSettings(keyboard);
    Start();
    EnterColoring();
    Key(VK_TAB, '\t');
    ExpectPickerShows(1, 1);
    for (int i = 1; i < kSwatchCount; ++i) Key(VK_TAB, '\t');
    ExpectPickerShows(2, 0);
    UseGrownUpSettings(GrownUpSettings{});
}

// Swatch index 12 has the id 2020 and stays chosen while the group runs through all tabs. The
// colour is then 13 in group 0, 41 in group 1 and 209 in group 7.
TEST_F(ControlLooks, AGroupChangeKeepsTheSwatchAndStepsTheColourBy28) {
    Start();
    EnterColoring();
    ClickOn(swatchButtons[12]);
    MoveTo(500, 400);
    for (int group = 0; group < kGroupCount; ++group) {
        SCOPED_TRACE(testing::Message() << "group " << group);
        ClickOn(groupTabs[group]);
        MoveTo(500, 400);
        EXPECT_EQ(currentSwatch, 2020);
        EXPECT_EQ(currentColor, 1 + 28 * group + 12);
        ExpectPickerShows(group, 12);
    }
    // Choosing what is already chosen keeps it.
    ClickOn(groupTabs[7]);
    ClickOn(swatchButtons[12]);
    MoveTo(500, 400);
    EXPECT_EQ(currentColor, 1 + 28 * 7 + 12);
    ExpectPickerShows(7, 12);
}

TEST_F(ControlLooks, AFocusedTabOrSwatchLooksSelectedUntilTheFocusLeaves) {
    struct Case {
        const char* what;
        const ButtonRow* button;
        bool isTab;
        int index;
    };
    // Neither tab 5 nor swatch 20 is part of the starting selection, tab 1 and swatch 0, so the
    // focus alone can make them look selected.
    for (Case c : {Case{"tab", &groupTabs[5], true, 5}, Case{"swatch", &swatchButtons[20], false, 20}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Start();
        EnterColoring();
        auto wrongWhenSelected = [&c](bool selected) {
            // Swatches are compared with group 1, the starting group, because nothing in this test
            // chooses another.
            return c.isTab ? WrongTabPixels(c.index, selected) : WrongSwatchPixels(1, c.index, selected);
        };
        // Pressed and dragged off: the control has the focus, and no command yet.
        POINT centre = CentreOf(*c.button);
        Press(centre.x, centre.y);
        MoveTo(500, 400);
        EXPECT_EQ(wrongWhenSelected(true), 0);
        Release(500, 400);
        EXPECT_EQ(currentColor, 29) << "a press released outside chooses nothing";
        // The focus goes back with a mouse move over the page, so the plain look is checked after
        // this move and not straight after the release.
        MoveTo(510, 410);
        EXPECT_EQ(wrongWhenSelected(false), 0);
        ExpectPickerShows(1, 0);
    }
}

// Pairs a command's id with the resource names of its released and held looks. The OK button,
// 1008, is not in the table because it belongs to the intro screen.
struct CommandLook {
    int id;
    const char* up;
    const char* down;
};
const CommandLook kCommandLooks[] = {
    {1001, "QuitBtn", "QuitBtnDn"}, {1002, "PrintBtn", "PrintBtnDn"}, {1003, "ClearBtn", "ClearBtnDn"},
    {1005, "InfoBtn", "InfoBtnDn"}, {1006, "UpBtn", "UpBtnDn"},       {1007, "DownBtn", "DownBtnDn"},
};

TEST_F(ControlLooks, ACommandButtonLooksPressedWhileHeld) {
    Start();
    const ButtonRow& ok = *FindMainButton(1008);
    POINT centre = CentreOf(ok);
    Press(centre.x, centre.y);
    EXPECT_EQ(WrongPixels(ok, Resource("OKButtonDown"), 0, 0), 0) << "OK held";
    MoveTo(100, 100);
    EXPECT_EQ(WrongPixels(ok, Resource("OKButtonUp"), 0, 0), 0) << "OK dragged off";
    Release(100, 100);
    // The button went up away from OK, so the intro must still be there.
    EXPECT_EQ(ScreenState, IntroShown);
    MoveTo(110, 110);  // the main window takes the keyboard back from OK

    EnterColoring();
    for (const CommandLook& look : kCommandLooks) {
        SCOPED_TRACE(look.up);
        const ButtonRow& button = *FindMainButton(look.id);
        EXPECT_EQ(WrongPixels(button, Resource(look.up), 0, 0), 0) << "released";
        centre = CentreOf(button);
        Press(centre.x, centre.y);
        EXPECT_EQ(WrongPixels(button, Resource(look.down), 0, 0), 0) << "held";
        // Letting go off the button keeps its command from running. Otherwise the first row, Quit,
        // would end the program before the others were tried; the IsWindow check at the end
        // confirms that it goes on.
        MoveTo(500, 400);
        Release(500, 400);
        EXPECT_EQ(WrongPixels(button, Resource(look.up), 0, 0), 0) << "let go off the button";
    }
    EXPECT_TRUE(IsWindow(MainWindow()));
}

TEST_F(ControlLooks, AShortcutShowsThePressedLookFor125Ms) {
    struct Case {
        const char* what;
        UINT key;
        uint32_t character;
        int id;
        const char* up;
        const char* down;
        bool onColoringScreen;
    };
    const Case cases[] = {
        {"Enter", VK_RETURN, '\r', 1008, "OKButtonUp", "OKButtonDown", false},
        {"C", 'C', 'c', 1003, "ClearBtn", "ClearBtnDn", true},
        {"Up", VK_UP, 0, 1006, "UpBtn", "UpBtnDn", true},
        {"Page Down", VK_NEXT, 0, 1007, "DownBtn", "DownBtnDn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Start();
        if (c.onColoringScreen) EnterColoring();
        const ButtonRow& button = *FindMainButton(c.id);
        const platform::Framebuffer down = Resource(c.down);
        std::vector<std::pair<uint32_t, int>> sleeps;  // length, wrong pixels of the pressed look
        // The observer is called during the program's sleep, the one moment when the pressed look
        // can be seen. By the time Key returns the flash is over.
        Clock().SetSleepObserver([&](uint32_t ms) { sleeps.emplace_back(ms, WrongPixels(button, down, 0, 0)); });
        Key(c.key, c.character);
        // The observer refers to locals of this round, so it is removed before they go out of
        // scope.
        Clock().SetSleepObserver({});
        ASSERT_FALSE(sleeps.empty());
        EXPECT_EQ(sleeps[0].first, 125u);
        EXPECT_EQ(sleeps[0].second, 0) << "pressed while the flash waits";
        // Enter leaves the intro screen and takes the OK button with it, so there is no released
        // look to compare in that case.
        if (c.onColoringScreen) {
            EXPECT_EQ(WrongPixels(button, Resource(c.up), 0, 0), 0) << "released after it";
        }
    }
}

TEST_F(ControlLooks, QuittingFreesTheControlBitmaps) {
    Start();
    EnterColoring();
    const int during = platform::gdi::CountLiveObjects().bitmaps;
    Screen().PressKey('Q', 'q');
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    // Six command buttons with two looks, 8 tabs and 8 * 28 = 224 swatches make 244. It is a lower
    // bound because the program may free other bitmaps on its way out.
    EXPECT_GE(during - platform::gdi::CountLiveObjects().bitmaps, 6 * 2 + 8 + 224);
    for (HBITMAP bitmap : buttonUpBitmaps) EXPECT_EQ(bitmap, nullptr);
    for (HBITMAP bitmap : buttonDownBitmaps) EXPECT_EQ(bitmap, nullptr);
    for (HBITMAP bitmap : groupBitmaps) EXPECT_EQ(bitmap, nullptr);
    for (HBITMAP bitmap : swatchBitmaps) EXPECT_EQ(bitmap, nullptr);
}

}  // namespace
