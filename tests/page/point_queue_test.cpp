// The point queue keeps first-in, first-out order while its ring wraps
// around and grows.
#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "page/point_queue.h"

namespace {

TEST(PointQueue, KeepsOrderThroughWrapsAndGrowth) {
    PointQueue queue(-1, -2);
    std::deque<std::pair<int32_t, int32_t>> expected{{-1, -2}};
    // Rounds of pushes and pops that wrap the ring before it fills, then
    // make it grow while it is wrapped.
    const struct {
        int pushes;
        int pops;
    } rounds[] = {{700, 600}, {800, 900}, {3000, 100}, {5000, 7901}, {1, 1}};
    int next = 0;
    for (const auto& round : rounds) {
        for (int i = 0; i < round.pushes; ++i, ++next) {
            ASSERT_TRUE(queue.Push(next, -next));
            expected.emplace_back(next, -next);
        }
        for (int i = 0; i < round.pops; ++i) {
            ASSERT_FALSE(queue.Empty());
            ASSERT_EQ(std::make_pair(queue.FrontX(), queue.FrontY()), expected.front()) << "pop " << i;
            queue.Pop();
            expected.pop_front();
        }
    }
    EXPECT_TRUE(queue.Empty());
    EXPECT_TRUE(expected.empty());
}

}  // namespace
