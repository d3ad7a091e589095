// Every refresh of a fill or a clear leaves on the monitor exactly what a
// whole redraw of the page would show at that moment, whatever the page holds
// around the wave, while presenting only what changed.
#include <algorithm>

#include "tests/page/fill_page_fixture.h"

namespace {

// Many colours, with short outline strokes that bound nothing: a fill pressed
// anywhere spreads over the whole page, painting over every other colour.
uint8_t Varied(int x, int y) {
    if (x % 60 == 7 && y % 50 < 20) return 0;
    const auto colour = static_cast<uint8_t>(1 + (x * 7 + y * 13) % 255);
    return colour == 29 ? 30 : colour;  // 29 is the fill colour, which would bound the fill
}

class RefreshShowsPage : public PageAnimationTest {
protected:
    // From now on, whenever the screen has been presented since the last
    // sleep, checks that it shows the page as it was at that sleep: what the
    // refresh in between drew.
    void WatchRefreshes() {
        m_shown = PageNow();
        m_presents = Screen().PresentCount();
        Clock().SetSleepObserver([this](uint32_t) {
            if (Screen().PresentCount() != m_presents) {
                m_presents = Screen().PresentCount();
                ExpectScreenShows(m_shown);
                ++m_checks;
            }
            if (!std::equal(m_shown.begin(), m_shown.end(), GetLoadPages().m_lpDib.get())) m_shown = PageNow();
        });
    }
    void StopWatching() { Clock().SetSleepObserver({}); }

    static std::vector<uint8_t> PageNow() {
        return {GetLoadPages().m_lpDib.get(), GetLoadPages().m_lpDib.get() + kPagePixels};
    }

    // The drawing area as presented against the page's colours, as a whole
    // redraw puts them there.
    void ExpectScreenShows(const std::vector<uint8_t>& page) {
        const RGBQUAD* table = GetLoadPages().m_bmp.bmiColors;
        const platform::Framebuffer& screen = Screen().Shown();
        int wrong = 0;
        for (int y = 0; y < kPageHeight; ++y) {
            for (int x = 0; x < kPageWidth; ++x) {
                const RGBQUAD& c = table[page[Offset(x, y)]];
                const uint32_t expected = (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue;
                if (screen.At(kPageOrigin + x, kPageOrigin + y) != expected && wrong++ < 3)
                    ADD_FAILURE() << "check " << m_checks << ": pixel (" << x << ", " << y << ")";
            }
        }
        m_wrong += wrong;
    }

    std::vector<uint8_t> m_shown;
    int m_presents = 0;
    int m_checks = 0;
    int m_wrong = 0;
};

TEST_F(RefreshShowsPage, AtEachRefreshOfAFill) {
    StartOn(Varied);
    WatchRefreshes();
    const int64_t presentedBefore = Screen().PresentedPixels();
    const int presentsBefore = Screen().PresentCount();
    PressPage(400, 300);
    const int64_t presented = Screen().PresentedPixels() - presentedBefore;
    const int presents = Screen().PresentCount() - presentsBefore;
    StopWatching();
    ExpectScreenShows(PageNow());
    EXPECT_EQ(m_wrong, 0);
    // N painted pixels take N + 1 points, a refresh every 2,501: each
    // refresh but the first is checked at the wait that follows it.
    const std::vector<uint8_t> page = PageNow();
    const auto painted = std::count(page.begin(), page.end(), 29);
    EXPECT_GT(painted, 490000) << "the fill covered the page";
    EXPECT_EQ(m_checks, (painted + 1) / 2501 - 1);
    // Each refresh presents the wave's front, not the box around it, which is
    // most of the page once the wave has spread.
    EXPECT_LT(presented, int64_t{presents} * kPagePixels / 4);
}

TEST_F(RefreshShowsPage, AtEachBandOfAClear) {
    StartOn(Varied);
    WatchRefreshes();
    Key('C', 'c');
    StopWatching();
    EXPECT_EQ(m_checks, 119) << "120 bands, each but the first checked at the wait that follows it";
    ExpectScreenShows(PageNow());
    EXPECT_EQ(m_wrong, 0);
    EXPECT_EQ(PixelAt(843, 587), 225) << "the clear reached the far corner";
}

}  // namespace
