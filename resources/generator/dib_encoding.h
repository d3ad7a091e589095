// Pictures as the bytes of bitmap, cursor and icon resources.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/generator/art_kit.h"

// An uncompressed 24-bit DIB, bottom row first (the info header, then rows).
std::vector<uint8_t> Dib24(const art::Canvas& picture);
// A monochrome cursor: the hot spot, then a 1-bit DIB of twice the height,
// the XOR image above the AND mask. Pixels of the picture that are mostly
// transparent are left out; dark ones are black, light ones white.
std::vector<uint8_t> MonochromeCursor(const art::Canvas& picture, int hotX, int hotY);
// One icon image: a 32-bit DIB with straight alpha, its AND mask after it.
std::vector<uint8_t> IconImage(const art::Canvas& picture);

struct IconPart {
    int side;
    uint16_t id;
    uint32_t bytes;
};
// The icon group's directory, naming the images by their RT_ICON ids.
std::vector<uint8_t> IconGroup(const std::vector<IconPart>& parts);
