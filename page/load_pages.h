// The page image: the one coloring page on screen, its page file, and its
// drawing at (90, 90).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/types.h"

// "TW" where a bitmap file has "BM".
constexpr WORD BFTYPE = 0x5754;
constexpr int kPageWidth = 844;
constexpr int kPageHeight = 588;
constexpr int kPageOrigin = 90;  // the page's top-left corner in client coordinates
constexpr int kColourTableSize = 256;

// The info header and the whole colour table, as file offsets 14 to 1077 hold
// them; also what the page is drawn with.
struct MYBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[kColourTableSize];
};
static_assert(sizeof(MYBITMAPINFO) == 1064);

constexpr DWORD kPageHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(MYBITMAPINFO);  // 1078
constexpr DWORD kPagePixels = kPageWidth * kPageHeight;                               // 496,272

struct PageRead;
class ModalWork;

// Why a page could not be loaded: the file is missing, or it is there and
// not a page the program can show.
struct PageLoadFailure {
    bool missing = false;
    std::string why;
};

// The fill, the clear and the print rendering are operations of this object
// too and work on its buffers, so its data is open to them.
class LoadPages {
public:
    LoadPages();
    virtual ~LoadPages();
    LoadPages(const LoadPages&) = delete;
    LoadPages& operator=(const LoadPages&) = delete;

    // Builds programPalette and makes it the page colour table. 1.
    int32_t InitPalette();
    // 1 when the page file at `path` was read; 0 leaves the page as it was.
    int32_t LoadCOL(const char* path);
    // LoadCOL of a page file's bytes held in memory.
    int32_t LoadPageBytes(std::span<const uint8_t> bytes);
    // Why the last LoadCOL or LoadPageBytes returned 0.
    const PageLoadFailure& LastLoadFailure() const { return m_loadFailure; }
    // 1 when the page reached `path` whole; 0 leaves the file there as it was.
    int32_t SaveBMP(const char* path);
    // The whole page 1:1 at (90, 90) of `dc`. 0 before any page is loaded.
    int32_t DrawPicDib(HDC dc);
    // DrawPicDib straight onto the window, outside its paint cycle.
    int32_t RedrawPicDib(HWND window);
    // The same, limited to `parts` of the page (page coordinates): what a
    // wave changed since the screen last showed the page; the whole page when
    // there are none.
    int32_t RedrawPicDibParts(HWND window, const std::vector<RECT>& parts);

    // 1 when a fill may start at page point (x, y): on the page, not outline
    // and not already `colour`.
    int32_t IsPointOnDIBFillLocation(int32_t x, int32_t y, int32_t colour);
    // The animated fill of the region at (x, y) with `colour`. Between its
    // refreshes it handles only what `work` lets through.
    void FillDIBLocation(HWND window, ModalWork& work, int32_t x, int32_t y, int32_t colour);
    // The animated clear of the whole page to blank paper, paced the same
    // way; 0 when memory ran out before the wave covered the page.
    int32_t ClearPicDib(HWND window, ModalWork& work);

    // Prints the page framed in black, blank paper as white, into the
    // placed rectangle of the printer DC (origin in left and top, size in
    // right and bottom). 1 when the drawing call was made; 0 when no page is
    // loaded or the call failed.
    int32_t PrintPicDibBottom(HDC printerDC, const RECT* placed);

    // The blank flag, bfReserved1 of the file header: saved with the page.
    uint16_t IsPageBlank() const;
    // Different for every page installed in this process, 0 before the first.
    uint64_t PageLoad() const { return m_pageLoad; }
    void MarkPageBlank();
    void MarkPageColored();

    BITMAPFILEHEADER m_bmfhead;
    MYBITMAPINFO m_bmp;
    // Palette indices, bottom row first, no padding; null until a page loads.
    std::unique_ptr<BYTE[]> m_lpDib;
    // Scratch buffer of the clear and of the print rendering.
    std::unique_ptr<BYTE[]> m_lpDibMask;
    // The bordered print copy.
    std::unique_ptr<BYTE[]> m_lpDibPrint;
    // What set and clear bits of a 1-bit page became.
    uint8_t m_monoSetIndex;
    uint8_t m_monoClearIndex;

private:
    // Page colour table entry i = programPalette entry i.
    void InstallProgramPalette();
    // A page read whole becomes the page image.
    void InstallPage(PageRead&& page);

    PageLoadFailure m_loadFailure;
    uint64_t m_pageLoad = 0;
};

// The single page image, made on the first call.
LoadPages& GetLoadPages();
// Forgets the page image, as at process start; the tests run the program
// many times in one process.
void ResetLoadPages();

// Where SaveBMP writes the page before it replaces the file at `path`.
std::string UnfinishedSavePath(const char* path);

// What SaveBMP writes, from any thread: the page file at `path` replaced
// whole, flushed, or left as it was. On failure the last error is set and
// `failedStep` says which step stopped it.
bool WritePageFile(const char* path, const BITMAPFILEHEADER& header, const MYBITMAPINFO& info, const BYTE* pixels,
                   const char*& failedStep);
