// How long a page takes to reach the screen: StretchDIBits of an 844 x 588
// 8-bit page, 1:1, onto the 1024 x 768 screen at (90, 90).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"

namespace {

void StretchDIBitsPageOntoScreen(benchmark::State& state) {
    constexpr int kPageWidth = 844;
    constexpr int kPageHeight = 588;
    constexpr int kStride = (kPageWidth + 3) & ~3;

    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = kPageWidth;
    header.biHeight = kPageHeight;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    std::memcpy(info.data(), &header, sizeof header);
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD entry{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
        std::memcpy(&info[sizeof header + i * sizeof entry], &entry, sizeof entry);
    }
    // Regions of a few colours, like a page part coloured in.
    std::vector<BYTE> bits(static_cast<size_t>(kStride) * kPageHeight);
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x)
            bits[static_cast<size_t>(y) * kStride + x] = static_cast<BYTE>((x / 40 + y / 30) % 16);
    }

    platform::Framebuffer screen(1024, 768);
    HDC dc = platform::gdi::CreateSurfaceDC(nullptr, &screen, {0, 0}, {{0, 0, 1024, 768}}, nullptr);
    const auto* dib = reinterpret_cast<const BITMAPINFO*>(info.data());
    for (auto _ : state) {
        benchmark::DoNotOptimize(StretchDIBits(dc, 90, 90, kPageWidth, kPageHeight, 0, 0, kPageWidth,
                                               kPageHeight, bits.data(), dib, DIB_RGB_COLORS, SRCCOPY));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPageWidth * kPageHeight);
    platform::gdi::DestroySurfaceDC(dc);
}
BENCHMARK(StretchDIBitsPageOntoScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
