// The highlight over the page: a thick ring round one region, or round the
// page's edge, drawn on the screen with the page and never into its pixels
// or its file. Inwards: light, the orange that marks a choice on the
// screen's controls, the chosen colour, dark: it shows on every colour, and
// shows which colour a fill would paint.
#pragma once

#include <cstdint>
#include <vector>

#include "page/region_map.h"
#include "page/region_moves.h"
#include "platform/win/bitmap_formats.h"
#include "platform/ui/ui.h"

class LoadPages;

class PageHighlight {
public:
    // The ring's bands inwards from the outline, in whole pixels.
    static constexpr int32_t kLightBand = 2;
    static constexpr int32_t kAccentBand = 3;
    static constexpr int32_t kColourBand = 4;
    static constexpr int32_t kDarkBand = 2;
    static constexpr int32_t kRingDepth = kLightBand + kAccentBand + kColourBand + kDarkBand;
    // The orange of the selected tab and swatch.
    static constexpr RGBQUAD kAccent{28, 159, 255, 0};
    // A move redraws the blocks of this many pixels square that the rings touch.
    static constexpr int32_t kBlock = 32;

    enum class Target { None, Region, Edge };

    Target Shown() const { return m_target; }
    // The highlighted region; a new page starts on its largest one.
    int32_t Region() const { return m_region; }
    // The regions and moves of the page in `page`, made anew when another
    // page was loaded since.
    const RegionMap& Regions(const LoadPages& page);
    const RegionMoves& Moves(const LoadPages& page);

    // Each redraws on `window` only the ring's old and new pixels.
    void ShowRegion(HWND window, int32_t region);
    void ShowEdge(HWND window);
    void Hide(HWND window);
    // The colour index of the middle band.
    void SetColour(HWND window, int32_t colour);

    // What DrawPicDib transfers: the page's own pixels, or a copy of them
    // with the ring drawn in.
    const BYTE* PixelsToDraw(const LoadPages& page);

    // Nothing shown, no page known, as at process start.
    void Reset();

private:
    struct RingPixel {
        uint32_t offset;  // into the page buffer, bottom row first
        uint16_t block;   // of kBlock pixels square, row by row from the top
        BYTE index;       // the colour; while the ring is found, the depth
    };
    void Sync(const LoadPages& page);
    void FindRingSpots();
    RingPixel SpotAt(int32_t x, int32_t y, int32_t depth) const;
    void MakeRing(const LoadPages& page);
    void Redraw(HWND window, const std::vector<RingPixel>& before);

    Target m_target = Target::None;
    int32_t m_region = -1;
    int32_t m_colour = 0;
    uint64_t m_pageLoad = 0;  // which load of the page the regions were made for
    RegionMap m_map;
    RegionMoves m_moves;
    std::vector<RingPixel> m_spots;       // every region's ring pixels at their depths, region by region
    std::vector<uint32_t> m_firstSpot;    // where each region's begin in m_spots; one more at the end
    std::vector<RingPixel> m_ring;
    std::vector<BYTE> m_shown;
    BYTE m_light = 0;
    BYTE m_accent = 0;
    BYTE m_dark = 0;
};

PageHighlight& ThePageHighlight();
