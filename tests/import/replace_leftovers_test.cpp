// What an import killed halfway leaves beside a page: cleared when nothing replaces the page now, and only
// the program's own files; a link, a folder or another user's file stays, and so does all of it while an
// import holds the page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "import/page_slot.h"
#include "page/page_counter.h"
#include "page/page_titles.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/shown_file.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Native(const std::string& path) { return platform::NativePath(path.c_str()); }

TEST(ReplaceLeftovers, OnlyTheProgramsOwnFilesAreCleared) {
    ScratchFolder folder;
    fs::create_directory("SaveTW17");
    const char* page = pageFileNames[2];
    std::ofstream(Native(page)) << "the page";
    std::ofstream("victim") << "someone else's";
    const std::string staged = Native(page) + ".new";
    const std::string backup = Native(page) + ".bak.tmp";
    const std::string title = Native(OwnTitlePath(page)) + ".new";

    std::ofstream(staged) << "half a page";
    std::ofstream(backup) << "half a backup";
    std::ofstream(title) << "a title\n";
    {
        platform::ReplaceLock importing;
        ASSERT_EQ(importing.Take(page, 0), platform::ReplaceLock::Outcome::Taken);
        ClearReplaceLeftovers(page);
        EXPECT_TRUE(fs::exists(staged) && fs::exists(backup) && fs::exists(title)) << "an import is under way";
    }
    ClearReplaceLeftovers(page);
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_FALSE(fs::exists(title));
    EXPECT_TRUE(fs::exists(Native(page)));

    fs::create_symlink(fs::absolute("victim"), staged);
    fs::create_directory(backup);
    std::ofstream(title) << "not ours";
    if (geteuid() == 0) {
        ASSERT_EQ(chown(title.c_str(), 65534, 65534), 0);
    }
    ClearReplaceLeftovers(page);
    EXPECT_TRUE(fs::is_symlink(staged));
    EXPECT_TRUE(fs::is_directory(backup));
    if (geteuid() == 0) {
        EXPECT_TRUE(fs::exists(title)) << "another user's file";
    }
    std::ifstream victim("victim");
    std::string text;
    std::getline(victim, text);
    EXPECT_EQ(text, "someone else's");
}

}  // namespace
