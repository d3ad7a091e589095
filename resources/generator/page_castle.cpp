// "The Castle": a castle with three towers and flags, a friendly dragon beside it, clouds, a road to the gate.
#include <numbers>
#include <vector>

#include "resources/generator/page_art.h"
#include "resources/generator/page_shapes.h"

namespace {

// A pointed roof from left to right at `eaves`, its tip `height` above, with a flag on a pole.
void RoofWithFlag(PageCanvas& canvas, double left, double right, double eaves, double height) {
    const double middle = (left + right) / 2;
    const double tip = eaves - height;
    canvas.Segment({middle, tip}, {middle, tip - 40});
    canvas.Line();
    canvas.Polygon({{middle + 2, tip - 40}, {middle + 50, tip - 27}, {middle + 2, tip - 14}});
    canvas.Outline();
    canvas.Polygon({{left, eaves}, {middle, tip}, {right, eaves}});
    canvas.Outline(6.0);
}

void ArchedWindow(PageCanvas& canvas, double x, double y) {
    canvas.RoundedBox(x, y, 30, 44, 14);
    canvas.Outline();
}

void Castle(PageCanvas& canvas) {
    canvas.RoundedBox(380, 150, 92, 120, 3);
    canvas.Outline(6.0);
    RoofWithFlag(canvas, 368, 484, 152, 76);
    ArchedWindow(canvas, 411, 180);
    // The wall with its battlements.
    std::vector<Point> wall{{280, 472}, {280, 262}};
    for (double x = 290; x < 560; x += 54) {
        wall.insert(wall.end(), {{x, 262}, {x, 236}, {x + 28, 236}, {x + 28, 262}});
    }
    wall.insert(wall.end(), {{575, 262}, {575, 472}});
    canvas.Polygon(wall);
    canvas.Outline(6.0);
    for (double left : {195.0, 560.0}) {
        canvas.RoundedBox(left, 192, 95, 280, 3);
        canvas.Outline(6.0);
        RoofWithFlag(canvas, left - 14, left + 109, 194, 86);
        ArchedWindow(canvas, left + 32, 250);
        ArchedWindow(canvas, left + 32, 350);
    }
    ArchedWindow(canvas, 318, 310);
    ArchedWindow(canvas, 504, 310);
    // The gate: an arch with two bars.
    cairo_t* context = canvas.Context();
    cairo_new_sub_path(context);
    cairo_move_to(context, 380, 472);
    cairo_arc(context, 427, 385, 47, std::numbers::pi, 0);
    cairo_line_to(context, 474, 472);
    cairo_close_path(context);
    canvas.Outline(6.0);
    canvas.Segment({412, 345}, {412, 472});
    canvas.Segment({442, 345}, {442, 472});
    canvas.Line();
}

void Road(PageCanvas& canvas) {
    canvas.SmoothOpen({{384, 474}, {360, 520}, {300, 560}, {260, 600}});
    canvas.SmoothOpen({{470, 474}, {510, 520}, {560, 556}, {640, 600}});
    canvas.Line();
}

void RoundTree(PageCanvas& canvas, double x, double y) {
    canvas.RoundedBox(x - 14, y - 20, 28, 110, 8);
    canvas.Outline();
    const Disc crown[] = {{x - 40, y - 40, 34}, {x - 20, y - 80, 36}, {x + 24, y - 82, 36}, {x + 44, y - 40, 32},
                          {x, y - 20, 36}};
    Blob(canvas, crown);
    canvas.Outline();
}

// A friendly dragon sitting up and looking left; (x, y) is the middle of its body.
void Dragon(PageCanvas& canvas, double x, double y) {
    // A bat wing behind the body, scalloped along its lower edge.
    canvas.Polygon({{x + 10, y - 64}, {x + 76, y - 150}, {x + 100, y - 96}, {x + 82, y - 96}, {x + 90, y - 60},
                    {x + 66, y - 66}, {x + 60, y - 30}});
    canvas.Outline();
    Tube(canvas, {{x + 40, y + 56}, {x + 78, y + 80}, {x + 90, y + 52}}, 34, 12);
    canvas.Outline();
    canvas.Polygon({{x + 92, y + 58}, {x + 70, y + 24}, {x + 106, y + 20}});
    canvas.Outline();
    for (double side : {-28.0, 30.0}) {
        canvas.Ellipse(x + side, y + 82, 28, 14);
        canvas.Outline();
    }
    canvas.Ellipse(x, y, 60, 84);
    canvas.Outline(6.0);
    // The belly well inside the body, so no sliver of it is left between them.
    canvas.Ellipse(x - 6, y + 12, 32, 58);
    canvas.Outline();
    canvas.Ellipse(x - 6, y + 12, 32, 58);
    canvas.Clip();
    for (double band : {-16.0, 12.0, 40.0}) {
        canvas.Segment({x - 60, y + band}, {x + 30, y + band});
    }
    canvas.Line();
    canvas.Unclip();
    canvas.Ellipse(x - 36, y - 20, 24, 12, -30);
    canvas.Outline();
    // The head, its round snout to the left; little horns behind it.
    canvas.Ellipse(x - 4, y - 142, 12, 22, -15);
    canvas.Outline();
    canvas.Ellipse(x + 28, y - 134, 12, 22, 20);
    canvas.Outline();
    canvas.SmoothClosed({{x + 40, y - 100}, {x + 12, y - 134}, {x - 30, y - 126}, {x - 68, y - 110}, {x - 86, y - 86},
                         {x - 68, y - 62}, {x - 20, y - 58}, {x + 30, y - 70}});
    canvas.Outline(6.0);
    canvas.Ellipse(x - 74, y - 96, 4, 3);
    canvas.Ink();
    Eye(canvas, x - 14, y - 108, 7);
    Smile(canvas, x - 50, y - 82, 22, 9);
    Cheek(canvas, x - 2, y - 84, 13);
}

}  // namespace

// The castle a little narrower about its gate and the dragon smaller, so that the tree, the castle and
// the dragon each stand apart and the dragon's wing and tail stay inside the page.
void DrawTheCastle(PageCanvas& canvas) {
    Cloud(canvas, 120, 80, 150, 70);
    Cloud(canvas, 750, 64, 140, 62);
    canvas.SmoothClosed({{-20, 430}, {200, 420}, {440, 436}, {660, 418}, {870, 432}, {870, 620}, {-20, 620}});
    canvas.Outline();
    canvas.Scale({427, 472}, 0.94);
    Castle(canvas);
    canvas.Unscale();
    Road(canvas);
    RoundTree(canvas, 100, 440);
    canvas.Scale({742, 446}, 0.8);
    Dragon(canvas, 742, 446);
    canvas.Unscale();
    PageFrame(canvas);
}
