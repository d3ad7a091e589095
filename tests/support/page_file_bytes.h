// Page files made in code, byte by byte as they lie on disk: for the tests,
// the benchmarks and the fuzz seeds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace page_file_bytes {

constexpr int kWidth = 844;
constexpr int kHeight = 588;
constexpr size_t kPixels = static_cast<size_t>(kWidth) * kHeight;
constexpr size_t kOneBitRowBytes = 108;

// Offsets of the header fields that the tests change.
constexpr size_t kTypeAt = 0;
constexpr size_t kBlankAt = 6;
constexpr size_t kOffBitsAt = 10;
constexpr size_t kInfoSizeAt = 14;
constexpr size_t kWidthAt = 18;
constexpr size_t kHeightAt = 22;
constexpr size_t kPlanesAt = 26;
constexpr size_t kBitCountAt = 28;
constexpr size_t kCompressionAt = 30;
constexpr size_t kSizeImageAt = 34;
constexpr size_t kClrUsedAt = 46;
constexpr size_t kColourTableAt = 54;

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& bytes, size_t at, uint16_t value) { std::memcpy(&bytes[at], &value, sizeof value); }
inline void Put32(Bytes& bytes, size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, sizeof value); }

// Headers, colour table and pixel bytes, with every field as a page of the
// given depth has it.
inline Bytes PageFile(uint16_t bitCount, const std::vector<RGBQUAD>& colourTable, const Bytes& pixelBytes,
                      uint16_t blank = 0) {
    const uint32_t offBits = static_cast<uint32_t>(kColourTableAt + colourTable.size() * sizeof(RGBQUAD));
    Bytes bytes(offBits + pixelBytes.size());
    Put16(bytes, kTypeAt, 0x5754);
    Put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    Put16(bytes, kBlankAt, blank);
    Put16(bytes, 8, 0x1234);  // bfReserved2, kept as read
    Put32(bytes, kOffBitsAt, offBits);
    Put32(bytes, kInfoSizeAt, 40);
    Put32(bytes, kWidthAt, kWidth);
    Put32(bytes, kHeightAt, kHeight);
    Put16(bytes, kPlanesAt, 1);
    Put16(bytes, kBitCountAt, bitCount);
    Put32(bytes, kCompressionAt, 0);
    Put32(bytes, kSizeImageAt, static_cast<uint32_t>(pixelBytes.size()));
    Put32(bytes, 38, 2835);  // 72 dots an inch
    Put32(bytes, 42, 2835);
    Put32(bytes, kClrUsedAt, bitCount == 1 ? 2 : 0);
    std::memcpy(&bytes[kColourTableAt], colourTable.data(), colourTable.size() * sizeof(RGBQUAD));
    std::memcpy(&bytes[offBits], pixelBytes.data(), pixelBytes.size());
    return bytes;
}

// A colour table unlike the program palette, so a test sees which one is used.
inline std::vector<RGBQUAD> OwnColourTable() {
    std::vector<RGBQUAD> table(256);
    for (int i = 0; i < 256; ++i) {
        table[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 7), 0};
    }
    return table;
}

// Palette indices, bottom row first, in bands and blocks so that every row
// and column differs.
inline Bytes PatternPixels() {
    Bytes pixels(kPixels);
    for (size_t i = 0; i < kPixels; ++i) {
        const size_t x = i % kWidth, row = i / kWidth;
        pixels[i] = static_cast<uint8_t>((x / 7 + row * 3) % 256);
    }
    return pixels;
}

inline Bytes EightBitPage(const Bytes& pixels, const std::vector<RGBQUAD>& table, uint16_t blank = 0) {
    return PageFile(8, table, pixels, blank);
}

// set(x, row) says which bits are 1, row counted from the bottom as stored.
// The padding bits at the end of each row are all 1.
inline Bytes OneBitPage(const std::function<bool(int x, int row)>& set, RGBQUAD first, RGBQUAD second,
                        uint16_t blank = 0) {
    Bytes rows(kOneBitRowBytes * kHeight, 0);
    for (int row = 0; row < kHeight; ++row) {
        for (size_t bit = 0; bit < kOneBitRowBytes * 8; ++bit) {
            const int x = static_cast<int>(bit);
            if (x >= kWidth || set(x, row)) rows[row * kOneBitRowBytes + bit / 8] |= 0x80 >> (bit % 8);
        }
    }
    return PageFile(1, {first, second}, rows, blank);
}

// The same file as a plain bitmap file: "BM" in place of "TW".
inline Bytes AsPlainBitmap(Bytes bytes) {
    bytes[0] = 'B';
    bytes[1] = 'M';
    return bytes;
}

// Line art: a grid of lines and a frame, as a 1-bit page would hold it.
inline bool GridLine(int x, int row) { return x % 50 == 0 || row % 40 == 0 || x == kWidth - 1 || row == kHeight - 1; }

inline bool WriteBytes(const std::string& path, const Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

inline Bytes ReadBytes(const std::string& path) {
    Bytes bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    uint8_t block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
    std::fclose(file);
    return bytes;
}

}  // namespace page_file_bytes
