// Moving the highlight with the arrows: the nearest region in each direction
// on small made-up pages, and every region reachable from the largest on the
// shipped pages, an imported page and pages of random boxes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "import/line_art.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/region_moves.h"
#include "tests/support/line_art_pictures.h"

namespace {

struct Box {
    int left, top, right, bottom;
};

// Paper boxes on a page that is outline everywhere else, bottom row first as
// LoadPages keeps it.
std::vector<BYTE> PageOfBoxes(int width, int height, const std::vector<Box>& boxes) {
    std::vector<BYTE> pixels(static_cast<size_t>(width) * height, 0);
    for (const Box& b : boxes)
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) pixels[static_cast<size_t>(height - 1 - y) * width + x] = 225;
    return pixels;
}

// The region the arrows reach from `start`, each at most once.
std::vector<bool> Reached(const RegionMap& map, const RegionMoves& moves, int start) {
    std::vector<bool> reached(static_cast<size_t>(map.Count()), false);
    std::vector<int> pending{start};
    reached[static_cast<size_t>(start)] = true;
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        for (Heading h : {Heading::Left, Heading::Right, Heading::Up, Heading::Down}) {
            const int to = moves.From(at, h);
            if (!reached[static_cast<size_t>(to)]) {
                reached[static_cast<size_t>(to)] = true;
                pending.push_back(to);
            }
        }
    }
    return reached;
}

void ExpectAllReachable(const std::vector<BYTE>& pixels, int width, int height) {
    RegionMap map;
    map.Build(pixels.data(), width, height);
    ASSERT_GT(map.Count(), 0);
    RegionMoves moves;
    moves.Build(map, map.Largest());
    const std::vector<bool> reached = Reached(map, moves, map.Largest());
    for (int i = 0; i < map.Count(); ++i)
        EXPECT_TRUE(reached[static_cast<size_t>(i)])
            << "region " << i << " of " << map.Count() << " at (" << map.Region(i).middle.x << ", "
            << map.Region(i).middle.y << ") is reached";
}

TEST(RegionMoves, NearestInEachDirection) {
    struct Case {
        const char* what;
        std::vector<Box> boxes;  // region i is box i: boxes are labelled top to bottom, left to right
        int from;
        Heading heading;
        int to;
    };
    // A 3 x 3 grid of boxes, 20 pixels apart, numbered in reading order.
    std::vector<Box> grid;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            grid.push_back({4 + 20 * column, 4 + 20 * row, 16 + 20 * column, 16 + 20 * row});
    const Case cases[] = {
        {"grid, centre left", grid, 4, Heading::Left, 3},
        {"grid, centre right", grid, 4, Heading::Right, 5},
        {"grid, centre up", grid, 4, Heading::Up, 1},
        {"grid, centre down", grid, 4, Heading::Down, 7},
        {"grid, corner right", grid, 0, Heading::Right, 1},
        {"grid, corner down", grid, 0, Heading::Down, 3},
        {"grid, nothing left of the left column", grid, 3, Heading::Left, 3},
        {"grid, nothing below the bottom row", grid, 8, Heading::Down, 8},
        // Region 0 at (10, 30); region 1 up and a little ahead; region 2 straight ahead, farther.
        {"straight ahead beats nearer aside", {{8, 13, 13, 18}, {5, 28, 16, 33}, {30, 28, 39, 33}}, 1,
         Heading::Right, 2},
        {"much nearer aside beats far ahead", {{15, 26, 20, 31}, {5, 28, 10, 33}, {56, 28, 65, 33}}, 1,
         Heading::Right, 0},
        {"behind is never a move", {{5, 28, 10, 33}, {36, 28, 45, 33}}, 1, Heading::Right, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int width = 80, height = 70;
        const std::vector<BYTE> pixels = PageOfBoxes(width, height, c.boxes);
        RegionMap map;
        map.Build(pixels.data(), width, height);
        ASSERT_EQ(map.Count(), static_cast<int>(c.boxes.size()));
        RegionMoves moves;
        moves.Build(map, map.Largest());
        EXPECT_EQ(moves.From(c.from, c.heading), c.to);
    }
}

TEST(RegionMoves, EveryRegionOfRandomBoxPagesIsReachable) {
    std::mt19937 random(7);
    for (int page = 0; page < 200; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const int width = 120, height = 90;
        std::vector<Box> boxes;
        std::uniform_int_distribution<int> count(2, 25), x(1, width - 6), y(1, height - 6), size(2, 20);
        for (int i = count(random); i > 0; --i) {
            const int left = x(random), top = y(random);
            boxes.push_back({left, top, std::min(width - 1, left + size(random)), std::min(height - 1, top + size(random))});
        }
        ExpectAllReachable(PageOfBoxes(width, height, boxes), width, height);
    }
}

TEST(RegionMoves, APageOfDustLeadsOverItsLargestRegionsOnly) {
    // A 1-pixel checkerboard of paper and outline, 28,000 regions, beside three boxes.
    const int width = 400, height = 300;
    std::vector<Box> boxes{{5, 5, 60, 60}, {100, 5, 150, 40}, {5, 100, 40, 150}};
    std::vector<BYTE> pixels = PageOfBoxes(width, height, boxes);
    for (int y = 160; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + y) % 2 == 0) pixels[static_cast<size_t>(height - 1 - y) * width + x] = 225;
    RegionMap map;
    map.Build(pixels.data(), width, height);
    ASSERT_GT(map.Count(), 20000);
    RegionMoves moves;
    moves.Build(map, map.Largest());
    const std::vector<bool> reached = Reached(map, moves, map.Largest());
    int reachedCount = 0;
    for (int i = 0; i < map.Count(); ++i) reachedCount += reached[static_cast<size_t>(i)];
    EXPECT_EQ(reachedCount, RegionMoves::kMostRegions);
    for (const Box& b : boxes)
        EXPECT_TRUE(reached[static_cast<size_t>(map.RegionAt(b.left, b.top))]) << "the boxes are among the largest";
}

TEST(RegionMoves, EveryRegionOfTheShippedPagesIsReachable) {
    for (int i = 0; i < kPageCount; ++i) {
        SCOPED_TRACE(pageFileNames[i]);
        LoadPages page;
        ASSERT_EQ(page.LoadCOL((std::string(TW_DATA_DIR) + "/" + pageFileNames[i]).c_str()), 1);
        const std::vector<BYTE> pixels(page.m_lpDib.get(), page.m_lpDib.get() + kPagePixels);
        ExpectAllReachable(pixels, kPageWidth, kPageHeight);
    }
}

TEST(RegionMoves, EveryRegionOfAnImportedPageIsReachable) {
    using line_art_pictures::Ring;
    // Rings inside rings and side by side: islands and holes.
    const std::vector<Ring> rings{{200, 150, 120, 4}, {200, 150, 60, 4}, {200, 150, 20, 3},
                                  {420, 120, 70, 4}, {420, 120, 30, 4}, {600, 300, 90, 5},
                                  {560, 280, 20, 3}, {640, 320, 20, 3}, {150, 420, 50, 4}};
    const LineArt art = MakeLineArt(line_art_pictures::Draw(760, 520, rings));
    ASSERT_EQ(art.problem, LineArtProblem::None);
    std::vector<BYTE> pixels(kPagePixels);
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            pixels[static_cast<size_t>(kPageHeight - 1 - y) * kPageWidth + x] =
                art.indices[static_cast<size_t>(y) * kPageWidth + x];
    EXPECT_GE(art.report.regions, 10);
    ExpectAllReachable(pixels, kPageWidth, kPageHeight);
}

}  // namespace
