// Plain drawing for the window system's own widgets and for text: solid
// rectangles, frames and alpha masks, all in logical coordinates and clipped.
#pragma once

#include "platform/gdi/text_rasterizer.h"
#include "platform/win/types.h"

namespace platform::gdi {

// Blends `color` into the DC by the mask's coverage; (x, y) is the mask's
// top-left corner.
void DrawTextMask(HDC dc, int x, int y, const TextMask& mask, COLORREF color);
void FillSolidRect(HDC dc, const RECT& r, COLORREF color);
// A frame `thickness` pixels wide just inside r.
void FrameRect(HDC dc, const RECT& r, COLORREF color, int thickness);

}  // namespace platform::gdi
