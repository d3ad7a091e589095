// The page as it prints: blank paper turned white, a 6-pixel black frame
// around it, stretched into the rectangle placed on the sheet.
#include <algorithm>
#include <new>

#include "diag/log.h"
#include "page/load_pages.h"
#include "page/palette.h"
#include "platform/printing/printing.h"

namespace {

// The frame is not drawn: it is the rim of the zero-filled print buffer that the row copy leaves
// alone, and index 0 is the outline colour.
constexpr int kFrame = 6;

}  // namespace

int32_t LoadPages::PrintPicDibBottom(HDC printerDC, const RECT* placed) {
    LogMessage("rcDraw.left %i top %i right %i bottom %i", placed->left, placed->top, placed->right,
               placed->bottom);
    // A negative header size becomes 0, so no buffer size or loop bound goes below zero.
    const int64_t width = std::max<LONG>(m_bmp.bmiHeader.biWidth, 0);
    const int64_t height = std::max<LONG>(m_bmp.bmiHeader.biHeight, 0);
    // Both edges count, so 800 by 600 becomes 812 by 612. Adding 12 keeps a width that is a
    // multiple of four a multiple of four, as DIB rows need.
    const int64_t printWidth = width + 2 * kFrame;
    const int64_t printHeight = height + 2 * kFrame;

    // The previous print's buffer is freed first, so the old and the new one are never held
    // together.
    m_lpDibPrint.reset();
    m_lpDibPrint.reset(new (std::nothrow) BYTE[printWidth * printHeight]());
    LogMessage("LoadPages::PrintPicDibBottom : m_lpDibPrint %i  imageSize %i  m_bmp.bmiHeader.biSizeImage %i",
               static_cast<int>(reinterpret_cast<intptr_t>(m_lpDibPrint.get())),
               static_cast<int>(printWidth * printHeight), static_cast<int>(m_bmp.bmiHeader.biSizeImage));
    m_lpDibMask.reset();
    m_lpDibMask.reset(new (std::nothrow) BYTE[width * height]());
    LogMessage("LoadPages::PrintPicDibBottom : ZeroMemory");
    if (!m_lpDib) {
        LogMessage("LoadPages::PrintPicDibBottom : !m_lpDib : no bitmap loaded");
        return 0;
    }
    // Without the two buffers there is nothing to print; the page still ends.
    if (!m_lpDibPrint || !m_lpDibMask) return 0;

    const int64_t pixels = width * height;
    // The colours are swapped in a copy, so the page itself keeps index 225 as its blank paper.
    for (int64_t i = 0; i < pixels; ++i) {
        const BYTE v = m_lpDib[i];
        m_lpDibMask[i] = v == kBlankIndex ? kPrintWhiteIndex : v;
    }
    LogMessage("LoadPages::PrintPicDibBottom : CONVERT GREY TO WHITE");

    // With a width of 800, row 0 starts at 6 * 812 + 6 = 4878. Both buffers store rows in the same
    // order, so nothing is flipped.
    for (int64_t r = 0; r < height; ++r) {
        std::copy_n(&m_lpDibMask[r * width], width, &m_lpDibPrint[(r + kFrame) * printWidth + kFrame]);
    }
    LogMessage("LoadPages::PrintPicDibBottom : COPY TO PRINTER DIB FOR BORDER");

    // A copy, because m_bmp must go on describing the unframed page; the colour table comes along
    // with it.
    MYBITMAPINFO printHeader = m_bmp;
    printHeader.bmiHeader.biWidth = static_cast<LONG>(printWidth);
    printHeader.bmiHeader.biHeight = static_cast<LONG>(printHeight);
    printHeader.bmiHeader.biSizeImage = 0;
    LogMessage("LoadPages::PrintPicDibBottom : MODIFY BMP STRUCTURE");

    int nError = 0;
    try {
        // StretchDIBits takes a width and a height after the corner, so right and bottom of placed
        // act as extents here, not as edges.
        nError = StretchDIBits(printerDC, placed->left, placed->top, placed->right, placed->bottom, 0, 0,
                               static_cast<int>(printWidth), static_cast<int>(printHeight), m_lpDibPrint.get(),
                               reinterpret_cast<const BITMAPINFO*>(&printHeader), DIB_RGB_COLORS, SRCCOPY);
    } catch (...) {
        LogMessage("LoadPages::PrintPicDibBottom :  ERROR3: StretchDIBits nError %i (lines) == biHeight %i ; "
                   "GDI_ERROR %i",
                   nError, static_cast<int>(printHeight), static_cast<int>(GDI_ERROR));
        return 0;
    }
    LogMessage("LoadPages::PrintPicDibBottom : after StretchDIBits NO ERROR: LINES PRINTED: nError %i (lines) == "
               "biHeight %i ; GDI_ERROR %i",
               nError, static_cast<int>(printHeight), static_cast<int>(GDI_ERROR));
    return 1;
}
