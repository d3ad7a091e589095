// The coloring screen as composed: the four border strips from their two
// bitmaps, the page 1:1 in the drawing area, the page's title strip, and no
// GDI object left behind.
#include "page/page_counter.h"
#include "screen/coloring_screen.h"
#include "screen/intro_screen.h"
#include "screen/title_strip.h"
#include "tests/screen/screen_fixture.h"
#include "tests/support/page_file_bytes.h"

namespace {

using namespace page_file_bytes;

// Paints the coloring screen and compares it pixel by pixel with the border and title bitmaps and
// the loaded page. The screen is first flooded with this marker colour, so a pixel that the
// drawing missed or should have left alone can be told apart. WrongPixels counts mismatches in a
// rectangle and hands its callback coordinates relative to that rectangle's corner. The loaded
// page and the page counter are shared between cases and have to be reset for each.
constexpr uint32_t kUntouched = 0x123456;

class ColoringScreenTest : public ScreenTest {
protected:
    void FillScreen(uint32_t colour) {
        Draw([colour](HDC dc) {
            for (int y = 0; y < 768; ++y)
                for (int x = 0; x < 1024; ++x) SetPixel(dc, x, y, platform::ColorrefFromPixel(colour));
        });
    }

    // Takes coordinates from the top left of the drawing area, while the page is stored bottom row
    // first: row 587 on the screen is row 0 in memory. The index goes through the page's own
    // colour table and comes back as 0xRRGGBB.
    static uint32_t PageColourAt(int column, int row) {
        const LoadPages& page = GetLoadPages();
        const BYTE index = page.m_lpDib[static_cast<size_t>(kHeight - 1 - row) * kWidth + column];
        const RGBQUAD& c = page.m_bmp.bmiColors[index];
        return (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue;
    }

    // The right and bottom limits are exclusive: 414 + 196 = 610 and 705 + 40 = 745.
    static bool InTitleStrip(int x, int y) { return x >= 414 && x < 610 && y >= 705 && y < 745; }
};

TEST_F(ColoringScreenTest, FrameAndTitleComeFromTheirBitmapsAndThePageFillsTheDrawingArea) {
    struct Case {
        const char* what;
        int page;  // -1: no page loaded
    };
    for (Case c : {Case{"page 0, title 4", 0}, Case{"page 5, title 0", 5}, Case{"no page", -1}}) {
        SCOPED_TRACE(c.what);
        // The case without a page comes last, so a page left over from the earlier cases would
        // show up there.
        ResetLoadPages();
        GetLoadPages().InitPalette();
        ResetPageCounter();
        if (c.page >= 0) {
            ASSERT_TRUE(WriteBytes("page.t17", EightBitPage(PatternPixels(), OwnColourTable())));
            ASSERT_EQ(GetLoadPages().LoadCOL("page.t17"), 1);
            // The page number is reached by stepping the counter from its reset state. The file is
            // the same in each case; only the counter, and with it the title, differs.
            for (int i = 0; i < c.page; ++i) GetPageCounter().NextPage();
        }
        FillScreen(kUntouched);
        Paint(ComposeColoringScreen);

        const int title = GetPageCounter().GetTitleIndex();
        EXPECT_EQ(WrongPixels(0, 0, 1024, 90, [](int x, int y) { return BitmapAt(hbmTopBottomBorder, x, y); }), 0)
            << "top border";
        EXPECT_EQ(WrongPixels(0, 678, 1024, 90,
                              [title](int x, int y) {
                                  // Here y counts from 678, so y = 27 is the title's first row;
                                  // for title 4 that is row 160 of the titles bitmap.
                                  if (InTitleStrip(x, 678 + y)) return BitmapAt(hbmTitles, x - 414, 40 * title + y + 678 - 705);
                                  return BitmapAt(hbmTopBottomBorder, x, 90 + y);
                              }),
                  0)
            << "bottom border and title strip";
        EXPECT_EQ(WrongPixels(0, 90, 90, 588, [](int x, int y) { return BitmapAt(hbmLeftRightBorder, x, y); }), 0)
            << "left border";
        EXPECT_EQ(WrongPixels(934, 90, 90, 588, [](int x, int y) { return BitmapAt(hbmLeftRightBorder, 90 + x, y); }),
                  0)
            << "right border";
        // This pixel and the next are where an offset into a shared bitmap that is one off would
        // show first.
        EXPECT_EQ(ScreenAt(934, 90), BitmapAt(hbmLeftRightBorder, 90, 0)) << "first column of the right border";
        EXPECT_EQ(ScreenAt(90, 678), BitmapAt(hbmTopBottomBorder, 90, 90)) << "first row of the bottom border";
        if (c.page >= 0) {
            EXPECT_EQ(WrongPixels(90, 90, kWidth, kHeight, PageColourAt), 0) << "drawing area";
            // The page is 844 x 588 from (90, 90), so its last pixel lies at (933, 677), right
            // before the borders.
            EXPECT_EQ(ScreenAt(933, 677), PageColourAt(843, 587)) << "last pixel of the page";
        } else {
            // Nothing to show: the drawing area is the buffer's own black, not what was there before.
            EXPECT_EQ(ScreenAt(500, 300), 0u);
        }
    }
}

TEST_F(ColoringScreenTest, TitleStripCopiesItsOwnFortyRowsAndNothingAround) {
    // The first and the last strip: title 50 starts at row 2000 of the bitmap.
    for (int title : {0, 50}) {
        SCOPED_TRACE(title);
        FillScreen(kUntouched);
        // Only the strip is drawn, so the marker colour must survive all around it.
        Draw([title](HDC dc) { DrawTitleStrip(dc, title); });
        EXPECT_EQ(WrongPixels(414, 705, 196, 40, [title](int x, int y) { return BitmapAt(hbmTitles, x, 40 * title + y); }),
                  0);
        // Starts one pixel further left and ends one further right than the strip, which takes in
        // the corners.
        EXPECT_EQ(WrongPixels(413, 704, 198, 1, [](int, int) { return kUntouched; }), 0) << "row above";
        EXPECT_EQ(WrongPixels(413, 745, 198, 1, [](int, int) { return kUntouched; }), 0) << "row below";
        EXPECT_EQ(ScreenAt(413, 720), kUntouched);
        EXPECT_EQ(ScreenAt(610, 720), kUntouched);
    }
}

TEST_F(ColoringScreenTest, ManyPaintsOfEitherScreenLeaveNoGdiObjectBehind) {
    ASSERT_TRUE(WriteBytes("page.t17", EightBitPage(PatternPixels(), OwnColourTable())));
    // Loaded before the first count, so objects that loading creates are not mistaken for a leak.
    ASSERT_EQ(GetLoadPages().LoadCOL("page.t17"), 1);
    const platform::gdi::LiveObjects before = platform::gdi::CountLiveObjects();
    for (int i = 0; i < 40; ++i) {
        Paint(ComposeColoringScreen);
        // The temporary is built and destroyed within this statement, so what its destructor
        // releases is gone before the final count.
        Paint([](HDC dc) { IntroScreen{dc}; });
    }
    const platform::gdi::LiveObjects after = platform::gdi::CountLiveObjects();
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(after.memoryDCs, before.memoryDCs);
    EXPECT_EQ(after.windowDCs, before.windowDCs);
    EXPECT_EQ(after.Total(), before.Total());
}

}  // namespace
