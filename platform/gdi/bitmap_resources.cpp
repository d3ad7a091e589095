// LoadImageA: bitmap resources, 24-bit device-independent bitmaps, made into
// the program's 32-bit bitmaps.
#include <memory>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/bounded_read.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/run_length_dib.h"

namespace {

constexpr int kLargestSide = 32767;

// Pixels 0x00RRGGBB, top row first, from a packed DIB (info header, then the
// rows); false when the bytes are not an uncompressed 24-bit DIB.
bool PixelsOfDib(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint32_t>& pixels) {
    BITMAPINFOHEADER info;
    if (!platform::ReadAt(data, size, 0, info)) return false;
    if (info.biSize < sizeof(BITMAPINFOHEADER) || info.biPlanes != 1 || info.biBitCount != 24 ||
        info.biCompression != BI_RGB)
        return false;
    if (info.biWidth <= 0 || info.biWidth > kLargestSide || info.biHeight == 0 || info.biHeight > kLargestSide ||
        info.biHeight < -kLargestSide)
        return false;
    width = info.biWidth;
    height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
    const bool bottomUp = info.biHeight > 0;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t bits = info.biSize;
    if (!platform::FitsIn(size, bits, stride * static_cast<size_t>(height))) return false;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        const uint8_t* source = data + bits + stride * static_cast<size_t>(bottomUp ? height - 1 - row : row);
        uint32_t* dest = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x, source += 3) {
            dest[x] = (uint32_t{source[2]} << 16) | (uint32_t{source[1]} << 8) | source[0];
        }
    }
    return true;
}

}  // namespace

HBITMAP LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if (!instance || type != IMAGE_BITMAP || (flags & ~LR_DEFAULTSIZE) != 0 || cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HRSRC resource = FindResourceA(instance, name, RT_BITMAP);
    if (!resource) return nullptr;
    const DWORD length = SizeofResource(instance, resource);
    // A bitmap kept as runs makes its pixels from them when it is first drawn,
    // and again whenever it is drawn after letting them go: the 224 swatches
    // then hold a fifth of their pixels' memory, and nothing is unpacked for
    // a bitmap before it is needed.
    auto runs = std::make_shared<std::vector<uint8_t>>();
    if (platform::StoredAsRuns(resource, *runs)) {
        int width = 0, height = 0;
        if (!platform::pack::RunLengthDibSize(runs->data(), runs->size(), length, width, height)) {
            SetLastError(ERROR_INVALID_DATA);
            return nullptr;
        }
        if ((cx != 0 && cx != width) || (cy != 0 && cy != height)) {
            SetLastError(ERROR_NOT_SUPPORTED);
            return nullptr;
        }
        return platform::gdi::CreateBitmapMadeOnUse(width, height, [runs, length](platform::Framebuffer& surface) {
            std::vector<uint8_t> dib;
            int w = 0, h = 0;
            std::vector<uint32_t> pixels;
            if (platform::pack::UnpackRunLengthDib(runs->data(), runs->size(), length, dib) &&
                PixelsOfDib(dib.data(), dib.size(), w, h, pixels) && w == surface.width && h == surface.height)
                surface.pixels.swap(pixels);
        });
    }
    std::vector<uint8_t> scratch;
    const uint8_t* data = platform::ResourceData(resource, scratch);
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (!PixelsOfDib(data, length, width, height, pixels)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // Stretching is not offered: the program always loads at the natural size.
    if ((cx != 0 && cx != width) || (cy != 0 && cy != height)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    return platform::gdi::CreateBitmapFromPixels(width, height, pixels.data());
}
