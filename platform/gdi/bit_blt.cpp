// BitBlt: copies a rectangle from one DC's surface to another's.
#include <cstring>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/painting.h"

using platform::gdi::IsLiveDC;

// Copies pixels between two surfaces, or within one, after cutting the request down to what both
// surfaces hold. All clipping happens in destination surface coordinates, and a constant shift
// leads back to the source pixel. PaintClipped then hands out the pieces to copy row by row. Only
// SRCCOPY between live DCs is accepted; an empty or fully clipped request succeeds without
// drawing.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    if (rop != SRCCOPY || !IsLiveDC(dest) || !IsLiveDC(src)) return FALSE;
    if (width <= 0 || height <= 0) return TRUE;
    const platform::Framebuffer& from = *src->surface;
    platform::Framebuffer& to = *dest->surface;

    // Destination surface position minus source surface position.
    const RECT wanted = platform::gdi::SurfaceRectOf(dest, x, y, width, height);
    // With x 10 on an origin of 100 and srcX 30 on an origin of 0, the shift is 80: source column
    // 30 lands on column 110. The sums are 64-bit so that extreme coordinates do not overflow.
    const int64_t shiftX = (int64_t{x} + dest->origin.x) - (int64_t{srcX} + src->origin.x);
    const int64_t shiftY = (int64_t{y} + dest->origin.y) - (int64_t{srcY} + src->origin.y);
    // The whole source surface as it would lie on the destination; intersecting with it keeps
    // reads inside the source.
    const RECT sourceInDest =
        platform::gdi::ClampedRect(shiftX, shiftY, shiftX + from.width, shiftY + from.height);
    const RECT area =
        platform::Intersect(platform::Intersect(wanted, sourceInDest), RECT{0, 0, to.width, to.height});
    if (platform::IsEmpty(area)) return TRUE;
    const RECT sourceArea = platform::Offset(area, static_cast<LONG>(-shiftX), static_cast<LONG>(-shiftY));

    // Within one surface, the clip pieces are copied one after another and a
    // piece may land where a later piece reads from, so read from a snapshot.
    const uint32_t* source = from.pixels.data();
    int64_t sourceStride = from.width;
    POINT sourceBase{0, 0};
    std::vector<uint32_t> snapshot;
    // Without overlap no write can reach a pixel still to be read, so the surface is read directly
    // and the copy is saved.
    if (&from == &to && !platform::IsEmpty(platform::Intersect(area, sourceArea))) {
        const int64_t snapWidth = sourceArea.right - sourceArea.left;
        snapshot.resize(static_cast<size_t>(snapWidth) * (sourceArea.bottom - sourceArea.top));
        for (LONG row = sourceArea.top; row < sourceArea.bottom; ++row) {
            std::memcpy(&snapshot[static_cast<size_t>((row - sourceArea.top) * snapWidth)],
                        from.pixels.data() + static_cast<size_t>(row) * from.width + sourceArea.left,
                        static_cast<size_t>(snapWidth) * sizeof(uint32_t));
        }
        source = snapshot.data();
        sourceStride = snapWidth;
        // Element 0 of the snapshot is this corner, so the base is subtracted from source
        // positions below; for a direct read it stays (0, 0).
        sourceBase = POINT{sourceArea.left, sourceArea.top};
    }

    platform::gdi::PaintClipped(dest, area, [&](const RECT& piece) {
        const size_t rowBytes = static_cast<size_t>(piece.right - piece.left) * sizeof(uint32_t);
        const int64_t fromX = piece.left - shiftX - sourceBase.x;
        for (LONG row = piece.top; row < piece.bottom; ++row) {
            const int64_t fromY = row - shiftY - sourceBase.y;
            std::memcpy(&to.At(piece.left, row), source + fromY * sourceStride + fromX, rowBytes);
        }
    });
    return TRUE;
}
