// Packing and unpacking 24-bit DIB rows as runs of pixels.
#include "platform/kernel/run_length_dib.h"

#include <cstring>

#include "platform/kernel/bounded_read.h"
#include "platform/win/bitmap_formats.h"

namespace platform::pack {

namespace {

// Packs the rows of a 24-bit DIB into runs of pixels and unpacks them again. Both directions first
// take the row layout from the info header through the same shape check, then walk the rows in
// stored order. Runs end with their row, and the zero padding is never stored. Unpacking must
// consume exactly the bytes given, or it fails with an empty output.
constexpr size_t kPixelBytes = 3;
constexpr int kLongestRun = 128;

struct Shape {
    size_t headerSize = 0;
    size_t width = 0;
    size_t rows = 0;
    size_t stride = 0;
};

// The rows of a 24-bit uncompressed DIB of `length` bytes, as the header tells.
bool ShapeOf(const uint8_t* data, size_t size, size_t length, Shape& shape) {
    BITMAPINFOHEADER info;
    if (!ReadAt(data, size, 0, info)) return false;
    if (info.biSize < sizeof(BITMAPINFOHEADER) || info.biBitCount != 24 || info.biCompression != BI_RGB ||
        info.biWidth <= 0 || info.biHeight == 0 || info.biHeight < -32767 || info.biHeight > 32767 ||
        info.biWidth > 32767)
        return false;
    shape.headerSize = info.biSize;
    shape.width = static_cast<size_t>(info.biWidth);
    shape.rows = static_cast<size_t>(info.biHeight < 0 ? -info.biHeight : info.biHeight);
    // Rounds a row up to four bytes: 5 pixels take 15 bytes, so the stride is 16 with one byte of
    // padding.
    shape.stride = (shape.width * kPixelBytes + 3) / 4 * 4;
    return shape.headerSize <= size && shape.headerSize + shape.stride * shape.rows == length;
}

bool SamePixel(const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, kPixelBytes) == 0; }

bool Refuse(std::vector<uint8_t>& out) {
    out.clear();
    return false;
}

}  // namespace

std::vector<uint8_t> RunLengthDib(const std::vector<uint8_t>& dib) {
    Shape shape;
    if (!ShapeOf(dib.data(), dib.size(), dib.size(), shape)) return {};
    std::vector<uint8_t> out(dib.begin(), dib.begin() + static_cast<ptrdiff_t>(shape.headerSize));
    for (size_t row = 0; row < shape.rows; ++row) {
        const uint8_t* pixels = dib.data() + shape.headerSize + row * shape.stride;
        // Unpacking always yields zero padding, so other values would be lost; the bitmap is
        // refused instead.
        for (size_t pad = shape.width * kPixelBytes; pad < shape.stride; ++pad)
            if (pixels[pad] != 0) return {};
        for (size_t x = 0; x < shape.width;) {
            size_t run = 1;
            while (x + run < shape.width && run < kLongestRun &&
                   SamePixel(pixels + (x + run) * kPixelBytes, pixels + x * kPixelBytes))
                ++run;
            if (run > 1) {
                // Runs here are 2 to 128 long, giving 129 to 255, which fits the byte. Unpacking
                // also accepts 128, as a single copy.
                out.push_back(static_cast<uint8_t>(127 + run));
                out.insert(out.end(), pixels + x * kPixelBytes, pixels + (x + 1) * kPixelBytes);
                x += run;
                continue;
            }
            // Pixels as they are, up to the next pair of equal ones.
            size_t count = 1;
            // Looks one pixel ahead so that a pair starts its own run: a row A B C C becomes 1 A
            // B, then 129 C.
            while (x + count < shape.width && count < kLongestRun &&
                   !(x + count + 1 < shape.width && SamePixel(pixels + (x + count) * kPixelBytes,
                                                              pixels + (x + count + 1) * kPixelBytes)))
                ++count;
            out.push_back(static_cast<uint8_t>(count - 1));
            out.insert(out.end(), pixels + x * kPixelBytes, pixels + (x + count) * kPixelBytes);
            x += count;
        }
    }
    return out;
}

namespace {

// Walks the runs of every row, each within its row and the data, to the
// data's very end; writes the pixels into `pixels` (rows of shape.stride
// bytes) unless it is null.
bool WalkRuns(const uint8_t* data, size_t size, const Shape& shape, uint8_t* pixels) {
    size_t at = shape.headerSize;
    for (size_t row = 0; row < shape.rows; ++row) {
        uint8_t* rowPixels = pixels ? pixels + row * shape.stride : nullptr;
        for (size_t x = 0; x < shape.width;) {
            if (at >= size) return false;
            const uint8_t count = data[at++];
            const bool repeated = count >= 128;
            const size_t pixelsHere = repeated ? count - 127u : count + 1u;
            const size_t bytesHere = repeated ? kPixelBytes : pixelsHere * kPixelBytes;
            // A run may not spill into the next row, nor past the data.
            if (pixelsHere > shape.width - x || !FitsIn(size, at, bytesHere)) return false;
            if (rowPixels) {
                for (size_t i = 0; i < pixelsHere; ++i)
                    std::memcpy(rowPixels + (x + i) * kPixelBytes, data + at + (repeated ? 0 : i * kPixelBytes),
                                kPixelBytes);
            }
            at += bytesHere;
            x += pixelsHere;
        }
    }
    return at == size;
}

}  // namespace

bool RunLengthDibSize(const uint8_t* data, size_t size, size_t length, int& width, int& height) {
    Shape shape;
    if (!ShapeOf(data, size, length, shape) || !WalkRuns(data, size, shape, nullptr)) return false;
    width = static_cast<int>(shape.width);
    height = static_cast<int>(shape.rows);
    return true;
}

bool UnpackRunLengthDib(const uint8_t* data, size_t size, size_t length, std::vector<uint8_t>& out) {
    out.clear();
    Shape shape;
    if (!ShapeOf(data, size, length, shape)) return false;
    out.assign(length, 0);
    std::memcpy(out.data(), data, shape.headerSize);
    return WalkRuns(data, size, shape, out.data() + shape.headerSize) || Refuse(out);
}

}  // namespace platform::pack
