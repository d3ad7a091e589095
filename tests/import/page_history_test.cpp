// No colouring is lost to the page command: every page an import or a restore replaces is kept as a numbered
// backup, byte for byte and never written over, --restore --previous brings the last one back, a write that
// fails midway changes nothing, and the page written is the right way up.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/import/page_command_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using namespace page_command_fixture;

class PageHistory : public PageCommand {
protected:
    void SetUp() override {
        PageCommand::SetUp();
        std::filesystem::create_directories("shipped/SaveTW17");
        m_shipped = EightBitPage(PatternPixels(), OwnColourTable(), 1);
        ASSERT_TRUE(WriteBytes("shipped/SaveTW17/p0016.t17", m_shipped));
        setenv("TINTWELL17_DATA_DIR", (m_folder.Path() + "/shipped").c_str(), 1);
        WritePng("frog.png", Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}}));
        WritePng("duck.png", Draw(400, 300, {{200, 150, 120, 3}, {200, 150, 30, 3}}));
    }

    static std::vector<std::string> Backups() {
        std::vector<std::string> names;
        for (const std::string& path : BackupPaths(pageFileNames[3])) names.push_back(path.substr(path.rfind('\\') + 1));
        return names;
    }

    Bytes m_shipped;
};

TEST_F(PageHistory, EveryReplacedPageIsKeptAndPreviousBringsItBack) {
    const Bytes coloured = ReadBytes(FileOf(3));  // page 4, painted
    ASSERT_EQ(Run({"--import", "frog.png", "--page", "4"}), 0) << m_err;
    EXPECT_NE(m_out.find("The page it replaced is kept as " + m_folder.Path() + "/SaveTW17/p0016.t17.bak.1.\n"),
              std::string::npos)
        << m_out;
    const Bytes frog = ReadBytes(FileOf(3));
    ASSERT_EQ(Run({"--restore", "--page", "4"}), 0) << m_err;
    ASSERT_EQ(Run({"--import", "duck.png", "--page", "4"}), 0) << m_err;
    const Bytes duck = ReadBytes(FileOf(3));

    const std::vector<std::string> expected{"p0016.t17.bak.1", "p0016.t17.bak.2", "p0016.t17.bak.3"};
    ASSERT_EQ(Backups(), expected);
    EXPECT_EQ(ReadBytes("SaveTW17/p0016.t17.bak.1"), coloured) << "the child's colouring, byte for byte";
    EXPECT_EQ(ReadBytes("SaveTW17/p0016.t17.bak.2"), frog);
    EXPECT_EQ(ReadBytes("SaveTW17/p0016.t17.bak.3"), m_shipped);

    // Back one step, then back again: each --previous is itself kept, so nothing is lost on the way.
    EXPECT_EQ(Run({"--restore", "--page", "4", "--previous"}), 0) << m_err;
    EXPECT_EQ(ReadBytes(FileOf(3)), m_shipped);
    EXPECT_EQ(NewestBackup(3), duck);
    EXPECT_EQ(Run({"--restore", "--page", "4", "--previous"}), 0) << m_err;
    EXPECT_EQ(ReadBytes(FileOf(3)), duck);

    // Straight after one import, --previous is the coloured page itself.
    const Bytes colouredTwo = ReadBytes(FileOf(4));
    ASSERT_EQ(Run({"--import", "frog.png", "--page", "5"}), 0) << m_err;
    EXPECT_EQ(Run({"--restore", "--page", "5", "--previous"}), 0) << m_err;
    EXPECT_EQ(ReadBytes(FileOf(4)), colouredTwo);
}

TEST_F(PageHistory, PreviousRefusesWhenNothingIsKeptOrTheBackupIsDamaged) {
    const Bytes page = ReadBytes(FileOf(3));
    EXPECT_EQ(Run({"--restore", "--page", "4", "--previous"}), 1);
    EXPECT_NE(m_err.find("page 4 has no earlier version kept"), std::string::npos) << m_err;
    ASSERT_TRUE(WriteBytes("SaveTW17/p0016.t17.bak.1", {'n', 'o'}));
    EXPECT_EQ(Run({"--restore", "--page", "4", "--previous"}), 1);
    EXPECT_NE(m_err.find("is missing or damaged"), std::string::npos) << m_err;
    EXPECT_EQ(ReadBytes(FileOf(3)), page);
    EXPECT_EQ(Run({"--import", "frog.png", "--page", "4", "--previous"}), 2) << "--previous is for --restore";
}

TEST_F(PageHistory, OldBackupsGoOnlyPastTheNewestFortyAndNoneIsWrittenOver) {
    // An unnumbered backup from before numbering, 44 numbered ones, and a gap in the numbers.
    ASSERT_TRUE(WriteBytes("SaveTW17/p0016.t17.bak", {'0'}));
    for (int n = 1; n <= 45; ++n) {
        if (n == 20) continue;
        ASSERT_TRUE(WriteBytes("SaveTW17/p0016.t17.bak." + std::to_string(n), {static_cast<uint8_t>(n)}));
    }
    ASSERT_TRUE(WriteBytes("SaveTW17/p0016.t17.bak.notes", {'x'}));  // not a backup: left alone
    const Bytes page = ReadBytes(FileOf(3));
    ASSERT_EQ(Run({"--import", "frog.png", "--page", "4"}), 0) << m_err;

    const std::vector<std::string> kept = Backups();
    ASSERT_EQ(kept.size(), static_cast<size_t>(kBackupsKept));
    // 46 with the new one: the unnumbered one went first, then 1 to 5.
    EXPECT_EQ(kept.front(), "p0016.t17.bak.6");
    EXPECT_EQ(kept.back(), "p0016.t17.bak.46");
    EXPECT_EQ(ReadBytes("SaveTW17/p0016.t17.bak.46"), page);
    EXPECT_EQ(ReadBytes("SaveTW17/p0016.t17.bak.45"), Bytes{45}) << "the newest before it is as it was";
    EXPECT_TRUE(std::filesystem::exists("SaveTW17/p0016.t17.bak.notes"));
}

TEST_F(PageHistory, AWriteThatFailsMidwayChangesNothing) {
    const std::vector<Bytes> pages = Pages();
    const std::vector<std::string> names = FolderNames();
    {
        FileSizeLimit diskFull(100000);  // less than a page file
        EXPECT_EQ(Run({"--import", "frog.png", "--page", "4"}), 1);
        EXPECT_EQ(Run({"--restore", "--page", "4"}), 1);
    }
    EXPECT_NE(m_err.find("could not be written"), std::string::npos) << m_err;
    EXPECT_EQ(Pages(), pages);
    EXPECT_EQ(FolderNames(), names) << "nothing left half written";
}

TEST(ImportedPageFile, IsTheRightWayUp) {
    // Outline along the top rows only, as a picture's top edge.
    std::vector<uint8_t> indices(kPagePixels, kBlankIndex);
    std::fill_n(indices.begin(), 5 * kPageWidth, kOutlineIndex);
    LoadPages page;
    page.InitPalette();
    const Bytes file = BlankPageFileBytes(indices);
    ASSERT_EQ(page.LoadPageBytes(file), 1);
    EXPECT_EQ(page.IsPageBlank(), 1);
    // The page buffer, as the file, holds the bottom row first.
    const BYTE* top = page.m_lpDib.get() + static_cast<size_t>(kPageHeight - 1) * kPageWidth;
    EXPECT_EQ(top[kPageWidth / 2], kOutlineIndex);
    EXPECT_EQ(page.m_lpDib[kPageWidth / 2], kBlankIndex);
}

}  // namespace
