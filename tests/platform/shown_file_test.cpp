// The locks on a shown page: a replacer tells a copy that shows the file from another replacer, and waits
// for the other replacer only.
#include "platform/kernel/shown_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"

namespace {

using Outcome = platform::ReplaceLock::Outcome;

TEST(ReplaceLock, TellsAShowingCopyFromAnotherReplacer) {
    ScratchFolder folder;
    std::ofstream("page.t17") << "a page";
    std::ofstream("other.t17") << "another page";
    platform::ReplaceLock free;
    EXPECT_EQ(free.Take("page.t17", 0), Outcome::Taken);
    platform::ReplaceLock second;
    EXPECT_EQ(second.Take("page.t17", 0), Outcome::Busy) << "the first replacer still holds it";
    free = platform::ReplaceLock();
    EXPECT_EQ(second.Take("page.t17", 0), Outcome::Taken);
    second = platform::ReplaceLock();

    platform::MarkFileShown("page.t17");
    platform::ReplaceLock replacing;
    EXPECT_EQ(replacing.Take("page.t17", 0), Outcome::Shown);
    EXPECT_EQ(replacing.Take("page.t17", 60'000), Outcome::Shown) << "a copy that shows it is not waited for";
    platform::MarkFileShown("other.t17");
    EXPECT_EQ(replacing.Take("page.t17", 0), Outcome::Taken);
    platform::MarkFileShown("none");

    EXPECT_EQ(replacing.Take("missing.t17", 0), Outcome::Taken) << "nobody shows a file that is not there";
    ASSERT_EQ(mkfifo("fifo.t17", 0600), 0);
    EXPECT_EQ(replacing.Take("fifo.t17", 0), Outcome::Taken) << "and the open does not wait on a FIFO";
}

}  // namespace
