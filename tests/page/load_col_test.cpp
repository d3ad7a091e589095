// Reading page files: 1-bit pages expanded, 8-bit pages kept as they are,
// and every file that is not a whole page refused without touching the page.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "diag/log.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/kernel/clock.h"
#include "tests/page/page_image_fixture.h"
#include "tests/support/log_messages.h"

namespace {

using namespace page_file_bytes;

// RGBQUAD lists blue, green, red and a reserved byte, so the first number in each of these is the
// one a 1-bit load decides by.
constexpr RGBQUAD kBlack{0, 0, 0, 0};
constexpr RGBQUAD kWhite{255, 255, 255, 0};

// The tests build a file in memory, change header fields where needed, write it out and load it
// through the shared page object. Successful loads are checked field by field or against the bytes
// of a save; refused ones by comparing a Snapshot taken before with one taken after.
class LoadCOLTest : public PageImageTest {};

// A clear bit stands for the first colour entry and a set bit for the second. If the first entry's
// blue byte is 0, clear bits become outline and set bits blank paper; with any other value in
// these cases the two swap. So {1, 0, 0, 0}, nearly black to the eye, still turns clear bits into
// blank paper.
TEST_F(LoadCOLTest, OneBitPagesTakeTheirColoursFromTheBlueByteOfTheFirstEntry) {
    struct Case {
        const char* what;
        RGBQUAD first;
        RGBQUAD second;
        uint8_t setIndex;
        uint8_t clearIndex;
    };
    const Case cases[] = {
        {"black first", kBlack, kWhite, kBlankIndex, kOutlineIndex},
        {"white first", kWhite, kBlack, kOutlineIndex, kBlankIndex},
        {"yellow first: blue 0 counts as dark", RGBQUAD{0, 255, 255, 0}, kBlack, kBlankIndex, kOutlineIndex},
        {"dark blue 1 first counts as light", RGBQUAD{1, 0, 0, 0}, kBlack, kOutlineIndex, kBlankIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, indices and pixels left by the previous case could pass for the
        // result of this one.
        ResetLoadPages();
        Page().InitPalette();
        Bytes file = OneBitPage(GridLine, c.first, c.second, 1);
        // The field starts at 2 so that the 0 expected after the load shows that the conversion
        // rewrote it.
        Put32(file, kClrUsedAt, 2);
        ASSERT_TRUE(WriteBytes("page.t17", file));
        ASSERT_EQ(Page().LoadCOL("page.t17"), 1);

        EXPECT_EQ(Page().m_monoSetIndex, c.setIndex);
        EXPECT_EQ(Page().m_monoClearIndex, c.clearIndex);
        // Every row is 108 bytes in the file and 844 pixels here: the padding
        // bits, all set, must not show up anywhere.
        const Bytes pixels = Pixels();
        // Mismatches are counted rather than asserted singly, as there are 496,272 pixels. A row's
        // 844 bits take 105.5 bytes and are rounded up to 108, a multiple of four, which leaves 20
        // padding bits that a reader could wrongly spill into the next row.
        int wrong = 0;
        for (int row = 0; row < kHeight; ++row) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t expected = GridLine(x, row) ? c.setIndex : c.clearIndex;
                wrong += pixels[static_cast<size_t>(row) * kWidth + x] != expected;
            }
        }
        EXPECT_EQ(wrong, 0);

        // The headers now describe the 8-bit page that a save will write.
        const BITMAPINFOHEADER& info = Page().m_bmp.bmiHeader;
        EXPECT_EQ(info.biBitCount, 8);
        EXPECT_EQ(info.biClrUsed, 0u);
        // One byte a pixel, 844 x 588. The width is already a multiple of four, so 8-bit rows need
        // no padding.
        EXPECT_EQ(info.biSizeImage, 496272u);
        // Copied out: the file header is packed, so its fields may not be bound to references.
        EXPECT_EQ(DWORD{Page().m_bmfhead.bfOffBits}, 1078u);
        // The 14-byte file header, the 40-byte info header and 256 colours of 4 bytes put the
        // pixels at 1078; adding 496,272 gives the file size.
        EXPECT_EQ(DWORD{Page().m_bmfhead.bfSize}, 497350u);
        EXPECT_TRUE(HasProgramPalette());
        // and keep what they said of the rest.
        EXPECT_EQ(Page().IsPageBlank(), 1);
        EXPECT_EQ(WORD{Page().m_bmfhead.bfReserved2}, 0x1234);
        EXPECT_EQ(info.biXPelsPerMeter, 2835);
        EXPECT_EQ(info.biCompression, BI_RGB);
    }
}

TEST_F(LoadCOLTest, EightBitPagesKeepTheirColourTableThroughLoadAndSave) {
    const Bytes file = EightBitPage(PatternPixels(), OwnColourTable());
    ASSERT_TRUE(WriteBytes("page.t17", file));
    ASSERT_EQ(Page().LoadCOL("page.t17"), 1);
    EXPECT_EQ(Pixels(), PatternPixels());
    // 256 entries of 4 bytes: the file's own table has to replace the palette that was there
    // before the load.
    EXPECT_EQ(std::memcmp(Page().m_bmp.bmiColors, OwnColourTable().data(), 1024), 0);

    // Nothing is computed on the way back: the same bytes.
    ASSERT_EQ(Page().SaveBMP("saved.t17"), 1);
    EXPECT_EQ(ReadBytes("saved.t17"), file);
}

TEST_F(LoadCOLTest, ASavedOneBitPageLoadsBackTheSame) {
    ASSERT_TRUE(WriteBytes("page.t17", OneBitPage(GridLine, kBlack, kWhite)));
    ASSERT_EQ(Page().LoadCOL("page.t17"), 1);
    // This snapshot is of the converted page. The save then replaces the 1-bit file under the same
    // name, so the second load reads an 8-bit file and must arrive at the same state by the other
    // route.
    const Bytes loaded = Snapshot();
    ASSERT_EQ(Page().SaveBMP("page.t17"), 1);
    // The 1-bit file had 62 + 588 x 108 = 63,566 bytes, so this size shows that the expanded page
    // was written.
    EXPECT_EQ(ReadBytes("page.t17").size(), 497350u);

    // Emptied first, so that a matching snapshot can only come from the file.
    ResetLoadPages();
    Page().InitPalette();
    ASSERT_EQ(Page().LoadCOL("page.t17"), 1);
    EXPECT_EQ(Snapshot(), loaded);
}

TEST_F(LoadCOLTest, TheBlankFlagTravelsWithThePage) {
    ASSERT_TRUE(WriteBytes("page.t17", EightBitPage(PatternPixels(), OwnColourTable())));
    // This order saves the flag both from set to clear and from clear to set, over a file that
    // holds the opposite.
    for (bool blank : {true, false, true}) {
        ASSERT_EQ(Page().LoadCOL("page.t17"), 1);
        if (blank) {
            Page().MarkPageBlank();
        } else {
            Page().MarkPageColored();
        }
        ASSERT_EQ(Page().SaveBMP("page.t17"), 1);
        // The reset drops the flag held in memory, so the value checked below has to come from the
        // file.
        ResetLoadPages();
        ASSERT_EQ(Page().LoadCOL("page.t17"), 1);
        EXPECT_EQ(Page().IsPageBlank(), blank ? 1 : 0);
    }
}

TEST_F(LoadCOLTest, FilesThatAreNotAWholePageAreRefusedAndChangeNothing) {
    const Bytes eightBit = EightBitPage(PatternPixels(), OwnColourTable());
    const Bytes oneBit = OneBitPage(GridLine, kBlack, kWhite);
    // Larger than any file here; std::min below brings it down to the whole length.
    constexpr size_t kAll = SIZE_MAX;
    // Only fills the column. It is fieldBytes being 0 that skips the write, since offset 0 is
    // itself a place in the file header.
    constexpr size_t kNoField = 0;
    struct Case {
        const char* what;
        // A reference, so the cases share the two buffers above instead of each copying up to half
        // a megabyte.
        const Bytes& from;
        size_t keep;  // how many bytes of the file are kept
        size_t at;    // the header field changed
        int fieldBytes;
        uint32_t value;
    };
    // Each case makes one change to a good file. Several values are picked to wrap in 32-bit
    // arithmetic: 0x80000001 x 588 becomes 588, 0x40000000 colours of 4 bytes become 0, and
    // 0xFFFFFFF0 + 496,272 becomes 496,256, which is less than the file's length. A check done in
    // 32 bits would let these through. An offset of 40 falls before the info header's end at 54.
    const Case cases[] = {
        {"empty", eightBit, 0, kNoField, 0, 0},
        {"file header cut short", eightBit, 12, kNoField, 0, 0},
        {"colour table cut short", eightBit, 600, kNoField, 0, 0},
        {"8-bit pixels cut short", eightBit, eightBit.size() - 1, kNoField, 0, 0},
        {"1-bit rows cut short", oneBit, oneBit.size() - 50, kNoField, 0, 0},
        {"1-bit rows cut at a row's end", oneBit, oneBit.size() - kOneBitRowBytes, kNoField, 0, 0},
        {"a width of 0", eightBit, kAll, kWidthAt, 4, 0},
        {"a width one short", eightBit, kAll, kWidthAt, 4, 843},
        {"width times height overflowing", eightBit, kAll, kWidthAt, 4, 0x80000001},
        {"a negative height (top row first)", eightBit, kAll, kHeightAt, 4, static_cast<uint32_t>(-588)},
        {"a height one more", eightBit, kAll, kHeightAt, 4, 589},
        {"an info header of 108 bytes", eightBit, kAll, kInfoSizeAt, 4, 108},
        {"two planes", eightBit, kAll, kPlanesAt, 2, 2},
        {"4 bits a pixel", eightBit, kAll, kBitCountAt, 2, 4},
        {"24 bits a pixel", eightBit, kAll, kBitCountAt, 2, 24},
        {"run-length compressed", eightBit, kAll, kCompressionAt, 4, 1},
        {"8-bit pixels at another offset", eightBit, kAll, kOffBitsAt, 4, 1100},
        {"8-bit offset past the end", eightBit, kAll, kOffBitsAt, 4, 0xFFFFFFF0},
        {"8-bit image size too small", eightBit, kAll, kSizeImageAt, 4, 1000},
        {"8-bit image size huge", eightBit, kAll, kSizeImageAt, 4, 0xFFFFFFFF},
        {"a colour table larger than the file", eightBit, kAll, kClrUsedAt, 4, 0x40000000},
        {"a short 8-bit colour table", eightBit, kAll, kClrUsedAt, 4, 16},
        {"1-bit offset past the end", oneBit, kAll, kOffBitsAt, 4, 0xFFFFFFF0},
        {"1-bit offset past the signed 32-bit range", oneBit, kAll, kOffBitsAt, 4, 0x80000000},
        {"1-bit pixels inside the info header", oneBit, kAll, kOffBitsAt, 4, 40},
    };
    ASSERT_TRUE(WriteBytes("good.t17", eightBit));
    ASSERT_EQ(Page().LoadCOL("good.t17"), 1);
    // A good page has to be in place first, or there would be nothing for a refused load to
    // damage. All cases are compared with this one snapshot, so a change made by one would also
    // fail those after it.
    const Bytes before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file(c.from.begin(), c.from.begin() + static_cast<long>(std::min(c.keep, c.from.size())));
        // Cases that cut the file have fieldBytes 0, so no field is written into a buffer too
        // short to hold it.
        if (c.fieldBytes == 2) Put16(file, c.at, static_cast<uint16_t>(c.value));
        if (c.fieldBytes == 4) Put32(file, c.at, c.value);
        ASSERT_TRUE(WriteBytes("bad.t17", file));
        EXPECT_EQ(Page().LoadCOL("bad.t17"), 0);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(LoadCOLTest, BitmapFilesMissingFilesFoldersFifosAndHugeFilesAreRefusedSayingWhy) {
    ASSERT_TRUE(WriteBytes("good.t17", EightBitPage(PatternPixels(), OwnColourTable())));
    // Filled with 7 instead of the pattern, so that the snapshot would change if this file were
    // taken for a page.
    ASSERT_TRUE(WriteBytes("page.bmp", AsPlainBitmap(EightBitPage(Bytes(kPixels, 7), OwnColourTable()))));
    mkdir("folder.t17", 0700);
    // A FIFO with no writer would hold the open for good.
    ASSERT_EQ(mkfifo("fifo.t17", 0600), 0);
    // A 1-bit page whose rows sit past 1 MB: a layout the reader takes, in
    // a file larger than any real page.
    Bytes huge = OneBitPage(GridLine, kBlack, kWhite);
    const Bytes rows(huge.begin() + 62, huge.end());
    // Sets where the second copy of the rows begins: 1,048,577 - 63,504 = 985,073. The first copy
    // stays at byte 62, but the offset passes over it.
    huge.resize((1u << 20) + 1 - rows.size());
    // Must come before the insert, while the size still equals the offset of the rows about to be
    // added.
    Put32(huge, kOffBitsAt, static_cast<uint32_t>(huge.size()));
    huge.insert(huge.end(), rows.begin(), rows.end());
    ASSERT_TRUE(WriteBytes("huge.t17", huge));
    Bytes justUnder = huge;
    // Byte 100 lies in the unused first copy, so removing it only shortens the file to exactly
    // 1,048,576 bytes and moves the rows to 985,072. As this file loads, the larger one can be
    // refused only for its length.
    justUnder.erase(justUnder.begin() + 100);
    Put32(justUnder, kOffBitsAt, static_cast<uint32_t>(huge.size() - rows.size() - 1));
    ASSERT_TRUE(WriteBytes("under.t17", justUnder));
    ASSERT_EQ(Page().LoadCOL("under.t17"), 1) << "1 MB is still read";

    // Loaded again because the file just under the limit has replaced the page.
    ASSERT_EQ(Page().LoadCOL("good.t17"), 1);
    const Bytes before = Snapshot();
    const struct {
        const char* path;
        // True only where the file or its folder does not exist; something that is there but
        // cannot be used as a page gives false.
        bool missing;
        const char* why;
    } cases[] = {
        {"page.bmp", false, "not a page file"},
        {"missing.t17", true, "the file could not be found"},
        {"missing\\page.t17", true, "the folder in the path could not be found"},
        {"folder.t17", false, "access to the file was denied"},
        {"fifo.t17", false, "it is not a regular file"},
        {"huge.t17", false, "the file is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Page().LoadCOL(c.path), 0);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(Page().LastLoadFailure().missing, c.missing);
        EXPECT_EQ(Page().LastLoadFailure().why, c.why);
    }
}

// A first load that fails must leave no pixel buffer and no header values behind, while the
// program's palette stays ready.
TEST_F(LoadCOLTest, NothingIsLoadedBeforeTheFirstGoodPage) {
    EXPECT_EQ(Page().LoadCOL("missing.t17"), 0);
    EXPECT_EQ(Page().m_lpDib, nullptr);
    EXPECT_EQ(Page().m_bmp.bmiHeader.biWidth, 0);
    EXPECT_TRUE(HasProgramPalette());
}

// Loads and saves with the log on, then compares the log with what they
// should have written; prints the log and fails when it differs.
void LoadAndSaveWithTheLogOn() {
    platform::InstallClock(&platform::headless::TheVirtualClock());
    ASSERT_TRUE(WriteBytes("page.t17", EightBitPage(PatternPixels(), OwnColourTable())));
    ASSERT_TRUE(WriteBytes("page.bmp", AsPlainBitmap(EightBitPage(PatternPixels(), OwnColourTable()))));
    const Bytes oneBit = OneBitPage(GridLine, kBlack, kWhite);
    // Dropping 58 bytes leaves 50 of the last row's 108, which gives the "cnt 50  bytesperline
    // 108" line below.
    ASSERT_TRUE(WriteBytes("short.t17", Bytes(oneBit.begin(), oneBit.end() - 58)));
    // Started after the files are written, so the expected lines begin with the first load.
    LogStart();
    GetLoadPages().LoadCOL("page.t17");
    GetLoadPages().LoadCOL("missing.t17");
    GetLoadPages().LoadCOL("page.bmp");
    GetLoadPages().LoadCOL("short.t17");
    // Saves the page from the first load, which the three refused loads in between have left in
    // place.
    GetLoadPages().SaveBMP("page.t17");

    // The order follows the five calls above. {number} and {text} mark the parts that can differ
    // between runs, such as a file handle or the system's error text, and are left to
    // MessageMatches.
    const std::vector<std::string> expected = {
        "LoadPages::LoadCOL : LoadCOL page.t17",
        "LoadPages::LoadCOL : hFile {number}",
        "LoadPages::LoadCOL : nRead 14  sizeof( BITMAPFILEHEADER ) 14",
        "LoadPages::LoadCOL : BITMAPFILEHEADER read",
        "MYBITMAPINFO read m_bmfhead.bfOffBits 1078 ",
        "LoadPages::LoadCOL : m_bmp.bmiHeader.biCompression == 0  BI_RGB 0",
        "LoadPages::LoadCOL : LoadCOL missing.t17",
        "LoadPages::LoadCOL : hFile -1",
        "LoadPages::LoadCOL : error _lopen hFile -1",
        "LogLastError: 2: {text}",
        "LoadPages::LoadCOL : LoadCOL page.bmp",
        "LoadPages::LoadCOL : hFile {number}",
        "LoadPages::LoadCOL : nRead 14  sizeof( BITMAPFILEHEADER ) 14",
        "LoadPages::LoadCOL : Wrong file type m_bmfhead.bfType 4d42 BFTYPE 5754",
        "LoadPages::LoadCOL : LoadCOL short.t17",
        "LoadPages::LoadCOL : hFile {number}",
        "LoadPages::LoadCOL : nRead 14  sizeof( BITMAPFILEHEADER ) 14",
        "LoadPages::LoadCOL : BITMAPFILEHEADER read",
        "MYBITMAPINFO read m_bmfhead.bfOffBits 62 ",
        "LoadPages::LoadCOL : m_bmp.bmiHeader.biCompression == 0  BI_RGB 0",
        "LoadPages::LoadCOL : cnt 50  bytesperline 108",
        "LoadPages::LoadCOL : page refused: the rows end early",
        "LoadPages::SaveBMP page.t17",
    };
    const std::vector<std::string> messages = LoggedMessages();
    // Comparing the lengths first keeps the loop from indexing past the shorter list; it also
    // stops at the first line that differs.
    bool same = messages.size() == expected.size();
    for (size_t i = 0; same && i < expected.size(); ++i) {
        same = MessageMatches(messages[i], expected[i]);
    }
    if (!same) {
        for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
    }
    // The exit code carries the verdict to the parent. If an ASSERT above fails, the function
    // returns without getting here, and EXPECT_EXIT reports that as a failure too.
    std::exit(same ? 0 : 1);
}

// The log is on for the rest of a process once started, so this runs in a
// child process.
TEST_F(LoadCOLTest, LoadsAndSavesWriteTheirLogLines) {
    // In this style the child starts the test program anew and runs just this test, SetUp
    // included, rather than continuing from a fork of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadAndSaveWithTheLogOn(), testing::ExitedWithCode(0), "");
}

}  // namespace
