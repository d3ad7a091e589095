// Copies a page's title strip from the "Titles" bitmap.
#include "screen/title_strip.h"

#include "screen/screen_geometry.h"

HBITMAP hbmTitles = nullptr;

void DrawTitleStrip(HDC target, int32_t titleIndex) {
    HDC hdcTitles = CreateCompatibleDC(target);
    SelectObject(hdcTitles, hbmTitles);
    BitBlt(target, kTitleStripX, kTitleStripY, kTitleStripWidth, kTitleStripHeight, hdcTitles, 0,
           kTitleStripHeight * titleIndex, SRCCOPY);
    // hbmTitles belongs to the shell and stays.
    DeleteDC(hdcTitles);
}
