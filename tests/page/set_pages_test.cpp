// The page set in the running program: a page that cannot be loaded is kept
// aside and replaced by the blank page, and a colouring whose save failed is
// still there when the child comes back to it.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/notices_testing.h"
#include "resources/shipped_pages.h"
#include "tests/app/running_program.h"
#include "tests/support/page_file_bytes.h"

namespace {

using namespace page_file_bytes;

// Every pixel holds page + 1, so page 0 is all 1 and page 1 all 2, and any single pixel tells
// which page's own file was loaded.
Bytes PageOf(int page) { return EightBitPage(Bytes(kPixels, static_cast<uint8_t>(page + 1)), OwnColourTable()); }
std::string FileOf(int page) { return platform::NativePath(pageFileNames[page]); }
Bytes Shipped(int page) {
    const auto bytes = ShippedPage(page);
    return Bytes(bytes.begin(), bytes.end());
}

class SetPages : public RunningProgram {
protected:
    // Starts from an empty folder whatever an earlier round left, so no old .bad file can change
    // the name a page is set aside under.
    void SetUp() override {
        RunningProgram::SetUp();
        std::filesystem::remove_all("SaveTW17");
        std::filesystem::create_directory("SaveTW17");
        for (int page = 0; page < kPageCount; ++page) ASSERT_TRUE(WriteBytes(FileOf(page), PageOf(page)));
    }

    // Compares only the last kPixels bytes of the file, so headers and colour table do not count.
    // The file must hold at least that many bytes; with no page in memory the answer is false.
    static bool MemoryHolds(const Bytes& file) {
        const BYTE* pixels = GetLoadPages().m_lpDib.get();
        return pixels && std::equal(file.end() - kPixels, file.end(), pixels);
    }

    static std::vector<std::string> Notices() { return platform::TakeNoticesForTesting(); }
};

TEST_F(SetPages, APageThatCannotBeLoadedIsKeptAsideAndTheBlankPageTakesItsPlace) {
    Bytes zeroWidth = PageOf(1);
    // The file keeps its full length, so only its header can give it away.
    Put32(zeroWidth, kWidthAt, 0);
    const Bytes whole = PageOf(1);
    // The 5,000 bytes reach past the 1,078 bytes of headers into the pixels, so the headers are
    // intact and only 3,922 pixels are there.
    const Bytes truncated(whole.begin(), whole.begin() + 5000);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* why;
    };
    const Case cases[] = {
        {"empty", {}, "the file is empty"},
        {"truncated", truncated, "the pixels end early"},
        {"width 0", zeroWidth, "not 844 x 588, bottom row first"},
        {"not a page", Bytes(2000, 'x'), "not a page file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh program and folder. The first TearDown here pairs with the SetUp
        // that gtest ran, and gtest's own TearDown pairs with the last SetUp.
        TearDown();
        SetUp();
        ASSERT_TRUE(WriteBytes(FileOf(1), c.bytes));
        Start();
        EnterColoring();
        // Drops what starting up reported, so the comparison below sees only what the page turn
        // adds.
        Notices();
        Key(VK_DOWN);
        EXPECT_TRUE(MemoryHolds(Shipped(1)));
        EXPECT_EQ(ReadBytes(FileOf(1)), Shipped(1));
        EXPECT_EQ(ReadBytes(FileOf(1) + ".bad"), c.bytes) << "never deleted";
        const std::string path = m_folder.Path() + "/SaveTW17/p0008.t17";
        EXPECT_EQ(Notices(), std::vector<std::string>{"page " + path + " cannot be loaded (" + c.why + "): kept as " +
                                                      path + ".bad, the blank page is put in its place"});
    }
}

// A blocking open of a FIFO for reading waits until something writes to it, so a program that
// opened the page before looking at its type would hang here.
TEST_F(SetPages, AKeptPageIsNeverWrittenOverAndAFifoIsSetAsideToo) {
    std::filesystem::remove(FileOf(0));
    ASSERT_EQ(mkfifo(FileOf(0).c_str(), 0600), 0);
    ASSERT_TRUE(WriteBytes(FileOf(0) + ".bad", Bytes{1}));
    // With .bad and .2.bad both taken, the next name to try is .3.bad.
    ASSERT_TRUE(WriteBytes(FileOf(0) + ".2.bad", Bytes{2}));
    Start();
    EnterColoring();
    EXPECT_TRUE(MemoryHolds(Shipped(0)));
    EXPECT_EQ(ReadBytes(FileOf(0)), Shipped(0));
    EXPECT_EQ(ReadBytes(FileOf(0) + ".bad"), Bytes{1});
    EXPECT_EQ(ReadBytes(FileOf(0) + ".2.bad"), Bytes{2});
    struct stat info {};
    // stat looks at the type without opening the FIFO, which could block the test itself.
    EXPECT_EQ(stat((FileOf(0) + ".3.bad").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    std::vector<std::string> notices = Notices();
    // The folder has no music file either; only the page's line counts here.
    std::erase_if(notices, [](const std::string& line) { return line.rfind("page ", 0) != 0; });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("(it is not a regular file): kept as "), std::string::npos) << notices[0];
}

TEST_F(SetPages, AColouringThatCannotBeSavedIsShownAgainAndSavedOnceItCanBe) {
    Start();
    EnterColoring();
    GetLoadPages().m_lpDib[0] = 200;  // what a fill leaves
    // A file where the pages' folder was: no save can reach it.
    std::filesystem::rename("SaveTW17", "pages");
    ASSERT_TRUE(WriteBytes("SaveTW17", Bytes{1, 2, 3}));
    Notices();
    Key(VK_DOWN);
    EXPECT_TRUE(MemoryHolds(Shipped(1))) << "page 1 cannot be read: the blank one";
    Key(VK_UP);
    ASSERT_NE(GetLoadPages().m_lpDib, nullptr);
    EXPECT_EQ(GetLoadPages().m_lpDib[0], 200) << "the colouring is back";
    EXPECT_EQ(GetLoadPages().m_lpDib[1], 1);
    Key(VK_DOWN);
    Key(VK_UP);
    const std::vector<std::string> notices = Notices();
    const std::string cannotKeep = "nothing coloured can be kept: the pages folder " + m_folder.Path() + "/SaveTW17 cannot be written (";
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                            [&](const std::string& line) { return line.rfind(cannotKeep, 0) == 0; }),
              1)
        << "once for the folder, however often and for whichever page it fails";
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                            [](const std::string& line) { return line.find("cannot be saved") != std::string::npos; }),
              0)
        << "and not again for each page";

    // The folder is back: leaving the page saves it, and the file holds the colouring.
    std::filesystem::remove("SaveTW17");
    std::filesystem::rename("pages", "SaveTW17");
    Key(VK_DOWN);
    Bytes expected = PageOf(0);
    expected[kPageHeadersSize] = 200;
    EXPECT_EQ(ReadBytes(FileOf(0)), expected);
    EXPECT_EQ(ReadBytes(FileOf(1)), PageOf(1)) << "page 1 loads from its file again";
}

TEST_F(SetPages, AFolderThatTakesNoWritesIsToldOnceAtTheStartAndTheChildColoursOnInMemory) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "a folder that takes writes" : "a folder that does not");
        TearDown();
        SetUp();
        if (!writable) {
            std::filesystem::remove_all("SaveTW17");
            ASSERT_TRUE(WriteBytes("SaveTW17", Bytes{1, 2, 3}));
        }
        Notices();
        Start();
        EnterColoring();
        const std::vector<std::string> notices = Notices();
        const auto told = std::count_if(notices.begin(), notices.end(), [](const std::string& line) {
            return line.rfind("nothing coloured can be kept: the pages folder ", 0) == 0;
        });
        EXPECT_EQ(told, writable ? 0 : 1);
        EXPECT_TRUE(MemoryHolds(writable ? PageOf(0) : Shipped(0))) << "a page to colour either way";
        GetLoadPages().m_lpDib[0] = 200;
        Key(VK_DOWN);
        Key(VK_UP);
        EXPECT_EQ(GetLoadPages().m_lpDib[0], 200) << "the colouring stays";
        const std::vector<std::string> later = Notices();
        EXPECT_EQ(std::count_if(later.begin(), later.end(),
                                [](const std::string& line) { return line.find("kept") != std::string::npos; }),
                  0)
            << "and is not told again";
    }
}

}  // namespace
