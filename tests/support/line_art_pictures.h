// Small line-art pictures drawn in memory for the import tests: rings with or without a gap, soft or hard
// edges, on white or on noisy grey paper.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/image/image.h"

namespace line_art_pictures {

struct Ring {
    double cx, cy, radius, width;
    double gapDegrees = 0;  // a gap this wide at the ring's right-hand side
    double gapPixels = 0;   // or one this many pixels wide
    int64_t colour = -1;    // 0xRRGGBB of its ink, or -1 for the picture's ink grey
};

// Paper of grey `paper`, with rings of ink `ink`. With `soft` the edges are
// anti-aliased by 4 x 4 samples a pixel; `noise` adds a normal noise of
// that spread to every pixel.
inline platform::RgbaPicture Draw(int width, int height, const std::vector<Ring>& rings, bool soft = false,
                                  int paper = 255, int ink = 0, double noise = 0, unsigned seed = 1) {
    platform::RgbaPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    std::mt19937 random(seed);
    std::normal_distribution<double> jitter(0, noise > 0 ? noise : 1);
    const int samples = soft ? 4 : 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double rgb[3] = {0, 0, 0};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = x + (sx + 0.5) / samples, py = y + (sy + 0.5) / samples;
                    int64_t colour = -2;  // paper
                    for (const Ring& ring : rings) {
                        const double dx = px - ring.cx, dy = py - ring.cy;
                        const double distance = std::sqrt(dx * dx + dy * dy);
                        if (std::abs(distance - ring.radius) > ring.width / 2) continue;
                        const double angle = std::abs(std::atan2(dy, dx)) * 180 / M_PI;
                        if (ring.gapDegrees > 0 && angle < ring.gapDegrees / 2) continue;
                        if (ring.gapPixels > 0 && dx > 0 && std::abs(dy) < ring.gapPixels / 2) continue;
                        colour = ring.colour;
                        break;
                    }
                    for (int c = 0; c < 3; ++c)
                        rgb[c] += colour == -2 ? paper : colour == -1 ? ink : (colour >> (16 - 8 * c)) & 0xFF;
                }
            uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * width + x) * 4];
            const double shift = noise > 0 ? jitter(random) : 0;
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<uint8_t>(
                    std::clamp(std::lround(rgb[c] / (samples * samples) + shift), 0L, 255L));
            pixel[3] = 255;
        }
    return picture;
}

inline platform::RgbaPicture Plain(int width, int height, uint8_t grey) { return Draw(width, height, {}, false, grey); }

}  // namespace line_art_pictures
