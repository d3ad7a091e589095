// A symbolic link planted at any name the program writes, pointing at another of the user's files: the save,
// the picture of the page, the import and the log each go on without writing through it, and the file it
// points at keeps every byte.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "diag/log.h"
#include "diag/log_testing.h"
#include "import/page_command.h"
#include "import/page_backups.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/page_titles.h"
#include "platform/kernel/instance_protocol.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/native_path.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace page_file_bytes;
namespace fs = std::filesystem;

const Bytes kVictim = {'t', 'h', 'e', ' ', 'c', 'h', 'i', 'l', 'd', '\'', 's', ' ', 'f', 'i', 'l', 'e'};

int Import() {
    std::string args[] = {"tintwell17", "--import", "ring.svg", "--page", "2"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data()};
    FILE* out = std::tmpfile();
    const int code = RunPageCommand(5, argv, out, stderr);
    std::fclose(out);
    return code;
}

class PlantedLink : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("HOME", m_folder.Path().c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        fs::create_directories("Pictures/Tintwell 17");
        std::ofstream("ring.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
                                     "<circle cx='80' cy='100' r='60' fill='none' stroke='black' stroke-width='3'/>"
                                     "<circle cx='220' cy='100' r='60' fill='none' stroke='black' stroke-width='3'/>"
                                     "</svg>";
    }
    void TearDown() override { LogStopForTesting(); }

    // Page 1, painted, loaded as the program has it before a save (and so on
    // its screen); page 2 for the imports.
    void LoadPaintedPage() {
        fs::create_directories("SaveTW17");
        ASSERT_TRUE(WriteBytes(Page(), EightBitPage(PatternPixels(), OwnColourTable())));
        ASSERT_TRUE(WriteBytes(ImportedPage(), EightBitPage(PatternPixels(), OwnColourTable())));
        m_page.InitPalette();
        ASSERT_EQ(m_page.LoadCOL(pageFileNames[0]), 1);
    }

    static std::string Page() { return platform::NativePath(pageFileNames[0]); }
    static std::string ImportedPage() { return platform::NativePath(pageFileNames[1]); }

    ScratchFolder m_folder;
    LoadPages m_page;
};

TEST_F(PlantedLink, NoNameTheProgramWritesIsWrittenThrough) {
    const std::string picture = "Pictures/Tintwell 17/Happy Farm.png";
    struct Case {
        std::string name;  // where the link is planted
        std::function<bool()> write;
        bool written;  // whether the writing itself still succeeds
    };
    const auto save = [this] { return m_page.SaveBMP(pageFileNames[0]) == 1 && fs::is_regular_file(Page()); };
    const auto saveWithPicture = [&] { return save() && fs::is_regular_file(picture); };
    const auto import = [] { return Import() == 0 && fs::is_regular_file(ImportedPage()); };
    const Case cases[] = {
        {Page() + ".tmp", saveWithPicture, true},
        {Page(), saveWithPicture, true},
        {"Pictures/Tintwell 17/.Happy Farm.png.tmp", saveWithPicture, true},
        {picture, saveWithPicture, true},
        {ImportedPage() + ".new", import, true},
        {platform::NativePath(NextBackupPath(pageFileNames[1]).c_str()), import, true},
        {ImportedPage() + ".bak.tmp", import, true},
        {platform::NativePath(OwnTitlePath(pageFileNames[1]).c_str()) + ".new", import, true},
        {"log.txt", [] { return LogStart() == 1 && LogMessage("a line") == 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadPaintedPage();
        ASSERT_TRUE(WriteBytes("victim", kVictim));
        fs::remove(c.name);
        fs::create_symlink(fs::absolute("victim"), c.name);
        testing::internal::CaptureStderr();
        const bool written = c.write();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, c.written) << said;
        EXPECT_EQ(ReadBytes("victim"), kVictim);
        LogStopForTesting();
        fs::remove(c.name);
    }
}

TEST_F(PlantedLink, TheSingleInstanceLockIsNotTakenThroughALink) {
    const std::string runtime = m_folder.Path() + "/run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string lockPath = platform::InstanceFilePath("PlantedLinkTest", ".lock");
    ASSERT_FALSE(lockPath.empty());
    ASSERT_TRUE(WriteBytes("victim", kVictim));
    fs::create_symlink(fs::absolute("victim"), lockPath);
    platform::InstanceLock lock = platform::AcquireInstanceLock("PlantedLinkTest");
    EXPECT_LT(lock.lockFd, 0);
    EXPECT_FALSE(lock.unsafe.empty()) << "it says why it has no lock";
    platform::ReleaseInstanceLock(lock);
    EXPECT_EQ(ReadBytes("victim"), kVictim);
    unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(PlantedLink, APicturesFolderThatIsALinkTakesNoPicture) {
    LoadPaintedPage();
    fs::create_directory("elsewhere");
    fs::remove("Pictures/Tintwell 17");
    fs::create_directory_symlink(fs::absolute("elsewhere"), "Pictures/Tintwell 17");
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_page.SaveBMP(pageFileNames[0]), 1) << "the page itself is saved";
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_empty("elsewhere"));
    EXPECT_NE(said.find("a symbolic link, which is not written through"), std::string::npos) << said;
}

}  // namespace
