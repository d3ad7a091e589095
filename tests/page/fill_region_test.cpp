// The region fill in the running program: what a press paints, which presses
// are refused, the refreshes and sounds of small and large regions, and
// input given during a fill.
#include <algorithm>
#include <cstdlib>

#include "audio/no_repeat_picker.h"
#include "screen/colour_picker.h"
#include "tests/page/fill_page_fixture.h"

namespace {

constexpr uint8_t kOutline = 0;
constexpr uint8_t kFill = 29;  // currentColor at start

// An outlined box with the corners (left, top) and (right, bottom) on the
// outline; `inside` paints its interior.
PagePainter Box(int left, int top, int right, int bottom,
                                   std::function<uint8_t(int, int)> inside) {
    return [=](int x, int y) -> uint8_t {
        if (x < left || x > right || y < top || y > bottom) return 225;
        if (x == left || x == right || y == top || y == bottom) return kOutline;
        return inside(x, y);
    };
}

// Ticks of GetTickCount, as the fill sees them.
uint64_t TickOf(uint64_t ms) { return ms * 64 / 1000 * 1000 / 64; }

class FillRegion : public PageAnimationTest {};

TEST_F(FillRegion, PaintsTheFourConnectedRegionUpToOutlineAndFillColour) {
    // Earlier paint, no-role indices and blank paper inside; a band of the
    // fill colour at x = 35 cuts the box, and a pocket at (20, 20) is closed
    // by outline on its four sides but open on its diagonals.
    auto inside = [](int x, int y) -> uint8_t {
        if (x == 35) return kFill;
        if ((x == 19 || x == 21) && y == 20) return kOutline;
        if (x == 20 && (y == 19 || y == 21)) return kOutline;
        if (x == 20 && y == 20) return 7;
        return static_cast<uint8_t>(x % 3 == 0 ? 7 : (y % 2 ? 225 : 230));
    };
    const PagePainter original = Box(10, 10, 60, 40, inside);
    StartOn(original);
    PressPage(15, 15);
    int wrong = 0;
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            const bool inLeftPart = x > 10 && x < 35 && y > 10 && y < 40;
            const bool pocket = original(x, y) == kOutline || (x == 20 && y == 20);
            const uint8_t expected = inLeftPart && !pocket ? kFill : original(x, y);
            if (PixelAt(x, y) != expected && wrong++ < 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(GetLoadPages().IsPageBlank(), 0);
}

TEST_F(FillRegion, RefusedPressesChangeNothing) {
    struct Case {
        const char* what;
        int clientX, clientY;
    };
    const Case cases[] = {
        {"left of the page", 89, 200},
        {"right of the page", 934, 200},
        {"above the page", 200, 89},
        {"on the outline", 90 + 10, 90 + 20},
        {"already the fill colour", 90 + 20, 90 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartOn(Box(10, 10, 30, 30, [](int, int) { return kFill; }), 1);
        const std::vector<uint8_t> before(GetLoadPages().m_lpDib.get(), GetLoadPages().m_lpDib.get() + kPagePixels);
        const int presents = PresentsDuring([&] {
            Screen().Click(c.clientX, c.clientY);
            Idle();
        });
        EXPECT_EQ(std::vector<uint8_t>(GetLoadPages().m_lpDib.get(), GetLoadPages().m_lpDib.get() + kPagePixels),
                  before);
        EXPECT_TRUE(SoundsPlayed().empty());
        EXPECT_EQ(GetLoadPages().IsPageBlank(), 1);
        EXPECT_EQ(presents, 0);
    }
}

TEST_F(FillRegion, TheTopLeftClientPointIsPagePointZero) {
    StartOn(Box(5, 5, 20, 20, [](int, int) { return 225; }));
    Screen().Click(90, 90);
    Idle();
    EXPECT_EQ(PixelAt(0, 0), kFill);
    EXPECT_EQ(PixelAt(4, 4), kFill);
    EXPECT_EQ(PixelAt(6, 6), 225) << "inside the box is another region";
}

TEST_F(FillRegion, ARegionReachesEveryEdgeOfThePage) {
    // Two outline lines split the page into four regions, each bounded by two
    // edges of the page and no outline there, as on a user's 1-bit page.
    constexpr int kLineX = 400, kLineY = 300;
    auto cross = [](int x, int y) -> uint8_t { return x == kLineX || y == kLineY ? kOutline : 225; };
    struct Case {
        const char* what;
        int pressX, pressY;
        RECT region;  // page points that the fill paints
    };
    const Case cases[] = {
        {"first row, first column", 100, 100, {0, 0, kLineX, kLineY}},
        {"first row, last column", 600, 100, {kLineX + 1, 0, kPageWidth, kLineY}},
        {"last row, first column", 100, 500, {0, kLineY + 1, kLineX, kPageHeight}},
        {"last row, last column", 600, 500, {kLineX + 1, kLineY + 1, kPageWidth, kPageHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartOn(cross);
        PressPage(c.pressX, c.pressY);
        int wrong = 0;
        for (int y = 0; y < kPageHeight; ++y) {
            for (int x = 0; x < kPageWidth; ++x) {
                const bool inside = x >= c.region.left && x < c.region.right && y >= c.region.top &&
                                    y < c.region.bottom;
                const uint8_t expected = inside ? kFill : cross(x, y);
                if (PixelAt(x, y) != expected && wrong++ < 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(FillRegion, RefreshesAndSoundsFollowTheRegionSize) {
    // A region of N pixels takes N + 1 points from the queue (the start
    // point twice) and refreshes after every 2,501 points.
    struct Case {
        const char* what;
        PagePainter page;
        int refreshes;  // before the final one
        bool loops;
    };
    auto square = [](int holes) {
        return Box(99, 99, 150, 150, [holes](int x, int y) -> uint8_t {
            return y == 100 && x < 100 + holes ? kOutline : 225;
        });
    };
    const Case cases[] = {
        {"2,499 pixels", square(1), 0, false},
        {"2,500 pixels", square(0), 1, false},
        {"the whole blank page", Blank, 198, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartOn(c.page);
        const int presents = PresentsDuring([&] { PressPage(120, 120); });
        EXPECT_EQ(presents, c.refreshes + 1);
        const auto sounds = SoundsPlayed();
        ASSERT_FALSE(sounds.empty());
        EXPECT_TRUE(IsFillStart(sounds[0]));
        if (!c.loops) {
            EXPECT_EQ(sounds.size(), 1u) << "the start sound plays to its end";
            continue;
        }
        ASSERT_EQ(sounds.size(), 3u);
        EXPECT_EQ(sounds[1], (Sound{35, true}));
        EXPECT_EQ(sounds[2], (Sound{0, false}));
        // At the first refresh more than 450 ms after the start: refreshes
        // come at every tick of a fill this long.
        const auto events = platform::headless::TheRecordedSounds().Events();
        const uint64_t loopTime = TickOf(events[0].atMs) + 450;
        EXPECT_GT(events[1].atMs, loopTime);
        EXPECT_LE(TickOf(events[1].atMs) - 16, loopTime);
    }
}

TEST_F(FillRegion, ASinglePixelKeepsItsColourButSoundsAndMarksThePage) {
    StartOn(Box(19, 19, 21, 21, [](int, int) { return 7; }), 1);
    PressPage(20, 20);
    EXPECT_EQ(PixelAt(20, 20), 7);
    const auto sounds = SoundsPlayed();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(IsFillStart(sounds[0]));
    EXPECT_EQ(GetLoadPages().IsPageBlank(), 0);
}

TEST_F(FillRegion, EachRefreshShowsTheWaveSpreadingFromThePress) {
    StartOn(Blank);
    // At each tick the fill waits for, the screen shows the page as it was
    // when the fill last waited.
    std::vector<int> onPage, onScreen;
    uint32_t lastTick = 0;
    const platform::Framebuffer& screen = platform::ui::Screen();
    // Breadth-first from the press: every pixel nearer (in 4-step distance)
    // than the furthest one painted is painted.
    int nearestUnpainted = 1 << 30, furthestPainted = 0;
    Clock().SetSleepObserver([&](uint32_t) {
        const uint32_t tick = GetTickCount();
        if (tick == lastTick) return;
        lastTick = tick;
        if (onPage.empty()) {
            for (int y = 0; y < kPageHeight; ++y) {
                for (int x = 0; x < kPageWidth; ++x) {
                    const int distance = std::abs(x - 400) + std::abs(y - 300);
                    if (PixelAt(x, y) == kFill)
                        furthestPainted = std::max(furthestPainted, distance);
                    else
                        nearestUnpainted = std::min(nearestUnpainted, distance);
                }
            }
        }
        int painted = 0;
        for (size_t i = 0; i < kPagePixels; ++i) painted += GetLoadPages().m_lpDib[i] == kFill;
        onPage.push_back(painted);
        const uint32_t colour = screen.At(kPageOrigin + 400, kPageOrigin + 300);
        int shown = 0;
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) shown += screen.At(kPageOrigin + x, kPageOrigin + y) == colour;
        onScreen.push_back(shown);
    });
    PressPage(400, 300);
    Clock().SetSleepObserver({});
    ASSERT_EQ(onPage.size(), 198u);
    for (size_t k = 1; k < onPage.size(); ++k) {
        EXPECT_EQ(onScreen[k], onPage[k - 1]) << "refresh " << k;
        EXPECT_GT(onPage[k], onPage[k - 1]);
    }
    EXPECT_GT(nearestUnpainted, furthestPainted - 1);
    EXPECT_GE(furthestPainted, 30) << "about 2,501 points: a diamond of radius 35";
}

TEST_F(FillRegion, InputDuringAFillHasNoEffectAfterIt) {
    StartOn([](int x, int y) -> uint8_t { return x == 700 ? kOutline : (x > 700 && y > 500 ? 7 : 225); });
    bool injected = false;
    Clock().SetSleepObserver([&](uint32_t) {
        if (injected) return;
        injected = true;
        Screen().Click(kPageOrigin + 800, kPageOrigin + 550);
        Screen().PressKey('C', 'c');
        Screen().PressKey(VK_NEXT);
    });
    PressPage(100, 100);
    Clock().SetSleepObserver({});
    ASSERT_TRUE(injected);
    Idle();
    EXPECT_EQ(PixelAt(800, 550), 7) << "the press during the fill did not fill";
    EXPECT_EQ(PixelAt(100, 100), kFill) << "Clear did not run";
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
    EXPECT_EQ(SoundsPlayed().size(), 3u) << "one fill: start, loop, stop";
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_EQ(currentCursor, editCursor) << "the mouse move chose the cursor again";
}

}  // namespace
