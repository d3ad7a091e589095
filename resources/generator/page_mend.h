// Makes drawn line art safe for the fill, which spreads to the four neighbours of a pixel: every ink
// pixel inside a 3 x 3 block of ink, and no paper specks too small to colour.
#pragma once

#include <cstdint>
#include <vector>

// The 4-connected areas of paper on a page of PageCanvas size, top row first.
struct PaperRegions {
    std::vector<int> labelOf;  // per pixel: its region, or -1 for ink
    std::vector<int> sizes;    // per region: its pixel count
};
PaperRegions FindPaperRegions(const std::vector<uint8_t>& pixels);

constexpr int kSmallestPaperRegion = 30;

// Thickens thin ink and inks over paper regions under kSmallestPaperRegion pixels, until both hold.
void MendLineArt(std::vector<uint8_t>& pixels);
