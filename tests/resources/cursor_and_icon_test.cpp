// The edit cursor and the icon as the program gets them: from the pack at
// start-up, the cursor over the drawing area, the icon on the real window.
#include <cstring>

#include "platform/gdi/device_context.h"
#include "platform/kernel/resources.h"
#include "tests/app/running_program.h"

namespace {

HMODULE Module() { return GetModuleHandleA(nullptr); }

// Adds nothing to the running program but a name for these tests. Resources are looked up before
// Start as well, so they have to be in place after the base's set-up.
class CursorAndIcon : public RunningProgram {};

TEST_F(CursorAndIcon, TheEditCursorIsAMonochromeCursorWithItsHotSpotAtTheTip) {
    HRSRC resource = FindResourceA(Module(), "EditCursor", RT_CURSOR);
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(Module(), resource)));
    uint16_t hot[2];
    BITMAPINFOHEADER info;
    // Cursor data begins with the hot spot as two 16-bit numbers, x then y, and the bitmap header
    // follows at byte 4.
    std::memcpy(hot, bytes, 4);
    std::memcpy(&info, bytes + 4, sizeof(info));
    EXPECT_EQ(hot[0], 0);
    EXPECT_EQ(hot[1], 0);
    EXPECT_EQ(info.biWidth, 32);
    EXPECT_EQ(info.biHeight, 64) << "the image above its mask";
    EXPECT_EQ(info.biBitCount, 1);

    Start();
    EnterColoring();
    // The edit cursor is shown only over the drawing area, so the pointer is moved there first.
    MoveTo(400, 300);
    const platform::CursorShape* shape = Screen().Cursor();
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->kind, platform::CursorShape::Kind::Bitmap) << "the edit cursor, not a system one";
    EXPECT_EQ(shape->width, 32);
    EXPECT_EQ(shape->height, 32);
    EXPECT_EQ(shape->hotX, 0);
    EXPECT_EQ(shape->hotY, 0);
    // The tip is drawn: the top-left pixel is shown (mask bit clear) and black.
    EXPECT_EQ(shape->andPlane[0] & 0x80, 0);
    EXPECT_EQ(shape->xorPlane[0] & 0x80, 0);
    int shown = 0;
    for (size_t row = 0; row < 32; ++row) {
        // A row takes 4 bytes with its leftmost pixel in the highest bit: in row 2, bit 10 is read
        // from byte 9 after a shift by 5. A clear mask bit means that the pixel is drawn, hence
        // the negation.
        for (int bit = 0; bit < 32; ++bit) shown += !((shape->andPlane[row * 4 + bit / 8] >> (7 - bit % 8)) & 1);
    }
    EXPECT_GT(shown, 100) << "a pencil, not a dot";
    EXPECT_LT(shown, 32 * 32 / 2) << "with the page showing around it";
}

TEST_F(CursorAndIcon, TheIconHasThreeTrueColourSizesAndBecomesTheWindowsIcon) {
    HICON icon = LoadIconA(Module(), "twlicon");
    ASSERT_NE(icon, nullptr);
    // Another spelling gives the same handle, not a second icon, so the test does not destroy it.
    EXPECT_EQ(LoadIconA(Module(), "TWLIcon"), icon) << "shared";
    const int sides[] = {64, 48, 32};
    for (uint16_t id = 1; id <= 3; ++id) {
        HRSRC image = FindResourceA(Module(), MAKEINTRESOURCEA(id), RT_ICON);
        ASSERT_NE(image, nullptr);
        BITMAPINFOHEADER info;
        std::memcpy(&info, LockResource(LoadResource(Module(), image)), sizeof(info));
        EXPECT_EQ(info.biWidth, sides[id - 1]);
        // The header counts the image and its mask together, so the 64-pixel icon reports a height
        // of 128.
        EXPECT_EQ(info.biHeight, 2 * sides[id - 1]);
        EXPECT_EQ(info.biBitCount, 32);
    }

    Start();
    const platform::Framebuffer& shown = Screen().Icon();
    ASSERT_EQ(shown.width, 64) << "the largest image";
    ASSERT_EQ(shown.height, 64);
    // The top byte of a pixel is its opacity, from 0 for clear to 0xFF for solid.
    EXPECT_EQ(shown.At(0, 0) >> 24, 0u) << "a transparent corner";
    EXPECT_EQ(shown.At(32, 32) >> 24, 0xFFu) << "an opaque middle";
}

TEST_F(CursorAndIcon, StartUpLoadsTheBordersAndTitles) {
    Start();
    const std::pair<HBITMAP, SIZE> loaded[] = {
        {hbmTopBottomBorder, {1024, 180}}, {hbmLeftRightBorder, {180, 588}}, {hbmTitles, {196, 2040}},
        {hbmBlankTitles, {196, 280}}};
    for (const auto& [bitmap, size] : loaded) {
        ASSERT_NE(bitmap, nullptr);
        BITMAP described{};
        GetObjectA(bitmap, sizeof(described), &described);
        EXPECT_EQ(described.bmWidth, size.cx);
        EXPECT_EQ(described.bmHeight, size.cy);
    }
}

}  // namespace
