// An 844 x 588 8-bit page with a colour table, coloured in regions, for the
// drawing benchmarks.
#pragma once

#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"

// Builds a device-independent bitmap in memory once, so that a benchmark can draw it repeatedly
// without counting the set-up. The constructor lays out the header and its 256 colours in one byte
// block and the pixel indices in another. DrawAt90 only reads both blocks.
class TestPage {
public:
    static constexpr int kWidth = 844;
    static constexpr int kHeight = 588;
    // Rows of a DIB are padded to a multiple of 4 bytes; 844 already is one, so (844 + 3) & ~3
    // stays 844.
    static constexpr int kStride = (kWidth + 3) & ~3;

    TestPage() : m_info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD)), m_bits(static_cast<size_t>(kStride) * kHeight) {
        BITMAPINFOHEADER header{};
        header.biSize = sizeof header;
        header.biWidth = kWidth;
        // A positive height makes the bitmap bottom-up: row 0 of m_bits is the lowest on the
        // screen.
        header.biHeight = kHeight;
        header.biPlanes = 1;
        header.biBitCount = 8;
        header.biCompression = BI_RGB;
        std::memcpy(m_info.data(), &header, sizeof header);
        for (int i = 0; i < 256; ++i) {
            // RGBQUAD runs blue, green, red. The red value wraps at 256: entry 40 gets 280 - 256 =
            // 24.
            const RGBQUAD entry{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
            std::memcpy(&m_info[sizeof header + i * sizeof entry], &entry, sizeof entry);
        }
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                m_bits[static_cast<size_t>(y) * kStride + x] = static_cast<BYTE>((x / 40 + y / 30) % 16);
    }

    // Draws the page 1:1 at (90, 90), as the coloring screen shows it.
    int DrawAt90(HDC dc) const {
        return StretchDIBits(dc, 90, 90, kWidth, kHeight, 0, 0, kWidth, kHeight, m_bits.data(),
                             reinterpret_cast<const BITMAPINFO*>(m_info.data()), DIB_RGB_COLORS, SRCCOPY);
    }

private:
    std::vector<BYTE> m_info;
    std::vector<BYTE> m_bits;
};
