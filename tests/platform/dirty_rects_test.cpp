// Drawn rectangles join only where one present of their union costs less
// than presenting them apart, and what is taken always covers all that was drawn.
#include "platform/ui/dirty_rects.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using platform::ui::DirtyRects;

int64_t Area(const RECT& r) { return int64_t{r.right - r.left} * (r.bottom - r.top); }

bool Covers(const std::vector<RECT>& rects, LONG x, LONG y) {
    for (const RECT& r : rects)
        if (platform::Contains(r, x, y)) return true;
    return false;
}

TEST(DirtyRects, JoinWhereOnePresentCostsLess) {
    struct Case {
        const char* what;
        std::vector<RECT> drawn;
        size_t presents;
    } cases[] = {
        {"side by side in one tile row", {{100, 100, 140, 108}, {140, 100, 180, 108}}, 1},
        {"one inside the other", {{100, 100, 400, 300}, {150, 150, 160, 160}}, 1},
        {"a wave's edge, row under row, a step across", {{100, 100, 140, 108}, {102, 108, 142, 116}}, 1},
        {"opposite sides of the page", {{90, 90, 130, 98}, {890, 90, 930, 98}}, 2},
        {"a ring's two sides in one row", {{200, 300, 210, 308}, {800, 300, 810, 308}}, 2},
        {"far corners, then the box between them", {{0, 0, 8, 8}, {1016, 760, 1024, 768}, {0, 0, 1024, 768}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirtyRects dirty;
        for (const RECT& r : c.drawn) dirty.Add(r);
        const std::vector<RECT> taken = dirty.Take();
        EXPECT_EQ(taken.size(), c.presents);
        EXPECT_TRUE(dirty.Empty()) << "nothing is left behind for the next present";
    }
}

// Thousands of scattered small rectangles, as a fill's tiles: every drawn
// pixel is presented, never more rectangles than the limit, and far fewer
// pixels than the box around them all.
TEST(DirtyRects, CoverEverythingDrawnWithinTheLimit) {
    std::mt19937 random(17);
    std::uniform_int_distribution<LONG> x(0, 1000), y(0, 750), size(1, 20);
    DirtyRects dirty;
    std::vector<RECT> drawn;
    for (int i = 0; i < 400; ++i) {
        const LONG left = x(random), top = y(random);
        drawn.push_back(RECT{left, top, left + size(random), top + size(random)});
        dirty.Add(drawn.back());
    }
    const std::vector<RECT> taken = dirty.Take();
    EXPECT_LE(taken.size(), DirtyRects::kMostRects);
    for (const RECT& r : drawn)
        for (LONG py = r.top; py < r.bottom; ++py)
            for (LONG px = r.left; px < r.right; ++px) ASSERT_TRUE(Covers(taken, px, py)) << px << ", " << py;

    // A diamond's outline, like a wave's front: presented apart, not as the box around it.
    DirtyRects ring;
    for (LONG row = 0; row < 60; ++row) {
        const LONG d = row < 30 ? row : 59 - row;
        ring.Add(RECT{500 - 8 * d - 8, 100 + 8 * row, 500 - 8 * d + 8, 108 + 8 * row});
        ring.Add(RECT{500 + 8 * d - 8, 100 + 8 * row, 500 + 8 * d + 8, 108 + 8 * row});
    }
    int64_t presented = 0;
    for (const RECT& r : ring.Take()) presented += Area(r);
    EXPECT_LT(presented, Area(RECT{260, 100, 740, 580}) / 3);
}

}  // namespace
