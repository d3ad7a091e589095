// "My Garden": three big flowers, a butterfly, a snail, a watering can and the sun.
#include <cmath>
#include <numbers>

#include "resources/generator/page_art.h"
#include "resources/generator/page_shapes.h"

namespace {

// Paints the garden from back to front: a filled outline covers what earlier calls left on the
// canvas, so the order of the calls decides what stands in front. DrawMyGarden puts down sky and
// ground, then the stems, then the flower heads that hide the stem tops, then the animals and the
// can, and closes with the frame. The helpers build a path on the shared canvas, and an Outline,
// Line or Ink call then puts it on the page. Coordinates are in pixels with y growing downwards.
void Stem(PageCanvas& canvas, double x, double top, double bottom, double leafSide) {
    Tube(canvas, {{x, bottom}, {x + 8, (top + bottom) / 2}, {x, top}}, 16, 14);
    canvas.Outline();
    // The leaf sits 35 percent of the way up: a stem from 500 to 300 carries it at 500 - 200 *
    // 0.35 = 430.
    const double y = bottom - (bottom - top) * 0.35;
    Leaf(canvas, {x + 4, y}, {x + leafSide * 70, y - 30}, 14, 36);
    canvas.Outline();
}

// Eight oval petals around a round middle.
void Daisy(PageCanvas& canvas, double cx, double cy) {
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        // The petal turns by the angle its centre is placed at, so its long axis points outwards.
        // It reaches from 50 - 34 = 16 to 50 + 34 = 84 off the middle, and the circle of radius 30
        // drawn afterwards hides the inner ends.
        canvas.Ellipse(cx + 50 * std::cos(angle), cy + 50 * std::sin(angle), 34, 17, i * 45.0);
        canvas.Outline();
    }
    canvas.Circle(cx, cy, 30);
    canvas.Outline(6.0);
    Eye(canvas, cx - 10, cy - 6, 4);
    Eye(canvas, cx + 10, cy - 6, 4);
    Smile(canvas, cx, cy + 6, 10, 6, 4.0);
}

// Five round petals around a round middle.
void RoundFlower(PageCanvas& canvas, double cx, double cy) {
    for (int i = 0; i < 5; ++i) {
        // Starting at minus a quarter turn puts the first petal straight up, because y grows
        // downwards.
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        canvas.Circle(cx + 40 * std::cos(angle), cy + 40 * std::sin(angle), 30);
        canvas.Outline();
    }
    canvas.Circle(cx, cy, 26);
    canvas.Outline(6.0);
}

void Tulip(PageCanvas& canvas, double cx, double cy) {
    canvas.SmoothClosed({{cx - 44, cy - 40}, {cx - 20, cy - 10}, {cx, cy - 52}, {cx + 20, cy - 10}, {cx + 44, cy - 40},
                         {cx + 40, cy + 20}, {cx, cy + 42}, {cx - 40, cy + 20}});
    canvas.Outline(6.0);
    // Both curves run from a notch in the rim to the bottom, through points the outline also uses,
    // so they divide the cup into three closed petals.
    canvas.SmoothOpen({{cx - 20, cy - 10}, {cx - 12, cy + 16}, {cx, cy + 42}});
    canvas.SmoothOpen({{cx + 20, cy - 10}, {cx + 12, cy + 16}, {cx, cy + 42}});
    canvas.Line();
}

void Butterfly(PageCanvas& canvas, double cx, double cy) {
    for (double side : {-1.0, 1.0}) {
        canvas.Ellipse(cx + side * 38, cy + 38, 30, 24, side * 30);
        canvas.Outline();
        // The tilt takes the sign of side just as the offsets do, or the two wings would not
        // mirror each other.
        canvas.Ellipse(cx + side * 48, cy - 12, 44, 34, side * -25);
        canvas.Outline();
        canvas.Circle(cx + side * 52, cy - 16, 14);
        canvas.Outline(4.0);
        canvas.Circle(cx + side * 40, cy + 40, 10);
        canvas.Outline(4.0);
        canvas.SmoothOpen({{cx + side * 4, cy - 50}, {cx + side * 12, cy - 70}, {cx + side * 24, cy - 80}});
        canvas.Line(4.5);
        canvas.Circle(cx + side * 26, cy - 82, 7);
        canvas.Ink();
    }
    // Body and head come last because they cover the inner ends of the wings and the roots of the
    // antennae.
    canvas.Ellipse(cx, cy + 10, 11, 48);
    canvas.Outline();
    canvas.Circle(cx, cy - 44, 15);
    canvas.Outline();
}

void Snail(PageCanvas& canvas, double x, double y) {
    // The body lies along the ground with its head raised on the right.
    canvas.SmoothClosed({{x - 80, y + 40}, {x + 40, y + 40}, {x + 80, y + 10}, {x + 84, y - 34}, {x + 60, y - 40},
                         {x + 50, y + 6}, {x, y + 14}, {x - 76, y + 22}});
    canvas.Outline(6.0);
    for (double dx : {64.0, 80.0}) {
        // The stalks spread away from x + 72, the middle between them: the tips move by (64 - 72)
        // * 1.2 = -9.6 and (80 - 72) * 1.2 = 9.6.
        canvas.Segment({x + dx, y - 34}, {x + dx + (dx - 72) * 1.2, y - 64});
        canvas.Line(4.5);
        canvas.Circle(x + dx + (dx - 72) * 1.2, y - 68, 6);
        canvas.Ink();
    }
    Smile(canvas, x + 73, y - 14, 8, 5, 4.0);
    // The shell with its spiral, which ends on the shell's edge so the shell stays one region.
    canvas.Circle(x - 10, y - 16, 52);
    canvas.Outline(6.0);
    cairo_t* context = canvas.Context();
    cairo_new_sub_path(context);
    // The last step has turn near 2.24, where the radius is 8 + 17.8 * 2.24, about 47.9. The
    // shell's radius is 52, so the thickness of the two strokes bridges the rest. A change to the
    // number of turns or to the growth must keep that end at the edge.
    for (double turn = 0; turn <= 2.25; turn += 0.02) {
        const double angle = turn * 2 * std::numbers::pi;
        const double r = 8 + 17.8 * turn;
        cairo_line_to(context, x - 10 + r * std::cos(angle), y - 16 + r * std::sin(angle));
    }
    canvas.Line();
}

// A watering can with its handle at the back and its spout held up to the left; (x, y) is its top-left.
void WateringCan(PageCanvas& canvas, double x, double y) {
    Ring(canvas, {x + 118, y + 44}, {44, 46}, {28, 30});
    Tube(canvas, {{x + 20, y + 84}, {x - 20, y + 50}, {x - 52, y + 10}}, 24, 16);
    canvas.Outline();
    canvas.Ellipse(x - 58, y + 4, 12, 22, -45);
    canvas.Outline();
    // The lid stands well above the can, so what shows of it is a place to click.
    canvas.Ellipse(x + 60, y - 4, 34, 17);
    canvas.Outline();
    canvas.RoundedBox(x, y, 124, 108, 20);
    canvas.Outline(6.0);
    canvas.Segment({x, y + 30}, {x + 124, y + 30});
    canvas.Line();
    // A heart on its side.
    canvas.SmoothClosed({{x + 62, y + 56}, {x + 75, y + 44}, {x + 87, y + 56}, {x + 62, y + 90}, {x + 37, y + 56},
                         {x + 49, y + 44}});
    canvas.Outline();
    for (const Point& drop : {Point{x - 60, y + 32}, Point{x - 44, y + 60}, Point{x - 66, y + 78}}) {
        canvas.SmoothClosed({{drop.x, drop.y - 16}, {drop.x + 9, drop.y + 2}, {drop.x, drop.y + 10}, {drop.x - 9, drop.y + 2}});
        canvas.Outline(4.0);
    }
}

void GrassTufts(PageCanvas& canvas) {
    for (const Point& tuft : {Point{40, 560}, Point{310, 540}, Point{470, 565}, Point{560, 530}, Point{810, 560}}) {
        canvas.Segment({tuft.x - 8, tuft.y}, {tuft.x - 15, tuft.y - 17});
        canvas.Segment({tuft.x, tuft.y}, {tuft.x, tuft.y - 22});
        canvas.Segment({tuft.x + 8, tuft.y}, {tuft.x + 15, tuft.y - 17});
    }
    canvas.Line(4.5);
}

}  // namespace

void DrawMyGarden(PageCanvas& canvas) {
    SmilingSun(canvas, 92, 90, 44);
    Cloud(canvas, 300, 70, 130, 60);
    canvas.SmoothClosed({{-20, 470}, {200, 458}, {420, 474}, {640, 456}, {870, 468}, {870, 620}, {-20, 620}});
    canvas.Outline();
    // The stems stop 10 pixels below the centres of their flowers, such as 300 against 290, so the
    // heads drawn next cover the tops.
    Stem(canvas, 250, 300, 500, -1);
    Stem(canvas, 420, 210, 500, 1);
    Stem(canvas, 545, 320, 500, -1);
    RoundFlower(canvas, 250, 290);
    Daisy(canvas, 420, 200);
    Tulip(canvas, 545, 310);
    Butterfly(canvas, 700, 150);
    Snail(canvas, 120, 500);
    WateringCan(canvas, 650, 410);
    GrassTufts(canvas);
    PageFrame(canvas);
}
