// The ring's pixels, kept beside the page and drawn into a copy of it.
#include "page/page_highlight.h"

#include <algorithm>

#include "page/load_pages.h"

namespace {

int32_t Brightness(const RGBQUAD& c) { return 2 * c.rgbRed + 5 * c.rgbGreen + c.rgbBlue; }

int32_t Distance(const RGBQUAD& a, const RGBQUAD& b) {
    const int32_t r = a.rgbRed - b.rgbRed, g = a.rgbGreen - b.rgbGreen, bl = a.rgbBlue - b.rgbBlue;
    return r * r + g * g + bl * bl;
}

}  // namespace

const RegionMap& PageHighlight::Regions(const LoadPages& page) {
    Sync(page);
    return m_map;
}

const RegionMoves& PageHighlight::Moves(const LoadPages& page) {
    Sync(page);
    return m_moves;
}

void PageHighlight::Sync(const LoadPages& page) {
    if (page.PageLoad() == m_pageLoad) return;
    m_pageLoad = page.PageLoad();
    m_map.Build(page.m_lpDib.get(), page.m_bmp.bmiHeader.biWidth, page.m_bmp.bmiHeader.biHeight);
    m_region = m_map.Largest();
    m_moves.Build(m_map, m_region);
    FindRingSpots();
    // The page's own lightest, darkest and most orange colours, whatever its
    // table holds.
    const RGBQUAD* table = page.m_bmp.bmiColors;
    m_light = m_dark = m_accent = 0;
    for (int i = 1; i < kColourTableSize; ++i) {
        const int32_t b = Brightness(table[i]);
        if (b > Brightness(table[m_light])) m_light = static_cast<BYTE>(i);
        if (b < Brightness(table[m_dark])) m_dark = static_cast<BYTE>(i);
        if (Distance(table[i], kAccent) < Distance(table[m_accent], kAccent)) m_accent = static_cast<BYTE>(i);
    }
    MakeRing(page);
}

void PageHighlight::FindRingSpots() {
    // Each region's pixels near enough to its edge to be ring, found in one
    // look at the page, so that a move costs only the two rings.
    const int32_t w = m_map.Width(), h = m_map.Height();
    m_firstSpot.assign(static_cast<size_t>(m_map.Count()) + 1, 0);
    m_spots.clear();
    auto near = [&](int32_t x, int32_t y) {
        const int32_t depth = m_map.DepthAt(x, y);
        return depth > 0 && depth <= kRingDepth;
    };
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (near(x, y)) ++m_firstSpot[static_cast<size_t>(m_map.RegionAt(x, y)) + 1];
    for (size_t i = 1; i < m_firstSpot.size(); ++i) m_firstSpot[i] += m_firstSpot[i - 1];
    m_spots.resize(m_firstSpot.back());
    std::vector<uint32_t> next(m_firstSpot.begin(), m_firstSpot.end() - 1);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (near(x, y)) m_spots[next[static_cast<size_t>(m_map.RegionAt(x, y))]++] = SpotAt(x, y, m_map.DepthAt(x, y));
}

PageHighlight::RingPixel PageHighlight::SpotAt(int32_t x, int32_t y, int32_t depth) const {
    const int32_t w = m_map.Width(), h = m_map.Height();
    const int32_t columns = (w + kBlock - 1) / kBlock;
    return RingPixel{static_cast<uint32_t>((h - 1 - y) * w + x), static_cast<uint16_t>((y / kBlock) * columns + x / kBlock),
                     static_cast<BYTE>(depth)};
}

void PageHighlight::MakeRing(const LoadPages& page) {
    m_ring.clear();
    if (!page.m_lpDib) return;
    const int32_t w = m_map.Width(), h = m_map.Height();
    if (m_target == Target::Region && m_region >= 0 && m_region < m_map.Count()) {
        m_ring.assign(m_spots.begin() + m_firstSpot[static_cast<size_t>(m_region)],
                      m_spots.begin() + m_firstSpot[static_cast<size_t>(m_region) + 1]);
    } else if (m_target == Target::Edge) {
        for (int32_t y = 0; y < h; ++y) {
            const bool band = y < kRingDepth || y >= h - kRingDepth;
            for (int32_t x = 0; x < w; x = band || x + 1 < kRingDepth || x >= w - kRingDepth ? x + 1 : w - kRingDepth)
                m_ring.push_back(SpotAt(x, y, 1 + std::min({x, y, w - 1 - x, h - 1 - y})));
        }
    }
    // The depth each pixel was found at becomes its band's colour.
    for (RingPixel& p : m_ring) {
        const int32_t depth = p.index;
        p.index = depth <= kLightBand                              ? m_light
                  : depth <= kLightBand + kAccentBand               ? m_accent
                  : depth <= kLightBand + kAccentBand + kColourBand ? static_cast<BYTE>(m_colour)
                                                                    : m_dark;
    }
}

void PageHighlight::ShowRegion(HWND window, int32_t region) {
    const LoadPages& page = GetLoadPages();
    Sync(page);
    std::vector<RingPixel> before = std::move(m_ring);
    m_target = Target::Region;
    m_region = region;
    MakeRing(page);
    Redraw(window, before);
}

void PageHighlight::ShowEdge(HWND window) {
    const LoadPages& page = GetLoadPages();
    Sync(page);
    std::vector<RingPixel> before = std::move(m_ring);
    m_target = Target::Edge;
    MakeRing(page);
    Redraw(window, before);
}

void PageHighlight::Hide(HWND window) {
    std::vector<RingPixel> before = std::move(m_ring);
    m_ring.clear();
    m_target = Target::None;
    Redraw(window, before);
}

void PageHighlight::SetColour(HWND window, int32_t colour) {
    if (colour == m_colour) return;
    m_colour = colour;
    const LoadPages& page = GetLoadPages();
    Sync(page);
    if (m_target == Target::None) return;
    std::vector<RingPixel> before = m_ring;
    MakeRing(page);
    Redraw(window, before);
}

void PageHighlight::Redraw(HWND window, const std::vector<RingPixel>& before) {
    LoadPages& page = GetLoadPages();
    if (!page.m_lpDib || (before.empty() && m_ring.empty())) return;
    // The rings' pixels in blocks, the blocks of a row joined: a few dozen
    // rectangles, where the fill's fine tiles would make the screen track
    // thousands along a long outline.
    const int32_t w = m_map.Width(), h = m_map.Height();
    const int32_t columns = (w + kBlock - 1) / kBlock, rows = (h + kBlock - 1) / kBlock;
    std::vector<bool> marked(static_cast<size_t>(columns) * rows, false);
    for (const std::vector<RingPixel>* ring : {&before, static_cast<const std::vector<RingPixel>*>(&m_ring)})
        for (const RingPixel& p : *ring) marked[p.block] = true;
    std::vector<RECT> parts;
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            if (!marked[static_cast<size_t>(row) * columns + column]) continue;
            const int32_t first = column;
            while (column + 1 < columns && marked[static_cast<size_t>(row) * columns + column + 1]) ++column;
            parts.push_back(RECT{first * kBlock, row * kBlock, std::min(w, (column + 1) * kBlock),
                                 std::min(h, (row + 1) * kBlock)});
        }
    page.RedrawPicDibParts(window, parts);
}

const BYTE* PageHighlight::PixelsToDraw(const LoadPages& page) {
    // Without a highlight the page is drawn as it always was, and no regions are looked for.
    if (m_target == Target::None) return page.m_lpDib.get();
    Sync(page);
    if (m_ring.empty()) return page.m_lpDib.get();
    const size_t size = static_cast<size_t>(m_map.Width()) * m_map.Height();
    m_shown.assign(page.m_lpDib.get(), page.m_lpDib.get() + size);
    for (const RingPixel& p : m_ring) m_shown[p.offset] = p.index;
    return m_shown.data();
}

void PageHighlight::Reset() { *this = PageHighlight{}; }

PageHighlight& ThePageHighlight() {
    static PageHighlight highlight;
    return highlight;
}
