// The parts of the page that a wave changed since it was last shown, kept as
// 4 x 4 tiles: a refresh then draws those alone instead of the whole page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win/types.h"

class ChangedTiles {
public:
    ChangedTiles(int32_t width, int32_t height);

    // (x, y) in page coordinates, top row 0.
    void Mark(int32_t x, int32_t y) { m_changed[static_cast<size_t>(y >> kShift) * m_columns + (x >> kShift)] = 1; }
    // The marked tiles as disjoint rectangles of page coordinates, runs of a
    // tile row joined, and clears the marks.
    const std::vector<RECT>& Take();

private:
    static constexpr int kShift = 2;
    int32_t m_width;
    int32_t m_height;
    int32_t m_columns;
    std::vector<uint8_t> m_changed;
    std::vector<RECT> m_rects;
};
