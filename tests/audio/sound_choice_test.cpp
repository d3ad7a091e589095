// The fill-start sound choice: the generator's sequence, the reseeding, the
// two-value draw, and the no-repeat picker's walk and cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "audio/no_repeat_picker.h"
#include "audio/random_source.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"

namespace {

// The picker, the random source and the generator behind them are global, so SetUp empties the
// picker and seeds with 1. Each test therefore begins just before the value 41. The backends are
// installed first because seeding reads the virtual clock.
class SoundChoice : public testing::Test {
protected:
    void SetUp() override {
        platform::headless::InstallBackends();
        noRepeatPicker.Reset();
        SeedFromClock(1);
    }
    void TearDown() override { noRepeatPicker.Reset(); }

    // Reseed reads timeGetTime, so the clock chooses the seed.
    static void SeedFromClock(uint64_t seed) {
        platform::headless::TheVirtualClock().Set(seed);
        randomSource.Reseed();
    }

    // The first seed whose first Draw(1, 34) is `id`.
    static uint32_t SeedWhoseFirstPickIs(int id) {
        // Seed 1, for example, gives 41 and so the id 1 + 41 % 34 = 8. The search has no upper
        // limit and relies on some seed giving the id. It leaves the generator one value on, so
        // the caller must seed again with the result.
        for (uint32_t seed = 1;; ++seed) {
            SeedGenerator(seed);
            if (1 + NextGeneratorValue() % 34 == id) return seed;
        }
    }

    // Flags are 0 or 1 and are indexed by the id itself, so their sum is the number of ids used in
    // this cycle.
    static int FlagsSet() { return std::accumulate(noRepeatPicker.usedFlags.begin(), noRepeatPicker.usedFlags.end(), 0); }
};

TEST_F(SoundChoice, TheGeneratorGivesTheFifteenBitSequenceOfItsSeed) {
    SeedGenerator(1);
    // The expected results of the tests below are worked out from the start of this list.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) EXPECT_EQ(NextGeneratorValue(), value);
}

TEST_F(SoundChoice, DrawsTakeTwoValuesOnlyForHighBoundsFrom32767) {
    EXPECT_EQ(randomSource.Draw(1, 34), 1 + 41 % 34);
    // Both bounds can be drawn, which makes 32767 possible results here, and 18467 stays as it is.
    EXPECT_EQ(randomSource.Draw(0, 32766), 18467);
    SeedFromClock(1);
    // The first value forms the high 15 bits. The remainder is 18467, whereas a draw of a single
    // value would have given 41.
    EXPECT_EQ(randomSource.Draw(0, 32767), (41 << 15 | 18467) % 32768);
    // The range holds exactly 2^30 results, so the 30-bit number passes unreduced: 207579012 - 5 =
    // 207579007. It also shows that the draw before took two values, as this one begins at the
    // third.
    EXPECT_EQ(randomSource.Draw(-5, (1 << 30) - 6), -5 + (6334 << 15 | 26500));
}

TEST_F(SoundChoice, ASeedServesAThousandDrawsAndTheNextReseedsFirst) {
    SeedFromClock(777);
    std::vector<int> draws;
    // Moved after seeding, so a reseed at any point shows up as the sequence of 4242.
    platform::headless::TheVirtualClock().Set(4242);
    for (int i = 0; i < 1001; ++i) draws.push_back(randomSource.Draw(0, 32766));
    // The source draws from this same generator, so all its draws had to be collected before it
    // could be seeded for the comparison.
    SeedGenerator(777);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(draws[i], NextGeneratorValue()) << "draw " << i + 1;
    SeedGenerator(4242);
    EXPECT_EQ(draws[1000], NextGeneratorValue());
}

TEST_F(SoundChoice, ANewSourceSeedsItselfAtItsFirstDraw) {
    RandomSource fresh;
    // Set after the construction: the seed must be the time of the first draw, not the time at
    // which the object was made.
    platform::headless::TheVirtualClock().Set(99);
    const int first = fresh.Draw(0, 32766);
    SeedGenerator(99);
    EXPECT_EQ(first, NextGeneratorValue());
}

TEST_F(SoundChoice, ThirtyFourPicksGiveEveryIdOnceAndTheNextStartsACycle) {
    std::vector<int> picks;
    for (int i = 0; i < 34; ++i) picks.push_back(noRepeatPicker.Pick(1, 34));
    EXPECT_EQ(picks[0], 1 + 41 % 34) << "the first pick is its first draw";
    std::vector<int> sorted = picks;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(34);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);

    // Each of those took one generator value; the 35th call's first draw is
    // the 35th value.
    SeedGenerator(1);
    for (int i = 0; i < 34; ++i) NextGeneratorValue();
    const int firstDraw = 1 + NextGeneratorValue() % 34;
    SeedFromClock(1);
    // Plain draws bring the generator to where the 34 picks left it while the picker's flags stay
    // full, so the next Pick starts on the 35th value.
    for (int i = 0; i < 34; ++i) randomSource.Draw(1, 34);
    const int next = noRepeatPicker.Pick(1, 34);
    EXPECT_NE(next, firstDraw);
    // The new cycle has cleared all the flags and marked just the id it returned.
    EXPECT_EQ(FlagsSet(), 1);
    EXPECT_EQ(noRepeatPicker.usedFlags[next], 1);
}

TEST_F(SoundChoice, ANewCycleDrawsAgainUntilItLeavesTheCallsFirstDraw) {
    // A seed whose 35th and 36th draws agree and whose 37th is neither of
    // them nor the id above: a cycle started with one fresh draw, or by
    // walking on, would give another result.
    auto drawOf = [](uint32_t seed, int n) {
        SeedGenerator(seed);
        int id = 0;
        for (int i = 0; i < n; ++i) id = 1 + NextGeneratorValue() % 34;
        return id;
    };
    uint32_t seed = 1;
    int firstDraw = 0, fresh = 0;
    for (;; ++seed) {
        firstDraw = drawOf(seed, 35);
        fresh = drawOf(seed, 37);
        // The id above is taken with wrap-around, so 34 is followed by 1. Ruling it out keeps a
        // walk upwards from giving the expected result by chance.
        if (drawOf(seed, 36) == firstDraw && fresh != firstDraw && fresh != firstDraw % 34 + 1) break;
    }
    // The search has moved the generator, so it is seeded anew. The last Pick then reads value 35
    // as its first draw, rejects the equal value 36 and takes value 37.
    SeedFromClock(seed);
    for (int i = 0; i < 34; ++i) noRepeatPicker.Pick(1, 34);
    EXPECT_EQ(noRepeatPicker.Pick(1, 34), fresh);
    EXPECT_EQ(FlagsSet(), 1);
}

TEST_F(SoundChoice, AUsedFirstDrawWalksUpToTheNextFreeIdWithWrapAround) {
    struct Case {
        const char* what;
        std::vector<int> used;
        int firstDraw;
        int expected;
    };
    const Case cases[] = {
        {"past a run", {5, 6, 7}, 5, 8},
        {"from 34 to 1", {34}, 34, 1},
        {"from 34 past 1 and 2", {34, 1, 2}, 34, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        noRepeatPicker.Reset();
        // Marks the ids directly, without picks. With 5, 6 and 7 used and a first draw of 5, the
        // walk passes 6 and 7 and stops at 8.
        for (int id : c.used) noRepeatPicker.usedFlags[id] = 1;
        SeedFromClock(SeedWhoseFirstPickIs(c.firstDraw));
        EXPECT_EQ(noRepeatPicker.Pick(1, 34), c.expected);
        // Ids that the walk passes over gain no new mark; the returned one alone is added.
        EXPECT_EQ(FlagsSet(), static_cast<int>(c.used.size()) + 1);
    }
}

}  // namespace
