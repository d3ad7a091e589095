// The class pages for two users: --import and --restore with --for-everyone fill the machine-wide folder,
// the user who has not coloured the slot takes its page at the next start and each newer one, the user who
// has keeps their colouring until they restore the slot, which then gives the class page.
#include <sys/stat.h>

#include "import/class_pages.h"
#include "import/class_pages_testing.h"
#include "resources/shipped_pages.h"
#include "tests/import/page_command_fixture.h"

namespace {

using namespace page_command_fixture;

class ClassPages : public PageCommand {
protected:
    void SetUp() override {
        PageCommand::SetUp();
        for (const char* folder : {"class/SaveTW17", "ann/SaveTW17", "ben/SaveTW17", "shipped/SaveTW17"})
            std::filesystem::create_directories(folder);
        for (int page = 0; page < kPageCount; ++page) {
            const auto shipped = ShippedPage(page);
            for (const char* user : {"ann", "ben", "shipped"})
                ASSERT_TRUE(WriteBytes(std::string(user) + "/" + FileOf(page), Bytes(shipped.begin(), shipped.end())));
        }
        setenv("TINTWELL17_DATA_DIR", (m_folder.Path() + "/shipped").c_str(), 1);
        SetClassPagesFolderForTesting(m_folder.Path() + "/class");
        WritePng("class.png", Draw(600, 420, {{300, 210, 150, 2}, {300, 210, 60, 2}}));
    }
    void TearDown() override {
        SetClassPagesFolderForTesting("");
        PageCommand::TearDown();
    }

    // The command as run from the scratch folder, which it may leave for the class folder.
    int RunHere(const std::vector<std::string>& args, const std::string& folder = "") {
        std::filesystem::current_path(m_folder.Path() + "/" + folder);
        const int code = Run(args);
        std::filesystem::current_path(m_folder.Path());
        return code;
    }

    void StartAs(const std::string& user) {
        std::filesystem::current_path(m_folder.Path() + "/" + user);
        TakeClassPages();
        std::filesystem::current_path(m_folder.Path());
    }

    static Bytes PixelsOf(const std::string& path) {
        const Bytes file = ReadBytes(path);
        return file.size() > kPageHeadersSize ? Bytes(file.end() - kPixels, file.end()) : Bytes();
    }
    static Bytes Slot(const std::string& folder, int page = 0) { return PixelsOf(folder + "/" + FileOf(page)); }
};

TEST_F(ClassPages, ImportAndRestoreForEveryoneReachEveryUncolouredSlotAndNoColouring) {
    ASSERT_EQ(RunHere({"--import", "class.png", "--page", "1", "--for-everyone"}), 0) << m_err;
    const Bytes classPage = Slot("class");
    ASSERT_FALSE(classPage.empty());
    ASSERT_NE(classPage, Slot("shipped"));

    // Ann has coloured page 1: a fill, and the blank flag off.
    Bytes coloured = ReadBytes("ann/" + FileOf(0));
    coloured[kPageHeadersSize + 1000] = 29;
    coloured[kBlankAt] = 0;
    ASSERT_TRUE(WriteBytes("ann/" + FileOf(0), coloured));
    StartAs("ann");
    StartAs("ben");
    EXPECT_EQ(ReadBytes("ann/" + FileOf(0)), coloured) << "Ann's colouring is never replaced";
    EXPECT_EQ(Slot("ben"), classPage) << "Ben's uncoloured slot takes the class page";
    for (int page = 1; page < kPageCount; ++page) EXPECT_EQ(Slot("ben", page), Slot("shipped", page)) << page;
    StartAs("ben");
    EXPECT_EQ(BackupPaths(("ben/" + FileOf(0)).c_str()).size(), 1u) << "taken once, the shipped page kept";

    ASSERT_EQ(RunHere({"--restore", "--page", "1"}, "ann"), 0) << m_err;
    EXPECT_EQ(Slot("ann"), classPage) << "Ann's restore gives the class page";
    EXPECT_NE(m_out.find("for everyone"), std::string::npos) << m_out;
    const std::vector<std::string> annBackups = BackupPaths(("ann/" + FileOf(0)).c_str());
    ASSERT_FALSE(annBackups.empty());
    EXPECT_EQ(ReadBytes(platform::NativePath(annBackups.back().c_str())), coloured)
        << "and keeps her colouring as a backup";

    // A newer class page, then the shipped one again, reach Ben, who has still not coloured.
    WritePng("newer.png", Draw(600, 420, {{300, 210, 180, 2}, {300, 210, 40, 2}}));
    ASSERT_EQ(RunHere({"--import", "newer.png", "--page", "1", "--for-everyone"}), 0) << m_err;
    StartAs("ben");
    EXPECT_EQ(Slot("ben"), Slot("class"));
    EXPECT_NE(Slot("ben"), classPage);
    ASSERT_EQ(RunHere({"--restore", "--page", "1", "--for-everyone"}), 0) << m_err;
    EXPECT_EQ(Slot("class"), Slot("shipped"));
    StartAs("ben");
    EXPECT_EQ(Slot("ben"), Slot("shipped"));
}

TEST_F(ClassPages, WithoutTheFolderOrItsRightsNothingChanges) {
    SetClassPagesFolderForTesting(m_folder.Path() + "/none");
    EXPECT_EQ(RunHere({"--import", "class.png", "--page", "1", "--for-everyone"}), 1);
    EXPECT_NE(m_err.find("there is no folder for everyone's pages, " + m_folder.Path() + "/none/SaveTW17"),
              std::string::npos)
        << m_err;
    if (geteuid() != 0) return;
    // Someone who is not root may read the class folder but not write it.
    SetClassPagesFolderForTesting(m_folder.Path() + "/class");
    chmod(m_folder.Path().c_str(), 0755);
    chmod("class.png", 0644);
    std::filesystem::current_path(m_folder.Path());
    EXPECT_EQ(RunAsOrdinaryUser({"--import", m_folder.Path() + "/class.png", "--page", "1", "--for-everyone"}), 1);
    EXPECT_NE(m_err.find("could not be written"), std::string::npos) << m_err;
    std::filesystem::current_path(m_folder.Path());
    EXPECT_FALSE(std::filesystem::exists("class/" + FileOf(0)));
}

}  // namespace
