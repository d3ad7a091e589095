// Scaling a cursor's two planes into one colour image.
#include "platform/display/cursor_image.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The leftmost pixel is the byte's top bit: x = 10 reads byte 1, shifted right by 5. Nothing
// checks the range, so x and y must lie inside the plane.
bool Bit(const std::vector<uint8_t>& plane, int rowBytes, int x, int y) {
    return (plane[static_cast<size_t>(y) * rowBytes + x / 8] >> (7 - x % 8)) & 1;
}

}  // namespace

CursorImage ScaledCursorImage(const CursorShape& shape, double scale) {
    CursorImage image;
    // An empty shape gives a 0 x 0 image with no pixels; going on would force it to 1 x 1 and read
    // planes that may be empty.
    if (shape.width <= 0 || shape.height <= 0) return image;
    scale = std::max(scale, 1.0 / 64);
    image.width = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
    image.height = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
    // Truncation alone can land outside: 32 wide at 0.2 gives 6 columns, and hot spot 31 becomes
    // 6, so it is held to 5.
    image.hotX = std::min(image.width - 1, static_cast<int>(shape.hotX * scale));
    image.hotY = std::min(image.height - 1, static_cast<int>(shape.hotY * scale));
    image.argb.resize(static_cast<size_t>(image.width) * image.height);
    const int rowBytes = shape.width / 8;
    for (int y = 0; y < image.height; ++y) {
        const int sy = std::min(shape.height - 1, y * shape.height / image.height);
        for (int x = 0; x < image.width; ++x) {
            const int sx = std::min(shape.width - 1, x * shape.width / image.width);
            const bool keep = Bit(shape.andPlane, rowBytes, sx, sy);
            const bool ink = Bit(shape.xorPlane, rowBytes, sx, sy);
            uint32_t pixel = 0;  // transparent
            // A clear AND bit makes the pixel opaque, and the XOR bit picks white or black.
            if (!keep) pixel = ink ? 0xFFFFFFFFu : 0xFF000000u;
            else if (ink) pixel = 0xFF000000u;
            image.argb[static_cast<size_t>(y) * image.width + x] = pixel;
        }
    }
    return image;
}

}  // namespace platform
