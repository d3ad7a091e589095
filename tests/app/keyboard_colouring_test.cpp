// Colouring by keyboard and by gamepad: the highlight starts on the largest
// region, the arrows move it, Space and Enter fill as a click would, Tab
// goes through the swatches and on across the tabs, the page keys still turn
// pages; the ring is on the screen only, never in the page or its file.
#include "tests/app/highlight_fixture.h"

namespace {

using page_file_bytes::Bytes;

class KeyboardColouring : public HighlightTest {
protected:
    void StartWith(bool keyboard) {
        GrownUpSettings settings;
        settings.keyboard = keyboard;
        StartOnThreeRegions(settings);
    }

    void ShiftTab() {
        KeyEvent(platform::InputEvent::Type::KeyDown, VK_SHIFT);
        Screen().PressKey(VK_TAB, '\t');
        KeyEvent(platform::InputEvent::Type::KeyUp, VK_SHIFT);
        Idle();
    }
};

TEST_F(KeyboardColouring, TheRingStartsOnTheLargestRegionInBandsOverThePageOnly) {
    StartWith(true);
    EXPECT_TRUE(HighlightOn(kLeft));
    const Bytes before(GetLoadPages().m_lpDib.get(), GetLoadPages().m_lpDib.get() + kPagePixels);
    // Inwards from the region's left edge along row 300: light, the chosen colour, dark, then the page.
    const uint32_t light = ScreenAtPage(0, 300), dark = ScreenAtPage(PageHighlight::kRingDepth - 1, 300);
    EXPECT_EQ(ScreenAtPage(PageHighlight::kLightBand + PageHighlight::kAccentBand, 300), Colour(static_cast<uint8_t>(currentColor)));
    EXPECT_EQ(ScreenAtPage(PageHighlight::kRingDepth, 300), Colour(225));
    EXPECT_EQ(ScreenAtPage(kUpright - 1, 300), light) << "the ring runs along the whole edge";
    auto brightness = [](uint32_t c) { return 2 * (c >> 16) + 5 * ((c >> 8) & 0xFF) + (c & 0xFF); };
    EXPECT_GT(brightness(light), brightness(dark) + 600) << "light and dark: one shows on any colour";
    EXPECT_EQ(ScreenAtPage(kTopRight.x, 0), Colour(225)) << "other regions have no ring";
    EXPECT_EQ(Bytes(GetLoadPages().m_lpDib.get(), GetLoadPages().m_lpDib.get() + kPagePixels), before);
}

TEST_F(KeyboardColouring, ArrowsMoveTheRingAndRedrawOnlyItsArea) {
    StartWith(true);
    const uint32_t ring = ScreenAtPage(0, 300);
    Key(VK_RIGHT);
    EXPECT_TRUE(HighlightOn(kBottomRight)) << "it spans the row of the left region's middle";
    EXPECT_EQ(ScreenAtPage(0, 300), Colour(225)) << "the old ring is gone";
    EXPECT_EQ(ScreenAtPage(kUpright + kLine, 400), ring);
    Key(VK_UP);
    EXPECT_TRUE(HighlightOn(kTopRight));
    const int presents = Screen().PresentCount();
    Key(VK_DOWN);
    EXPECT_TRUE(HighlightOn(kBottomRight));
    // From one right-hand region to the other: one present, within the blocks their two rings touch.
    EXPECT_EQ(Screen().PresentCount(), presents + 1);
    const RECT shown = Screen().LastPresented();
    EXPECT_GE(shown.left, kPageOrigin + (kUpright + kLine) / PageHighlight::kBlock * PageHighlight::kBlock);
    EXPECT_LE(shown.right, kPageOrigin + kPageWidth);
    EXPECT_GE(shown.top, kPageOrigin);
    EXPECT_LE(shown.bottom, kPageOrigin + kPageHeight);
    Key(VK_DOWN);
    EXPECT_TRUE(HighlightOn(kBottomRight)) << "nothing below: it stays";
    Key(VK_LEFT);
    EXPECT_TRUE(HighlightOn(kLeft));
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 0) << "with the highlight on, the arrows turn no page";
    Key(VK_RIGHT);
    Key(VK_NEXT);
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 1) << "Page Down still turns";
    EXPECT_TRUE(HighlightOn(kLeft)) << "a new page starts on its largest region";
    Key(VK_PRIOR);
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
}

TEST_F(KeyboardColouring, SpaceAndEnterFillAsAClickDoesAndTheFileHasNoRing) {
    StartWith(true);
    Key(VK_RIGHT);
    Key(VK_UP);
    Key(VK_SPACE, ' ');
    const uint8_t colour = static_cast<uint8_t>(currentColor);
    EXPECT_EQ(PixelAt(kTopRight.x, kTopRight.y), colour);
    EXPECT_EQ(PixelAt(kBottomRight.x, kBottomRight.y), 225);
    EXPECT_EQ(GetLoadPages().IsPageBlank(), 0);
    const auto sounds = SoundsPlayed();
    ASSERT_FALSE(sounds.empty());
    EXPECT_TRUE(IsFillStart(sounds[0]));
    const Bytes byKey(GetLoadPages().m_lpDib.get(), GetLoadPages().m_lpDib.get() + kPagePixels);

    // One undo step, and a click there makes the same page.
    KeyEvent(platform::InputEvent::Type::KeyDown, VK_CONTROL);
    Screen().PressKey('Z');
    KeyEvent(platform::InputEvent::Type::KeyUp, VK_CONTROL);
    Idle();
    EXPECT_EQ(PixelAt(kTopRight.x, kTopRight.y), 225);
    PressPage(kTopRight.x, kTopRight.y);
    EXPECT_EQ(Bytes(GetLoadPages().m_lpDib.get(), GetLoadPages().m_lpDib.get() + kPagePixels), byKey);

    Key(VK_DOWN);
    Key(VK_RETURN, '\r');
    EXPECT_EQ(PixelAt(kBottomRight.x, kBottomRight.y), colour);
    Key(VK_NEXT);
    const Bytes file = page_file_bytes::ReadBytes(platform::NativePath(pageFileNames[0]));
    ASSERT_EQ(file.size(), kPageHeadersSize + kPagePixels);
    int other = 0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            const uint8_t want = ThreeRegions(x, y) == 0 ? 0 : x < kUpright ? 225 : colour;
            other += file[kPageHeadersSize + Offset(x, y)] != want;
        }
    EXPECT_EQ(other, 0) << "the saved page holds the fills and no ring";
}

TEST_F(KeyboardColouring, TabGoesOnAcrossTheTabsAndTheRingShowsTheColour) {
    StartWith(true);
    const int group = currentGroup;
    for (int i = 0; i < 27; ++i) Key(VK_TAB, '\t');
    EXPECT_EQ(currentGroup, group);
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST + 27);
    Key(VK_TAB, '\t');
    EXPECT_EQ(currentGroup, group + 1) << "past the last swatch, on to the next tab";
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST);
    EXPECT_EQ(ScreenAtPage(PageHighlight::kLightBand + PageHighlight::kAccentBand, 300), Colour(static_cast<uint8_t>(currentColor)));
    ShiftTab();
    EXPECT_EQ(currentGroup, group);
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST + 27);
    EXPECT_EQ(ScreenAtPage(PageHighlight::kLightBand + PageHighlight::kAccentBand, 300), Colour(static_cast<uint8_t>(currentColor)));
}

TEST_F(KeyboardColouring, OffTheKeysAreAsTheyWere) {
    StartWith(false);
    EXPECT_EQ(ThePageHighlight().Shown(), PageHighlight::Target::None);
    EXPECT_EQ(ScreenAtPage(0, 300), Colour(225));
    Key(VK_SPACE, ' ');
    Key(VK_TAB, '\t');
    EXPECT_EQ(PixelAt(kLeft.x, kLeft.y), 225);
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST);
    Key(VK_DOWN);
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 1);
    Key(VK_UP);
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
}

TEST_F(KeyboardColouring, AGamepadSwitchesTheHighlightOnAtItsFirstPress) {
    StartWith(false);
    Key(VK_GAMEPAD_DPAD_RIGHT);
    EXPECT_TRUE(HighlightOn(kLeft)) << "the first press shows where the child is";
    Key(VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT);
    EXPECT_TRUE(HighlightOn(kBottomRight));
    Key(VK_GAMEPAD_DPAD_UP);
    EXPECT_TRUE(HighlightOn(kTopRight));
    Key(VK_GAMEPAD_LEFT_THUMBSTICK_DOWN);
    EXPECT_TRUE(HighlightOn(kBottomRight));
    Key(VK_GAMEPAD_LEFT_THUMBSTICK_UP);
    EXPECT_TRUE(HighlightOn(kTopRight));
    Key(VK_GAMEPAD_RIGHT_SHOULDER);
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST + 1);
    Key(VK_GAMEPAD_LEFT_SHOULDER);
    EXPECT_EQ(currentSwatch, ID_SWATCH_FIRST);
    const int group = currentGroup;
    Key(VK_GAMEPAD_RIGHT_TRIGGER);
    EXPECT_EQ(currentGroup, group + 1);
    Key(VK_GAMEPAD_LEFT_TRIGGER);
    EXPECT_EQ(currentGroup, group);
    Key(VK_GAMEPAD_A);
    EXPECT_EQ(PixelAt(kTopRight.x, kTopRight.y), currentColor);
    Key(VK_GAMEPAD_MENU);
    Key(VK_GAMEPAD_VIEW);
    EXPECT_TRUE(IsWindow(MainWindow())) << "Start and Back do nothing";
    EXPECT_FALSE(endingScreenUp);
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
}

}  // namespace
