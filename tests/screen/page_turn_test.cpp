// Turning the pages with Down and Up in the running program: the wrap at
// both ends, missing pages put back blank, the page left always written, the
// title strip and the page shown at once, and the keys working straight after
// a colour is chosen.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/gdi/device_context.h"
#include "platform/kernel/native_path.h"
#include "platform/ui/ui.h"
#include "resources/shipped_pages.h"
#include "screen/control_tables.h"
#include "tests/app/running_program.h"
#include "tests/support/page_file_bytes.h"

namespace {

using namespace page_file_bytes;

// Each page's pixels all hold its own number + 1, to tell the pages apart.
Bytes PageOf(int page) { return EightBitPage(Bytes(kPixels, static_cast<uint8_t>(page + 1)), OwnColourTable()); }

std::string FileOf(int page) { return platform::NativePath(pageFileNames[page]); }

uint32_t PixelOf(const RGBQUAD& c) { return (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue; }

class PageTurn : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        std::filesystem::create_directory("SaveTW17");
    }

    void WritePages(const std::vector<int>& pages) {
        for (int page : pages) ASSERT_TRUE(WriteBytes(FileOf(page), PageOf(page)));
    }

    static uint32_t ScreenAt(int x, int y) { return platform::ui::Screen().At(x, y); }

    // The page on screen and in memory is `page`, with its title under it;
    // `shipped`: the blank page that comes with the program.
    void ExpectShowing(int page, bool shipped = false) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(GetPageCounter().GetPageNumber(), page);
        ASSERT_NE(GetLoadPages().m_lpDib, nullptr);
        if (shipped) {
            const auto bytes = ShippedPage(page);
            EXPECT_TRUE(std::equal(bytes.end() - kPixels, bytes.end(), GetLoadPages().m_lpDib.get()));
        } else {
            EXPECT_EQ(GetLoadPages().m_lpDib[0], page + 1);
            const uint32_t colour = PixelOf(OwnColourTable()[page + 1]);
            EXPECT_EQ(ScreenAt(90, 90), colour);
            EXPECT_EQ(ScreenAt(933, 677), colour);
        }
        const int title = pageTitleIndex[page];
        int wrong = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 196; ++x)
                wrong += ScreenAt(414 + x, 705 + y) != platform::gdi::BitmapSurface(hbmTitles)->At(x, 40 * title + y);
        EXPECT_EQ(wrong, 0) << "title strip " << title;
    }
};

TEST_F(PageTurn, DownAndUpWrapAndPutTheBlankPageInPlaceOfAMissingOne) {
    struct Step {
        UINT key;
        int shows;
    };
    struct Case {
        const char* what;
        std::vector<int> pages;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"all six", {0, 1, 2, 3, 4, 5},
         {{VK_DOWN, 1}, {VK_UP, 0}, {VK_UP, 5}, {VK_DOWN, 0}, {VK_NEXT, 1}, {VK_PRIOR, 0}}},
        {"page 1 missing", {0, 2, 3, 4, 5}, {{VK_DOWN, 1}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_UP, 0}}},
        {"page 0 missing", {1, 2, 3, 4, 5}, {{VK_UP, 5}, {VK_DOWN, 0}}},
        {"only page 3", {3}, {{VK_UP, 5}, {VK_UP, 4}, {VK_UP, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (int page = 0; page < 6; ++page) std::filesystem::remove(FileOf(page));
        WritePages(c.pages);
        auto given = [&](int page) { return std::find(c.pages.begin(), c.pages.end(), page) != c.pages.end(); };
        Start();
        EnterColoring();
        ExpectShowing(0, !given(0));
        for (const Step& step : c.steps) {
            Key(step.key);
            ExpectShowing(step.shows, !given(step.shows));
            EXPECT_EQ(GetFocus(), MainWindow());
        }
        std::vector<int> visited = {0};
        for (const Step& step : c.steps) visited.push_back(step.shows);
        for (int page = 0; page < 6; ++page) {
            const bool seen = std::find(visited.begin(), visited.end(), page) != visited.end();
            // A missing page is made afresh when the child comes to it.
            EXPECT_EQ(std::filesystem::exists(FileOf(page)), given(page) || seen) << page;
        }
    }
}

TEST_F(PageTurn, ThePageLeftIsWrittenEvenUnchangedAndShowsAgainAsLeft) {
    WritePages({0, 1, 2, 3, 4, 5});
    Start();
    EnterColoring();
    // Another page's bytes on disk under page 0: only a save puts page 0 back.
    ASSERT_TRUE(WriteBytes(FileOf(0), PageOf(4)));
    Key(VK_DOWN);
    const Bytes written = ReadBytes(FileOf(0));
    ASSERT_GE(written.size(), kPixels);
    EXPECT_EQ(Bytes(written.end() - kPixels, written.end()), Bytes(kPixels, 1)) << "page 0's own pixels";
    Key(VK_UP);
    ExpectShowing(0);
}

TEST_F(PageTurn, WhenNoPageCanBeLoadedOrSavedTheBlankPagesAreStillThere) {
    WritePages({0, 1, 2, 3, 4, 5});
    Start();
    EnterColoring();
    // A file where the pages' folder was: nothing loads, nothing is saved.
    std::filesystem::rename("SaveTW17", "pages");
    ASSERT_TRUE(WriteBytes("SaveTW17", Bytes{1, 2, 3}));
    Key(VK_DOWN);
    ExpectShowing(1, true);
    Key(VK_DOWN);
    ExpectShowing(2, true);
    EXPECT_EQ(ReadBytes("SaveTW17"), (Bytes{1, 2, 3}));
}

TEST_F(PageTurn, AfterAColourIsChosenTheKeysTurnThePageAtOnce) {
    WritePages({0, 1, 2, 3, 4, 5});
    Start();
    EnterColoring();
    int showing = 0;
    for (const ButtonRow* control : {&groupTabs[4], &swatchButtons[9]}) {
        SCOPED_TRACE(control->id);
        // A click on the control and then the key, with no mouse move between.
        Screen().Click(control->x + control->width / 2, control->y + control->height / 2);
        Idle();
        EXPECT_EQ(GetFocus(), MainWindow());
        Key(VK_DOWN);
        ExpectShowing(++showing);
    }
}

}  // namespace
