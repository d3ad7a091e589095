// Narrowing a DC's clip to a set of rectangles, so that one drawing call
// touches only the parts of the screen that changed.
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/painting.h"

int IntersectClipRects(HDC dc, const RECT* rects, int count) {
    if (!platform::gdi::IsLiveDC(dc) || dc->kind == DeviceContext::Kind::Printer || count < 0 ||
        (count > 0 && !rects)) {
        return ERROR;
    }
    auto onSurface = [dc](const RECT& r) {
        return platform::gdi::SurfaceRectOf(dc, r.left, r.top, int64_t{r.right} - r.left, int64_t{r.bottom} - r.top);
    };
    std::vector<RECT> clip;
    if (dc->clip.size() == 1) {
        // A window nothing covers: its clip is one rectangle, and each edge
        // is clamped to it straight away.
        const RECT whole = dc->clip.front();
        auto within = [](int64_t edge, LONG low, LONG high) {
            return static_cast<LONG>(edge < low ? low : edge > high ? high : edge);
        };
        clip.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const RECT& r = rects[i];
            const RECT piece{within(int64_t{r.left} + dc->origin.x, whole.left, whole.right),
                             within(int64_t{r.top} + dc->origin.y, whole.top, whole.bottom),
                             within(int64_t{r.right} + dc->origin.x, whole.left, whole.right),
                             within(int64_t{r.bottom} + dc->origin.y, whole.top, whole.bottom)};
            if (!platform::IsEmpty(piece)) clip.push_back(piece);
        }
    } else {
        std::vector<RECT> wanted;
        wanted.reserve(static_cast<size_t>(count));
        RECT bounds{};
        for (int i = 0; i < count; ++i) {
            const RECT at = onSurface(rects[i]);
            if (platform::IsEmpty(at)) continue;
            wanted.push_back(at);
            bounds = platform::Union(bounds, at);
        }
        // Through the bounds first: a window's clip has a piece for every
        // child window, the wanted set one for every changed spot.
        std::vector<RECT> near;
        for (const RECT& c : dc->clip) {
            const RECT piece = platform::Intersect(c, bounds);
            if (!platform::IsEmpty(piece)) near.push_back(piece);
        }
        for (const RECT& c : near) {
            for (const RECT& w : wanted) {
                const RECT piece = platform::Intersect(c, w);
                if (!platform::IsEmpty(piece)) clip.push_back(piece);
            }
        }
    }
    dc->clip.swap(clip);
    if (dc->clip.empty()) return NULLREGION;
    return dc->clip.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
