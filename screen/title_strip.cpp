// Copies a page's title strip from the "Titles" bitmap, or has its own title drawn.
#include "screen/title_strip.h"

#include <optional>
#include <string>

#include "page/page_counter.h"
#include "page/page_titles.h"
#include "screen/own_title_strip.h"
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

void DrawPageTitleStrip(HDC target, int pageNumber) {
    if (const std::optional<std::string> own = OwnTitle(pageFileNames[pageNumber])) {
        DrawOwnTitleStrip(target, pageTitleIndex[pageNumber], *own);
    } else {
        DrawTitleStrip(target, pageTitleIndex[pageNumber]);
    }
}
