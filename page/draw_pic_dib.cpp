// Drawing the page: one transfer of the whole image, 1:1 at (90, 90), in the
// page's own colours.
#include <vector>

#include "diag/log.h"
#include "page/load_pages.h"
#include "page/page_highlight.h"
#include "platform/ui/ui.h"

int32_t LoadPages::DrawPicDib(HDC dc) {
    if (!m_lpDib) return 0;
    const LONG width = m_bmp.bmiHeader.biWidth;
    const LONG height = m_bmp.bmiHeader.biHeight;
    // The highlight's ring goes over the page here, never into its pixels.
    const BYTE* pixels = ThePageHighlight().PixelsToDraw(*this);
    const int lines = StretchDIBits(dc, kPageOrigin, kPageOrigin, width, height, 0, 0, width, height, pixels,
                                    reinterpret_cast<const BITMAPINFO*>(&m_bmp), DIB_RGB_COLORS, SRCCOPY);
    if (lines == 0) {
        LogLastError();
        return 0;
    }
    return 1;
}

int32_t LoadPages::RedrawPicDib(HWND window) {
    HDC dc = GetDC(window);
    const int32_t drawn = DrawPicDib(dc);
    ReleaseDC(window, dc);
    return drawn;
}

int32_t LoadPages::RedrawPicDibParts(HWND window, const std::vector<RECT>& parts) {
    // Nothing changed: the whole page, so that every refresh still reaches
    // the screen.
    if (parts.empty()) return RedrawPicDib(window);
    HDC dc = GetDC(window);
    std::vector<RECT> onWindow;
    onWindow.reserve(parts.size());
    for (const RECT& r : parts)
        onWindow.push_back(RECT{r.left + kPageOrigin, r.top + kPageOrigin, r.right + kPageOrigin, r.bottom + kPageOrigin});
    IntersectClipRects(dc, onWindow.data(), static_cast<int>(onWindow.size()));
    const int32_t drawn = DrawPicDib(dc);
    ReleaseDC(window, dc);
    return drawn;
}
