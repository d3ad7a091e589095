// A monochrome cursor drawn at the device's scale: its size, its hot spot,
// and the four kinds of pixel.
#include <gtest/gtest.h>

#include "platform/display/cursor_image.h"

namespace {

// 16 x 2: the first row holds the four kinds of pixel, four of each
// (and/xor: 0/0 black, 0/1 white, 1/0 screen, 1/1 inverted screen).
platform::CursorShape FourKinds() {
    platform::CursorShape shape;
    shape.kind = platform::CursorShape::Kind::Bitmap;
    shape.width = 16;
    shape.height = 2;
    shape.hotX = 5;
    shape.hotY = 1;
    shape.andPlane = {0x00, 0xFF, 0xFF, 0xFF};
    shape.xorPlane = {0x0F, 0x0F, 0x00, 0x00};
    return shape;
}

TEST(CursorImage, ScalesSizeAndHotSpotAndKeepsEachPixelHard) {
    struct Case {
        double scale;
        int width, height, hotX, hotY;
    };
    for (Case c : {Case{1, 16, 2, 5, 1}, Case{2, 32, 4, 10, 2}, Case{2.8125, 45, 6, 14, 2}, Case{1.40625, 23, 3, 7, 1}}) {
        SCOPED_TRACE(c.scale);
        platform::CursorImage image = platform::ScaledCursorImage(FourKinds(), c.scale);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.hotX, c.hotX);
        EXPECT_EQ(image.hotY, c.hotY);
        ASSERT_EQ(image.argb.size(), static_cast<size_t>(c.width * c.height));
        // Across the first row: black, white, see-through, black (for the
        // inverting pixels), each a quarter of the width; no other values.
        const uint32_t kinds[4] = {0xFF000000u, 0xFFFFFFFFu, 0x00000000u, 0xFF000000u};
        for (int x = 0; x < image.width; ++x) {
            const int quarter = std::min(3, x * 4 / image.width);
            const uint32_t pixel = image.argb[static_cast<size_t>(x)];
            const bool onABoundary = x * 4 % image.width == 0 || (x + 1) * 4 % image.width == 0;
            if (!onABoundary) {
                EXPECT_EQ(pixel, kinds[quarter]) << "x " << x;
            }
            EXPECT_TRUE(pixel == kinds[0] || pixel == kinds[1] || pixel == kinds[2]) << "x " << x;
        }
    }
}

}  // namespace
