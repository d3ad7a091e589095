// The page files in the running program: the first page that loads when the
// coloring screen is entered, and the page saved by Quit and by every close
// request on the coloring screen.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/native_path.h"
#include "resources/shipped_pages.h"
#include "tests/app/running_program.h"
#include "tests/support/page_file_bytes.h"

namespace {

using namespace page_file_bytes;

// Each page's pixels all hold its own number + 1, to tell the pages apart.
Bytes PageOf(int page) { return EightBitPage(Bytes(kPixels, static_cast<uint8_t>(page + 1)), OwnColourTable()); }

std::string FileOf(int page) { return platform::NativePath(pageFileNames[page]); }
// The unfinished name is derived from the page's name before the path is made native, so both
// files go through the same translation.
std::string UnfinishedFileOf(int page) { return platform::NativePath(UnfinishedSavePath(pageFileNames[page]).c_str()); }

class PageFileWiring : public RunningProgram {
protected:
    // The base class sets up first. The save folder is then emptied and made again, so a test
    // finds only the pages it writes itself.
    void SetUp() override {
        RunningProgram::SetUp();
        std::filesystem::remove_all("SaveTW17");
        std::filesystem::create_directory("SaveTW17");
    }

    void WritePages(const std::vector<int>& pages) {
        // A failed ASSERT leaves only this helper: the test is marked as failed, but the caller
        // goes on.
        for (int page : pages) {
            ASSERT_TRUE(WriteBytes(FileOf(page), PageOf(page)));
        }
    }

    static LoadPages& Page() { return GetLoadPages(); }
};

TEST_F(PageFileWiring, ThePaletteIsReadyOnceTheWindowIsMade) {
    Start();
    // Index 225 is the blank paper. Its grey of 239 can be read here before any page is loaded, so
    // the palette does not depend on a page file.
    const RGBQUAD blank = Page().m_bmp.bmiColors[225];
    EXPECT_EQ(blank.rgbRed, 239);
    EXPECT_EQ(blank.rgbGreen, 239);
    EXPECT_EQ(blank.rgbBlue, 239);
    EXPECT_EQ(Page().m_lpDib, nullptr) << "no page before the coloring screen";
}

TEST_F(PageFileWiring, EnteringLoadsTheFirstPageOrTheBlankOneInItsPlace) {
    struct Case {
        const char* what;
        std::vector<int> pages;
        bool page0IsABitmap;
        bool folderMissing;
    };
    const Case cases[] = {
        {"all there", {0, 1, 2, 3, 4, 5}, false, false},
        {"page 0 missing", {1, 2, 3, 4, 5}, false, false},
        {"page 0 a plain bitmap", {1, 2}, true, false},
        {"none", {}, false, false},
        {"no folder", {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one test body, so the fixture is taken down and set up by hand to give
        // each a new program and an empty folder. The first TearDown pairs with the SetUp of the
        // test framework, and the last SetUp with its TearDown.
        TearDown();
        SetUp();
        WritePages(c.pages);
        if (c.page0IsABitmap) {
            // Page 0 then exists but is not in the page format. It is left out of the case's page
            // list, so the shipped page is expected in its place.
            ASSERT_TRUE(WriteBytes(FileOf(0), AsPlainBitmap(PageOf(0))));
        }
        // SetUp has just made the folder, so this case has to remove it again before the program
        // starts.
        if (c.folderMissing) std::filesystem::remove_all("SaveTW17");
        Start();
        EnterColoring();
        EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
        ASSERT_NE(Page().m_lpDib, nullptr);
        // The file's own page is expected only when the list begins with 0: {0, 1, ...} gives true
        // and {1, 2} false. The empty check comes first because pages[0] must not be read from an
        // empty list.
        const bool own = !c.pages.empty() && c.pages[0] == 0;
        const auto shipped = ShippedPage(0);
        const Bytes expected = own ? PageOf(0) : Bytes(shipped.begin(), shipped.end());
        // The pixels are the last kPixels bytes of a page file, so counting back from the end
        // skips the headers.
        EXPECT_TRUE(std::equal(expected.end() - kPixels, expected.end(), Page().m_lpDib.get()));
        EXPECT_EQ(ReadBytes(FileOf(0)), expected) << "the blank page is in the file too";
    }
}

TEST_F(PageFileWiring, QuitAndCloseRequestsSaveThePageOnScreen) {
    struct Case {
        const char* what;
        std::vector<int> pages;
        bool byQuit;
        int saved;
    };
    // Both ways out must save page 0, the page that entering the screen loads.
    const Case cases[] = {
        {"Q", {0, 1}, true, 0},
        {"close request", {0, 1}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        WritePages(c.pages);
        Start();
        EnterColoring();
        // What a fill and a clear leave in the page.
        Page().m_lpDib[0] = 200;
        // This sets only the flag; the pixel changed above stays, so the saved file must show both
        // changes.
        Page().MarkPageBlank();
        if (c.byQuit) {
            Screen().PressKey('Q', 'q');
        } else {
            Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
        }
        PassEndingScreen();
        EXPECT_EQ(Finish(), 0);

        Bytes expected = PageOf(c.saved);
        // Pixel 0 in memory is the first byte after the headers in the file. Apart from this byte
        // and the blank flag, the saved file must equal the one that was loaded.
        expected[kPageHeadersSize] = 200;
        expected[kBlankAt] = 1;
        EXPECT_EQ(ReadBytes(FileOf(c.saved)), expected);
        EXPECT_EQ(ReadBytes(FileOf(c.saved + 1)), PageOf(c.saved + 1)) << "the next page is not touched";
        // A save goes through an unfinished file, which must not remain once the save is complete.
        EXPECT_FALSE(std::filesystem::exists(UnfinishedFileOf(c.saved)));
    }
}

TEST_F(PageFileWiring, WhatSavesThatDiedLeftIsClearedAway) {
    WritePages({0, 4});
    // Entering loads page 0 only, so the leftover of page 4 shows that clearing is not limited to
    // the loaded page.
    const std::vector<std::string> leftovers = {UnfinishedFileOf(0), UnfinishedFileOf(4)};
    for (const std::string& leftover : leftovers) {
        ASSERT_TRUE(WriteBytes(leftover, Bytes(100, 1)));
    }
    Start();
    EnterColoring();
    for (const std::string& leftover : leftovers) EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover;
    // Only the leftover goes; the finished page beside it keeps its bytes.
    EXPECT_EQ(ReadBytes(FileOf(4)), PageOf(4));
    EXPECT_EQ(GetPageCounter().GetPageNumber(), 0);
}

}  // namespace
