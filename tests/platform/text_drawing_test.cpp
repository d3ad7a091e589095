// Solid rectangles, frames, blended masks and the headless box font, read
// back from tiny surfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/backends/headless/block_text_rasterizer.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/text_drawing.h"

namespace {

using platform::Framebuffer;

// Draws rectangles, frames and coverage masks into framebuffers a few pixels wide and compares the
// pixels with an expected picture. Each drawing test builds a framebuffer with a device context on
// top, draws through the context, then reads the framebuffer directly. The clip given at
// construction bounds what may change, and a callback gathers the areas that drawing reports. The
// rasterizer tests need no surface: they look at the mask that Render returns, or at which
// rasterizer is current.
struct Screen {
    Framebuffer pixels;
    HDC dc = nullptr;
    std::vector<RECT> reported;

    Screen(int width, int height, std::vector<RECT> clip) : pixels(width, height, 0) {
        // The callback captures this and the context is given the address of pixels, so the object
        // must stay where it was built; copying is deleted below for that reason.
        dc = platform::gdi::CreateSurfaceDC(nullptr, &pixels, {0, 0}, std::move(clip),
                                            [this](const RECT& r) { reported.push_back(r); });
    }
    ~Screen() { platform::gdi::DestroySurfaceDC(dc); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // One character a pixel: '.' black, 'R' red, otherwise '?'.
    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < pixels.height; ++y) {
            std::string row;
            for (int x = 0; x < pixels.width; ++x) {
                const uint32_t p = pixels.At(x, y);
                row += p == 0 ? '.' : p == 0x00FF0000 ? 'R' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST(TextDrawing, FramesAndFillsStayInsideTheirRectangleAndTheClip) {
    Screen screen(7, 5, {{0, 0, 6, 5}});  // the last column is outside the clip
    // Right and bottom are exclusive: {1, 1, 5, 4} covers columns 1 to 4 and rows 1 to 3, so a
    // border of 1 leaves just columns 2 and 3 of row 2 black.
    platform::gdi::FrameRect(screen.dc, RECT{1, 1, 5, 4}, RGB(255, 0, 0), 1);
    EXPECT_EQ(screen.Picture(), (std::vector<std::string>{
                                    ".......",
                                    ".RRRR..",
                                    ".R..R..",
                                    ".RRRR..",
                                    ".......",
                                }));

    Screen thick(7, 5, {{0, 0, 6, 5}});
    platform::gdi::FrameRect(thick.dc, RECT{0, 0, 4, 3}, RGB(255, 0, 0), 2);  // covers it all
    // The rectangle runs past the surface; the clip ends before column 6 and the surface before
    // row 5, which leaves columns 4 and 5 of rows 3 and 4.
    platform::gdi::FillSolidRect(thick.dc, RECT{4, 3, 9, 9}, RGB(255, 0, 0));
    EXPECT_EQ(thick.Picture(), (std::vector<std::string>{
                                   "RRRR...",
                                   "RRRR...",
                                   "RRRR...",
                                   "....RR.",
                                   "....RR.",
                               }));
}

TEST(TextDrawing, MaskBlendsByCoverageAndIsClipped) {
    Screen screen(3, 2, {{0, 0, 2, 2}});
    const platform::TextMask mask{3, 2, 1, {255, 128, 0, 64, 255, 1}};
    // One column off the left edge; the surface's last column is clipped.
    platform::gdi::DrawTextMask(screen.dc, -1, 0, mask, RGB(255, 255, 255));
    // At x = -1 the mask's first column falls away, so row 0 uses coverage 128 and 0, and row 1
    // uses 255 and 1. White over black at 128 gives 255 * 128 / 255 = 128, which is 0x80 in each
    // channel.
    EXPECT_EQ(screen.pixels.pixels, (std::vector<uint32_t>{0x808080, 0, 0, 0xFFFFFF, 0x010101, 0}));
    ASSERT_EQ(screen.reported.size(), 1u);
    EXPECT_EQ(screen.reported[0].right, 2);

    // A mask whose coverage does not fill its size draws nothing.
    Screen untouched(3, 2, {{0, 0, 3, 2}});
    platform::gdi::DrawTextMask(untouched.dc, 0, 0, platform::TextMask{3, 2, 1, {255, 255}},
                                RGB(255, 255, 255));
    EXPECT_EQ(untouched.pixels.pixels, std::vector<uint32_t>(6, 0));
}

TEST(BlockTextRasterizer, DrawsABoxPerCharacterAndLeavesSpacesBlank) {
    platform::TextRasterizer& blocks = platform::headless::BlockTextRasterizer();
    const platform::TextMask mask = blocks.Render("arial", 10, false, "ab c");
    // Four cells of 5 columns with 1 column between them make 4 * 5 + 3 = 23. The space keeps its
    // cell, so 7 blank columns separate b from c.
    ASSERT_EQ(mask.width, 23);
    ASSERT_EQ(mask.height, 10);
    std::string columns;
    for (int x = 0; x < mask.width; ++x) columns += mask.alpha[9 * mask.width + x] == 255 ? '#' : '.';
    EXPECT_EQ(columns, "#####.#####.......#####");
    EXPECT_EQ(mask.alpha[0], 255);

    EXPECT_EQ(blocks.Render("arial", 10, true, "\xC3\xA9").width, 5);  // one code point, one box
    EXPECT_TRUE(blocks.Render("arial", 0, false, "a").alpha.empty());
}

TEST(TextRasterizer, InstalledRasterizerIsCurrentUntilRemoved) {
    platform::TextRasterizer& before = platform::CurrentTextRasterizer();
    platform::TextRasterizer& blocks = platform::headless::BlockTextRasterizer();
    platform::InstallTextRasterizer(&blocks);
    EXPECT_EQ(&platform::CurrentTextRasterizer(), &blocks);
    // With null installed there is still a current rasterizer to call; it answers with an empty
    // mask.
    platform::InstallTextRasterizer(nullptr);
    const platform::TextMask none = platform::CurrentTextRasterizer().Render("arial", 10, false, "a");
    EXPECT_EQ(none.width, 0);
    EXPECT_TRUE(none.alpha.empty());
    platform::InstallTextRasterizer(&before);
}

}  // namespace
