// The page's regions as the fill finds them (4 neighbours that are not
// outline), with a middle point of each and every pixel's depth below the
// outline: what the highlight moves over and draws its ring from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win/types.h"

struct PageRegion {
    int32_t size = 0;  // pixels
    RECT bounds{};     // page coordinates, top row 0, right and bottom past the last pixel
    POINT middle{};    // the pixel deepest inside: where a fill by key starts
};

class RegionMap {
public:
    // `pixels` is a page buffer as LoadPages keeps it: bottom row first.
    void Build(const BYTE* pixels, int32_t width, int32_t height);

    int32_t Count() const { return static_cast<int32_t>(m_regions.size()); }
    const PageRegion& Region(int32_t index) const { return m_regions[static_cast<size_t>(index)]; }
    // The region of page point (x, y), top row 0; -1 on outline.
    int32_t RegionAt(int32_t x, int32_t y) const { return m_labels[Index(x, y)]; }
    // Whole pixels from (x, y) to the nearest outline or the page's edge: 1
    // beside it, 0 on outline.
    int32_t DepthAt(int32_t x, int32_t y) const { return (m_depth[Index(x, y)] + 1) / kStraight; }
    // The region with the most pixels, the first of equals; -1 on a page all outline.
    int32_t Largest() const { return m_largest; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }

private:
    // Depth in thirds of a pixel: a step straight costs 3, a step aslant 4,
    // which keeps the ring about as thick round curves as along edges.
    static constexpr int32_t kStraight = 3;
    static constexpr int32_t kAslant = 4;

    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * m_width + x; }
    void Label(const BYTE* pixels);
    void MeasureDepth();

    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<int32_t> m_labels;  // top row first
    std::vector<uint16_t> m_depth;  // top row first
    std::vector<PageRegion> m_regions;
    int32_t m_largest = -1;
};
