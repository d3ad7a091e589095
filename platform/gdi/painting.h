// How drawing calls reach a DC's pixels: the check that a handle is live and
// the walk over the clip list that every drawing call goes through.
#pragma once

#include <cstdint>

#include "platform/gdi/device_context.h"

namespace platform::gdi {

// Handles that were made and not yet freed, stock objects included. Calls
// given anything else fail instead of touching freed memory.
bool IsLiveDC(HDC dc);
bool IsLiveObject(HGDIOBJ object);

// A rectangle from 64-bit edges, clamped far outside any surface so that
// later offsets cannot overflow.
RECT ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom);

// The surface rectangle of a logical rectangle of dc.
inline RECT SurfaceRectOf(HDC dc, int64_t x, int64_t y, int64_t width, int64_t height) {
    const int64_t left = x + dc->origin.x;
    const int64_t top = y + dc->origin.y;
    return ClampedRect(left, top, left + width, top + height);
}

// Calls paint(piece) for each part of `area` (surface coordinates) that lies
// both on the surface and in the clip, and reports each piece to onDraw.
template <typename Paint>
void PaintClipped(HDC dc, const RECT& area, Paint&& paint) {
    const RECT target = Intersect(area, RECT{0, 0, dc->surface->width, dc->surface->height});
    if (IsEmpty(target)) return;
    if (dc->bitmap) dc->bitmap->drawnOn = true;
    for (const RECT& clip : dc->clip) {
        const RECT piece = Intersect(target, clip);
        if (IsEmpty(piece)) continue;
        paint(piece);
        if (dc->onDraw) dc->onDraw(piece);
    }
}

}  // namespace platform::gdi
