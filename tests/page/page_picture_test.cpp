// The picture of each saved page in the pictures folder: read back with libpng it is the page pixel for pixel
// with blank paper white; only pages with paint on them are written; the folder is found as the desktop's
// own tools find it; a folder that cannot take the picture costs one line on stderr and leaves the save whole.
#include "page/page_picture.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/palette.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/user_folders.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace page_file_bytes;

struct Rgb {
    // Three bytes without padding match PNG_FORMAT_RGB, so libpng can write straight into a vector
    // of these.
    uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// The picture as libpng reads it, top row first; empty when it will not read.
std::vector<Rgb> ReadPng(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format must be set between the two calls: the first fills in the file's own format, and
    // the second converts to whatever stands here.
    image.format = PNG_FORMAT_RGB;
    std::vector<Rgb> pixels(static_cast<size_t>(image.width) * image.height);
    // A row stride of 0 means tightly packed rows, top row first, which is how the tests index the
    // result.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    // The sizes are set only after a full read, so on failure the caller's zeros remain and its
    // size checks fail.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

class PagePicture : public ::testing::Test {
protected:
    void SetUp() override {
        // The pictures folder is looked up from the environment. Pointing HOME at the scratch
        // folder and unsetting XDG_CONFIG_HOME keeps the settings and pictures of whoever runs the
        // tests out of it.
        setenv("HOME", m_folder.Path().c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::create_directory("SaveTW17");
        m_page.InitPalette();
    }

    // Page 0 loaded from a file with these pixels (bottom row first) and the
    // test's own colour table.
    void Load(const Bytes& pixels, uint16_t blank = 0) {
        // The page goes through a real file, so its colour table and blank flag come from loading,
        // not from InitPalette.
        ASSERT_TRUE(WriteBytes(platform::NativePath(pageFileNames[0]), EightBitPage(pixels, OwnColourTable(), blank)));
        ASSERT_TRUE(m_page.LoadCOL(pageFileNames[0]));
    }

    // This is the picture for page 0 when there is no user-dirs.dirs, so that the folder is
    // Pictures below HOME.
    std::string Picture() const { return m_folder.Path() + "/Pictures/Tintwell 17/Happy Farm.png"; }

    ScratchFolder m_folder;
    // This page belongs to the fixture and is built anew for each test, so no reset is needed.
    LoadPages m_page;
};

TEST_F(PagePicture, ReadsBackAsThePagePixelForPixelWithBlankPaperWhite) {
    Load(PatternPixels());  // every index, blank and outline among them
    ASSERT_EQ(m_page.SaveBMP(pageFileNames[0]), 1);
    int width = 0, height = 0;
    const std::vector<Rgb> picture = ReadPng(Picture(), width, height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    const std::vector<RGBQUAD> table = OwnColourTable();
    const Bytes pixels = PatternPixels();
    int wrong = 0, blank = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The page stores its bottom row first and the picture its top row first, so picture
            // row 0 is compared with stored row kHeight - 1.
            const uint8_t index = pixels[static_cast<size_t>(kHeight - 1 - y) * kWidth + x];
            const RGBQUAD& c = table[index];
            // Blank paper has a colour in the table too, but the picture must show white instead.
            // Every other index takes its colour from the table in the page file.
            const Rgb expected = index == kBlankIndex ? Rgb{255, 255, 255} : Rgb{c.rgbRed, c.rgbGreen, c.rgbBlue};
            // Mismatches are counted and checked once after the loop, so a wrong picture gives one
            // failure, not one for each pixel.
            wrong += !(picture[static_cast<size_t>(y) * kWidth + x] == expected);
            blank += index == kBlankIndex;
        }
    EXPECT_EQ(wrong, 0);
    // Without any blank pixel in the pattern the white rule would go untested.
    EXPECT_GT(blank, 0);
    // The hidden temporary file must be gone once the picture is in place.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/Pictures/Tintwell 17/.Happy Farm.png.tmp"));
}

TEST_F(PagePicture, OnlyASavedPageWithPaintOnItIsWritten) {
    Bytes paper(kPixels, kBlankIndex);
    // Every fifth pixel is outline and the rest is paper; neither counts as paint.
    for (size_t i = 0; i < kPixels; i += 5) paper[i] = kOutlineIndex;
    Bytes painted = paper;
    // 1234 is not a multiple of 5, so this replaces paper, not outline. One painted pixel is
    // enough for a picture.
    painted[1234] = 100;
    struct Case {
        const char* what;
        Bytes pixels;
        uint16_t blank;
        const char* path;
        bool written;
    };
    // The blank flag outweighs paint in the pixels, and a path outside pageFileNames gets no
    // picture. SaveBMP still returns 1 in each case, because leaving out the picture is not a
    // failed save.
    const Case cases[] = {
        {"paint on a page", painted, 0, pageFileNames[0], true},
        {"outline and paper only", paper, 0, pageFileNames[0], false},
        {"paint, but the blank flag is set", painted, 1, pageFileNames[0], false},
        {"a file that is not one of the six pages", painted, 0, "SaveTW17/other.t17", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A picture left by the case before would make the exists check true for a case that
        // writes none.
        std::filesystem::remove_all(m_folder.Path() + "/Pictures");
        Load(c.pixels, c.blank);
        ASSERT_EQ(m_page.SaveBMP(c.path), 1);
        EXPECT_EQ(std::filesystem::exists(Picture()), c.written);
    }
}

TEST_F(PagePicture, AClearedPageKeepsThePictureItHadAndANewSaveReplacesIt) {
    Bytes pixels(kPixels, kBlankIndex);
    pixels[0] = 30;
    Load(pixels);
    ASSERT_EQ(m_page.SaveBMP(pageFileNames[0]), 1);
    const Bytes first = ReadBytes(Picture());
    ASSERT_FALSE(first.empty());

    // The flag alone stops the new picture: the pixels still hold paint, the save succeeds and the
    // old picture keeps its bytes.
    m_page.MarkPageBlank();
    ASSERT_EQ(m_page.SaveBMP(pageFileNames[0]), 1);
    EXPECT_EQ(ReadBytes(Picture()), first);

    // Clearing the flag lets the picture be written again. Pixel 1 is also changed, so that the
    // new file can be told from the first.
    m_page.MarkPageColored();
    m_page.m_lpDib[1] = 31;
    ASSERT_EQ(m_page.SaveBMP(pageFileNames[0]), 1);
    EXPECT_NE(ReadBytes(Picture()), first);
}

TEST_F(PagePicture, AFolderThatCannotTakeThePictureLeavesTheSaveWholeAndSaysWhyOnce) {
    // A file where the folder should be stops even a process with every right.
    std::filesystem::create_directories(m_folder.Path() + "/Pictures");
    ASSERT_TRUE(WriteBytes(m_folder.Path() + "/Pictures/Tintwell 17", Bytes{1}));
    Bytes pixels(kPixels, 40);
    Load(pixels);
    // The file that Load wrote holds 40 everywhere. Changing pixel 7 in memory means a 41 in the
    // file can only come from this save.
    m_page.m_lpDib[7] = 41;
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_page.SaveBMP(pageFileNames[0]), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    // One newline stands for one line of output, and that line has to name the folder.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("Tintwell 17"), std::string::npos) << said;
    EXPECT_EQ(ReadBytes(platform::NativePath(pageFileNames[0]))[kPageHeadersSize + 7], 41) << "the page was saved";
}

TEST_F(PagePicture, ThePicturesFolderIsTheDesktopsOwn) {
    const std::string home = m_folder.Path();
    struct Case {
        const char* what;
        const char* configHome;  // relative to home; null: unset
        const char* dirs;        // user-dirs.dirs; null: none
        std::string expected;
    };
    // A null configHome means the file is read from .config below home. In the escapes case the
    // commented line and the music folder are passed over, the leading spaces are accepted and \"
    // becomes a plain quote. A relative value falls back to Pictures below home.
    const Case cases[] = {
        {"no user-dirs.dirs", nullptr, nullptr, home + "/Pictures"},
        {"below home", nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder"},
        {"an absolute folder", nullptr, "XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures"},
        {"comments, other folders and escapes", nullptr,
         "# XDG_PICTURES_DIR=\"$HOME/no\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR=\"$HOME/My "
         "\\\"Pics\\\"\"\n",
         home + "/My \"Pics\""},
        {"a relative value is not taken", nullptr, "XDG_PICTURES_DIR=\"Pictures2\"\n", home + "/Pictures"},
        {"XDG_CONFIG_HOME is read", "elsewhere", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", home + "/Fotos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both possible config folders are removed first, so that no case reads the file of an
        // earlier one.
        std::filesystem::remove_all(home + "/.config");
        std::filesystem::remove_all(home + "/elsewhere");
        const std::string config = home + "/" + (c.configHome ? c.configHome : ".config");
        if (c.configHome) {
            setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        if (c.dirs) {
            std::filesystem::create_directories(config);
            // The stream is a temporary that closes at the end of this statement, so the text is
            // on disk before the folder is looked up.
            std::ofstream(config + "/user-dirs.dirs") << c.dirs;
        }
        EXPECT_EQ(platform::UserPicturesFolder(), c.expected);
    }
    // The environment belongs to the whole process and would carry over into later tests.
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
