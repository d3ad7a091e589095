// The sharp scaler on the monitor sizes children's machines have: where the
// picture lies, how sharp its edges stay, that a changed rectangle draws the
// same pixels as a whole frame, and that device points map back to the
// screen pixel shown there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "platform/display/sharp_scaler.h"

namespace {

using platform::Framebuffer;
using platform::SharpScaler;

constexpr int kW = 1024, kH = 768;
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kUnpainted = 0x123456;

struct Monitor {
    int width, height;
    RECT picture;
};
const Monitor kMonitors[] = {
    {1024, 768, {0, 0, 1024, 768}},      {2048, 1536, {0, 0, 2048, 1536}},  {1366, 768, {171, 0, 1195, 768}},
    {1920, 1080, {240, 0, 1680, 1080}},  {1280, 1024, {0, 32, 1280, 992}},  {2560, 1440, {320, 0, 2240, 1440}},
    {3840, 2160, {480, 0, 3360, 2160}},  {800, 600, {0, 0, 800, 600}},      {640, 480, {0, 0, 640, 480}},
    {1280, 800, {106, 0, 1173, 800}},
};

std::string Name(const Monitor& m) { return std::to_string(m.width) + "x" + std::to_string(m.height); }

// The whole screen drawn on a device that starts unpainted.
Framebuffer DrawWhole(SharpScaler& scaler, const Framebuffer& screen) {
    Framebuffer device(scaler.DeviceWidth(), scaler.DeviceHeight(), kUnpainted);
    scaler.DrawBars(device.pixels.data(), device.width);
    scaler.Draw(screen, RECT{0, 0, kW, kH}, device.pixels.data(), device.width);
    return device;
}

Framebuffer Noise(uint32_t seed) {
    Framebuffer screen(kW, kH);
    std::mt19937 random(seed);
    for (uint32_t& p : screen.pixels) p = random() & 0xFFFFFF;
    return screen;
}

TEST(SharpScaler, ThePictureIsCentredWholeWithBlackBarsAround) {
    for (const Monitor& m : kMonitors) {
        SCOPED_TRACE(Name(m));
        SharpScaler scaler(kW, kH, m.width, m.height);
        const RECT& p = scaler.Picture();
        EXPECT_EQ(p.left, m.picture.left);
        EXPECT_EQ(p.top, m.picture.top);
        EXPECT_EQ(p.right, m.picture.right);
        EXPECT_EQ(p.bottom, m.picture.bottom);
        Framebuffer screen(kW, kH, kWhite);
        Framebuffer device = DrawWhole(scaler, screen);
        int unpainted = 0, wrongBar = 0, wrongPicture = 0;
        for (int y = 0; y < device.height; ++y)
            for (int x = 0; x < device.width; ++x) {
                uint32_t c = device.At(x, y);
                bool inside = x >= p.left && x < p.right && y >= p.top && y < p.bottom;
                unpainted += c == kUnpainted;
                (inside ? wrongPicture : wrongBar) += c != (inside ? kWhite : kBlack);
            }
        EXPECT_EQ(unpainted, 0);
        EXPECT_EQ(wrongBar, 0);
        EXPECT_EQ(wrongPicture, 0) << "a white screen stays white to its last device pixel";
    }
}

// Screen pixels of one colour to the left of and above the edges, the other
// colour beyond, in lines of one and two pixels and in a wide band: across
// any device row or column, each edge blends at most one device pixel, and
// none at a whole factor.
TEST(SharpScaler, AnEdgeBlendsAtMostOneDevicePixel) {
    Framebuffer screen(kW, kH, kBlack);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if ((x >= 301 && x < 303) || (x >= 600 && x < 700) || (y >= 201 && y < 202) || y >= 500)
                screen.At(x, y) = kWhite;
    for (const Monitor& m : kMonitors) {
        if (m.width < kW) continue;  // shrinking must blend thin lines into fewer pixels
        SCOPED_TRACE(Name(m));
        SharpScaler scaler(kW, kH, m.width, m.height);
        const bool whole = scaler.Scale() == static_cast<int>(scaler.Scale());
        Framebuffer device = DrawWhole(scaler, screen);
        const RECT& p = scaler.Picture();
        auto grey = [&](int x, int y) { return device.At(x, y) != kBlack && device.At(x, y) != kWhite; };
        // Along the row at y = 100 (screen): edges at 301, 303, 600, 700.
        const int row = p.top + static_cast<int>(100.5 * scaler.Scale());
        int greys = 0;
        for (int x = p.left; x < p.right; ++x) greys += grey(x, row);
        EXPECT_LE(greys, 4);
        if (whole) {
            EXPECT_EQ(greys, 0);
        }
        // Down the column at x = 100 (screen): edges at 201, 202, 500.
        const int column = p.left + static_cast<int>(100.5 * scaler.Scale());
        greys = 0;
        for (int y = p.top; y < p.bottom; ++y) greys += grey(column, y);
        EXPECT_LE(greys, 3);
        if (whole) {
            EXPECT_EQ(greys, 0);
        }
    }
}

// Noise, so that a pixel taken from the wrong column or weighed wrongly
// shows: each device pixel is the mean of the screen area under it, within
// what shares in whole numbers round away.
TEST(SharpScaler, EachDevicePixelIsTheScreenAreaItCovers) {
    const Framebuffer screen = Noise(4);
    for (const Monitor& m : kMonitors) {
        SCOPED_TRACE(Name(m));
        SharpScaler scaler(kW, kH, m.width, m.height);
        Framebuffer device = DrawWhole(scaler, screen);
        const RECT& p = scaler.Picture();
        const double w = p.right - p.left, h = p.bottom - p.top;
        // The screen pixels [from, to) cover of device pixel d, and how much.
        auto share = [](int d, double size, int screenSize, int i) {
            const double from = d * screenSize / size, to = (d + 1) * screenSize / size;
            return std::max(0.0, std::min(to, i + 1.0) - std::max(from, static_cast<double>(i))) / (to - from);
        };
        int worst = 0;
        for (int y = p.top; y < p.bottom; y += 7)
            for (int x = p.left; x < p.right; ++x) {
                const int dx = x - p.left, dy = y - p.top;
                const int sx = static_cast<int>(dx * kW / w), sy = static_cast<int>(dy * kH / h);
                for (int shift : {0, 8, 16}) {
                    double mean = 0;
                    for (int j = sy; j < std::min(kH, sy + 3); ++j)
                        for (int i = sx; i < std::min(kW, sx + 3); ++i)
                            mean += share(dx, w, kW, i) * share(dy, h, kH, j) * ((screen.At(i, j) >> shift) & 0xFF);
                    const int shown = static_cast<int>((device.At(x, y) >> shift) & 0xFF);
                    worst = std::max(worst, static_cast<int>(std::abs(shown - mean) + 0.5));
                }
            }
        EXPECT_LE(worst, 4);
    }
}

// The other tests see the widest instructions this processor has; a
// processor without AVX2 takes the SSE2 path, which must draw the same.
TEST(SharpScaler, WithoutAvx2ItDrawsTheSame) {
    const Framebuffer screen = Noise(5);
    for (const Monitor& m : kMonitors) {
        SCOPED_TRACE(Name(m));
        SharpScaler widest(kW, kH, m.width, m.height);
        SharpScaler sse2(kW, kH, m.width, m.height, false);
        const Framebuffer a = DrawWhole(widest, screen), b = DrawWhole(sse2, screen);
        int different = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) different += a.At(x, y) != b.At(x, y);
        EXPECT_EQ(different, 0);
    }
}

TEST(SharpScaler, AtOneToOneAndAtWholeFactorsEveryPixelIsCopied) {
    const Framebuffer screen = Noise(1);
    for (int factor : {1, 2, 3}) {
        SCOPED_TRACE(factor);
        SharpScaler scaler(kW, kH, kW * factor, kH * factor);
        Framebuffer device = DrawWhole(scaler, screen);
        int wrong = 0;
        for (int y = 0; y < device.height; ++y)
            for (int x = 0; x < device.width; ++x) wrong += device.At(x, y) != screen.At(x / factor, y / factor);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SharpScaler, AChangedRectangleDrawsWhatAWholeFrameWould) {
    const RECT changes[] = {{0, 0, 1, 1}, {1023, 767, 1024, 768}, {90, 90, 934, 678}, {301, 17, 302, 700},
                            {5, 400, 1019, 401}};
    for (const Monitor& m : kMonitors) {
        SCOPED_TRACE(Name(m));
        SharpScaler scaler(kW, kH, m.width, m.height);
        Framebuffer screen = Noise(2);
        Framebuffer device = DrawWhole(scaler, screen);
        uint32_t seed = 3;
        for (const RECT& c : changes) {
            Framebuffer changed = Noise(seed++);
            for (int y = c.top; y < c.bottom; ++y)
                for (int x = c.left; x < c.right; ++x) screen.At(x, y) = changed.At(x, y);
            RECT drawn = scaler.Draw(screen, c, device.pixels.data(), device.width);
            RECT expected = scaler.DeviceRectOf(c);
            EXPECT_EQ(drawn.left, expected.left);
            EXPECT_EQ(drawn.bottom, expected.bottom);
            Framebuffer whole = DrawWhole(scaler, screen);
            int wrong = 0, outside = 0;
            for (int y = 0; y < device.height; ++y)
                for (int x = 0; x < device.width; ++x) {
                    bool differs = device.At(x, y) != whole.At(x, y);
                    wrong += differs;
                    outside += differs && !(x >= drawn.left && x < drawn.right && y >= drawn.top && y < drawn.bottom);
                }
            EXPECT_EQ(wrong, 0) << "change " << c.left << "," << c.top;
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST(SharpScaler, DevicePointsMapToTheScreenPixelShownThere) {
    for (const Monitor& m : kMonitors) {
        SCOPED_TRACE(Name(m));
        SharpScaler scaler(kW, kH, m.width, m.height);
        const RECT& p = scaler.Picture();
        // Corners of the picture, and the bars just outside it.
        auto at = [&](int x, int y) { return scaler.ScreenPointOf(x, y); };
        ASSERT_TRUE(at(p.left, p.top));
        EXPECT_EQ(at(p.left, p.top)->x, 0);
        EXPECT_EQ(at(p.left, p.top)->y, 0);
        ASSERT_TRUE(at(p.right - 1, p.bottom - 1));
        EXPECT_EQ(at(p.right - 1, p.bottom - 1)->x, kW - 1);
        EXPECT_EQ(at(p.right - 1, p.bottom - 1)->y, kH - 1);
        EXPECT_FALSE(at(p.left - 1, p.top));
        EXPECT_FALSE(at(p.right, p.top));
        EXPECT_FALSE(at(p.left, p.top - 1));
        EXPECT_FALSE(at(p.left, p.bottom));
        // A lone white screen pixel: every device pixel that maps to it
        // shows some of it, and every device pixel all white maps to it.
        for (POINT lone : {POINT{0, 0}, POINT{1, 1}, POINT{511, 383}, POINT{700, 91}, POINT{1023, 767}}) {
            Framebuffer screen(kW, kH, kBlack);
            screen.At(lone.x, lone.y) = kWhite;
            Framebuffer device = DrawWhole(scaler, screen);
            int missed = 0, strays = 0, maps = 0;
            for (int y = p.top; y < p.bottom; ++y)
                for (int x = p.left; x < p.right; ++x) {
                    const auto point = at(x, y);
                    const bool mapsHere = point && point->x == lone.x && point->y == lone.y;
                    maps += mapsHere;
                    missed += mapsHere && device.At(x, y) == kBlack;
                    strays += !mapsHere && device.At(x, y) == kWhite;
                }
            // Shrinking, some screen pixels are under no device pixel's centre.
            if (scaler.Scale() >= 1) {
                EXPECT_GT(maps, 0) << lone.x << "," << lone.y;
            }
            EXPECT_EQ(missed, 0) << lone.x << "," << lone.y;
            EXPECT_EQ(strays, 0) << lone.x << "," << lone.y;
        }
    }
}

}  // namespace
