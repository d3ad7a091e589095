// The clear in the running program: the whole page back to blank paper in
// bands from the centre, its sounds, and a Clear on a page that is blank.
#include "tests/page/fill_page_fixture.h"

namespace {

// Outline lines, earlier paint and no-role indices all over the page.
uint8_t Busy(int x, int y) {
    if (x % 50 == 0 || y % 40 == 0) return 0;
    return static_cast<uint8_t>(1 + (x * 7 + y * 3) % 255);
}

// The path from the start point straight down to the bottom row, then right
// along it: the band ends lie on it, six steps apart.
int FurthestVisitedAlongPath() {
    const BYTE* mask = GetLoadPages().m_lpDibMask.get();
    if (!mask) return -1;  // the Clear button's flash sleeps before the clear
    auto visited = [&](int x, int y) { return mask[static_cast<size_t>(kPageWidth) * (kPageHeight - 1 - y) + x] == 225; };
    int furthest = -1;
    for (int step = 0;; ++step) {
        const int y = std::min(294 + step, kPageHeight - 1);
        const int x = 422 + std::max(0, 294 + step - (kPageHeight - 1));
        if (x >= kPageWidth || !visited(x, y)) return furthest;
        furthest = step;
    }
}

class ClearPage : public PageAnimationTest {};

TEST_F(ClearPage, ClearsEveryPixelButTheOutlineInBandsFromTheCentre) {
    StartOn(Busy);
    std::vector<int> bandReach;
    Clock().SetSleepObserver([&](uint32_t) {
        const int reach = FurthestVisitedAlongPath();
        if (reach < 0) return;
        if (bandReach.empty() || bandReach.back() != reach) bandReach.push_back(reach);
    });
    const int presents = PresentsDuring([&] { Key('C', 'c'); });
    Clock().SetSleepObserver({});

    EXPECT_EQ(presents, 121) << "120 bands and the final refresh";
    // Band k ends six steps further along the path; the point beyond it is
    // already marked as it was queued.
    ASSERT_EQ(bandReach.size(), 119u);
    for (size_t k = 0; k + 1 < bandReach.size(); ++k) EXPECT_EQ(bandReach[k], 6 * static_cast<int>(k + 1) + 1);
    EXPECT_EQ(bandReach.back(), 714) << "the bottom-right corner";

    int wrong = 0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            wrong += PixelAt(x, y) != (Busy(x, y) == 0 ? 0 : 225);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(GetLoadPages().IsPageBlank(), 1);

    const auto sounds = SoundsPlayed();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], (Sound{37, false}));
    EXPECT_EQ(sounds[1], (Sound{36, true}));
    EXPECT_EQ(sounds[2], (Sound{0, false}));
    const auto events = platform::headless::TheRecordedSounds().Events();
    EXPECT_GT(events[1].atMs, events[0].atMs + 450 - 16);
    EXPECT_LT(events[1].atMs, events[0].atMs + 450 + 32);
}

TEST_F(ClearPage, ASecondClearDoesNothingUntilAFill) {
    StartOn(Busy);
    Key('C', 'c');
    platform::headless::TheRecordedSounds().Clear();
    EXPECT_EQ(PresentsDuring([&] { Key('C', 'c'); }), 1) << "only the Clear button's flash";
    EXPECT_TRUE(SoundsPlayed().empty());

    PressPage(10, 10);
    EXPECT_EQ(GetLoadPages().IsPageBlank(), 0);
    platform::headless::TheRecordedSounds().Clear();
    Key('C', 'c');
    ASSERT_FALSE(SoundsPlayed().empty());
    EXPECT_EQ(SoundsPlayed()[0], (Sound{37, false}));
    EXPECT_EQ(PixelAt(10, 10), 225);
}

TEST_F(ClearPage, APageSavedBlankIsNotClearedAgain) {
    StartOn(Busy, 1);
    Key('C', 'c');
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_EQ(PixelAt(10, 10), Busy(10, 10));
}

TEST_F(ClearPage, InputDuringAClearHasNoEffectAfterIt) {
    StartOn(Busy);
    bool injected = false;
    Clock().SetSleepObserver([&](uint32_t) {
        if (injected) return;
        injected = true;
        Screen().Click(kPageOrigin + 10, kPageOrigin + 10);
        Screen().PressKey(VK_NEXT);
    });
    Key('C', 'c');
    Clock().SetSleepObserver({});
    ASSERT_TRUE(injected);
    Idle();
    EXPECT_EQ(PixelAt(10, 10), 225);
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
    EXPECT_EQ(SoundsPlayed().size(), 3u);
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
}

}  // namespace
