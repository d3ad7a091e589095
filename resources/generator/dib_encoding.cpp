// Encoding pictures as device-independent bitmaps.
#include "resources/generator/dib_encoding.h"

#include <cstring>

#include "platform/gdi/gdi.h"

namespace {

// One pixel in straight colour, the form in which the encoders below take every pixel.
struct Argb {
    uint8_t a, r, g, b;
};

// Cairo keeps premultiplied colour; resources want it straight.
Argb PixelOf(const art::Canvas& picture, int x, int y) {
    const uint32_t p = picture.At(x, y);
    Argb out{static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
             static_cast<uint8_t>(p)};
    // Alpha 0 would divide by zero and has no colour to recover, and 255 is straight already.
    // Otherwise half of alpha is added to round: a stored 64 at alpha 128 gives (16320 + 64) / 128
    // = 128.
    if (out.a != 0 && out.a != 255) {
        out.r = static_cast<uint8_t>((out.r * 255 + out.a / 2) / out.a);
        out.g = static_cast<uint8_t>((out.g * 255 + out.a / 2) / out.a);
        out.b = static_cast<uint8_t>((out.b * 255 + out.a / 2) / out.a);
    }
    return out;
}

// The height is written as given: cursors and icons pass twice their height because a second plane
// follows the first. It stays positive, which means bottom row first, as all the encoders write.
void AppendHeader(std::vector<uint8_t>& out, int width, int height, int bitCount, uint32_t imageBytes) {
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bitCount);
    info.biCompression = BI_RGB;
    info.biSizeImage = imageBytes;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&info);
    out.insert(out.end(), bytes, bytes + sizeof(info));
}

// Bytes in a row, rounded up to a multiple of 4 as the format demands: 10 pixels at 24 bits are 30
// bytes and take 32.
size_t Stride(int width, int bitCount) { return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4; }

// A 1-bit plane, bottom row first, from a test of each pixel.
template <typename Bit>
void AppendPlane(std::vector<uint8_t>& out, int width, int height, Bit bit) {
    const size_t stride = Stride(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
            if (bit(x, y)) row[static_cast<size_t>(x) / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

// The result starts at the info header, without the file header of a .bmp, and alpha is dropped.
std::vector<uint8_t> Dib24(const art::Canvas& picture) {
    const int w = picture.Width(), h = picture.Height();
    const size_t stride = Stride(w, 24);
    std::vector<uint8_t> out;
    AppendHeader(out, w, h, 24, static_cast<uint32_t>(stride * h));
    for (int y = h - 1; y >= 0; --y) {
        // Starting from zeros leaves the padding at the end of the row clean.
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < w; ++x) {
            const Argb p = PixelOf(picture, x, y);
            row[3 * x] = p.b;
            row[3 * x + 1] = p.g;
            row[3 * x + 2] = p.r;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// The hot spot's two words come before the header, then the two-colour table, the colour plane and
// the mask.
std::vector<uint8_t> MonochromeCursor(const art::Canvas& picture, int hotX, int hotY) {
    const int w = picture.Width(), h = picture.Height();
    std::vector<uint8_t> out;
    const uint16_t hot[2] = {static_cast<uint16_t>(hotX), static_cast<uint16_t>(hotY)};
    out.insert(out.end(), reinterpret_cast<const uint8_t*>(hot), reinterpret_cast<const uint8_t*>(hot) + 4);
    AppendHeader(out, w, 2 * h, 1, static_cast<uint32_t>(2 * Stride(w, 1) * h));
    const uint8_t colours[8] = {0, 0, 0, 0, 255, 255, 255, 0};  // black, white
    out.insert(out.end(), colours, colours + 8);
    // One bit cannot hold soft edges, so a pixel counts as shown from half alpha on, and as white
    // from half brightness on.
    auto shown = [&](int x, int y) { return PixelOf(picture, x, y).a >= 128; };
    auto light = [&](int x, int y) {
        const Argb p = PixelOf(picture, x, y);
        return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b >= 128;
    };
    // A transparent pixel must be 0 here and 1 in the mask to leave the screen as it is; 1 in both
    // would invert it.
    AppendPlane(out, w, h, [&](int x, int y) { return shown(x, y) && light(x, y); });
    AppendPlane(out, w, h, [&](int x, int y) { return !shown(x, y); });
    return out;
}

std::vector<uint8_t> IconImage(const art::Canvas& picture) {
    const int w = picture.Width(), h = picture.Height();
    std::vector<uint8_t> out;
    // The size counts both parts, the 32-bit colours and the 1-bit mask. Rows of 4-byte pixels
    // need no padding, so the loop adds none.
    AppendHeader(out, w, 2 * h, 32, static_cast<uint32_t>((Stride(w, 32) + Stride(w, 1)) * h));
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Argb p = PixelOf(picture, x, y);
            const uint8_t bgra[4] = {p.b, p.g, p.r, p.a};
            out.insert(out.end(), bgra, bgra + 4);
        }
    }
    // Only fully transparent pixels are masked out; partly transparent ones keep their alpha in
    // the colour part.
    AppendPlane(out, w, h, [&](int x, int y) { return PixelOf(picture, x, y).a == 0; });
    return out;
}

std::vector<uint8_t> IconGroup(const std::vector<IconPart>& parts) {
    std::vector<uint8_t> out;
    auto word = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    word(0);
    // Type 1 marks a group of icons; the count of images follows.
    word(1);
    word(static_cast<uint16_t>(parts.size()));
    for (const IconPart& part : parts) {
        // One byte a side, so 256 would be stored as 0, which the format reads as 256.
        out.push_back(static_cast<uint8_t>(part.side));
        out.push_back(static_cast<uint8_t>(part.side));
        out.push_back(0);  // colours: none, it is a true-colour image
        out.push_back(0);
        word(1);   // planes
        word(32);  // bits a pixel
        // The size goes out low byte first, like the words.
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(part.bytes >> shift));
        // Must be the id under which PackCatalogue stores this image.
        word(part.id);
    }
    return out;
}
