// The page counter: one page number for the whole class, going round the six
// pages both ways.
#include <gtest/gtest.h>

#include "page/page_counter.h"

namespace {

// These tests work on the single shared page number, so each one must start from a known page.
class PageCounterTest : public testing::Test {
protected:
    // The number outlives a test, so it is reset both before and after; without that, a test would
    // start on the page the last one left.
    void SetUp() override { ResetPageCounter(); }
    void TearDown() override { ResetPageCounter(); }
};

TEST_F(PageCounterTest, DownAndUpGoRoundTheSixPages) {
    PageCounter& pageCounter = GetPageCounter();
    EXPECT_EQ(pageCounter.GetPageNumber(), 0);
    // Seven steps down pass 5, wrap to 0 and end on 1. The up list therefore begins with 0, then
    // wraps to 5.
    const int down[] = {1, 2, 3, 4, 5, 0, 1};
    for (int expected : down) EXPECT_EQ(pageCounter.NextPage(), expected);
    const int up[] = {0, 5, 4, 3, 2, 1, 0, 5};
    for (int expected : up) EXPECT_EQ(pageCounter.PreviousPage(), expected);
    EXPECT_EQ(pageCounter.GetPageNumber(), 5);
}

TEST_F(PageCounterTest, TheTitleFollowsThePage) {
    PageCounter& pageCounter = GetPageCounter();
    // The title index is not the page number: page 0 gives 4, page 1 gives 8 and page 5 gives 0.
    EXPECT_EQ(pageCounter.GetTitleIndex(), 4);
    pageCounter.NextPage();
    EXPECT_EQ(pageCounter.GetTitleIndex(), 8) << "after Down from page 0";
    pageCounter.PreviousPage();
    // The first step up only undoes the step down; the second wraps from page 0 to page 5.
    pageCounter.PreviousPage();
    EXPECT_EQ(pageCounter.GetTitleIndex(), 0) << "after Up from page 0";
}

TEST_F(PageCounterTest, EveryCounterSharesOnePageNumber) {
    PageCounter other;
    GetPageCounter().NextPage();
    EXPECT_EQ(other.GetPageNumber(), 1);
    other.NextPage();
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 2);
    EXPECT_EQ(&GetPageCounter(), &GetPageCounter());
}

}  // namespace
