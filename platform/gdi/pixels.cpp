// GetPixel and SetPixel: single pixels, inside the DC's clip only.
#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/painting.h"

// Both calls turn the logical point into a 1 by 1 surface rectangle; GetPixel then tests surface
// and clip itself, while SetPixel leaves that to PaintClipped and learns from the callback whether
// the pixel was reached.
COLORREF GetPixel(HDC dc, int x, int y) {
    if (!platform::gdi::IsLiveDC(dc)) return CLR_INVALID;
    const RECT at = platform::gdi::SurfaceRectOf(dc, x, y, 1, 1);
    const platform::Framebuffer& surface = *dc->surface;
    const bool visible = platform::Contains(RECT{0, 0, surface.width, surface.height}, at.left, at.top) &&
                         std::any_of(dc->clip.begin(), dc->clip.end(), [&](const RECT& clip) {
                             return platform::Contains(clip, at.left, at.top);
                         });
    return visible ? platform::ColorrefFromPixel(surface.At(at.left, at.top)) : CLR_INVALID;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    if (!platform::gdi::IsLiveDC(dc)) return CLR_INVALID;
    bool painted = false;
    platform::gdi::PaintClipped(dc, platform::gdi::SurfaceRectOf(dc, x, y, 1, 1), [&](const RECT& piece) {
        dc->surface->At(piece.left, piece.top) = platform::PixelFromColorref(color);
        painted = true;
    });
    // The top byte is dropped, as the surface does not keep it: 0x01112233 comes back as
    // 0x00112233.
    return painted ? (color & 0x00FFFFFF) : CLR_INVALID;
}
