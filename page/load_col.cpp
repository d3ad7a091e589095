// LoadCOL: reading a page file, 8-bit or 1-bit, and refusing every file that
// is not a whole page of the drawing area's size.
#include <algorithm>
#include <cstring>
#include <new>
#include <span>
#include <string>

#include "diag/error_text.h"
#include "diag/log.h"
#include "page/load_pages.h"
#include "page/palette.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/notices.h"
#include "platform/kernel/shown_file.h"
#include "platform/kernel/translation.h"

// A page read whole, before it replaces the page image.
struct PageRead {
    BITMAPFILEHEADER header{};
    MYBITMAPINFO info{};
    std::unique_ptr<BYTE[]> pixels;
    uint8_t monoSetIndex = 0;
    uint8_t monoClearIndex = 0;
};

namespace {

// No real page comes near this; a larger file is refused before it is read.
constexpr DWORD kLargestPageFile = 1u << 20;

// A 1-bit row is padded to whole 32-bit words: 108 bytes for 844 pixels.
constexpr DWORD kOneBitRowBytes = (kPageWidth + 31) / 32 * 4;
constexpr DWORD kOneBitPixelBytes = kOneBitRowBytes * kPageHeight;
// The blue byte of the first colour-table entry picks a 1-bit page's
// colours, so that entry must come before the pixels.
constexpr DWORD kOneBitFirstPixelOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD);

int HandleNumber(HANDLE file) { return static_cast<int>(reinterpret_cast<intptr_t>(file)); }

const char* Refuse(const char* why) {
    LogMessage("LoadPages::LoadCOL : page refused: %s", why);
    return why;
}

// Where a page is read from: its file, or the bytes of a shipped page.
class PageSource {
public:
    virtual ~PageSource() = default;
    // Up to `size` bytes; false only when reading failed.
    virtual bool Read(void* buffer, DWORD size, DWORD& got) = 0;
    virtual bool SeekTo(DWORD offset) = 0;
};

class FileSource final : public PageSource {
public:
    explicit FileSource(HANDLE file) : m_file(file) {}
    bool Read(void* buffer, DWORD size, DWORD& got) override {
        return ReadFile(m_file, buffer, size, &got, nullptr) != FALSE;
    }
    bool SeekTo(DWORD offset) override {
        LONG high = 0;  // with a high part the offset is not taken as signed
        SetFilePointer(m_file, static_cast<LONG>(offset), &high, FILE_BEGIN);
        return GetLastError() == ERROR_SUCCESS;
    }

private:
    HANDLE m_file;
};

class BytesSource final : public PageSource {
public:
    explicit BytesSource(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    bool Read(void* buffer, DWORD size, DWORD& got) override {
        got = static_cast<DWORD>(std::min<size_t>(size, m_bytes.size() - m_position));
        std::memcpy(buffer, m_bytes.data() + m_position, got);
        m_position += got;
        return true;
    }
    bool SeekTo(DWORD offset) override {
        m_position = std::min<size_t>(offset, m_bytes.size());
        return true;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
};

bool ReadExactly(PageSource& source, void* buffer, DWORD size, DWORD& got) {
    return source.Read(buffer, size, got) && got == size;
}

// Why the headers do not describe a page this program can show, or null.
// Every size that the reading below works with follows from these checks,
// so nothing is computed from the file's own numbers. Their words name the
// file's fields for whoever mends it, and stay as they are in every language.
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

// Rows of 108 bytes, most significant bit leftmost; the padding bits at the
// end of each row are dropped.
const char* ReadOneBitPixels(PageSource& source, PageRead& page) {
    const std::unique_ptr<BYTE[]> rows(new (std::nothrow) BYTE[kOneBitPixelBytes]);
    if (!rows) return Refuse(N_("no memory for the rows"));
    DWORD got = 0;
    if (!ReadExactly(source, rows.get(), kOneBitPixelBytes, got)) {
        LogMessage("LoadPages::LoadCOL : cnt %i  bytesperline %i", static_cast<int>(got % kOneBitRowBytes),
                   static_cast<int>(kOneBitRowBytes));
        return Refuse(N_("the rows end early"));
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
    return nullptr;
}

// Everything after the open; the page image is not touched. Why the page
// was refused, or null.
const char* ReadPage(PageSource& source, PageRead& page) {
    DWORD nRead = 0;
    if (!source.Read(&page.header, sizeof(page.header), nRead)) return Refuse(N_("the file cannot be read"));
    LogMessage("LoadPages::LoadCOL : nRead %i  sizeof( BITMAPFILEHEADER ) %i", static_cast<int>(nRead),
               static_cast<int>(sizeof(BITMAPFILEHEADER)));
    if (page.header.bfType != BFTYPE) {
        LogMessage("LoadPages::LoadCOL : Wrong file type m_bmfhead.bfType %x BFTYPE %x",
                   static_cast<unsigned>(page.header.bfType), static_cast<unsigned>(BFTYPE));
        return nRead == 0 ? N_("the file is empty") : N_("not a page file");
    }
    if (nRead != sizeof(page.header)) return Refuse(N_("the file header ends early"));
    LogMessage("LoadPages::LoadCOL : BITMAPFILEHEADER read");
    const bool infoRead = ReadExactly(source, &page.info, sizeof(page.info), nRead);
    LogMessage("MYBITMAPINFO read m_bmfhead.bfOffBits %i ", static_cast<int>(page.header.bfOffBits));
    if (!infoRead) return Refuse(N_("the colour table ends early"));
    LogMessage("LoadPages::LoadCOL : m_bmp.bmiHeader.biCompression == %i  BI_RGB %i",
               static_cast<int>(page.info.bmiHeader.biCompression), static_cast<int>(BI_RGB));
    if (const char* problem = LayoutProblem(page.header, page.info.bmiHeader)) return Refuse(problem);
    if (!source.SeekTo(page.header.bfOffBits)) return Refuse(N_("the pixels cannot be reached"));
    page.pixels.reset(new (std::nothrow) BYTE[kPagePixels]());
    if (!page.pixels) return Refuse(N_("no memory for the pixels"));
    if (page.info.bmiHeader.biBitCount == 1) return ReadOneBitPixels(source, page);
    if (!ReadExactly(source, page.pixels.get(), kPagePixels, nRead)) return Refuse(N_("the pixels end early"));
    return nullptr;
}


}  // namespace

int32_t LoadPages::LoadCOL(const char* path) {
    LogMessage("LoadPages::LoadCOL : LoadCOL %s", path);
    m_loadFailure = {};
    ClearLastError();
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LogMessage("LoadPages::LoadCOL : hFile %i", HandleNumber(file));
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        LogMessage("LoadPages::LoadCOL : error _lopen hFile %i", HandleNumber(file));
        LogLastError();
        m_loadFailure.missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        m_loadFailure.why = ErrorPhrase(error);
        return 0;
    }
    PageRead page;
    const DWORD size = GetFileSize(file, nullptr);
    FileSource source(file);
    const char* problem = size == INVALID_FILE_SIZE || size > kLargestPageFile ? Refuse(N_("the file is too large"))
                                                                               : ReadPage(source, page);
    CloseHandle(file);
    if (problem) {
        m_loadFailure.why = problem;
        return 0;
    }
    InstallPage(std::move(page));
    platform::MarkFileShown(path);
    return 1;
}

int32_t LoadPages::LoadPageBytes(std::span<const uint8_t> bytes) {
    m_loadFailure = {};
    PageRead page;
    BytesSource source(bytes);
    if (const char* problem = ReadPage(source, page)) {
        m_loadFailure.why = problem;
        return 0;
    }
    InstallPage(std::move(page));
    return 1;
}

void LoadPages::InstallPage(PageRead&& page) {
    static uint64_t installed = 0;
    m_pageLoad = ++installed;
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
}
