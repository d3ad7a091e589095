// The tiles a wave marked come back as disjoint rectangles that cover every
// marked pixel, stay inside the page and the marked tiles, and are cleared
// once taken; runs are joined across the words the marks are kept in.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "page/changed_tiles.h"

namespace {

struct Marks {
    int width, height;
    std::vector<std::pair<int, int>> points;
};

// How often each pixel lies in a taken rectangle, or -1 for a rectangle
// outside the page.
std::vector<int> Coverage(const std::vector<RECT>& rects, int width, int height) {
    std::vector<int> covered(static_cast<size_t>(width) * height, 0);
    for (const RECT& r : rects) {
        if (r.left < 0 || r.top < 0 || r.right > width || r.bottom > height || r.left >= r.right || r.top >= r.bottom)
            return {-1};
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ++covered[static_cast<size_t>(y) * width + x];
    }
    return covered;
}

TEST(ChangedTiles, TakeCoversEachMarkOnceWithinItsTilesAndClears) {
    std::mt19937 random(17);
    std::vector<Marks> cases = {
        {844, 588, {}},
        {844, 588, {{0, 0}, {843, 587}, {127, 3}, {128, 3}, {255, 9}, {256, 9}}},  // words meet at x = 128
        {7, 13, {{6, 12}, {0, 4}, {3, 9}}},                                         // edges in part tiles
        {300, 40, {}},                                                               // a row marked end to end
    };
    for (int x = 0; x < 300; ++x) cases[3].points.emplace_back(x, 17);
    Marks scattered{844, 588, {}};
    for (int i = 0; i < 5000; ++i) scattered.points.emplace_back(random() % 844, random() % 588);
    cases.push_back(scattered);

    for (const Marks& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.points.size() << " marks");
        ChangedTiles tiles(c.width, c.height);
        for (const auto& [x, y] : c.points) tiles.Mark(x, y);
        const std::vector<RECT> rects = tiles.Take();
        const std::vector<int> covered = Coverage(rects, c.width, c.height);
        ASSERT_NE(covered, std::vector<int>{-1}) << "a rectangle off the page";
        // A pixel is drawn when a mark shares its tile.
        constexpr int kW = ChangedTiles::kTileWidth, kH = ChangedTiles::kTileHeight;
        std::vector<bool> inMarkedTile(covered.size(), false);
        for (const auto& [mx, my] : c.points)
            for (int y = my / kH * kH; y < std::min(my / kH * kH + kH, c.height); ++y)
                for (int x = mx / kW * kW; x < std::min(mx / kW * kW + kW, c.width); ++x)
                    inMarkedTile[static_cast<size_t>(y) * c.width + x] = true;
        int wrong = 0;
        for (size_t i = 0; i < covered.size(); ++i) wrong += covered[i] != (inMarkedTile[i] ? 1 : 0);
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(tiles.Take().empty()) << "the marks are cleared";
    }
    // A marked row comes back as one rectangle, across the words.
    ChangedTiles row(300, 40);
    for (int x = 0; x < 300; ++x) row.Mark(x, 17);
    const std::vector<RECT> runs = row.Take();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].left, 0);
    EXPECT_EQ(runs[0].right, 300);
    EXPECT_EQ(runs[0].top, 17 / ChangedTiles::kTileHeight * ChangedTiles::kTileHeight);
    EXPECT_EQ(runs[0].bottom, runs[0].top + ChangedTiles::kTileHeight);
}

}  // namespace
