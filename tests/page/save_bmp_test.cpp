// Saving pages: the old page file survives whole whenever a save fails, and
// a save never writes what was not loaded.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/kernel/files_testing.h"
#include "platform/kernel/native_path.h"
#include "tests/page/page_image_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using namespace page_file_bytes;

class SaveBMPTest : public PageImageTest {
protected:
    void SetUp() override {
        PageImageTest::SetUp();
        m_old = EightBitPage(PatternPixels(), OwnColourTable());
        ASSERT_TRUE(WriteBytes("page.t17", m_old));
    }

    // The page in memory, loaded from page.t17 and then painted on.
    void LoadAndPaint() {
        ASSERT_EQ(Page().LoadCOL("page.t17"), 1);
        std::memset(Page().m_lpDib.get(), 42, 1000);
        Page().MarkPageBlank();
    }

    Bytes m_old;
};

TEST_F(SaveBMPTest, AWriteThatFailsMidwayKeepsTheOldFileWhole) {
    LoadAndPaint();
    {
        FileSizeLimit diskFull(100000);
        EXPECT_EQ(Page().SaveBMP("page.t17"), 0);
    }
    EXPECT_EQ(ReadBytes("page.t17"), m_old);
    EXPECT_FALSE(std::filesystem::exists(UnfinishedSavePath("page.t17")));

    // The page is still whole in memory, so the next save writes all of it.
    ASSERT_EQ(Page().SaveBMP("page.t17"), 1);
    Bytes painted = m_old;
    std::memset(&painted[kPageHeadersSize], 42, 1000);
    painted[kBlankAt] = 1;
    EXPECT_EQ(ReadBytes("page.t17"), painted);
    EXPECT_FALSE(std::filesystem::exists(UnfinishedSavePath("page.t17")));
}

TEST_F(SaveBMPTest, ASaveThatCannotFinishLeavesNothingBehind) {
    LoadAndPaint();
    std::filesystem::create_directory("folder.t17");
    for (const char* path : {"folder.t17", "missing\\page.t17"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Page().SaveBMP(path), 0);
        EXPECT_FALSE(std::filesystem::exists(platform::NativePath(UnfinishedSavePath(path).c_str())));
    }
    EXPECT_TRUE(std::filesystem::is_directory("folder.t17"));
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST_F(SaveBMPTest, ASaveIsOnTheDiskBeforeItReportsSuccess) {
    LoadAndPaint();
    platform::TakeDiskSyncCountsForTesting();
    ASSERT_EQ(Page().SaveBMP("page.t17"), 1);
    // The new file's bytes, then the folder that holds its new name.
    EXPECT_EQ(platform::TakeDiskSyncCountsForTesting(), (platform::DiskSyncCounts{1, 1}));
}

// Root may write any file, so the save runs as another user where the test
// runs as root.
int SaveAsOrdinaryUser(const char* path) {
    if (geteuid() != 0) return GetLoadPages().SaveBMP(path);
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        _exit(dropped ? GetLoadPages().SaveBMP(path) : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveBMPTest, APageMadeReadOnlyIsRefusedAndKeptAsItWas) {
    LoadAndPaint();
    // The folder stays writable: only the page itself says no.
    ASSERT_EQ(chmod(".", 0777), 0);
    ASSERT_EQ(chmod("page.t17", 0444), 0);
    EXPECT_EQ(SaveAsOrdinaryUser("page.t17"), 0);
    EXPECT_EQ(ReadBytes("page.t17"), m_old);
    EXPECT_FALSE(std::filesystem::exists(UnfinishedSavePath("page.t17")));
}

TEST_F(SaveBMPTest, ALeftoverFromASaveThatDiedIsWrittenOver) {
    LoadAndPaint();
    ASSERT_TRUE(WriteBytes(UnfinishedSavePath("page.t17"), Bytes(5, 9)));
    ASSERT_EQ(Page().SaveBMP("page.t17"), 1);
    EXPECT_EQ(ReadBytes("page.t17").size(), 497350u);
    EXPECT_FALSE(std::filesystem::exists(UnfinishedSavePath("page.t17")));
}

TEST_F(SaveBMPTest, BeforeAnyPageIsLoadedNothingIsWritten) {
    EXPECT_EQ(Page().SaveBMP("page.t17"), 0);
    EXPECT_EQ(Page().SaveBMP("new.t17"), 0);
    EXPECT_EQ(ReadBytes("page.t17"), m_old);
    EXPECT_FALSE(std::filesystem::exists("new.t17"));
}

TEST_F(SaveBMPTest, PagesGoWhereTheProgramsBackslashPathsSay) {
    LoadAndPaint();
    std::filesystem::create_directory("SaveTW17");
    ASSERT_EQ(Page().SaveBMP(".\\SaveTW17\\p0004.t17"), 1);
    EXPECT_EQ(ReadBytes("SaveTW17/p0004.t17").size(), 497350u);
    EXPECT_EQ(Page().LoadCOL(".\\SaveTW17\\p0004.t17"), 1);
}

}  // namespace
