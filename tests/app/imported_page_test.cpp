// A page imported while the program runs: refused for the page on the screen, taken for another, and shown,
// blank and ready to colour, when the child turns to it.
#include <filesystem>
#include <string>
#include <vector>

#include "import/page_command.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/palette.h"
#include "platform/gdi/device_context.h"
#include "platform/kernel/native_path.h"
#include "tests/app/running_program.h"
#include "tests/support/line_art_pictures.h"
#include "tests/support/page_file_bytes.h"

namespace {

using namespace page_file_bytes;

// Puts page files and a grey ring picture on disk, starts the program on its UI thread, then runs
// the import command from the test's own thread against the same files. Import builds a fixed
// command line, discards what the command prints and returns its exit code. The test expects 1 for
// the page on the screen and 0 for the next one, turns to that page, and then compares file and
// screen pixel by pixel.
int Import(const char* page) {
    std::string args[] = {"tintwell17", "--import", "ring.png", "--page", page};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data()};
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    const int code = RunPageCommand(5, argv, out, err);
    std::fclose(out);
    std::fclose(err);
    return code;
}

using ImportedPage = RunningProgram;

TEST_F(ImportedPage, ShowsWhenTheChildTurnsToIt) {
    std::filesystem::create_directory("SaveTW17");
    for (int page = 0; page < kPageCount; ++page)
        ASSERT_TRUE(WriteBytes(platform::NativePath(pageFileNames[page]),
                               EightBitPage(Bytes(kPixels, static_cast<uint8_t>(page + 1)), OwnColourTable())));
    platform::RgbaPicture picture = line_art_pictures::Draw(400, 300, {{200, 150, 100, 2}, {200, 150, 40, 2}});
    std::vector<uint8_t> greys;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) greys.push_back(picture.rgba[i]);
    platform::PngColour ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
    ASSERT_TRUE(WriteBytes("ring.png", platform::EncodeIndexedPng(400, 300, greys.data(), ramp)));

    Start();
    EnterColoring();
    ASSERT_EQ(GetPageCounter().GetPageNumber(), 0);
    EXPECT_EQ(Import("1"), 1) << "page 1 is on the screen";
    ASSERT_EQ(Import("2"), 0);

    Key(VK_DOWN);
    ASSERT_EQ(GetPageCounter().GetPageNumber(), 1);
    EXPECT_EQ(GetLoadPages().IsPageBlank(), 1);
    const Bytes file = ReadBytes(platform::NativePath(pageFileNames[1]));
    ASSERT_EQ(file.size(), kPageHeadersSize + kPixels);
    int wrong = 0, outline = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t index = file[kPageHeadersSize + static_cast<size_t>(kHeight - 1 - y) * kWidth + x];
            const PaletteColour& c = builtInColours[index];
            wrong += platform::ui::Screen().At(90 + x, 90 + y) != ((uint32_t{c.red} << 16) | (c.green << 8) | c.blue);
            outline += index == kOutlineIndex;
        }
    EXPECT_EQ(wrong, 0) << "the screen shows the imported page";
    EXPECT_GT(outline, 0);
    EXPECT_EQ(platform::ui::Screen().At(90 + kWidth / 2, 90 + kHeight / 2), 0xEFEFEFu) << "blank paper in the ring";
}

}  // namespace
