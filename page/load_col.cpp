// LoadCOL: reading a page file, 8-bit or 1-bit, and refusing every file that
// is not a whole page of the drawing area's size.
#include <cstring>
#include <new>

#include "diag/log.h"
#include "page/load_pages.h"
#include "page/palette.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/shown_file.h"

namespace {

// A 1-bit row is padded to whole 32-bit words: 108 bytes for 844 pixels.
constexpr DWORD kOneBitRowBytes = (kPageWidth + 31) / 32 * 4;
constexpr DWORD kOneBitPixelBytes = kOneBitRowBytes * kPageHeight;
// The blue byte of the first colour-table entry picks a 1-bit page's
// colours, so that entry must come before the pixels.
constexpr DWORD kOneBitFirstPixelOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD);

// A page read whole, before it replaces the page image.
struct PageRead {
    BITMAPFILEHEADER header{};
    MYBITMAPINFO info{};
    std::unique_ptr<BYTE[]> pixels;
    uint8_t monoSetIndex = 0;
    uint8_t monoClearIndex = 0;
};

int HandleNumber(HANDLE file) { return static_cast<int>(reinterpret_cast<intptr_t>(file)); }

bool Refuse(const char* why) {
    LogMessage("LoadPages::LoadCOL : page refused: %s", why);
    return false;
}

bool ReadExactly(HANDLE file, void* buffer, DWORD size, DWORD& got) {
    return ReadFile(file, buffer, size, &got, nullptr) && got == size;
}

// Why the headers do not describe a page this program can show, or null.
// Every size that the reading below works with follows from these checks,
// so nothing is computed from the file's own numbers.
const char* LayoutProblem(const BITMAPFILEHEADER& header, const BITMAPINFOHEADER& info) {
    if (info.biSize != sizeof(BITMAPINFOHEADER)) return "the info header is not 40 bytes";
    if (info.biWidth != kPageWidth || info.biHeight != kPageHeight) return "not 844 x 588, bottom row first";
    if (info.biPlanes != 1) return "not one plane";
    if (info.biCompression != BI_RGB) return "compressed";
    if (info.biBitCount == 8) {
        // The form this program writes: pixels right after a full colour table.
        if (header.bfOffBits != kPageHeadersSize) return "8-bit pixels not at offset 1078";
        if (info.biClrUsed != 0 && info.biClrUsed != kColourTableSize) return "8-bit colour table not 256 entries";
        if (info.biSizeImage != kPagePixels) return "8-bit image size not 496272";
        return nullptr;
    }
    if (info.biBitCount == 1) {
        if (header.bfOffBits < kOneBitFirstPixelOffset) return "1-bit pixels inside the headers";
        return nullptr;
    }
    return "neither 1 nor 8 bits a pixel";
}

bool SeekTo(HANDLE file, DWORD offset) {
    LONG high = 0;  // with a high part the offset is not taken as signed
    SetFilePointer(file, static_cast<LONG>(offset), &high, FILE_BEGIN);
    return GetLastError() == ERROR_SUCCESS;
}

// Rows of 108 bytes, most significant bit leftmost; the padding bits at the
// end of each row are dropped.
bool ReadOneBitPixels(HANDLE file, PageRead& page) {
    const std::unique_ptr<BYTE[]> rows(new (std::nothrow) BYTE[kOneBitPixelBytes]);
    if (!rows) return Refuse("no memory for the rows");
    DWORD got = 0;
    if (!ReadExactly(file, rows.get(), kOneBitPixelBytes, got)) {
        LogMessage("LoadPages::LoadCOL : cnt %i  bytesperline %i", static_cast<int>(got % kOneBitRowBytes),
                   static_cast<int>(kOneBitRowBytes));
        return Refuse("the rows end early");
    }
    // A dark first entry means clear bits are the lines.
    const bool darkFirst = page.info.bmiColors[0].rgbBlue == 0;
    page.monoSetIndex = darkFirst ? kBlankIndex : kOutlineIndex;
    page.monoClearIndex = darkFirst ? kOutlineIndex : kBlankIndex;
    // The eight pixels of each byte value, most significant bit first.
    BYTE pixelsOf[256][8];
    for (int value = 0; value < 256; ++value) {
        for (int bit = 0; bit < 8; ++bit) {
            pixelsOf[value][bit] = (value >> (7 - bit)) & 1 ? page.monoSetIndex : page.monoClearIndex;
        }
    }
    BYTE row[kOneBitRowBytes * 8];
    for (int y = 0; y < kPageHeight; ++y) {
        const BYTE* in = rows.get() + static_cast<size_t>(y) * kOneBitRowBytes;
        for (DWORD i = 0; i < kOneBitRowBytes; ++i) std::memcpy(row + 8 * i, pixelsOf[in[i]], 8);
        std::memcpy(page.pixels.get() + static_cast<size_t>(y) * kPageWidth, row, kPageWidth);
    }
    return true;
}

// Everything after the open; the page image is not touched.
bool ReadPage(HANDLE file, PageRead& page) {
    DWORD nRead = 0;
    ReadFile(file, &page.header, sizeof(page.header), &nRead, nullptr);
    LogMessage("LoadPages::LoadCOL : nRead %i  sizeof( BITMAPFILEHEADER ) %i", static_cast<int>(nRead),
               static_cast<int>(sizeof(BITMAPFILEHEADER)));
    if (page.header.bfType != BFTYPE) {
        LogMessage("LoadPages::LoadCOL : Wrong file type m_bmfhead.bfType %x BFTYPE %x",
                   static_cast<unsigned>(page.header.bfType), static_cast<unsigned>(BFTYPE));
        return false;
    }
    if (nRead != sizeof(page.header)) return Refuse("the file header ends early");
    LogMessage("LoadPages::LoadCOL : BITMAPFILEHEADER read");
    const bool infoRead = ReadExactly(file, &page.info, sizeof(page.info), nRead);
    LogMessage("MYBITMAPINFO read m_bmfhead.bfOffBits %i ", static_cast<int>(page.header.bfOffBits));
    if (!infoRead) return Refuse("the colour table ends early");
    LogMessage("LoadPages::LoadCOL : m_bmp.bmiHeader.biCompression == %i  BI_RGB %i",
               static_cast<int>(page.info.bmiHeader.biCompression), static_cast<int>(BI_RGB));
    if (const char* problem = LayoutProblem(page.header, page.info.bmiHeader)) return Refuse(problem);
    if (!SeekTo(file, page.header.bfOffBits)) return Refuse("the pixels cannot be reached");
    page.pixels.reset(new (std::nothrow) BYTE[kPagePixels]());
    if (!page.pixels) return Refuse("no memory for the pixels");
    if (page.info.bmiHeader.biBitCount == 1) return ReadOneBitPixels(file, page);
    if (!ReadExactly(file, page.pixels.get(), kPagePixels, nRead)) return Refuse("the pixels end early");
    return true;
}

}  // namespace

int32_t LoadPages::LoadCOL(const char* path) {
    LogMessage("LoadPages::LoadCOL : LoadCOL %s", path);
    ClearLastError();
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LogMessage("LoadPages::LoadCOL : hFile %i", HandleNumber(file));
    if (file == INVALID_HANDLE_VALUE) {
        LogMessage("LoadPages::LoadCOL : error _lopen hFile %i", HandleNumber(file));
        LogLastError();
        return 0;
    }
    PageRead page;
    const bool read = ReadPage(file, page);
    CloseHandle(file);
    if (!read) return 0;

    m_bmfhead = page.header;
    m_bmp = page.info;
    m_lpDib = std::move(page.pixels);
    if (m_bmp.bmiHeader.biBitCount == 1) {
        // Now an 8-bit page in the program's palette, and saved as one; the
        // blank flag and the other fields keep their values.
        m_monoSetIndex = page.monoSetIndex;
        m_monoClearIndex = page.monoClearIndex;
        InstallProgramPalette();
        BITMAPINFOHEADER& info = m_bmp.bmiHeader;
        info.biBitCount = 8;
        info.biClrUsed = 0;
        info.biSizeImage = kPagePixels;
        m_bmfhead.bfOffBits = info.biSize + 1038;
        m_bmfhead.bfSize = info.biSizeImage + m_bmfhead.bfOffBits;
    }
    platform::MarkFileShown(path);
    return 1;
}
