// Labelling the page's regions and measuring how deep each pixel lies.
#include "page/region_map.h"

#include <algorithm>
#include <limits>

namespace {

constexpr BYTE kOutline = 0;

}  // namespace

void RegionMap::Build(const BYTE* pixels, int32_t width, int32_t height) {
    m_width = pixels ? width : 0;
    m_height = pixels ? height : 0;
    m_regions.clear();
    m_largest = -1;
    m_labels.assign(static_cast<size_t>(m_width) * m_height, -1);
    m_depth.assign(m_labels.size(), 0);
    if (m_labels.empty()) return;
    Label(pixels);
    MeasureDepth();
    for (int32_t y = 0; y < m_height; ++y)
        for (int32_t x = 0; x < m_width; ++x) {
            const int32_t label = m_labels[Index(x, y)];
            if (label < 0) continue;
            PageRegion& region = m_regions[static_cast<size_t>(label)];
            const POINT& m = region.middle;
            if (m_depth[Index(x, y)] > m_depth[Index(m.x, m.y)]) region.middle = POINT{x, y};
        }
    for (int32_t i = 0; i < Count(); ++i)
        if (m_largest < 0 || m_regions[static_cast<size_t>(i)].size > Region(m_largest).size) m_largest = i;
}

void RegionMap::Label(const BYTE* pixels) {
    // Rows are stored bottom first; labels are kept top row first.
    auto paper = [&](int32_t x, int32_t y) {
        return pixels[static_cast<size_t>(m_height - 1 - y) * m_width + x] != kOutline;
    };
    std::vector<int32_t> pending;
    for (int32_t sy = 0; sy < m_height; ++sy)
        for (int32_t sx = 0; sx < m_width; ++sx) {
            if (m_labels[Index(sx, sy)] >= 0 || !paper(sx, sy)) continue;
            const auto label = static_cast<int32_t>(m_regions.size());
            PageRegion region;
            region.bounds = RECT{sx, sy, sx + 1, sy + 1};
            region.middle = POINT{sx, sy};
            m_labels[Index(sx, sy)] = label;
            pending.push_back(static_cast<int32_t>(Index(sx, sy)));
            while (!pending.empty()) {
                const int32_t at = pending.back();
                pending.pop_back();
                const int32_t x = at % m_width, y = at / m_width;
                ++region.size;
                region.bounds.left = std::min<LONG>(region.bounds.left, x);
                region.bounds.right = std::max<LONG>(region.bounds.right, x + 1);
                region.bounds.top = std::min<LONG>(region.bounds.top, y);
                region.bounds.bottom = std::max<LONG>(region.bounds.bottom, y + 1);
                auto reach = [&](int32_t nx, int32_t ny) {
                    if (nx < 0 || ny < 0 || nx >= m_width || ny >= m_height) return;
                    int32_t& l = m_labels[Index(nx, ny)];
                    if (l >= 0 || !paper(nx, ny)) return;
                    l = label;
                    pending.push_back(static_cast<int32_t>(Index(nx, ny)));
                };
                reach(x, y - 1);
                reach(x, y + 1);
                reach(x - 1, y);
                reach(x + 1, y);
            }
            m_regions.push_back(region);
        }
}

void RegionMap::MeasureDepth() {
    // Two sweeps of a chamfer distance; outside the page counts as outline.
    constexpr uint16_t kFar = std::numeric_limits<uint16_t>::max() / 2;
    for (size_t i = 0; i < m_labels.size(); ++i) m_depth[i] = m_labels[i] < 0 ? 0 : kFar;
    auto at = [&](int32_t x, int32_t y) -> int32_t {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
        return m_depth[Index(x, y)];
    };
    auto relax = [&](int32_t x, int32_t y, int32_t candidate) {
        uint16_t& d = m_depth[Index(x, y)];
        if (candidate < d) d = static_cast<uint16_t>(candidate);
    };
    for (int32_t y = 0; y < m_height; ++y)
        for (int32_t x = 0; x < m_width; ++x) {
            if (m_depth[Index(x, y)] == 0) continue;
            relax(x, y, at(x - 1, y) + kStraight);
            relax(x, y, at(x, y - 1) + kStraight);
            relax(x, y, at(x - 1, y - 1) + kAslant);
            relax(x, y, at(x + 1, y - 1) + kAslant);
        }
    for (int32_t y = m_height - 1; y >= 0; --y)
        for (int32_t x = m_width - 1; x >= 0; --x) {
            if (m_depth[Index(x, y)] == 0) continue;
            relax(x, y, at(x + 1, y) + kStraight);
            relax(x, y, at(x, y + 1) + kStraight);
            relax(x, y, at(x + 1, y + 1) + kAslant);
            relax(x, y, at(x - 1, y + 1) + kAslant);
        }
}
