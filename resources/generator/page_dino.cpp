// "Dino Park": a friendly long-necked dinosaur and her baby, a smoking volcano, palm trees and the sun.
#include <cmath>
#include <numbers>

#include "resources/generator/page_art.h"
#include "resources/generator/page_shapes.h"

namespace {

void Volcano(PageCanvas& canvas) {
    for (const Disc& puff : {Disc{232, 148, 46}, Disc{280, 96, 40}, Disc{238, 48, 32}}) {
        Cloud(canvas, puff.cx, puff.cy, puff.r * 2.1, puff.r * 1.3);
    }
    const std::vector<Point> mountain{{20, 450}, {190, 196}, {270, 196}, {440, 450}};
    canvas.Polygon(mountain);
    canvas.Outline(6.0);
    canvas.Polygon(mountain);
    canvas.Clip();
    canvas.SmoothOpen({{140, 262}, {172, 250}, {196, 290}, {222, 262}, {246, 300}, {272, 262}, {300, 284}, {330, 262}});
    canvas.Line();
    canvas.Unclip();
    canvas.Ellipse(230, 198, 42, 11);
    canvas.Outline();
}

// A palm tree growing from (x, y), leaning by `lean` at its top, `height` tall.
void PalmTree(PageCanvas& canvas, double x, double y, double lean, double height) {
    const Point top{x + lean, y - height};
    const std::vector<Point> trunk{{x, y}, {x + lean * 0.2, y - height * 0.5}, top};
    Tube(canvas, trunk, 38, 26);
    canvas.Outline();
    Tube(canvas, trunk, 38, 26);
    canvas.Clip();
    for (double part : {0.25, 0.5, 0.75}) {
        const double cx = x + lean * part * part;
        const double cy = y - height * part;
        canvas.Segment({cx - 30, cy + 6}, {cx + 30, cy - 6});
    }
    canvas.Line();
    canvas.Unclip();
    // Arching leaves, then the coconuts where they meet.
    for (double degrees : {-90.0, -160.0, -20.0, -125.0, -55.0}) {
        const double angle = degrees * std::numbers::pi / 180.0;
        const double reach = degrees == -90.0 ? 80 : 115;
        const Point tip{top.x + reach * std::cos(angle), top.y + reach * std::sin(angle) + (degrees == -90.0 ? 0 : 45)};
        Leaf(canvas, top, tip, degrees == -90.0 ? 0 : 28, 44);
        canvas.Outline();
    }
    for (const Point& nut : {Point{top.x - 14, top.y + 12}, Point{top.x + 14, top.y + 12}, Point{top.x, top.y + 28}}) {
        canvas.Circle(nut.x, nut.y, 14);
        canvas.Outline();
    }
}

// The mother, her body's middle at x, her neck and head up to the right, her tail out to the left.
void BigDino(PageCanvas& canvas, double x) {
    const auto at = [x](double dx, double y) { return Point{x + dx, y}; };
    for (const Point& leg : {at(-63, 410), at(77, 410)}) {
        canvas.RoundedBox(leg.x, leg.y, 38, 100, 15);
        canvas.Outline();
    }
    for (const Point& leg : {at(-95, 420), at(45, 420)}) {
        canvas.RoundedBox(leg.x, leg.y, 42, 102, 15);
        canvas.Outline();
    }
    Tube(canvas, {at(-75, 405), at(-145, 440), at(-205, 462), at(-260, 462)}, 80, 14);
    canvas.Outline();
    Tube(canvas, {at(75, 380), at(123, 300), at(139, 220), at(147, 160)}, 84, 46);
    canvas.Outline(6.0);
    canvas.Ellipse(x, 398, 130, 80);
    canvas.Outline(6.0);
    canvas.Ellipse(x - 40, 362, 22, 15, -10);
    canvas.Outline();
    canvas.Ellipse(x + 13, 346, 17, 12);
    canvas.Outline();
    canvas.Ellipse(x + 59, 370, 15, 11, 15);
    canvas.Outline();
    canvas.Ellipse(x + 171, 140, 54, 36, 8);
    canvas.Outline(6.0);
    Eye(canvas, x + 171, 126, 7);
    canvas.Ellipse(x + 213, 132, 4, 3);
    canvas.Ink();
    Smile(canvas, x + 193, 152, 17, 9);
    Cheek(canvas, x + 155, 152, 11);
}

void BabyDino(PageCanvas& canvas, double x, double y) {
    for (double legX : {x - 26, x + 10}) {
        canvas.RoundedBox(legX, y + 8, 22, 42, 9);
        canvas.Outline();
    }
    Tube(canvas, {{x - 30, y}, {x - 66, y + 14}, {x - 92, y + 8}}, 34, 10);
    canvas.Outline();
    Tube(canvas, {{x + 26, y - 12}, {x + 42, y - 44}, {x + 48, y - 64}}, 34, 26);
    canvas.Outline();
    canvas.Ellipse(x, y, 48, 32);
    canvas.Outline();
    canvas.Ellipse(x - 6, y - 8, 13, 9);
    canvas.Outline(4.0);
    canvas.Ellipse(x + 58, y - 74, 32, 22, 8);
    canvas.Outline();
    Eye(canvas, x + 58, y - 82, 5);
    Smile(canvas, x + 68, y - 66, 12, 7);
}

}  // namespace

// Each figure stands on its own: the tail ends well short of the baby, and the palm, the baby and the
// mother's head all keep clear of the page's edge.
void DrawDinoPark(PageCanvas& canvas) {
    SmilingSun(canvas, 762, 84, 40);
    Cloud(canvas, 722, 262, 150, 64);
    Volcano(canvas);
    canvas.SmoothClosed({{-20, 450}, {200, 436}, {420, 452}, {640, 436}, {870, 450}, {870, 620}, {-20, 620}});
    canvas.Outline();
    canvas.Scale({100, 562}, 0.8);
    PalmTree(canvas, 100, 562, 16, 290);
    canvas.Unscale();
    BigDino(canvas, 430);
    // The baby looks back at her mother.
    canvas.Scale({700, 505}, 1.0, true);
    BabyDino(canvas, 700, 505);
    canvas.Unscale();
    PageFrame(canvas);
}
