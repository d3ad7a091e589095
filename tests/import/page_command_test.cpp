// The parents' page command on real files: PNG, anti-aliased PNG, JPEG scan and SVG become pages that the
// program loads, with closed regions and a backup of the page they replace; every kind of bad input gets one
// sentence and a non-zero exit and changes no page; --restore puts the shipped page back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "tests/import/page_command_fixture.h"
#include "tests/support/jpeg_writer.h"

namespace {

using namespace page_command_fixture;

uint32_t Crc32(const uint8_t* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the constant is
        // mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header says 20000 x 20000: refused before anything is decoded.
void WriteHugePng(const std::string& path) {
    platform::PngColour colours[256]{};
    const uint8_t pixel = 0;
    // A real 1 x 1 PNG is made first and then altered, so everything but the size in its header is
    // well formed.
    Bytes png = platform::EncodeIndexedPng(1, 1, &pixel, colours);
    for (size_t at : {16, 20}) {
        // Width and height are stored high byte first: 20000 becomes 0, 0, 78, 32, as 78 * 256 +
        // 32 = 20000.
        png[at] = 0, png[at + 1] = 0, png[at + 2] = 20000 >> 8, png[at + 3] = 20000 & 0xFF;
    }
    const uint32_t crc = Crc32(&png[12], 17);  // the chunk type and the IHDR fields
    // The header's checksum sits at byte 29, after 8 signature bytes, 4 length bytes and the 17
    // covered here. It has to match the new size, so that the size and not a broken chunk is what
    // gets refused.
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    ASSERT_TRUE(WriteBytes(path, png));
}

TEST_F(PageCommand, PicturesOfEveryKindBecomePagesTheProgramLoads) {
    WritePng("clean.png", Draw(600, 420, {{300, 210, 150, 2}, {300, 210, 60, 2}}));
    WritePng("soft-gap.png", Draw(838, 582, {{419, 291, 200, 1, 0, 1}, {419, 291, 80, 1}}, true));
    ASSERT_TRUE(WriteJpeg("scan.jpg", Draw(1200, 840, {{600, 420, 300, 3}, {600, 420, 120, 3}}, true, 205, 50, 10)));
    std::ofstream("drawing.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
                                    "<circle cx='150' cy='100' r='80' fill='none' stroke='black' stroke-width='1.5'/>"
                                    "<circle cx='150' cy='100' r='30' fill='none' stroke='#333'/></svg>";
    int page = 0;
    for (const char* picture : {"clean.png", "soft-gap.png", "scan.jpg", "drawing.svg"}) {
        SCOPED_TRACE(picture);
        const Bytes before = ReadBytes(FileOf(page));
        ASSERT_EQ(Run({"--import", picture, "--page", std::to_string(page + 1)}), 0) << m_err;
        EXPECT_EQ(m_err, "");
        // Two rings: the outside, the band and the middle, with no bits of JPEG noise or anti-aliasing as ink.
        EXPECT_NE(m_out.find("Regions to colour: 3;"), std::string::npos) << m_out;
        EXPECT_NE(m_out.find("Mended: "), std::string::npos) << m_out;
        EXPECT_EQ(NewestBackup(page), before)
            << "the page it replaced is kept";

        LoadPages loaded;
        loaded.InitPalette();
        ASSERT_EQ(loaded.LoadCOL(pageFileNames[page]), 1);
        EXPECT_EQ(loaded.IsPageBlank(), 1);
        std::vector<uint8_t> topFirst(kPixels);
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(&loaded.m_lpDib[static_cast<size_t>(kHeight - 1 - y) * kWidth], kWidth, &topFirst[y * kWidth]);
        const PageRegions regions = FindPageRegions(topFirst);
        EXPECT_GE(*std::min_element(regions.sizes.begin(), regions.sizes.end()), 30);
        EXPECT_NE(regions.At(kWidth / 2, kHeight / 2), regions.At(10, 10)) << "the ring is closed";
        ++page;
    }
    EXPECT_EQ(FolderNames().size(), 6u + 4u + 4u)
        << "six pages, four backups and four titles, nothing left half made";
}

TEST_F(PageCommand, BadInputGetsOneSentenceAndChangesNoPage) {
    std::ofstream("empty.png").close();
    std::ofstream("words.png") << "not a picture at all\n";
    WriteHugePng("huge.png");
    WritePng("black.png", Plain(200, 100, 0));
    WritePng("white.png", Plain(200, 100, 255));
    WritePng("good.png", Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}}));
    std::filesystem::create_directory("folder.png");
    ASSERT_EQ(mkfifo("fifo.png", 0600), 0);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {"no such picture", {"--import", "missing.png", "--page", "1"}, "there is no picture at missing.png"},
        {"an empty file", {"--import", "empty.png", "--page", "1"}, "is empty"},
        {"not a picture", {"--import", "words.png", "--page", "1"}, "is not a PNG, JPEG or SVG picture"},
        {"a folder without pictures", {"--import", "folder.png", "--page", "1"}, "holds no PNG, JPEG or SVG pictures"},
        {"a FIFO, which no open may wait on", {"--import", "fifo.png", "--page", "1"}, "is not a regular file"},
        {"a device", {"--import", "/dev/zero", "--page", "1"}, "is not a regular file"},
        {"20000 x 20000", {"--import", "huge.png", "--page", "1"}, "is too large (20000 x 20000 pixels)"},
        {"all black", {"--import", "black.png", "--page", "1"}, "is dark all over"},
        {"all white", {"--import", "white.png", "--page", "1"}, "has no lines to colour"},
        {"page 0", {"--import", "good.png", "--page", "0"}, "there is no page 0"},
        {"page 7", {"--import", "good.png", "--page=7"}, "there is no page 7"},
        {"page two", {"--import", "good.png", "--page", "two"}, "there is no page two"},
        {"no page", {"--import", "good.png"}, "say which page"},
        {"no picture", {"--page", "1", "--import"}, "--import needs the picture's file name"},
        {"both commands", {"--import", "good.png", "--restore", "--page", "1"}, "say either --import or --restore"},
        {"something else", {"--import", "good.png", "--page", "1", "--colour"}, "\"--colour\" is not something"},
    };
    const std::vector<Bytes> pages = Pages();
    const std::vector<std::string> names = FolderNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Run(c.args), 0);
        EXPECT_EQ(m_out, "");
        EXPECT_EQ(std::count(m_err.begin(), m_err.end(), '\n'), 1) << m_err;
        EXPECT_NE(m_err.find(c.says), std::string::npos) << m_err;
        EXPECT_EQ(Pages(), pages);
        EXPECT_EQ(FolderNames(), names);
    }
}

TEST_F(PageCommand, SeveralPicturesAndAFolderFillPagesInTurn) {
    const platform::RgbaPicture target = Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}});
    WritePng("apple.png", target);
    ASSERT_TRUE(WriteJpeg("car.jpg", target));
    std::ofstream("bee.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
                                "<circle cx='150' cy='100' r='80' fill='none' stroke='black' stroke-width='2'/>"
                                "<circle cx='150' cy='100' r='30' fill='none' stroke='black' stroke-width='2'/></svg>";
    const std::vector<Bytes> before = Pages();
    ASSERT_EQ(Run({"--import", "apple.png", "bee.svg", "car.jpg", "--page", "2"}), 0) << m_err;
    EXPECT_EQ(std::count(m_out.begin(), m_out.end(), '\n'), 3) << m_out;
    int line = 0;
    for (const char* report : {"Page 2 (\"Apple\") is now a colouring page of apple.png: 3 regions",
                               "Page 3 (\"Bee\") is now a colouring page of bee.svg: 3 regions",
                               "Page 4 (\"Car\") is now a colouring page of car.jpg: 3 regions"}) {
        EXPECT_NE(m_out.find(report), std::string::npos) << report << " in " << m_out;
        const std::vector<Bytes> now = Pages();
        EXPECT_NE(now[1 + line], before[1 + line]);
        ++line;
    }
    EXPECT_EQ(Pages()[0], before[0]);
    EXPECT_EQ(Pages()[4], before[4]);

    // A folder: its pictures in name order, anything else passed over, and no page after the last.
    std::filesystem::create_directory("drawings");
    const std::pair<const char*, const char*> copies[] = {
        {"apple.png", "drawings/d.PNG"}, {"apple.png", "drawings/a.png"}, {"bee.svg", "drawings/c.svg"},
        {"car.jpg", "drawings/b.jpeg"}};
    for (const auto& [from, to] : copies) std::filesystem::copy_file(from, to);
    std::ofstream("drawings/notes.txt") << "not a picture";
    std::filesystem::create_directory("drawings/more.png");
    const Bytes pageThree = ReadBytes(FileOf(2));
    EXPECT_EQ(Run({"--import", "drawings", "--page", "4"}), 1);
    EXPECT_NE(m_out.find("Page 4 (\"A\") is now a colouring page of drawings/a.png"), std::string::npos) << m_out;
    EXPECT_NE(m_out.find("Page 5 (\"B\") is now a colouring page of drawings/b.jpeg"), std::string::npos) << m_out;
    EXPECT_NE(m_out.find("Page 6 (\"C\") is now a colouring page of drawings/c.svg"), std::string::npos) << m_out;
    EXPECT_EQ(m_err, "tintwell17: there is no page after page 6 for drawings/d.PNG: import it onto a page you "
                     "choose with --page.\n");
    EXPECT_EQ(ReadBytes(FileOf(2)), pageThree) << "pages before the given one are left alone";

    // One bad picture among several is refused on its own line; the rest are imported.
    std::ofstream("words.png") << "not a picture";
    const Bytes pageOne = ReadBytes(FileOf(0));
    EXPECT_EQ(Run({"--import", "words.png", "apple.png", "--page", "1"}), 1);
    EXPECT_EQ(m_err, "tintwell17: words.png is not a PNG, JPEG or SVG picture that can be read.\n");
    EXPECT_EQ(ReadBytes(FileOf(0)), pageOne);
    EXPECT_NE(m_out.find("Page 2 (\"Apple\")"), std::string::npos) << m_out;
    EXPECT_EQ(Run({"--import", "apple.png", "bee.svg", "--page", "1", "--title", "Two"}), 1);
    EXPECT_NE(m_err.find("--title names one picture's page"), std::string::npos) << m_err;
}

TEST_F(PageCommand, APageOnTheScreenOfARunningCopyOrAMissingFolderIsLeftAlone) {
    WritePng("good.png", Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}}));
    const std::vector<Bytes> pages = Pages();
    const std::vector<std::string> names = FolderNames();

    platform::MarkFileShown(pageFileNames[1]);  // as the program does once it has loaded page 2
    EXPECT_EQ(Run({"--import", "good.png", "--page", "2"}), 1);
    EXPECT_NE(m_err.find("page 2 is on the screen of Tintwell 17 right now"), std::string::npos) << m_err;
    EXPECT_EQ(Pages(), pages);
    EXPECT_EQ(FolderNames(), names);
    // The other pages are free, and the page is again once the copy turns away.
    EXPECT_EQ(Run({"--import", "good.png", "--page", "3"}), 0) << m_err;
    platform::MarkFileShown(pageFileNames[3]);
    EXPECT_EQ(Run({"--import", "good.png", "--page", "2"}), 0) << m_err;
    platform::MarkFileShown("SaveTW17/none");

    std::filesystem::remove_all("SaveTW17");
    EXPECT_EQ(Run({"--import", "good.png", "--page", "1"}), 1);
    EXPECT_NE(m_err.find("there is no page folder"), std::string::npos) << m_err;
    EXPECT_FALSE(std::filesystem::exists("SaveTW17")) << "the command does not make it";
}

TEST_F(PageCommand, AnImportFindingAnotherOneAtThePageWaitsForIt) {
    WritePng("good.png", Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}}));
    // Another import holds page 2 until this one has opened the page, found
    // it held and closed it again: until it is seen waiting.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t other = fork();
    if (other == 0) {
        const int watch = inotify_init();
        const int page = open(FileOf(1).c_str(), O_RDONLY);
        const bool holding = watch >= 0 && page >= 0 && flock(page, LOCK_EX) == 0 &&
                             inotify_add_watch(watch, FileOf(1).c_str(), IN_CLOSE_NOWRITE) >= 0;
        const char ready = holding ? 'y' : 'n';
        if (write(held[1], &ready, 1) != 1 || !holding) _exit(1);
        char event[4096];
        _exit(read(watch, event, sizeof event) > 0 ? 0 : 1);
    }
    close(held[1]);
    char ready = 0;
    ASSERT_EQ(read(held[0], &ready, 1), 1);
    ASSERT_EQ(ready, 'y');
    EXPECT_EQ(Run({"--import", "good.png", "--page", "2"}), 0) << m_err;
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(m_err.find("on the screen"), std::string::npos) << m_err;
}

TEST_F(PageCommand, AReadOnlyPageIsLeftAlone) {
    WritePng("good.png", Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}}));
    // The folders stay open to everyone: only the page itself says no.
    std::filesystem::permissions(".", std::filesystem::perms::all);
    std::filesystem::permissions("SaveTW17", std::filesystem::perms::all);
    std::filesystem::permissions("good.png", std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    std::filesystem::permissions(FileOf(0), std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    const std::vector<Bytes> pages = Pages();
    EXPECT_EQ(RunAsOrdinaryUser({"--import", "good.png", "--page", "1"}), 1);
    EXPECT_NE(m_err.find("is read-only"), std::string::npos) << m_err;
    EXPECT_EQ(Pages(), pages);
}

TEST_F(PageCommand, RestorePutsTheShippedPageBack) {
    EXPECT_EQ(Run({"--restore", "--page", "2"}), 1);
    EXPECT_NE(m_err.find("are not known here"), std::string::npos) << m_err;

    std::filesystem::create_directories("shipped/SaveTW17");
    const Bytes shipped = EightBitPage(PatternPixels(), OwnColourTable(), 1);
    ASSERT_TRUE(WriteBytes("shipped/SaveTW17/p0008.t17", shipped));
    setenv("TINTWELL17_DATA_DIR", (m_folder.Path() + "/shipped").c_str(), 1);
    const Bytes coloured = ReadBytes(FileOf(1));
    EXPECT_EQ(Run({"--restore", "--page", "2"}), 0) << m_err;
    EXPECT_EQ(ReadBytes(FileOf(1)), shipped);
    EXPECT_EQ(NewestBackup(1), coloured);

    // A shipped page that the program would not load is not put in place.
    ASSERT_TRUE(WriteBytes("shipped/SaveTW17/p0009.t17", AsPlainBitmap(shipped)));
    const Bytes before = ReadBytes(FileOf(2));
    EXPECT_EQ(Run({"--restore", "--page", "3"}), 1);
    EXPECT_NE(m_err.find("is missing or damaged"), std::string::npos) << m_err;
    EXPECT_EQ(ReadBytes(FileOf(2)), before);
}

}  // namespace
