// The paper regions of a finished page, found as the fill would find them (4 neighbours), for checking
// what an import made.
#pragma once

#include <cstdint>
#include <vector>

#include "page/load_pages.h"
#include "page/palette.h"

struct PageRegions {
    std::vector<int> labelOf;  // per pixel, top row first; -1 on outline
    std::vector<int> sizes;

    int At(int x, int y) const { return labelOf[static_cast<size_t>(y) * kPageWidth + x]; }
};

// `indices` top row first.
inline PageRegions FindPageRegions(const std::vector<uint8_t>& indices) {
    PageRegions regions{std::vector<int>(indices.size(), -1), {}};
    std::vector<int> pending;
    for (int start = 0; start < kPageWidth * kPageHeight; ++start) {
        if (indices[start] == kOutlineIndex || regions.labelOf[start] >= 0) continue;
        const int label = static_cast<int>(regions.sizes.size());
        regions.sizes.push_back(0);
        regions.labelOf[start] = label;
        pending.push_back(start);
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            ++regions.sizes[label];
            const int x = at % kPageWidth, y = at / kPageWidth;
            const int next[4] = {y > 0 ? at - kPageWidth : -1, y + 1 < kPageHeight ? at + kPageWidth : -1,
                                 x > 0 ? at - 1 : -1, x + 1 < kPageWidth ? at + 1 : -1};
            for (int n : next)
                if (n >= 0 && indices[n] != kOutlineIndex && regions.labelOf[n] < 0) {
                    regions.labelOf[n] = label;
                    pending.push_back(n);
                }
        }
    }
    return regions;
}
