// StretchDIBits for 8-bit bottom-up DIBs with a colour table: how a page
// image reaches the screen, so the 1:1 copy is the case kept fast.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/painting.h"
#include "platform/kernel/kernel.h"

namespace {

// The largest header whose colour table we know where to find (BITMAPV5HEADER).
constexpr DWORD kLargestHeaderSize = 124;

bool IsSupportedHeader(const BITMAPINFOHEADER& header) {
    return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biSize <= kLargestHeaderSize &&
           header.biWidth > 0 && header.biHeight > 0 && header.biBitCount == 8 &&
           header.biCompression == BI_RGB && header.biClrUsed <= 256;
}

int Fail() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

// The run of positions for which `inside` holds: the maps are monotonic, so
// the positions that land inside the DIB form one run.
template <typename Inside>
std::pair<int, int> InsideRun(int count, Inside inside) {
    int first = 0;
    while (first < count && !inside(first)) ++first;
    int end = first;
    while (end < count && inside(end)) ++end;
    return {first, end};
}

// The same for a 1:1 map: position i takes first + step * i (step 1 or -1),
// and the DIB holds 0 to size - 1.
std::pair<int, int> OneToOneRun(int64_t first, int step, int64_t size, int count) {
    const int64_t low = step > 0 ? -first : first - (size - 1);
    const int64_t high = step > 0 ? size - first : first + 1;
    const int64_t begin = std::clamp<int64_t>(low, 0, count);
    const int64_t end = std::clamp<int64_t>(high, 0, count);
    return {static_cast<int>(begin), static_cast<int>(std::max(begin, end))};
}

// A printer keeps the image at its own size and scales it itself; only a
// source rectangle inside the DIB is taken.
int PlaceOnPrinterPage(HDC dc, const RECT& target, int srcX, int srcY, int srcWidth, int srcHeight,
                       const BYTE* dib, int64_t stride, const BITMAPINFOHEADER& header, const uint32_t* palette) {
    if (srcX < 0 || srcY < 0 || int64_t{srcX} + srcWidth > header.biWidth ||
        int64_t{srcY} + srcHeight > header.biHeight) {
        return Fail();
    }
    platform::Framebuffer pixels(srcWidth, srcHeight);
    for (int y = 0; y < srcHeight; ++y) {
        const BYTE* row = dib + (int64_t{srcY} + srcHeight - 1 - y) * stride + srcX;
        uint32_t* out = &pixels.At(0, y);
        for (int x = 0; x < srcWidth; ++x) out[x] = palette[row[x]];
    }
    return dc->printer->PlaceImage(target, std::move(pixels));
}

}  // namespace

int StretchDIBits(HDC dc, int destX, int destY, int destWidth, int destHeight, int srcX, int srcY,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop) {
    if (!platform::gdi::IsLiveDC(dc) || !bits || !info || usage != DIB_RGB_COLORS || rop != SRCCOPY) {
        return Fail();
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (!IsSupportedHeader(header) || destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) {
        return Fail();
    }
    const int64_t stride = (int64_t{header.biWidth} + 3) & ~int64_t{3};
    if (header.biSizeImage != 0 && header.biSizeImage < stride * header.biHeight) return Fail();

    // Entries past the end of a short table are black.
    uint32_t palette[256] = {};
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + header.biSize);
    const DWORD entries = header.biClrUsed == 0 ? 256 : header.biClrUsed;
    for (DWORD i = 0; i < entries; ++i) {
        palette[i] =
            (uint32_t{table[i].rgbRed} << 16) | (uint32_t{table[i].rgbGreen} << 8) | table[i].rgbBlue;
    }

    if (dc->kind == DeviceContext::Kind::Printer) {
        const RECT target = platform::gdi::ClampedRect(destX, destY, int64_t{destX} + destWidth,
                                                       int64_t{destY} + destHeight);
        return PlaceOnPrinterPage(dc, target, srcX, srcY, srcWidth, srcHeight, static_cast<const BYTE*>(bits),
                                  stride, header, palette);
    }

    platform::Framebuffer& to = *dc->surface;
    const int64_t left = int64_t{destX} + dc->origin.x;
    const int64_t top = int64_t{destY} + dc->origin.y;
    const RECT visible =
        platform::Intersect(platform::gdi::ClampedRect(left, top, left + destWidth, top + destHeight),
                            RECT{0, 0, to.width, to.height});
    if (platform::IsEmpty(visible)) return srcHeight;

    // Nearest neighbour: which DIB column and row each visible surface column
    // and row takes. Rows are counted from the DIB's bottom, and srcY is the
    // bottom of the source rectangle, so the first dest row takes its top.
    const int visibleWidth = visible.right - visible.left;
    const int visibleHeight = visible.bottom - visible.top;
    const bool columnsOneToOne = destWidth == srcWidth;
    auto sourceColumn = [&](int i) {
        const int64_t across = visible.left + i - left;
        return srcX + (columnsOneToOne ? across : across * srcWidth / destWidth);
    };
    const bool rowsOneToOne = destHeight == srcHeight;
    auto sourceRow = [&](int i) {
        const int64_t down = visible.top + i - top;
        return int64_t{srcY} + srcHeight - 1 - (rowsOneToOne ? down : down * srcHeight / destHeight);
    };
    // 1:1, the run inside the DIB follows from its ends; scaled, it is
    // looked for.
    const auto [firstColumn, endColumn] =
        columnsOneToOne ? OneToOneRun(sourceColumn(0), 1, header.biWidth, visibleWidth)
                        : InsideRun(visibleWidth, [&](int i) {
                              const int64_t column = sourceColumn(i);
                              return column >= 0 && column < header.biWidth;
                          });
    const auto [firstRow, endRow] =
        rowsOneToOne ? OneToOneRun(sourceRow(0), -1, header.biHeight, visibleHeight)
                     : InsideRun(visibleHeight, [&](int i) {
                           const int64_t row = sourceRow(i);
                           return row >= 0 && row < header.biHeight;
                       });
    if (firstColumn == endColumn || firstRow == endRow) return srcHeight;

    std::vector<int> columns;
    if (!columnsOneToOne) {
        columns.resize(static_cast<size_t>(endColumn - firstColumn));
        for (int i = firstColumn; i < endColumn; ++i) columns[i - firstColumn] = static_cast<int>(sourceColumn(i));
    }
    const RECT area{visible.left + firstColumn, visible.top + firstRow, visible.left + endColumn,
                    visible.top + endRow};
    const auto* dib = static_cast<const BYTE*>(bits);

    platform::gdi::PaintClipped(dc, area, [&](const RECT& piece) {
        const int count = piece.right - piece.left;
        for (LONG y = piece.top; y < piece.bottom; ++y) {
            const BYTE* row = dib + sourceRow(y - visible.top) * stride;
            uint32_t* out = &to.At(piece.left, y);
            if (columnsOneToOne) {
                const BYTE* in = row + sourceColumn(piece.left - visible.left);
                for (int i = 0; i < count; ++i) out[i] = palette[in[i]];
            } else {
                const int* columnOf = columns.data() + (piece.left - area.left);
                for (int i = 0; i < count; ++i) out[i] = palette[row[columnOf[i]]];
            }
        }
    });
    return srcHeight;
}
