// Fonts for dialog controls: what CreateFontA refuses, and text drawn in the
// DC's font, colour and background mode.
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/painting.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Makes fonts through a helper that leaves just height, weight and face open, then checks them
// from several sides. One test follows a handle from creation to deletion by its face and the live
// font count, one reads the pixels that text in a selected font leaves in a memory bitmap, and one
// passes text calls a dead DC or unusable text. The drawing test puts the old font and bitmap back
// before it deletes its own.
class DialogFonts : public WindowSystemTest {
protected:
    static HFONT Font(int height, int weight, const char* face) {
        return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    }
};

TEST_F(DialogFonts, FontsThatCannotBeMadeAreNull) {
    // LF_FACESIZE is 32 and counts the terminating null, so 31 characters are the most that fit
    // and 32 are one too many.
    const std::string longest(LF_FACESIZE - 1, 'a');
    const std::string tooLong(LF_FACESIZE, 'a');
    EXPECT_EQ(Font(-13, 0, nullptr), nullptr);
    EXPECT_EQ(Font(-13, 0, tooLong.c_str()), nullptr);
    EXPECT_EQ(Font(-1001, 0, "arial"), nullptr);
    EXPECT_EQ(Font(1001, 0, "arial"), nullptr);
    const int fontsBefore = platform::gdi::CountLiveObjects().fonts;
    HFONT made = Font(-13, 0, longest.c_str());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(FontFaceOf(made), longest);
    EXPECT_EQ(platform::gdi::CountLiveObjects().fonts, fontsBefore + 1);
    EXPECT_TRUE(DeleteObject(made));
    EXPECT_EQ(FontFaceOf(made), "") << "a freed font is no font";
    EXPECT_EQ(platform::gdi::CountLiveObjects().fonts, fontsBefore);
}

TEST_F(DialogFonts, TextIsDrawnInTheFontColourAndMode) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 64, 64);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HFONT font = Font(-20, FW_BOLD, "arial bold");
    HGDIOBJ oldFont = SelectObject(memory, font);
    const platform::Framebuffer& pixels = *platform::gdi::BitmapSurface(bitmap);

    EXPECT_EQ(SetBkMode(memory, TRANSPARENT), OPAQUE) << "a new DC is opaque";
    // The refused mode must leave TRANSPARENT in force, or the space drawn below would fill its
    // box.
    EXPECT_EQ(SetBkMode(memory, 7), 0) << "no such mode";
    SetTextColor(memory, RGB(255, 0, 0));
    ASSERT_TRUE(TextOutA(memory, 4, 6, "A ", 2));
    // The headless font draws a character as a box half as wide as it is high.
    EXPECT_EQ(pixels.At(4, 6), 0xFF0000u);
    // A height of 20 gives a box of 10 by 20, so from (4, 6) its last pixel is (13, 25).
    EXPECT_EQ(pixels.At(13, 25), 0xFF0000u);
    EXPECT_EQ(pixels.At(14, 6), 0u) << "the box ends after 10 columns";
    EXPECT_EQ(pixels.At(4, 26), 0u) << "and after 20 rows";
    EXPECT_EQ(pixels.At(17, 6), 0u) << "transparent: the space leaves the bitmap alone";

    SetBkMode(memory, OPAQUE);
    SetBkColor(memory, RGB(0, 0, 255));
    // Row 30 lies below the first text, which ended at row 25, so the pixel checked next was still
    // black.
    TextOutA(memory, 4, 30, "A ", 2);
    EXPECT_EQ(pixels.At(17, 30), 0x0000FFu) << "opaque: the space is filled with the background";

    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    EXPECT_TRUE(DeleteObject(font));
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(DialogFonts, TextOnADeadDcOrWithoutTextFails) {
    HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_FALSE(TextOutA(memory, 0, 0, nullptr, 3));
    EXPECT_FALSE(TextOutA(memory, 0, 0, "abc", -1));
    DeleteDC(memory);
    EXPECT_FALSE(TextOutA(memory, 0, 0, "abc", 3));
    EXPECT_EQ(SetTextColor(memory, 0), CLR_INVALID);
}

}  // namespace
