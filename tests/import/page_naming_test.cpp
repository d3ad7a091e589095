// An imported page is named after its picture: the file name made readable, or --title; the name is kept
// beside the page, read back as the page's title, checked before it can name a file, and --restore gives the
// slot its own name again while --previous brings back the name the page had.
#include <gtest/gtest.h>

#include "import/picture_title.h"
#include "page/page_picture.h"
#include "page/page_titles.h"
#include "tests/import/page_command_fixture.h"

namespace {

using namespace page_command_fixture;

TEST(PictureTitle, TheFileNameMadeReadable) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"baby-elephant_02.svg", "Baby Elephant"},
        {"/home/ann/Pictures/frog.png", "Frog"},
        {"My Drawing.JPG", "My Drawing"},
        {"under__the--sea (3).png", "Under The Sea"},
        {"big.cat.jpeg", "Big Cat"},
        {"tractorDAD.png", "TractorDAD"},
        {"été-à-la-plage.svg", "été à La Plage"},
        {"2024-05-01.png", ""},
        {".png", ""},
        {"noending", "Noending"},
        {"a-very-long-name-for-a-picture-that-a-parent-saved-from-somewhere-else.png",
         "A Very Long Name For A Picture That A Parent Saved From"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleFromFileName(c.path), c.title) << c.path;
        if (*c.title) {
            EXPECT_TRUE(IsFitTitle(c.title)) << c.path;
        }
    }
}

TEST(PictureTitle, OnlyATitleThatCanNameAFileIsTaken) {
    for (const char* title : {"Froggy", "Tom's Boat", "Été"}) EXPECT_TRUE(IsFitTitle(title)) << title;
    for (const char* title : {"", "../../.bashrc", "a/b", "a\\b", ".hidden", " leading space", "two\nlines", "tab\there"})
        EXPECT_FALSE(IsFitTitle(title)) << title;
    EXPECT_TRUE(IsFitTitle(std::string(kLongestTitle, 'x')));
    EXPECT_FALSE(IsFitTitle(std::string(kLongestTitle + 1, 'x')));
}

TEST_F(PageCommand, ThePageIsNamedAfterItsPictureUntilItIsRestored) {
    const Bytes ring = [] {
        WritePng("baby-elephant_02.png", Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}}));
        return ReadBytes("baby-elephant_02.png");
    }();
    ASSERT_TRUE(WriteBytes("frog.png", ring));
    ASSERT_EQ(Run({"--import", "baby-elephant_02.png", "--page", "2"}), 0) << m_err;
    EXPECT_EQ(m_out.rfind("Page 2 (\"Baby Elephant\") is now a colouring page of baby-elephant_02.png.\n", 0), 0u)
        << m_out;
    EXPECT_EQ(ReadBytes("SaveTW17/p0008.t17.title"), (Bytes{'B', 'a', 'b', 'y', ' ', 'E', 'l', 'e', 'p', 'h', 'a',
                                                            'n', 't', '\n'}));
    EXPECT_EQ(PageTitle(1), "Baby Elephant");
    EXPECT_EQ(PageTitle(2), PageTitleName(2)) << "the other pages keep their slots' names";
    const std::string exported = PagePicturePath(1);
    EXPECT_EQ(exported.substr(exported.rfind("/Tintwell 17/")), "/Tintwell 17/Baby Elephant.png");

    ASSERT_EQ(Run({"--import", "frog.png", "--page", "2", "--title", "Froggy"}), 0) << m_err;
    EXPECT_EQ(PageTitle(1), "Froggy");
    EXPECT_EQ(Run({"--import", "frog.png", "--page", "2", "--title=../../x"}), 2);
    EXPECT_NE(m_err.find("a title is one line"), std::string::npos) << m_err;
    EXPECT_EQ(PageTitle(1), "Froggy");

    std::filesystem::create_directories("shipped/SaveTW17");
    ASSERT_TRUE(WriteBytes("shipped/SaveTW17/p0008.t17", EightBitPage(PatternPixels(), OwnColourTable(), 1)));
    setenv("TINTWELL17_DATA_DIR", (m_folder.Path() + "/shipped").c_str(), 1);
    ASSERT_EQ(Run({"--restore", "--page", "2"}), 0) << m_err;
    EXPECT_EQ(PageTitle(1), PageTitleName(1));
    EXPECT_FALSE(std::filesystem::exists("SaveTW17/p0008.t17.title"));
    EXPECT_NE(m_out.find(std::string("(\"") + PageTitleName(1) + "\")"), std::string::npos) << m_out;

    ASSERT_EQ(Run({"--restore", "--page", "2", "--previous"}), 0) << m_err;
    EXPECT_EQ(PageTitle(1), "Froggy") << "the page as it was, name and all";
    ASSERT_EQ(Run({"--restore", "--page", "2", "--previous"}), 0) << m_err;
    EXPECT_EQ(PageTitle(1), PageTitleName(1));
}

TEST_F(PageCommand, ATitleFileThatCannotNameTheExportIsPassedOver) {
    for (const char* bad : {"../../etc/passwd\n", "\n", "two\nlines\n"}) {
        std::ofstream("SaveTW17/p0004.t17.title") << bad;
        EXPECT_EQ(PageTitle(0), PageTitleName(0)) << bad;
    }
    std::ofstream("SaveTW17/p0004.t17.title") << std::string(kLongestTitle + 1, 'x') << "\n";
    EXPECT_EQ(PageTitle(0), PageTitleName(0));
    std::ofstream("SaveTW17/p0004.t17.title") << "Froggy";  // written by hand, without the newline
    EXPECT_EQ(PageTitle(0), "Froggy");
}

}  // namespace
