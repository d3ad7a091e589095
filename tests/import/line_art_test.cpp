// Making line art from pictures held in memory: closed regions none under 30 pixels, lines at least 3 pixels
// thick, a frame round the page, gaps of up to 2 pixels closed and wider ones kept, specks gone, the picture
// centred with its shape kept, and pictures with no lines refused.
#include "import/line_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "page/load_pages.h"
#include "page/palette.h"
#include "tests/support/line_art_pictures.h"
#include "tests/support/page_regions.h"

namespace {

using line_art_pictures::Draw;
using line_art_pictures::Plain;
using line_art_pictures::Ring;

// Draws small pictures in memory, hands them to MakeLineArt and examines the page indices and the
// report that come back. ExpectFillablePage holds the checks shared by the successful conversions,
// and the tests add what is special to their picture. Whether a ring is closed is judged by
// comparing the region at the page's centre with the one near its corner: different regions mean a
// whole outline, the same region means an opening. Refused pictures must give a problem and no
// indices.
constexpr int kCentreX = kPageWidth / 2, kCentreY = kPageHeight / 2;
// Inside the frame, far from any ring of these pictures.
constexpr int kCornerX = 10, kCornerY = 10;

bool IsInk(const std::vector<uint8_t>& page, int x, int y) {
    // The page is stored row by row from the top. There is no bounds check, so callers must keep x
    // and y on the page.
    return page[static_cast<size_t>(y) * kPageWidth + x] == kOutlineIndex;
}

// Every outline pixel lies in some 3 x 3 block of outline.
int ThinPixels(const std::vector<uint8_t>& page) {
    int thin = 0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            if (!IsInk(page, x, y)) continue;
            bool inBlock = false;
            // A 3 x 3 block that covers (x, y) has its top left corner at most 2 pixels up and 2
            // to the left, which leaves nine blocks to try. The search stops at the first solid
            // one.
            for (int top = y - 2; top <= y && !inBlock; ++top)
                for (int left = x - 2; left <= x && !inBlock; ++left) {
                    // Blocks that stick out of the page do not count, and starting from false also
                    // keeps IsInk from indexing outside it. For pixel (0, 0) only the block at (0,
                    // 0) is left.
                    bool solid = top >= 0 && left >= 0 && top + 3 <= kPageHeight && left + 3 <= kPageWidth;
                    for (int dy = 0; dy < 3 && solid; ++dy)
                        for (int dx = 0; dx < 3 && solid; ++dx) solid = IsInk(page, left + dx, top + dy);
                    inBlock = solid;
                }
            thin += !inBlock;
        }
    return thin;
}

// What holds for every page an import makes.
void ExpectFillablePage(const LineArt& art) {
    // A failed ASSERT leaves only this helper, not the test that called it, so a caller that goes
    // on to use the indices has to look at the problem itself.
    ASSERT_EQ(art.problem, LineArtProblem::None);
    ASSERT_EQ(art.indices.size(), static_cast<size_t>(kPageWidth) * kPageHeight);
    EXPECT_TRUE(std::all_of(art.indices.begin(), art.indices.end(),
                            [](uint8_t i) { return i == kOutlineIndex || i == kBlankIndex; }));
    // Gaps are counted and checked once, so a broken frame gives one failure and not one for each
    // pixel.
    int frameGaps = 0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (x < 3 || y < 3 || x >= kPageWidth - 3 || y >= kPageHeight - 3) frameGaps += !IsInk(art.indices, x, y);
    EXPECT_EQ(frameGaps, 0) << "the frame round the page edge is whole";
    EXPECT_EQ(ThinPixels(art.indices), 0) << "every line is at least 3 pixels thick";
    const PageRegions regions = FindPageRegions(art.indices);
    // min_element of an empty list gives its end, which must not be dereferenced, so this check
    // has to come first.
    ASSERT_FALSE(regions.sizes.empty());
    const int smallest = *std::min_element(regions.sizes.begin(), regions.sizes.end());
    EXPECT_GE(smallest, kSmallestRegion);
    // The report's figures are compared with regions counted afresh from the finished page.
    EXPECT_EQ(art.report.regions, static_cast<int>(regions.sizes.size()));
    EXPECT_EQ(art.report.smallestRegion, smallest);
}

TEST(LineArt, RingsBecomeClosedRegionsWhateverTheDrawing) {
    struct Case {
        const char* what;
        platform::RgbaPicture picture;
    };
    const Case cases[] = {
        {"a clean ring at the page's own size", Draw(838, 582, {{419, 291, 150, 1.5}})},
        {"an anti-aliased 1-pixel ring with a 1-pixel gap", Draw(838, 582, {{419, 291, 150, 1, 0, 1}}, true)},
        {"a hard 1-pixel ring with a 2-pixel gap", Draw(838, 582, {{419, 291, 150, 1, 0, 2}})},
        {"a 5-pixel ring with a 2-pixel gap", Draw(838, 582, {{419, 291, 150, 5, 0, 2}})},
        {"a grey scan with noise, enlarged", Draw(422, 294, {{211, 147, 80, 2}}, true, 200, 40, 12)},
        {"a large drawing with 1-pixel lines, shrunk", Draw(1676, 1164, {{838, 582, 300, 1}})},
        {"a wide picture", Draw(800, 200, {{400, 100, 60, 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineArt art = MakeLineArt(c.picture);
        ExpectFillablePage(art);
        if (art.problem != LineArtProblem::None) continue;
        const PageRegions regions = FindPageRegions(art.indices);
        // The centre must lie in a region at all. A negative answer there would also differ from
        // the corner's, and the next check would pass without a closed ring.
        ASSERT_GE(regions.At(kCentreX, kCentreY), 0);
        EXPECT_NE(regions.At(kCentreX, kCentreY), regions.At(kCornerX, kCornerY))
            << "the ring's inside is its own region";
    }
}

TEST(LineArt, ClosesNarrowGapsOnlyAndSaysSo) {
    const LineArt narrow = MakeLineArt(Draw(838, 582, {{419, 291, 150, 1, 0, 2}}));
    ExpectFillablePage(narrow);
    EXPECT_GE(narrow.report.linesJoined, 1);

    // A wide opening is part of the drawing, a door say: it stays open.
    const LineArt wide = MakeLineArt(Draw(838, 582, {{419, 291, 150, 2, 0, 12}}));
    ExpectFillablePage(wide);
    const PageRegions regions = FindPageRegions(wide.indices);
    EXPECT_EQ(regions.At(kCentreX, kCentreY), regions.At(kCornerX, kCornerY));
}

TEST(LineArt, RemovesSpecksAndInksOverTinyLoops) {
    // Twenty 2 x 2 specks along the top, and a loop too small to colour.
    std::vector<Ring> rings{{419, 291, 150, 2}, {700, 450, 4, 3}};
    // At 838 x 582 the picture fills the inside of the frame unscaled, so picture pixel (x, y)
    // lands on page pixel (x + 3, y + 3). The checks below rely on this.
    platform::RgbaPicture picture = Draw(838, 582, rings);
    for (int i = 0; i < 20; ++i)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                // Speck i starts at x = 60 + 35 * i, y = 40, so the last one covers x = 725 and
                // 726, still inside the picture and well above both rings. Four bytes make a
                // pixel, and the alpha byte is left as it was.
                uint8_t* pixel = &picture.rgba[((40 + dy) * 838 + 60 + 35 * i + dx) * 4];
                pixel[0] = pixel[1] = pixel[2] = 0;
            }
    const LineArt art = MakeLineArt(picture);
    ExpectFillablePage(art);
    // Exactly 20: neither the big ring nor the tiny loop may be counted as a speck.
    EXPECT_EQ(art.report.specksRemoved, 20);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(IsInk(art.indices, 3 + 60 + 35 * i, 3 + 40)) << "speck " << i;
    EXPECT_TRUE(IsInk(art.indices, 3 + 700, 3 + 450)) << "the tiny loop's inside is outline now";
}

TEST(LineArt, CentresThePictureAndKeepsItsShape) {
    // The ring measures 2 * 60 + 2 = 122 pixels across its outer edge. The scale is 838 / 800 =
    // 1.0475, which makes it about 128 pixels on the page and the picture about 210 high.
    const LineArt art = MakeLineArt(Draw(800, 200, {{400, 100, 60, 2}}));
    ASSERT_EQ(art.problem, LineArtProblem::None);
    int left = kPageWidth, right = 0, top = kPageHeight, bottom = 0;
    // The 3-pixel frame is skipped, or the extremes found would be those of the page and not of
    // the ring.
    for (int y = 3; y < kPageHeight - 3; ++y)
        for (int x = 3; x < kPageWidth - 3; ++x)
            if (IsInk(art.indices, x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Pixels are numbered from 0, so the middle of a row of width W is (W - 1) / 2, which is W / 2
    // - 0.5.
    EXPECT_NEAR((left + right) / 2.0, kPageWidth / 2.0 - 0.5, 2);
    EXPECT_NEAR((top + bottom) / 2.0, kPageHeight / 2.0 - 0.5, 2);
    EXPECT_NEAR(right - left, bottom - top, 3) << "the ring is still round";
    // The picture is as wide as the inside of the frame: a 120-pixel ring in
    // an 800-pixel picture is 120 x 838 / 800 pixels across on the page.
    EXPECT_NEAR(right - left, 122 * 838 / 800.0, 4);
}

TEST(LineArt, RefusesPicturesWithoutLines) {
    struct Case {
        const char* what;
        platform::RgbaPicture picture;
        LineArtProblem problem;
    };
    platform::RgbaPicture oneSpeck = Plain(400, 300, 255);
    // In a picture 400 wide, the offsets 0, 1, 400 and 401 make a 2 x 2 block. Only the three
    // colour bytes are set, so the speck stays opaque.
    for (int i : {0, 1, 400, 401}) std::fill_n(&oneSpeck.rgba[(150 * 400 + 200 + i) * 4], 3, 0);
    platform::RgbaPicture transparent = Plain(400, 300, 0);
    for (size_t i = 3; i < transparent.rgba.size(); i += 4) transparent.rgba[i] = 0;
    const Case cases[] = {
        {"all white", Plain(400, 300, 255), LineArtProblem::NoLines},
        {"all mid-grey", Plain(400, 300, 140), LineArtProblem::NoLines},
        {"lines too faint", Draw(400, 300, {{200, 150, 100, 3}}, false, 255, 225), LineArtProblem::NoLines},
        {"a single speck of dirt", oneSpeck, LineArtProblem::NoLines},
        {"black, but see-through: paper", transparent, LineArtProblem::NoLines},
        {"all black", Plain(400, 300, 0), LineArtProblem::AllDark},
        {"white lines on black", Draw(400, 300, {{200, 150, 100, 3}}, false, 0, 255), LineArtProblem::AllDark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineArt art = MakeLineArt(c.picture);
        EXPECT_EQ(art.problem, c.problem);
        EXPECT_TRUE(art.indices.empty());
    }
}

}  // namespace
