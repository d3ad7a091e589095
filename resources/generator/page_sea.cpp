// "Under the Sea": a big striped fish, an octopus, a crab on the sand, seaweed, bubbles and a starfish.
#include "resources/generator/page_art.h"
#include "resources/generator/page_shapes.h"

namespace {

// Paints the sea scene from back to front at fixed page positions. Surface and sand come first,
// then the seaweed and the animals, then the bubbles and the frame. Within an animal the limbs and
// fins are outlined before the body, whose filled shape hides their inner ends, so swapping those
// steps would show the joints. Paired parts are made by running the same code for side -1 and 1,
// or by mirroring points.
void Surface(PageCanvas& canvas) {
    std::vector<Point> waves{{-20, 48}};
    // Crests and troughs alternate by the number of the 40 pixel step: x = 20 gives 0 and height
    // 40, x = 60 gives 1 and height 54.
    for (double x = 20; x <= 880; x += 40) waves.push_back({x, (static_cast<int>(x) / 40) % 2 == 0 ? 40.0 : 54.0});
    canvas.SmoothOpen(waves);
    canvas.Line();
}

void Sand(PageCanvas& canvas) {
    canvas.SmoothClosed({{-20, 505}, {150, 482}, {330, 500}, {520, 476}, {700, 496}, {870, 478}, {870, 620}, {-20, 620}});
    canvas.Outline();
    canvas.Ellipse(250, 555, 24, 13);
    canvas.Outline();
    canvas.Ellipse(640, 552, 30, 15);
    canvas.Outline();
    Star(canvas, 130, 538, 40, 20, 5, -10);
}

void Seaweed(PageCanvas& canvas) {
    // The feet at y = 520 lie below the edge of the sand, so the weed must be drawn after Sand to
    // stand in front of it.
    Tube(canvas, {{40, 520}, {55, 460}, {30, 400}, {50, 340}}, 26, 14);
    canvas.Outline();
    Tube(canvas, {{95, 520}, {80, 470}, {105, 420}, {92, 370}}, 24, 12);
    canvas.Outline();
    Tube(canvas, {{800, 520}, {785, 460}, {810, 400}, {792, 340}, {805, 300}}, 28, 12);
    canvas.Outline();
}

void BigFish(PageCanvas& canvas) {
    canvas.Polygon({{125, 250}, {58, 188}, {82, 250}, {58, 312}});
    canvas.Outline();
    canvas.SmoothClosed({{190, 190}, {196, 128}, {250, 114}, {318, 150}, {310, 190}});
    canvas.Outline();
    canvas.SmoothClosed({{220, 318}, {228, 368}, {272, 370}, {296, 318}});
    canvas.Outline();
    canvas.Ellipse(260, 250, 142, 90);
    canvas.Outline(6.0);
    // Two stripes, kept inside the body.
    canvas.Ellipse(260, 250, 142, 90);
    canvas.Clip();
    // The four curves work in pairs, 190 with 222 and 268 with 300, and each pair bounds one
    // stripe. They run from y = 150 to 350 while the body spans 160 to 340, so the clip ends them
    // right at the outline.
    for (double x : {190.0, 222.0, 268.0, 300.0}) {
        canvas.SmoothOpen({{x + 8, 150}, {x - 6, 250}, {x + 8, 350}});
        canvas.Line();
    }
    // The clip has to go before the face is drawn, or it would also limit whatever follows.
    canvas.Unclip();
    canvas.Circle(345, 228, 21);
    canvas.Outline();
    canvas.Circle(350, 229, 9);
    canvas.Ink();
    Smile(canvas, 375, 275, 14, 8);
    Cheek(canvas, 338, 278, 11);
}

void Octopus(PageCanvas& canvas) {
    // Six wavy tentacles, the outer ones behind, each tip curling outwards.
    const std::vector<Point> tentacles[] = {
        {{585, 292}, {560, 340}, {548, 395}, {530, 432}, {508, 430}},
        {{606, 300}, {594, 355}, {592, 410}, {580, 452}, {560, 458}},
        {{628, 305}, {624, 365}, {630, 420}, {624, 465}, {606, 476}},
    };
    for (const std::vector<Point>& left : tentacles) {
        std::vector<Point> right;
        // Mirrors the point about x = 640, the middle of the head: 585 becomes 695.
        for (const Point& point : left) right.push_back({1280 - point.x, point.y});
        Tube(canvas, left, 38, 18);
        canvas.Outline();
        Tube(canvas, right, 38, 18);
        canvas.Outline();
    }
    // The head covers the upper ends of the tentacles, which start inside this ellipse.
    canvas.Ellipse(640, 226, 88, 92);
    canvas.Outline(6.0);
    canvas.Circle(612, 165, 13);
    canvas.Outline(4.0);
    canvas.Circle(668, 160, 10);
    canvas.Outline(4.0);
    Eye(canvas, 612, 232, 10);
    Eye(canvas, 668, 232, 10);
    Smile(canvas, 640, 268, 20, 13);
    Cheek(canvas, 588, 262, 12);
    Cheek(canvas, 692, 262, 12);
}

void Crab(PageCanvas& canvas) {
    for (double side : {-1.0, 1.0}) {
        // Two legs a side, far enough apart that the sand between them is a place to click.
        for (double leg = 0; leg < 2; ++leg) {
            const double x = 380 + side * (40 + 22 * leg);
            canvas.SmoothOpen({{x - side * 20, 505 + 6 * leg}, {x + side * 22, 500 + 10 * leg}, {x + side * 30, 535 + 8 * leg}});
            canvas.Line(7.0);
        }
        Tube(canvas, {{380 + side * 45, 488}, {380 + side * 70, 470}, {380 + side * 82, 448}}, 14, 12);
        canvas.Outline();
        // A claw: a round pincer with its mouth open upwards.
        const double cx = 380 + side * 88;
        cairo_t* context = canvas.Context();
        cairo_new_sub_path(context);
        cairo_move_to(context, cx, 426);
        cairo_arc(context, cx, 426, 26, -1.25, 4.39);
        cairo_close_path(context);
        canvas.Outline();
        canvas.Segment({380 + side * 14, 478}, {380 + side * 20, 448});
        canvas.Line();
        canvas.Circle(380 + side * 20, 438, 15);
        canvas.Outline();
        canvas.Circle(380 + side * 21, 439, 5);
        canvas.Ink();
    }
    canvas.Ellipse(380, 505, 64, 38);
    canvas.Outline(6.0);
    Smile(canvas, 380, 510, 18, 10);
    Cheek(canvas, 342, 505, 9);
    Cheek(canvas, 418, 505, 9);
}

void SmallFish(PageCanvas& canvas) {
    // Big enough for a round eye and a smile that keep clear of the body's outline.
    canvas.Polygon({{556, 95}, {592, 68}, {585, 95}, {592, 122}});
    canvas.Outline();
    canvas.Ellipse(518, 95, 44, 27);
    canvas.Outline();
    canvas.Circle(500, 87, 5);
    canvas.Ink();
    Smile(canvas, 500, 104, 8, 4, 4.0);
}

}  // namespace

void DrawUnderTheSea(PageCanvas& canvas) {
    Surface(canvas);
    Sand(canvas);
    Seaweed(canvas);
    BigFish(canvas);
    Octopus(canvas);
    Crab(canvas);
    SmallFish(canvas);
    for (const Disc& bubble : {Disc{420, 222, 13}, Disc{442, 176, 16}, Disc{455, 124, 19}, Disc{760, 150, 14},
                               Disc{782, 102, 19}, Disc{380, 120, 12}, Disc{172, 100, 15}})
    {
        canvas.Circle(bubble.cx, bubble.cy, bubble.r);
        canvas.Outline();
    }
    // The frame comes last so that no filled shape covers the line that closes regions at the
    // page's edge.
    PageFrame(canvas);
}
