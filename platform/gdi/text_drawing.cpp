// Solid rectangles, frames and blended text masks for the window system and
// the fonts.
#include "platform/gdi/text_drawing.h"

#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/gdi/painting.h"

namespace platform::gdi {

namespace {

// Drawing here starts from a logical rectangle, which SurfaceRectOf turns into surface
// coordinates. PaintClipped then hands the drawing lambdas pieces of it, and they write those
// pixels with no bounds check of their own. Solid fills and frames share FillLogical, while text
// masks mix colours through Blend. The helpers do not test the DC, so each public function calls
// IsLiveDC before it reaches them.
uint32_t BlendChannel(uint32_t over, uint32_t under, uint32_t alpha) {
    // The 127 rounds to nearest: over 200, under 100, alpha 128 gives (25600 + 12700 + 127) / 255
    // = 150. Alpha 0 returns under and 255 returns over exactly.
    return (over * alpha + under * (255 - alpha) + 127) / 255;
}

uint32_t Blend(uint32_t over, uint32_t under, uint32_t alpha) {
    return (BlendChannel(over >> 16 & 0xFF, under >> 16 & 0xFF, alpha) << 16) |
           (BlendChannel(over >> 8 & 0xFF, under >> 8 & 0xFF, alpha) << 8) |
           BlendChannel(over & 0xFF, under & 0xFF, alpha);
}

// Edges are 64-bit so that adding a thickness or subtracting two far-apart edges cannot overflow.
void FillLogical(HDC dc, int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel) {
    PaintClipped(dc, SurfaceRectOf(dc, left, top, right - left, bottom - top), [&](const RECT& piece) {
        for (LONG y = piece.top; y < piece.bottom; ++y) {
            uint32_t* row = &dc->surface->At(0, y);
            std::fill(row + piece.left, row + piece.right, pixel);
        }
    });
}

}  // namespace

void DrawTextMask(HDC dc, int x, int y, const TextMask& mask, COLORREF color) {
    // The size must match exactly because the loop below indexes alpha by row and column
    // unchecked. Widening before the multiplication keeps large dimensions from overflowing int.
    if (!IsLiveDC(dc) || mask.width <= 0 || mask.height <= 0 ||
        mask.alpha.size() != static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height)) {
        return;
    }
    const int64_t maskLeft = int64_t{x} + dc->origin.x;
    const int64_t maskTop = int64_t{y} + dc->origin.y;
    const uint32_t pixel = PixelFromColorref(color);
    PaintClipped(dc, SurfaceRectOf(dc, x, y, mask.width, mask.height), [&](const RECT& piece) {
        for (LONG row = piece.top; row < piece.bottom; ++row) {
            // Clipping may cut off the mask's top or left, so reading starts inside it: 2 rows
            // down and 5 columns in, a 20-wide mask starts at 2 * 20 + 5 = 45.
            const uint8_t* coverage =
                mask.alpha.data() + (row - maskTop) * mask.width + (piece.left - maskLeft);
            uint32_t* out = &dc->surface->At(piece.left, row);
            for (LONG i = 0; i < piece.right - piece.left; ++i) {
                if (coverage[i] == 255) {
                    out[i] = pixel;
                } else if (coverage[i] != 0) {
                    out[i] = Blend(pixel, out[i], coverage[i]);
                }
            }
        }
    });
}

void FillSolidRect(HDC dc, const RECT& r, COLORREF color) {
    if (!IsLiveDC(dc)) return;
    FillLogical(dc, r.left, r.top, r.right, r.bottom, PixelFromColorref(color));
}

void FrameRect(HDC dc, const RECT& r, COLORREF color, int thickness) {
    if (!IsLiveDC(dc) || thickness <= 0 || IsEmpty(r)) return;
    const uint32_t pixel = PixelFromColorref(color);
    const int64_t width = int64_t{r.right} - r.left;
    const int64_t height = int64_t{r.bottom} - r.top;
    // A frame as thick as half the rectangle covers all of it.
    if (2 * int64_t{thickness} >= std::min(width, height)) {
        FillLogical(dc, r.left, r.top, r.right, r.bottom, pixel);
        return;
    }
    const int64_t innerTop = int64_t{r.top} + thickness;
    const int64_t innerBottom = int64_t{r.bottom} - thickness;
    FillLogical(dc, r.left, r.top, r.right, innerTop, pixel);
    FillLogical(dc, r.left, innerBottom, r.right, r.bottom, pixel);
    // The sides span just the rows between the two bars, so no pixel is painted twice. A 10 by 8
    // frame of thickness 2 has bars on rows 0-1 and 6-7 and sides on rows 2-5.
    FillLogical(dc, r.left, innerTop, int64_t{r.left} + thickness, innerBottom, pixel);
    FillLogical(dc, int64_t{r.right} - thickness, innerTop, r.right, innerBottom, pixel);
}

}  // namespace platform::gdi
