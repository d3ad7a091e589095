// Smooth shapes as coverage masks, and words with a round outline, drawn
// through the text rasterizer's masks.
#include "platform/printing/print_dialog_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdi/text_drawing.h"
#include "platform/gdi/text_rasterizer.h"

namespace platform::printing {

namespace {

// Turns each shape into a mask of coverage values and draws it the way text is drawn, so shapes
// and letters share one blending routine. The shape functions differ in the bounding box and the
// point test they hand to FillCovered. Words get their mask from the text rasterizer, and Spread
// widens it for an outline. Later calls paint over earlier ones, so the caller's order decides
// what lies on top.
constexpr const char* kFace = "comfortaa";
constexpr int kGrid = 4;

// Blends `colour` over the pixels from (left, top) to (right, bottom) by how
// much of each one `inside` covers, counted on a grid inside the pixel.
template <typename Inside>
void FillCovered(HDC dc, int left, int top, int right, int bottom, COLORREF colour, Inside inside) {
    if (right <= left || bottom <= top) return;
    TextMask mask;
    mask.width = right - left;
    mask.height = bottom - top;
    mask.alpha.resize(static_cast<size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            int covered = 0;
            for (int sy = 0; sy < kGrid; ++sy) {
                for (int sx = 0; sx < kGrid; ++sx) {
                    covered += inside(left + x + (sx + 0.5) / kGrid, top + y + (sy + 0.5) / kGrid) ? 1 : 0;
                }
            }
            mask.alpha[static_cast<size_t>(y) * mask.width + x] = static_cast<uint8_t>(covered * 255 / (kGrid * kGrid));
        }
    }
    gdi::DrawTextMask(dc, left, top, mask, colour);
}

// The point is pulled to the nearest spot of the rectangle left after taking `radius` off each
// side, then its distance to that spot is compared. In a 10 x 10 box with radius 3, (0.5, 0.5) is
// pulled to (3, 3) and falls outside, while (0.5, 5) is pulled to (3, 5) and stays inside. The
// radius must be at most half the shorter side, or std::clamp gets its limits reversed.
bool InRoundedRect(double x, double y, double left, double top, double right, double bottom, double radius) {
    if (x < left || x > right || y < top || y > bottom) return false;
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// How far p lies inside the edge from a to b of a polygon going clockwise on
// the screen; negative outside it.
double InsideEdge(Spot p, Spot a, Spot b) {
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double length = std::hypot(ex, ey);
    // With y growing downwards, the edge (0, 0) to (10, 0) has its inside below: (5, 3) gives -30
    // / -10 = 3. An edge of no length gives 0 rather than a division by zero.
    return length == 0 ? 0 : ((p.x - a.x) * ey - (p.y - a.y) * ex) / -length;
}

// The outline: the mask spread by `radius` pixels every way.
TextMask Spread(const TextMask& mask, int radius) {
    TextMask spread;
    spread.width = mask.width + 2 * radius;
    spread.height = mask.height + 2 * radius;
    spread.alpha.assign(static_cast<size_t>(spread.width) * spread.height, 0);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The extra `radius` rounds the reach outwards: at radius 2 the limit is 6, so offset
            // (2, 1) is kept and (2, 2) is dropped.
            if (dx * dx + dy * dy > radius * radius + radius) continue;
            for (int y = 0; y < mask.height; ++y) {
                const uint8_t* from = mask.alpha.data() + static_cast<size_t>(y) * mask.width;
                uint8_t* to = spread.alpha.data() + static_cast<size_t>(y + radius + dy) * spread.width + radius + dx;
                // The strongest value wins instead of a sum, so overlapping copies cannot overflow
                // a byte and soft letter edges stay soft.
                for (int x = 0; x < mask.width; ++x) to[x] = std::max(to[x], from[x]);
            }
        }
    }
    return spread;
}

}  // namespace

void FillRoundedRect(HDC dc, const RECT& r, double radius, COLORREF colour) {
    const double left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    FillCovered(dc, r.left, r.top, r.right, r.bottom, colour,
                [&](double x, double y) { return InRoundedRect(x, y, left, top, right, bottom, radius); });
}

void FillOutlinedRoundedRect(HDC dc, const RECT& r, double radius, double width, COLORREF fill, COLORREF outline) {
    // The whole shape is painted in the outline colour first and the fill goes over its middle, so
    // no background shows between the two.
    FillRoundedRect(dc, r, radius, outline);
    const double left = r.left + width, top = r.top + width, right = r.right - width, bottom = r.bottom - width;
    // Taking the width off the radius keeps both corner curves around the same centre: radius 10
    // with width 3 leaves 7. An outline wider than the radius gives the fill square corners.
    const double inner = std::max(0.0, radius - width);
    FillCovered(dc, r.left, r.top, r.right, r.bottom, fill,
                [&](double x, double y) { return InRoundedRect(x, y, left, top, right, bottom, inner); });
}

void FillDisc(HDC dc, Spot centre, double radius, COLORREF colour) {
    // Rounding outwards keeps the partly covered edge pixels: centre 10.5 with radius 4 scans from
    // 6 to 15.
    FillCovered(dc, static_cast<int>(std::floor(centre.x - radius)), static_cast<int>(std::floor(centre.y - radius)),
                static_cast<int>(std::ceil(centre.x + radius)), static_cast<int>(std::ceil(centre.y + radius)), colour,
                [&](double x, double y) {
                    return (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) <= radius * radius;
                });
}

// The corners must go clockwise on the screen, because a point counts only when it lies at least
// `inset` inside each edge; the other way round the distances turn negative. The box ignores the
// inset, which for a positive one only means some extra pixels to test.
void FillPolygon(HDC dc, const std::vector<Spot>& corners, double inset, COLORREF colour) {
    if (corners.size() < 3) return;
    double left = corners[0].x, top = corners[0].y, right = left, bottom = top;
    for (const Spot& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    FillCovered(dc, static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom)), colour,
                [&](double x, double y) {
                    for (size_t i = 0; i < corners.size(); ++i) {
                        if (InsideEdge({x, y}, corners[i], corners[(i + 1) % corners.size()]) < inset) return false;
                    }
                    return true;
                });
}

void FillBar(HDC dc, Spot from, Spot to, double width, COLORREF colour) {
    const double half = width / 2;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double lengthSquared = dx * dx + dy * dy;
    FillCovered(dc, static_cast<int>(std::floor(std::min(from.x, to.x) - half)),
                static_cast<int>(std::floor(std::min(from.y, to.y) - half)),
                static_cast<int>(std::ceil(std::max(from.x, to.x) + half)),
                static_cast<int>(std::ceil(std::max(from.y, to.y) + half)), colour, [&](double x, double y) {
                    // t is the nearest place along the bar, held between its ends, which makes the
                    // ends round. For a bar from (0, 0) to (10, 0) of width 4, (11, 1) is inside
                    // and (12, 1) is not. Equal ends give a disc.
                    const double t =
                        lengthSquared == 0 ? 0 : std::clamp(((x - from.x) * dx + (y - from.y) * dy) / lengthSquared, 0.0, 1.0);
                    const double px = from.x + t * dx - x, py = from.y + t * dy - y;
                    return px * px + py * py <= half * half;
                });
}

int DrawWords(HDC dc, int x, int cy, const std::string& text, int height, bool bold, COLORREF fill,
              COLORREF outlineColour, int outline) {
    const TextMask mask = CurrentTextRasterizer().Render(kFace, height, bold, text);
    const int top = cy - mask.height / 2;
    // The outline goes down first, or it would cover the words. Its mask is larger by `outline` on
    // each side, so it starts that much higher, and the words start that much further right to sit
    // in its middle.
    if (outline > 0) gdi::DrawTextMask(dc, x, top - outline, Spread(mask, outline), outlineColour);
    gdi::DrawTextMask(dc, x + outline, top, mask, fill);
    return mask.width + 2 * outline;
}

int WordsWidth(const std::string& text, int height, bool bold, int outline) {
    // Renders the text just to measure it; the sum must stay the same as the one DrawWords
    // returns.
    return CurrentTextRasterizer().Render(kFace, height, bold, text).width + 2 * outline;
}

}  // namespace platform::printing
