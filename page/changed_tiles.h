// The parts of the page that a wave changed since it was last shown, kept as
// tiles 2 pixels wide and 8 high: a refresh then draws those alone instead of
// the whole page. A wave's rings cross the tile rows aslant; of the shapes
// measured this one drew the page quickest, few pieces and few extra pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win/types.h"

class ChangedTiles {
public:
    static constexpr int kTileWidth = 2;
    static constexpr int kTileHeight = 8;

    ChangedTiles(int32_t width, int32_t height);

    // (x, y) in page coordinates, top row 0.
    void Mark(int32_t x, int32_t y) {
        const uint32_t column = static_cast<uint32_t>(x) >> kColumnShift;
        m_marks[static_cast<size_t>(y >> kRowShift) * m_wordsPerRow + (column >> 6)] |= uint64_t{1} << (column & 63);
    }
    // The marked tiles as disjoint rectangles of page coordinates, runs of a
    // tile row joined, and clears the marks.
    const std::vector<RECT>& Take();

private:
    static constexpr int kColumnShift = 1;
    static constexpr int kRowShift = 3;
    static_assert(kTileWidth == 1 << kColumnShift && kTileHeight == 1 << kRowShift);
    int32_t m_width;
    int32_t m_height;
    int32_t m_wordsPerRow;
    std::vector<uint64_t> m_marks;  // a bit a tile, each tile row in whole words
    std::vector<RECT> m_rects;
};
