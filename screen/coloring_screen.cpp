// Composes the coloring screen in an off-screen buffer and copies it to the window.
#include "screen/coloring_screen.h"

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "screen/drawbrdr.h"
#include "screen/offscreen_buffer.h"
#include "screen/screen_geometry.h"
#include "screen/title_strip.h"

void ComposeColoringScreen(HDC paintDC) {
    OffscreenBuffer buffer(paintDC, kScreenWidth, kScreenHeight);
    HDC hdcBuffer = buffer.GetMemoryDC();
    DrawBorders(hdcBuffer);
    GetLoadPages().DrawPicDib(hdcBuffer);
    DrawPageTitleStrip(hdcBuffer, GetPageCounter().GetPageNumber());
    buffer.BlitTo(paintDC, 0, 0);
}
