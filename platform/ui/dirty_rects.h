// The parts of the screen drawn since the last present, as a short list of
// rectangles: each one presented costs a round trip to the display, each
// pixel one more to scale and copy, so two are joined only where that saves.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/framebuffer.h"

namespace platform::ui {

class DirtyRects {
public:
    // What one more rectangle costs to present, in pixels that could be
    // copied for the same: two join when their union wastes less.
    static constexpr int64_t kRectCost = 128;
    // A present never carries more rectangles than this.
    static constexpr size_t kMostRects = 128;

    void Add(const RECT& r);
    bool Empty() const { return m_rects.empty(); }
    // The rectangles, leaving none behind.
    std::vector<RECT> Take();
    void Clear() { m_rects.clear(); }

private:
    // Joins rectangle i with every other one that it now pays to join.
    void JoinFrom(size_t i);
    void JoinCheapestPair();

    std::vector<RECT> m_rects;
};

}  // namespace platform::ui
