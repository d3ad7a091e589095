// Small pictures that say what a button does, drawn into a box of a given
// size centred on a point.
#pragma once

#include "resources/generator/art_kit.h"

namespace art {

void DrawDoor(cairo_t* cr, double cx, double cy, double size);
void DrawPrinter(cairo_t* cr, double cx, double cy, double size);
// The same printer with its lamp in the given colour.
void DrawPrinter(cairo_t* cr, double cx, double cy, double size, Colour lamp);
void DrawSponge(cairo_t* cr, double cx, double cy, double size);
void DrawInfoSign(cairo_t* cr, double cx, double cy, double size);
// up: true for an arrow pointing up.
void DrawArrow(cairo_t* cr, double cx, double cy, double size, bool up);
void DrawTick(cairo_t* cr, double cx, double cy, double size);
void DrawCross(cairo_t* cr, double cx, double cy, double size);
void DrawHeart(cairo_t* cr, double cx, double cy, double size);
// A smiling sun of radius r with rays.
void DrawSun(cairo_t* cr, double cx, double cy, double r);
// A puffy cloud about w wide.
void DrawCloud(cairo_t* cr, double cx, double cy, double w);
void DrawStar(cairo_t* cr, double cx, double cy, double r, Colour fill);
// A crayon from (x0, y0), its tip, to (x1, y1), thickness w.
void DrawCrayon(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Colour colour);

}  // namespace art
