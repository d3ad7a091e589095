// "Space Trip": a rocket flying past a ringed planet, a friendly alien waving from the moon, stars all around.
#include <numbers>

#include "resources/generator/page_art.h"
#include "resources/generator/page_shapes.h"

namespace {

// Paints the space scene from back to front: stars and sparkles, then the planets and the moon,
// then the alien standing on the moon, and the rocket over them. Filled outlines hide what lies
// behind them, so limbs, fins and flames are drawn before the body they join. Where lines must end
// exactly on a curved edge, the shape is laid down twice, once to be outlined and once as a clip.
// This constant turns degrees into the radians that cairo's own rotation expects.
constexpr double kDegrees = std::numbers::pi / 180.0;

// Drawn nose up around its middle, then turned so it flies up and to the right.
void Rocket(PageCanvas& canvas, double cx, double cy, double degrees) {
    cairo_t* context = canvas.Context();
    // From here to the restore, coordinates are relative to the rocket's middle and turn with it,
    // so the nose is at (0, -170) whatever the position. Without the restore, later shapes would
    // be moved and turned too.
    cairo_save(context);
    cairo_translate(context, cx, cy);
    cairo_rotate(context, degrees * kDegrees);
    canvas.SmoothClosed({{-32, 100}, {-40, 160}, {0, 222}, {40, 160}, {32, 100}});
    canvas.Outline();
    canvas.SmoothClosed({{-16, 105}, {-20, 150}, {0, 185}, {20, 150}, {16, 105}});
    canvas.Outline();
    for (double side : {-1.0, 1.0}) {
        canvas.Polygon({{side * 40, 20}, {side * 96, 96}, {side * 92, 136}, {side * 40, 100}});
        canvas.Outline();
    }
    const std::vector<Point> body{{0, -170}, {44, -90}, {54, 10}, {42, 112}, {-42, 112}, {-54, 10}, {-44, -90}};
    canvas.SmoothClosed(body);
    canvas.Outline(6.0);
    canvas.SmoothClosed(body);
    canvas.Clip();
    // The bands run to 60 on both sides while the points of the body reach at most 54, so the clip
    // ends them on the outline.
    canvas.Segment({-60, -92}, {60, -92});
    canvas.Segment({-60, 74}, {60, 74});
    canvas.Line();
    canvas.Unclip();
    canvas.Circle(0, -18, 33);
    canvas.Outline();
    canvas.Circle(0, -18, 21);
    canvas.Outline();
    cairo_restore(context);
}

void RingedPlanet(PageCanvas& canvas, double cx, double cy) {
    // The ring is drawn twice: whole before the planet, which then hides its middle, and again in
    // front through a clip.
    const auto ring = [&] { Ring(canvas, {cx, cy}, {132, 34}, {98, 20}, -14); };
    ring();
    canvas.Circle(cx, cy, 72);
    canvas.Outline(6.0);
    canvas.Circle(cx, cy, 72);
    canvas.Clip();
    canvas.SmoothOpen({{cx - 80, cy - 40}, {cx, cy - 52}, {cx + 80, cy - 70}});
    canvas.SmoothOpen({{cx - 80, cy + 44}, {cx, cy + 30}, {cx + 80, cy + 8}});
    canvas.Line();
    canvas.Unclip();
    // The front half of the ring passes over the planet.
    cairo_t* context = canvas.Context();
    cairo_save(context);
    cairo_translate(context, cx, cy);
    // This must be the same tilt as in the ring above, or the clip would cut the band at the wrong
    // places.
    cairo_rotate(context, -14 * kDegrees);
    // Covers the lower half of the turned ring, whose outer edge reaches 132 sideways and 34 down,
    // with room for the stroke.
    cairo_rectangle(context, -150, 0, 300, 60);
    // Restoring before the clip is fine: cairo does not save the path with the state, and points
    // already added keep their turned places.
    cairo_restore(context);
    canvas.Clip();
    ring();
    canvas.Unclip();
}

void Moon(PageCanvas& canvas) {
    // The top of the circle is at 760 - 300 = 460. The alien's legs end at 390 + 82 = 472, so it
    // stands on the ground as long as it is drawn after the moon.
    canvas.Circle(690, 760, 300);
    canvas.Outline(6.0);
    for (const Disc& crater : {Disc{520, 540, 26}, Disc{610, 520, 16}, Disc{800, 530, 30}, Disc{700, 560, 18}}) {
        canvas.Ellipse(crater.cx, crater.cy, crater.r, crater.r * 0.6);
        canvas.Outline();
    }
}

// A round green friend with antennae, waving with its left arm.
void Alien(PageCanvas& canvas, double x, double y) {
    for (double side : {-1.0, 1.0}) {
        canvas.Segment({x + side * 14, y - 70}, {x + side * 28, y - 108});
        canvas.Line();
        canvas.Circle(x + side * 30, y - 114, 11);
        canvas.Outline();
        // The legs side by side: a gap between them would be a speck of sky too small to colour.
        canvas.RoundedBox(x + side * 13 - 13, y + 30, 26, 52, 12);
        canvas.Outline();
    }
    Tube(canvas, {{x - 30, y + 10}, {x - 60, y - 10}, {x - 72, y - 44}}, 22, 20);
    canvas.Outline();
    Tube(canvas, {{x + 30, y + 10}, {x + 56, y + 30}, {x + 70, y + 52}}, 22, 20);
    canvas.Outline();
    canvas.Ellipse(x, y + 16, 42, 40);
    canvas.Outline();
    canvas.Circle(x, y + 22, 13);
    canvas.Outline(4.0);
    canvas.Ellipse(x, y - 40, 52, 40);
    canvas.Outline(6.0);
    canvas.Circle(x - 19, y - 46, 15);
    canvas.Outline();
    canvas.Circle(x - 17, y - 45, 5);
    canvas.Ink();
    canvas.Circle(x + 19, y - 46, 15);
    canvas.Outline();
    canvas.Circle(x + 21, y - 45, 5);
    canvas.Ink();
    Smile(canvas, x, y - 22, 16, 9);
}

void Sparkle(PageCanvas& canvas, double x, double y) {
    canvas.Segment({x - 10, y}, {x + 10, y});
    canvas.Segment({x, y - 10}, {x, y + 10});
    canvas.Line(4.5);
}

// A shooting star with its trail behind it, up and to the left.
void ShootingStar(PageCanvas& canvas, double x, double y) {
    for (double offset : {-14.0, 0.0, 14.0}) {
        // The offset moves a line along (0.5, -0.7), which is at right angles to the trail's
        // direction (56, 40), as 28 - 28 = 0. The three lines therefore stay parallel, about 12
        // pixels apart.
        canvas.Segment({x - 34 + offset * 0.5, y - 24 - offset * 0.7}, {x - 90 + offset * 0.5, y - 64 - offset * 0.7});
        canvas.Line();
    }
    Star(canvas, x, y, 30, 15, 5, 15);
}

}  // namespace

void DrawSpaceTrip(PageCanvas& canvas) {
    for (const Disc& star : {Disc{60, 56, 28}, Disc{470, 64, 26}, Disc{475, 255, 30}, Disc{52, 470, 28},
                             Disc{800, 330, 26}, Disc{370, 430, 30}, Disc{530, 420, 24}}) {
        // The position also serves as the tilt in degrees, so the stars differ: x = 60 gives 6 and
        // x = 800 gives 80.
        Star(canvas, star.cx, star.cy, star.r, star.r * 0.5, 5, star.cx / 10);
    }
    for (const Point& sparkle : {Point{200, 40}, Point{780, 40}, Point{430, 520}, Point{140, 560},
                                 Point{580, 320}, Point{400, 180}}) {
        Sparkle(canvas, sparkle.x, sparkle.y);
    }
    ShootingStar(canvas, 340, 110);
    canvas.Circle(110, 215, 42);
    canvas.Outline();
    for (const Disc& crater : {Disc{96, 200, 12}, Disc{128, 236, 9}}) {
        canvas.Circle(crater.cx, crater.cy, crater.r);
        canvas.Outline(4.0);
    }
    RingedPlanet(canvas, 660, 150);
    Moon(canvas);
    Alien(canvas, 690, 390);
    Rocket(canvas, 235, 310, 25);
    PageFrame(canvas);
}
