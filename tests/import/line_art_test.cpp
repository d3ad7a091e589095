// Making line art from pictures held in memory: closed regions none under 30 pixels, lines at least 3 pixels
// thick, a frame round the page, gaps of up to 2 pixels closed and wider ones kept, specks gone, the drawing
// itself fitted and centred with its shape kept, grey and coloured lines kept whole, and pictures that are
// not line art refused.
#include "import/line_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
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
        {"a clean ring at the page's own size", Draw(838, 582, {{419, 291, 150, 1.5}, {419, 291, 60, 1.5}})},
        {"an anti-aliased 1-pixel ring with a 1-pixel gap", Draw(838, 582, {{419, 291, 150, 1, 0, 1}, {419, 291, 60, 1}}, true)},
        {"a hard 1-pixel ring with a 2-pixel gap", Draw(838, 582, {{419, 291, 150, 1, 0, 2}, {419, 291, 60, 1}})},
        {"a 5-pixel ring with a 2-pixel gap", Draw(838, 582, {{419, 291, 150, 5, 0, 2}, {419, 291, 60, 5}})},
        {"a grey scan with noise, enlarged", Draw(422, 294, {{211, 147, 80, 2}, {211, 147, 30, 2}}, true, 200, 40, 12)},
        {"a large drawing with 1-pixel lines, shrunk", Draw(1676, 1164, {{838, 582, 300, 1}, {838, 582, 120, 1}})},
        {"a wide picture", Draw(800, 200, {{400, 100, 60, 2}, {400, 100, 25, 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineArt art = MakeLineArt(c.picture);
        ExpectFillablePage(art);
        if (art.problem != LineArtProblem::None) continue;
        const PageRegions regions = FindPageRegions(art.indices);
        ASSERT_GE(regions.At(kCentreX, kCentreY), 0);
        EXPECT_NE(regions.At(kCentreX, kCentreY), regions.At(kCornerX, kCornerY))
            << "the ring's inside is its own region";
    }
}

// A hard black outline of a box, 3 pixels wide, with an opening `gap` rows
// high in its right-hand side.
void Outline(platform::RgbaPicture& picture, int left, int top, int right, int bottom, int gap) {
    auto ink = [&picture](int x, int y) { std::fill_n(&picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4], 3, 0); };
    const int middle = (top + bottom) / 2;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const bool edge = x < left + 3 || y < top + 3 || x >= right - 3 || y >= bottom - 3;
            const bool opening = x >= right - 3 && y >= middle && y < middle + gap;
            if (edge && !opening) ink(x, y);
        }
}

TEST(LineArt, ClosesGapsOfTwoPixelsButNotThree) {
    // The drawing is as high as the page has room for, so that its pixels are the page's.
    constexpr int kTop = (582 - 558) / 2;
    struct Case {
        int gap;
        bool closed;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{12, false}}) {
        SCOPED_TRACE(std::to_string(c.gap) + "-pixel gap");
        platform::RgbaPicture picture = Plain(838, 582, 255);
        Outline(picture, 69, kTop, 769, kTop + 558, c.gap);
        Outline(picture, 300, 200, 500, 380, 0);
        const LineArt art = MakeLineArt(picture, true);  // an open box leaves only two regions
        ExpectFillablePage(art);
        const PageRegions regions = FindPageRegions(art.indices);
        EXPECT_EQ(regions.At(kCentreX + 250, kCentreY) != regions.At(kCornerX, kCornerY), c.closed);
        EXPECT_EQ(art.report.linesJoined, c.closed ? 1 : 0);
    }
}

// A solid block of ink with a hole of `holeWidth` x `holeHeight` in it, at (x, y).
void BlockWithHole(platform::RgbaPicture& picture, int x, int y, int holeWidth, int holeHeight) {
    for (int dy = 0; dy < 20; ++dy)
        for (int dx = 0; dx < 20; ++dx) {
            const bool hole = dx >= 6 && dx < 6 + holeWidth && dy >= 6 && dy < 6 + holeHeight;
            std::fill_n(&picture.rgba[(static_cast<size_t>(y + dy) * picture.width + x + dx) * 4], 3, hole ? 255 : 0);
        }
}

TEST(LineArt, ThirtyPixelsAreEnoughToColourOrToKeepAsInk) {
    // Drawn at the page's own size with lines thick enough already, so that
    // only the small parts' sizes decide.
    constexpr int kTop = (582 - 558) / 2;
    struct Case {
        const char* what;
        int width, height;  // of a hole in a block of ink, or of a speck of ink on paper
        bool speck;
        bool kept;
        bool besideSmaller;  // with a block holding a 28-pixel space elsewhere
    };
    const Case cases[] = {
        {"a space of 30 pixels", 5, 6, false, true, false},
        {"a space of 28 pixels", 4, 7, false, false, false},
        {"a space of 30 pixels beside one of 28", 5, 6, false, true, true},
        {"a speck of 30 pixels", 5, 6, true, true, false},
        {"a speck of 28 pixels", 4, 7, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RgbaPicture picture = Plain(838, 582, 255);
        Outline(picture, 69, kTop, 769, kTop + 558, 0);
        Outline(picture, 300, 200, 500, 380, 0);
        if (c.speck) {
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    std::fill_n(&picture.rgba[(static_cast<size_t>(100 + y) * 838 + 150 + x) * 4], 3, 0);
        } else {
            BlockWithHole(picture, 150, 100, c.width, c.height);
        }
        if (c.besideSmaller) BlockWithHole(picture, 600, 100, 4, 7);
        const LineArt art = MakeLineArt(picture);
        ExpectFillablePage(art);
        EXPECT_EQ(art.report.regions, !c.speck && c.kept ? 4 : 3);
        if (c.speck) {
            EXPECT_EQ(art.report.specksRemoved, c.kept ? 0 : 1);
            // The drawing's box starts at (69, 12) of the picture and at (72, 15) of the page.
            EXPECT_EQ(IsInk(art.indices, 150 + 3 + 2, 100 + 3 + 3), c.kept) << "the speck's place";
        } else {
            EXPECT_EQ(art.report.regionsFilledIn, (c.kept ? 0 : 1) + (c.besideSmaller ? 1 : 0));
            if (c.kept) {
                EXPECT_EQ(art.report.smallestRegion, 30);
            }
        }
    }
}

TEST(LineArt, ACleanDrawingNeedsNoMending) {
    // Thick closed lines, no specks, no gaps: the report says nothing was
    // changed, the frame's own three pixels included.
    constexpr int kTop = (582 - 558) / 2;
    platform::RgbaPicture picture = Plain(838, 582, 255);
    Outline(picture, 69, kTop, 769, kTop + 558, 0);
    Outline(picture, 300, 200, 500, 380, 0);
    const LineArt art = MakeLineArt(picture);
    ExpectFillablePage(art);
    EXPECT_EQ(art.report.specksRemoved, 0);
    EXPECT_EQ(art.report.linesJoined, 0);
    EXPECT_EQ(art.report.pixelsThickened, 0);
    EXPECT_EQ(art.report.regionsFilledIn, 0);
}

TEST(LineArt, RemovesSpecksAndInksOverTinyLoops) {
    // Twenty 2 x 2 specks inside the ring, and a loop too small to colour.
    std::vector<Ring> rings{{419, 291, 250, 2}, {419, 291, 80, 2}, {600, 291, 4, 3}};
    platform::RgbaPicture picture = Draw(838, 582, rings);
    const int speckX[] = {250, 300, 350, 450, 500};
    for (int i = 0; i < 20; ++i)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                uint8_t* pixel = &picture.rgba[((150 + 80 * (i / 5) + dy) * 838 + speckX[i % 5] + dx) * 4];
                pixel[0] = pixel[1] = pixel[2] = 0;
            }
    const LineArt art = MakeLineArt(picture);
    ExpectFillablePage(art);
    EXPECT_EQ(art.report.specksRemoved, 20);
    EXPECT_EQ(FindPageRegions(art.indices).sizes.size(), 3u) << "the outside, the band and the middle";
    EXPECT_GE(art.report.regionsFilledIn, 1) << "the tiny loop's inside is outline now";
}

// The box round the outline inside the frame.
struct InkBox {
    int left = kPageWidth, top = kPageHeight, right = -1, bottom = -1;
};

InkBox InkBoxOf(const std::vector<uint8_t>& page) {
    InkBox box;
    for (int y = 3; y < kPageHeight - 3; ++y)
        for (int x = 3; x < kPageWidth - 3; ++x)
            if (IsInk(page, x, y)) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(LineArt, FitsTheDrawingNotItsCanvas) {
    // Targets of two rings: their box is square, and the row of them wide.
    auto target = [](double cx, double cy, double radius) {
        return std::vector<Ring>{{cx, cy, radius, 3}, {cx, cy, radius / 2, 3}};
    };
    auto row = [](double y) {
        std::vector<Ring> rings;
        for (int i = 0; i < 8; ++i) rings.push_back({120.0 + 180 * i, y, 80, 4});
        rings.push_back({120, y, 30, 4});
        return rings;
    };
    struct Case {
        const char* what;
        platform::RgbaPicture picture;
        double shape;  // the drawing's width over its height
    };
    const Case cases[] = {
        {"top left of a big canvas", Draw(2000, 1500, target(200, 200, 150)), 1},
        {"top right", Draw(2000, 1500, target(1800, 200, 150)), 1},
        {"bottom left", Draw(2000, 1500, target(200, 1300, 150)), 1},
        {"bottom right", Draw(2000, 1500, target(1800, 1300, 150)), 1},
        {"a tiny drawing", Draw(1000, 800, target(700, 150, 24)), 1},
        {"a very wide drawing", Draw(2000, 1500, row(1200)), (7 * 180 + 164.0) / 164},
    };
    // The frame and the margin inside it.
    constexpr int kInset = kFrameWidth + kDrawingMargin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineArt art = MakeLineArt(c.picture);
        ExpectFillablePage(art);
        const InkBox box = InkBoxOf(art.indices);
        const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
        EXPECT_NEAR((box.left + box.right) / 2.0, (kPageWidth - 1) / 2.0, 2) << "centred across";
        EXPECT_NEAR((box.top + box.bottom) / 2.0, (kPageHeight - 1) / 2.0, 2) << "centred up and down";
        EXPECT_NEAR(static_cast<double>(width) / height, c.shape, 0.03 * c.shape) << "its shape kept";
        // As large as fits: the margin is even and small on the side that fills.
        if (c.shape < static_cast<double>(kPageWidth - 2 * kInset) / (kPageHeight - 2 * kInset)) {
            EXPECT_NEAR(box.top, kInset, 3) << box.left << " " << box.top << " " << box.right << " " << box.bottom;
            EXPECT_NEAR(kPageHeight - 1 - box.bottom, kInset, 3);
        } else {
            EXPECT_NEAR(box.left, kInset, 3);
            EXPECT_NEAR(kPageWidth - 1 - box.right, kInset, 3);
        }
    }
}

TEST(LineArt, GreyAndColouredLinesStayWholeAndTextureStaysPaper) {
    // A black outer ring with the inner one in a lighter ink: each must close
    // its region, or the page has fewer regions and loose bits of line.
    struct Case {
        const char* what;
        platform::RgbaPicture picture;
    };
    auto beside = [](int64_t colour, double width) {
        return Draw(838, 582, {{419, 291, 270, 3}, {419, 291, 150, width, 0, 0, colour}, {419, 291, 60, 3}}, true);
    };
    const Case cases[] = {
        {"a mid-grey line beside black ones", beside(0x808080, 2)},
        {"a light grey line", beside(0xA8A8A8, 2)},
        {"an orange line", beside(0xFF8C1A, 2)},
        {"a thin red line", beside(0xE02020, 1.2)},
        {"on textured paper", Draw(838, 582, {{419, 291, 270, 3}, {419, 291, 150, 3}, {419, 291, 60, 3}}, true,
                                   236, 20, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineArt art = MakeLineArt(c.picture);
        ExpectFillablePage(art);
        EXPECT_EQ(art.report.regions, 4) << "the outside, two bands and the middle";
        EXPECT_LE(art.report.specksRemoved, 2) << "the lines did not fall into bits";
    }
}

// Photos made in memory: greys that change smoothly, or at random.
platform::RgbaPicture Shaded(int width, int height, const std::function<double(int, int)>& grey) {
    platform::RgbaPicture picture = Plain(width, height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::fill_n(&picture.rgba[(static_cast<size_t>(y) * width + x) * 4], 3,
                        static_cast<uint8_t>(std::clamp(std::lround(grey(x, y)), 0L, 255L)));
    return picture;
}

// A soft scene: sky, a hill, a sun and a house, as a blurred photo shows them.
double BlurredScene(int x, int y) {
    auto soft = [](double distance) { return 1 / (1 + std::exp(distance / 6)); };  // 1 inside, 0 outside
    double grey = 200 - 0.1 * y;
    grey += (90 - grey) * soft(330 + 40 * std::sin(x / 90.0) - y);   // the hill
    grey += (245 - grey) * soft(std::hypot(x - 470, y - 90) - 45);     // the sun
    grey += (60 - grey) * soft(std::max(std::abs(x - 180) - 70, std::abs(y - 300) - 60));  // the house
    return grey;
}

// Fog drifting over the lower half of white paper, with the thin dark lines
// of a fence: the lines alone would make a page, the many tones do not.
double MistyScene(int x, int y) {
    if (y > 250 && y < 380 && (x % 60 < 3 || (y - 250) % 50 < 3)) return 30;
    if (y < 180) return 250;
    return 170 + 40 * std::sin(x / 70.0) * std::cos(y / 45.0);
}

TEST(LineArt, RefusesWhatIsNotLineArt) {
    struct Case {
        const char* what;
        platform::RgbaPicture picture;
        LineArtProblem problem;
    };
    platform::RgbaPicture oneSpeck = Plain(400, 300, 255);
    for (int i : {0, 1, 400, 401}) std::fill_n(&oneSpeck.rgba[(150 * 400 + 200 + i) * 4], 3, 0);
    platform::RgbaPicture transparent = Plain(400, 300, 0);
    for (size_t i = 3; i < transparent.rgba.size(); i += 4) transparent.rgba[i] = 0;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyGrey(0, 255);
    // Strokes that close nothing: a tick and a dash.
    platform::RgbaPicture strokes = Plain(600, 400, 255);
    for (int i = 0; i < 120; ++i)
        for (int t = 0; t < 3; ++t) {
            std::fill_n(&strokes.rgba[((100 + i + t) * 600 + 150 + i / 2) * 4], 3, 0);
            std::fill_n(&strokes.rgba[((300 + t) * 600 + 300 + i) * 4], 3, 0);
        }
    const Case cases[] = {
        {"all white", Plain(400, 300, 255), LineArtProblem::NoLines},
        {"all mid-grey", Plain(400, 300, 140), LineArtProblem::NoLines},
        {"lines too faint", Draw(400, 300, {{200, 150, 100, 3}, {200, 150, 40, 3}}, false, 255, 225),
         LineArtProblem::NoLines},
        {"a faint scan: grey lines on grey paper", Draw(800, 600, {{400, 300, 250, 4}, {400, 300, 100, 4}}, true, 190,
                                                        140, 3),
         LineArtProblem::NoLines},
        {"a single speck of dirt", oneSpeck, LineArtProblem::NoLines},
        {"black, but see-through: paper", transparent, LineArtProblem::NoLines},
        {"all black", Plain(400, 300, 0), LineArtProblem::AllDark},
        {"white lines on black", Draw(400, 300, {{200, 150, 100, 3}}, false, 0, 255), LineArtProblem::AllDark},
        {"a gradient", Shaded(600, 400, [](int x, int y) { return 255 - 0.3 * x - 0.2 * y; }), LineArtProblem::Photo},
        {"noise", Shaded(600, 400, [&](int, int) { return anyGrey(random); }), LineArtProblem::Photo},
        {"a blurred scene", Shaded(600, 400, BlurredScene), LineArtProblem::Photo},
        {"a misty scene: soft greys over half of it, a few dark lines", Shaded(600, 400, MistyScene),
         LineArtProblem::Photo},
        {"almost no ink: two strokes", strokes, LineArtProblem::FewRegions},
        {"one ring: only two regions", Draw(400, 300, {{200, 150, 100, 3}}), LineArtProblem::FewRegions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineArt art = MakeLineArt(c.picture);
        EXPECT_EQ(art.problem, c.problem) << "mid-tones " << art.judgement.midTones << ", ink "
                                          << art.judgement.inkShare << ", lines " << art.judgement.lineShare;
        EXPECT_TRUE(art.indices.empty());
    }
}

TEST(LineArt, AcceptsAWashSolidPatchesAndForcedPictures) {
    // A pale grey wash over the middle of a drawing, as a shaded colouring picture has.
    platform::RgbaPicture washed = Draw(838, 582, {{419, 291, 270, 3}, {419, 291, 150, 3}, {419, 291, 60, 3}}, true);
    for (int y = 100; y < 480; ++y)
        for (int x = 250; x < 600; ++x) {
            uint8_t* pixel = &washed.rgba[(static_cast<size_t>(y) * 838 + x) * 4];
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(pixel[c] * 215 / 255);
        }
    const LineArt art = MakeLineArt(washed);
    ExpectFillablePage(art);
    EXPECT_EQ(art.report.regions, 4) << "the wash is paper, not ink";

    // Thick outlines round wide patches of solid black, as a panda's.
    platform::RgbaPicture panda = Draw(1200, 900, {{600, 450, 350, 10}, {480, 380, 50, 10}, {720, 380, 50, 10}});
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 1200; ++x) {
            const bool ear = std::hypot(x - 330, y - 170) < 110 || std::hypot(x - 870, y - 170) < 110;
            const bool eye = std::hypot(x - 480, y - 380) < 25 || std::hypot(x - 720, y - 380) < 25;
            const bool feet = y > 780 && y < 880 && x > 350 && x < 850;
            if (ear || eye || feet) std::fill_n(&panda.rgba[(static_cast<size_t>(y) * 1200 + x) * 4], 3, 0);
        }
    const LineArt patches = MakeLineArt(panda);
    ExpectFillablePage(patches);
    EXPECT_GT(patches.judgement.inkShare, 0.08);
    EXPECT_LT(patches.judgement.lineShare, 0.3) << "so the patches alone do not make it a photo";

    for (const platform::RgbaPicture& picture :
         {Shaded(600, 400, BlurredScene), Draw(400, 300, {{200, 150, 100, 3}})}) {
        const LineArt forced = MakeLineArt(picture, true);
        EXPECT_EQ(forced.problem, LineArtProblem::None);
        EXPECT_EQ(forced.indices.size(), static_cast<size_t>(kPageWidth) * kPageHeight);
    }
}

}  // namespace
