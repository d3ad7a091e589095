// The small pictures on the buttons and in the scenes.
#include "resources/generator/art_pictograms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/generator/art_style.h"

namespace art {

namespace {

// Draws the pictograms as cairo paths whose measures are mostly shares of the given size, so one
// routine serves small buttons and big scenes. Shapes are painted back to front, and later ones
// hide parts of earlier ones. Outlined finishes closed shapes and StrokeMark finishes the open
// lines of the tick and cross; both use up the path, so the next shape starts empty. Callers
// should hand over an empty path too, as only DrawCloud clears it first. Colour and line width are
// generally left changed.
constexpr double kPi = std::numbers::pi;

// The stroke is centred on the edge, so half of it lies outside: at width 2 the shape grows by 1
// all round. FillAndOutline in the kit differs by keeping its line inside.
void Outlined(cairo_t* cr, Colour fill, double width = 2.0) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A mark drawn as a paper line in an ink one, so it reads on any badge.
void StrokeMark(cairo_t* cr, double s) {
    // The wide ink line goes first and the narrower paper line over it, which leaves an ink rim of
    // 0.07 s on either side. For s 40 the lines are 12 and 6.4 wide and the rim is 2.8.
    cairo_set_line_width(cr, s * 0.3);
    SetColour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.16);
    SetColour(cr, kPaper);
    cairo_stroke(cr);
}

}  // namespace

void DrawDoor(cairo_t* cr, double cx, double cy, double s) {
    const double w = s * 0.5, h = s * 0.92;
    // The doorway sits left of the centre to make room for the arrow. For s 100 it runs from -42
    // to 8 around cx, and the arrow from 14 to its tip at 54.
    const double x = cx - s * 0.42, y = cy - h / 2;
    // The doorway, the door swung open with its knob, and an arrow going out.
    RoundedRect(cr, x, y, w, h, s * 0.06);
    Outlined(cr, Hex(0x5A4632));
    // The panel hangs on the doorway's right edge. Its free edge is drawn lower than the hinge
    // side, at the top by 0.12 h and at the bottom by 0.02 h, which makes it look swung open.
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w * 0.45, y + h * 0.12);
    cairo_line_to(cr, x + w * 0.45, y + h * 1.02);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Outlined(cr, kYellow);
    cairo_arc(cr, x + w * 0.6, y + h * 0.55, s * 0.05, 0, 2 * kPi);
    Outlined(cr, kInk, 1.0);
    const double ax = x + w + s * 0.06, ay = cy;
    cairo_move_to(cr, ax, ay - s * 0.07);
    cairo_line_to(cr, ax + s * 0.2, ay - s * 0.07);
    cairo_line_to(cr, ax + s * 0.2, ay - s * 0.2);
    cairo_line_to(cr, ax + s * 0.4, ay);
    cairo_line_to(cr, ax + s * 0.2, ay + s * 0.2);
    cairo_line_to(cr, ax + s * 0.2, ay + s * 0.07);
    cairo_line_to(cr, ax, ay + s * 0.07);
    cairo_close_path(cr);
    Outlined(cr, kPaper, 1.5);
}

void DrawPrinter(cairo_t* cr, double cx, double cy, double s) { DrawPrinter(cr, cx, cy, s, kGreen); }

void DrawPrinter(cairo_t* cr, double cx, double cy, double s, Colour lamp) {
    const double w = s * 0.92;
    // Paper going in, the body, paper coming out with coloured lines; the
    // paper stops short of the box's foot so a word below keeps clear of it.
    RoundedRect(cr, cx - w * 0.3, cy - s * 0.46, w * 0.6, s * 0.38, s * 0.04);
    Outlined(cr, kPaper);
    RoundedRect(cr, cx - w / 2, cy - s * 0.2, w, s * 0.42, s * 0.1);
    Outlined(cr, Hex(0x8A94A6));
    cairo_arc(cr, cx + w * 0.34, cy - s * 0.06, s * 0.045, 0, 2 * kPi);
    SetColour(cr, lamp);
    cairo_fill(cr);
    RoundedRect(cr, cx - w * 0.32, cy + s * 0.06, w * 0.64, s * 0.36, s * 0.04);
    Outlined(cr, kPaper);
    const Colour lines[] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i) {
        const double ly = cy + s * (0.16 + 0.085 * i);
        cairo_move_to(cr, cx - w * 0.2, ly);
        cairo_line_to(cr, cx + w * (0.2 - 0.08 * i), ly);
        SetColour(cr, lines[i]);
        cairo_set_line_width(cr, s * 0.05);
        cairo_stroke(cr);
    }
}

void DrawSponge(cairo_t* cr, double cx, double cy, double s) {
    // A tilted yellow sponge with holes, and soap bubbles rising from it.
    cairo_save(cr);
    cairo_translate(cr, cx - s * 0.06, cy + s * 0.12);
    cairo_rotate(cr, -0.25);
    RoundedRect(cr, -s * 0.38, -s * 0.22, s * 0.76, s * 0.44, s * 0.12);
    Outlined(cr, kYellow);
    const double holes[][3] = {{-0.2, -0.06, 0.06}, {0.05, 0.06, 0.07}, {0.22, -0.08, 0.05}, {-0.05, -0.12, 0.04}};
    for (const auto& h : holes) {
        cairo_arc(cr, h[0] * s, h[1] * s, h[2] * s, 0, 2 * kPi);
        SetColour(cr, Hex(0xE0A82E));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The bubbles stay inside the box, clear of a button's outline above.
    const double bubbles[][3] = {{0.27, -0.26, 0.11}, {0.04, -0.33, 0.075}, {0.38, -0.02, 0.065}};
    for (const auto& b : bubbles) {
        cairo_arc(cr, cx + b[0] * s, cy + b[1] * s, b[2] * s, 0, 2 * kPi);
        SetColour(cr, kPaper, 0.85);
        cairo_fill_preserve(cr);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void DrawInfoSign(cairo_t* cr, double cx, double cy, double s) {
    cairo_arc(cr, cx, cy, s * 0.46, 0, 2 * kPi);
    Outlined(cr, kPaper);
    cairo_arc(cr, cx, cy - s * 0.22, s * 0.08, 0, 2 * kPi);
    SetColour(cr, kBlue);
    cairo_fill(cr);
    // The stem is filled with the blue set for the dot, as filling leaves the source colour in
    // place.
    RoundedRect(cr, cx - s * 0.07, cy - s * 0.08, s * 0.14, s * 0.4, s * 0.06);
    cairo_fill(cr);
}

void DrawArrow(cairo_t* cr, double cx, double cy, double s, bool up) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The points describe an arrow pointing up; negating y turns it over about cy. For s 50 the
    // tip moves from 24 above the centre to 24 below.
    if (!up) cairo_scale(cr, 1, -1);
    cairo_move_to(cr, 0, -s * 0.48);
    cairo_line_to(cr, s * 0.44, s * 0.02);
    cairo_line_to(cr, s * 0.18, s * 0.02);
    cairo_line_to(cr, s * 0.18, s * 0.46);
    cairo_line_to(cr, -s * 0.18, s * 0.46);
    cairo_line_to(cr, -s * 0.18, s * 0.02);
    cairo_line_to(cr, -s * 0.44, s * 0.02);
    cairo_close_path(cr);
    // The points were already transformed when they were added, so the flip can go before the
    // arrow is painted.
    cairo_restore(cr);
    Outlined(cr, kPaper, 2.5);
}

// One open path through three points, so the lower corner is a proper line join and not two loose
// ends.
void DrawTick(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.4, cy);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.32);
    StrokeMark(cr, s);
}

// Both bars are in one path when StrokeMark runs. Stroked one after the other, the second bar's
// ink would cut across the paper line of the first.
void DrawCross(cairo_t* cr, double cx, double cy, double s) {
    const double d = s * 0.3;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    StrokeMark(cr, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Two curves mirrored about cx, from the point at the bottom up to the notch and back down. A
// change to one side's control points needs the same change on the other.
void DrawHeart(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.6, cy, cx - s * 0.45, cy - s * 0.5, cx, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.5, cx + s * 0.6, cy, cx, cy + s * 0.42);
    cairo_close_path(cr);
    Outlined(cr, kPink);
}

void DrawSun(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart. Each is a thin triangle from 1.1 r out to 1.55 r, so a sun
        // of radius 25 needs almost 39 of room around its centre, plus the outline.
        const double a = i * kPi / 6;
        cairo_move_to(cr, cx + std::cos(a - 0.12) * r * 1.1, cy + std::sin(a - 0.12) * r * 1.1);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.55, cy + std::sin(a) * r * 1.55);
        cairo_line_to(cr, cx + std::cos(a + 0.12) * r * 1.1, cy + std::sin(a + 0.12) * r * 1.1);
        cairo_close_path(cr);
    }
    Outlined(cr, kOrange, r * 0.07);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Outlined(cr, kYellow, r * 0.08);
    // Eyes, cheeks and a smile.
    for (int side : {-1, 1}) {
        // side is -1 for the left half of the face and 1 for the right, mirroring eye and cheek.
        cairo_arc(cr, cx + side * r * 0.35, cy - r * 0.15, r * 0.1, 0, 2 * kPi);
        SetColour(cr, kInk);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * r * 0.55, cy + r * 0.2, r * 0.14, 0, 2 * kPi);
        SetColour(cr, kPink, 0.6);
        cairo_fill(cr);
    }
    // With y growing downwards, angles between 0 and pi lie below the centre, so this arc curves
    // as a smile.
    cairo_arc(cr, cx, cy + r * 0.05, r * 0.45, 0.2 * kPi, 0.8 * kPi);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
}

void DrawCloud(cairo_t* cr, double cx, double cy, double w) {
    // Puffs above and a row of smaller ones below, so the cloud is round all over.
    const double puffs[][3] = {{-0.3, 0.05, 0.2},   {-0.08, -0.1, 0.26}, {0.2, -0.02, 0.22}, {0.36, 0.08, 0.14},
                               {-0.14, 0.12, 0.13}, {0.09, 0.12, 0.13}};
    cairo_new_path(cr);
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * w, cy + p[1] * w, p[2] * w, 0, 2 * kPi);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 5.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, kPaper);
    cairo_fill(cr);
}

void DrawStar(cairo_t* cr, double cx, double cy, double r, Colour fill) {
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        // Points alternate between the tips at r and the notches at 0.45 r, 36 degrees apart,
        // beginning with a tip straight up.
        const double d = i % 2 ? r * 0.45 : r;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
        else cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
    }
    cairo_close_path(cr);
    Outlined(cr, fill, std::max(1.0, r * 0.12));
}

void DrawCrayon(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Colour colour) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    // Turns the x axis along the crayon: the tip is at 0, the blunt end at `length`, and
    // everything below is drawn as if it lay flat.
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    // The crayon must be longer than this, or the body would fold back over its tip. At w 20 the
    // tip takes 26.
    const double tip = w * 1.3;
    // Tip, body, the paper wrapper with its stripes.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, tip, -w / 2);
    cairo_line_to(cr, length, -w / 2);
    cairo_line_to(cr, length, w / 2);
    cairo_line_to(cr, tip, w / 2);
    cairo_close_path(cr);
    Outlined(cr, colour, std::max(1.5, w * 0.12));
    // The wrapper covers the middle half of the body. With length 68 and tip 26 it goes from 36.5
    // to 57.5, and the stripes at 0.32 and 0.68 fall just inside its ends.
    cairo_rectangle(cr, tip + (length - tip) * 0.25, -w / 2, (length - tip) * 0.5, w);
    Outlined(cr, Lighter(colour, 0.45), std::max(1.5, w * 0.12));
    for (double f : {0.32, 0.68}) {
        cairo_move_to(cr, tip + (length - tip) * f, -w / 2);
        cairo_line_to(cr, tip + (length - tip) * f, w / 2);
    }
    SetColour(cr, Darker(colour, 0.3));
    cairo_set_line_width(cr, std::max(1.0, w * 0.14));
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace art
