// Drawing the page on a window of the headless screen: exactly the page's
// colours in the drawing area and nothing outside it.
#include "page/load_pages.h"
#include "platform/gdi/device_context.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace page_file_bytes;

// Written as 0xRRGGBB, the form in which the tests compare screen pixels. Its three bytes differ,
// so swapped channels would show. SetPixel needs the conversion because a COLORREF keeps red in
// its low byte.
constexpr uint32_t kBackground = 0x123456;

class DrawPicDibTest : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        // The page object is reached through a global accessor, so it is reset here; the test
        // without a page relies on none being left over.
        ResetLoadPages();
        GetLoadPages().InitPalette();
        m_window = TopLevel(0, 0, 1024, 768);
        Pump();
        // A known colour everywhere, to see what the page did not cover.
        HDC dc = GetDC(m_window);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) SetPixel(dc, x, y, platform::ColorrefFromPixel(kBackground));
        ReleaseDC(m_window, dc);
    }
    void TearDown() override {
        ResetLoadPages();
        WindowSystemTest::TearDown();
    }

    static uint32_t At(int x, int y) { return platform::ui::Screen().At(x, y); }

    ScratchFolder m_folder;
    HWND m_window = nullptr;
};

TEST_F(DrawPicDibTest, ThePageShowsInItsOwnColoursFrom90To933And677) {
    const std::vector<RGBQUAD> table = OwnColourTable();
    ASSERT_TRUE(WriteBytes("page.t17", EightBitPage(PatternPixels(), table)));
    ASSERT_EQ(GetLoadPages().LoadCOL("page.t17"), 1);
    // Counted before the call, so a DC that RedrawPicDib took and kept would show as one more
    // afterwards.
    const int windowDCs = platform::gdi::CountLiveObjects().windowDCs;
    ASSERT_EQ(GetLoadPages().RedrawPicDib(m_window), 1);
    EXPECT_EQ(platform::gdi::CountLiveObjects().windowDCs, windowDCs) << "the window's DC is given back";

    const Bytes pixels = PatternPixels();
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Bottom row first in the buffer, top row first on the screen.
            const RGBQUAD& colour = table[pixels[static_cast<size_t>(kHeight - 1 - y) * kWidth + x]];
            // RGBQUAD stores blue first, so the channels are shifted into the screen's order. With
            // the row flipped, y = 0 reads buffer row 587, which starts at byte 495,428.
            const uint32_t expected = (uint32_t{colour.rgbRed} << 16) | (colour.rgbGreen << 8) | colour.rgbBlue;
            wrong += At(90 + x, 90 + y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    // Checks a frame one pixel wide around the page, corners included: 90 + 844 = 934 is the first
    // column past it and 90 + 588 = 678 the first row.
    for (int i = 89; i <= 934; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i, 89), kBackground);
        EXPECT_EQ(At(i, 678), kBackground);
    }
    for (int i = 89; i <= 678; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(89, i), kBackground);
        EXPECT_EQ(At(934, i), kBackground);
    }
}

// SetUp prepares the palette but loads nothing, so the call must return 0 and still balance its DC
// on that path.
TEST_F(DrawPicDibTest, BeforeAnyPageIsLoadedNothingIsDrawn) {
    const int windowDCs = platform::gdi::CountLiveObjects().windowDCs;
    EXPECT_EQ(GetLoadPages().RedrawPicDib(m_window), 0);
    EXPECT_EQ(platform::gdi::CountLiveObjects().windowDCs, windowDCs) << "the window's DC is given back";
    EXPECT_EQ(At(90, 90), kBackground);
    EXPECT_EQ(At(500, 400), kBackground);
    EXPECT_EQ(At(933, 677), kBackground);
}

}  // namespace
