// Smooth shapes and outlined words for the print dialog, in the soft, round
// look of the program's own pictures: each edge pixel is blended by how much
// of it the shape covers.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace platform::printing {

struct Spot {
    double x;
    double y;
};

// A rounded rectangle over the pixels of r, its corners of the given radius.
void FillRoundedRect(HDC dc, const RECT& r, double radius, COLORREF colour);
// The same with an outline of `width` just inside its edge.
void FillOutlinedRoundedRect(HDC dc, const RECT& r, double radius, double width, COLORREF fill, COLORREF outline);
void FillDisc(HDC dc, Spot centre, double radius, COLORREF colour);
// A convex polygon, its corners in order, shrunk by `inset` on every side.
void FillPolygon(HDC dc, const std::vector<Spot>& corners, double inset, COLORREF colour);
// A bar with round ends from `from` to `to`, `width` thick.
void FillBar(HDC dc, Spot from, Spot to, double width, COLORREF colour);

// A line of text, its left end at x and its cell centred on cy; with a round
// outline `outline` pixels wide when outline > 0. Returns its width.
int DrawWords(HDC dc, int x, int cy, const std::string& text, int height, bool bold, COLORREF fill,
              COLORREF outlineColour = 0, int outline = 0);
// The width DrawWords takes.
int WordsWidth(const std::string& text, int height, bool bold, int outline = 0);

}  // namespace platform::printing
