// "Happy Farm": a red barn on the hills, a smiling cow and a hen in front of the fence, sun and clouds above.
#include "resources/generator/page_art.h"
#include "resources/generator/page_shapes.h"

namespace {

void Barn(PageCanvas& canvas) {
    canvas.RoundedBox(565, 262, 220, 180, 4);
    canvas.Outline(6.0);
    canvas.Polygon({{545, 272}, {588, 200}, {675, 158}, {762, 200}, {805, 272}});
    canvas.Outline(6.0);
    // The round loft window with its cross, each pane big enough to click.
    canvas.Circle(675, 218, 31);
    canvas.Outline();
    canvas.Segment({644, 218}, {706, 218});
    canvas.Segment({675, 187}, {675, 249});
    canvas.Line();
    for (double left : {582.0, 738.0}) {
        canvas.RoundedBox(left, 292, 32, 32, 3);
        canvas.Outline();
    }
    // The big door with its X brace.
    canvas.RoundedBox(620, 338, 110, 104, 3);
    canvas.Outline(6.0);
    canvas.Segment({620, 338}, {730, 442});
    canvas.Segment({730, 338}, {620, 442});
    canvas.Line();
}

void Fence(PageCanvas& canvas) {
    for (double top : {352.0, 398.0}) {
        canvas.RoundedBox(10, top, 518, 18, 4);
        canvas.Outline();
    }
    // Posts come after the rails so that they stand in front. The last one spans 515 to 541 and
    // covers the rail ends at 528. The gap from 66 to 300 leaves no post behind the cow's head.
    for (double x : {40.0, 300.0, 430.0, 515.0}) {
        canvas.Polygon({{x, 336}, {x + 13, 322}, {x + 26, 336}, {x + 26, 445}, {x, 445}});
        canvas.Outline();
    }
}

void Cow(PageCanvas& canvas) {
    // Legs and udder first: the body hides their tops.
    for (double x : {240.0, 285.0, 385.0, 425.0}) {
        canvas.RoundedBox(x, 440, 32, 96, 8);
        canvas.Outline();
        canvas.Segment({x, 516}, {x + 32, 516});
        canvas.Line();
    }
    canvas.Ellipse(395, 478, 24, 15);
    canvas.Outline();
    // The tail with its tuft.
    canvas.SmoothOpen({{466, 424}, {482, 440}, {488, 458}});
    canvas.Line();
    canvas.Ellipse(489, 472, 11, 16);
    canvas.Outline();
    // The back level with the top rail, so no sliver of the rail shows above it.
    canvas.RoundedBox(225, 352, 245, 123, 50);
    canvas.Outline(6.0);
    canvas.SmoothClosed({{285, 382}, {318, 376}, {330, 398}, {310, 418}, {282, 410}});
    canvas.Outline();
    canvas.SmoothClosed({{380, 400}, {418, 390}, {440, 415}, {425, 446}, {388, 440}});
    canvas.Outline();
    canvas.SmoothClosed({{336, 446}, {356, 436}, {372, 452}, {352, 468}});
    canvas.Outline();
    // The head: ears and horns behind it, a big pink muzzle in front.
    canvas.Ellipse(142, 330, 26, 12, -20);
    canvas.Outline();
    canvas.Ellipse(242, 330, 26, 12, 20);
    canvas.Outline();
    canvas.Ellipse(168, 296, 10, 19, -15);
    canvas.Outline();
    canvas.Ellipse(216, 296, 10, 19, 15);
    canvas.Outline();
    canvas.Ellipse(192, 352, 48, 50);
    canvas.Outline(6.0);
    canvas.Ellipse(192, 394, 42, 27);
    canvas.Outline();
    Eye(canvas, 174, 338, 6);
    Eye(canvas, 210, 338, 6);
    canvas.Ellipse(177, 389, 5, 4);
    canvas.Ink();
    canvas.Ellipse(207, 389, 5, 4);
    canvas.Ink();
    Smile(canvas, 192, 404, 15, 7);
}

// A hen looking left; (x, y) is the middle of her body.
void Hen(PageCanvas& canvas, double x, double y) {
    canvas.Ellipse(x + 44, y - 28, 12, 26, 30);
    canvas.Outline();
    canvas.Ellipse(x + 34, y - 34, 12, 26, 5);
    canvas.Outline();
    for (double leg : {x - 12, x + 10}) {
        canvas.Segment({leg, y + 26}, {leg, y + 52});
        canvas.Segment({leg, y + 52}, {leg - 10, y + 58});
        canvas.Segment({leg, y + 52}, {leg + 8, y + 59});
        canvas.Line(4.5);
    }
    canvas.Ellipse(x, y, 42, 32);
    canvas.Outline();
    canvas.Ellipse(x + 8, y + 2, 23, 14, -15);
    canvas.Outline();
    const Disc comb[] = {{x - 44, y - 54, 8}, {x - 33, y - 60, 9}, {x - 22, y - 54, 8}, {x - 33, y - 42, 10}};
    Blob(canvas, comb);
    canvas.Outline();
    canvas.Polygon({{x - 50, y - 46}, {x - 82, y - 30}, {x - 50, y - 14}});
    canvas.Outline();
    canvas.Circle(x - 34, y - 32, 21);
    canvas.Outline();
    Eye(canvas, x - 41, y - 37, 4);
}

// Uses only Line, so whatever lies behind the blades stays visible.
void GrassTuft(PageCanvas& canvas, double x, double y) {
    canvas.Segment({x - 8, y}, {x - 15, y - 17});
    canvas.Segment({x, y}, {x, y - 22});
    canvas.Segment({x + 8, y}, {x + 15, y - 17});
    canvas.Line(4.5);
}

}  // namespace

void DrawHappyFarm(PageCanvas& canvas) {
    SmilingSun(canvas, 100, 92, 46);
    Cloud(canvas, 335, 82, 160, 78);
    Cloud(canvas, 565, 64, 130, 64);
    // Both hills run past the page edges, where cairo drops the excess. The second covers the
    // first where they overlap, and both must precede the barn and the animals or they would erase
    // them.
    canvas.Ellipse(700, 480, 340, 235);
    canvas.Outline();
    canvas.Ellipse(150, 530, 520, 255);
    canvas.Outline();
    Barn(canvas);
    Fence(canvas);
    Cow(canvas);
    Hen(canvas, 735, 512);
    for (const Point& tuft : {Point{70, 520}, Point{140, 560}, Point{560, 520}, Point{600, 570}, Point{810, 430}})
        GrassTuft(canvas, tuft.x, tuft.y);
    PageFrame(canvas);
}
