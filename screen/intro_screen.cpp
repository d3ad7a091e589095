// Paints the intro screen off-screen: 8 x 8 tiles all over, the shadow band
// right of and below the picture, then the picture.
#include "screen/intro_screen.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "screen/offscreen_buffer.h"
#include "screen/screen_geometry.h"

namespace {

// Composes the whole intro screen in an OffscreenBuffer and copies it to the paint DC in one step,
// all inside the IntroScreen constructor. The background tiles go first, because the shadow band
// and the picture are drawn over them. The buffer and the DCs end with the constructor, which
// leaves the two tile bitmaps for the destructor to free.
constexpr int kTile = 8;
constexpr int kPictureX = 282;
constexpr int kPictureY = 150;
// The shadow band sits 8 pixels down and right of the 460 x 468 picture, off
// the background's tile grid.
constexpr int kShadowRightX = 742;
constexpr int kShadowTopY = 158;
constexpr int kShadowBottomY = 618;
constexpr int kShadowLeftX = 290;

HBITMAP LoadBitmapResource(const char* name) {
    return LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
}

void DrawTile(HDC target, int x, int y, HDC hdcTile) { BitBlt(target, x, y, kTile, kTile, hdcTile, 0, 0, SRCCOPY); }

void DrawIntroPicture(HDC target) {
    HBITMAP hbmPicture = LoadBitmapResource("IntroScr");
    HDC hdcPicture = CreateCompatibleDC(target);
    BITMAP size{};
    GetObjectA(hbmPicture, sizeof(size), &size);
    SelectObject(hdcPicture, hbmPicture);
    BitBlt(target, kPictureX, kPictureY, size.bmWidth, size.bmHeight, hdcPicture, 0, 0, SRCCOPY);
    // Deleting the DC releases the picture from it, so that the bitmap can then be deleted.
    DeleteDC(hdcPicture);
    DeleteObject(hbmPicture);
}

}  // namespace

IntroScreen::IntroScreen(HDC paintDC)
    : m_hbmBackgroundTile(LoadBitmapResource("DotPattern")), m_hbmShadowTile(LoadBitmapResource("DotPattern")) {
    OffscreenBuffer buffer(paintDC, kScreenWidth, kScreenHeight);
    HDC hdcBuffer = buffer.GetMemoryDC();
    HDC hdcTile = CreateCompatibleDC(hdcBuffer);

    SelectObject(hdcTile, m_hbmBackgroundTile);
    // 8 divides both sides, so 128 x 96 tiles cover the buffer exactly.
    for (int y = 0; y < kScreenHeight; y += kTile)
        for (int x = 0; x < kScreenWidth; x += kTile) DrawTile(hdcBuffer, x, y, hdcTile);

    SelectObject(hdcTile, m_hbmShadowTile);
    // 58 tiles at rows 158 to 614; the last ends at row 621 and so overlaps the bottom band, which
    // begins at 618.
    for (int y = kShadowTopY; y <= kShadowBottomY; y += kTile) DrawTile(hdcBuffer, kShadowRightX, y, hdcTile);
    // 57 tiles at columns 290 to 738; the last ends at column 745, overlapping the right band from
    // 742.
    for (int x = kShadowLeftX; x <= kShadowRightX; x += kTile) DrawTile(hdcBuffer, x, kShadowBottomY, hdcTile);

    DrawIntroPicture(hdcBuffer);

    buffer.BlitTo(paintDC, 0, 0);
    DeleteDC(hdcTile);
}

IntroScreen::~IntroScreen() {
    if (m_hbmBackgroundTile) DeleteObject(m_hbmBackgroundTile);
    if (m_hbmShadowTile) DeleteObject(m_hbmShadowTile);
}
