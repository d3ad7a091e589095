// Shapes that the six pages share.
#include "resources/generator/page_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turns simple measures into cairo paths on the canvas for the page drawings. Blob, Tube and Leaf
// only leave a path behind, and the caller must outline it before starting another shape; the
// other shapes put themselves on the page. Angles follow cairo: they are in radians and grow
// clockwise on screen, because y points down. Several shapes divide by a length or a depth, so
// their points must differ and their depths must not be zero.
double Angle(const Disc& disc, double x, double y) { return std::atan2(y - disc.cy, x - disc.cx); }

// Where the edges of two overlapping discs cross, on the side away from `middle`.
Point OuterCrossing(const Disc& a, const Disc& b, Point middle) {
    const double dx = b.cx - a.cx;
    const double dy = b.cy - a.cy;
    const double d = std::hypot(dx, dy);
    // Distance from a's centre to the line through both crossings, and below it half the length
    // between them. Two radii of 10 with centres 12 apart give along = 6 and across = 8.
    const double along = (a.r * a.r - b.r * b.r + d * d) / (2 * d);
    // The max keeps the root real when rounding, or discs that do not quite meet, make the
    // difference negative.
    const double across = std::sqrt(std::max(a.r * a.r - along * along, 0.0));
    const double mx = a.cx + along * dx / d;
    const double my = a.cy + along * dy / d;
    const Point one{mx - across * dy / d, my + across * dx / d};
    const Point two{mx + across * dy / d, my - across * dx / d};
    const auto distance = [&](Point p) { return std::hypot(p.x - middle.x, p.y - middle.y); };
    return distance(one) > distance(two) ? one : two;
}

}  // namespace

void PageFrame(PageCanvas& canvas) {
    cairo_rectangle(canvas.Context(), 0, 0, PageCanvas::kWidth, PageCanvas::kHeight);
    // The stroke is centred on the page's edge, so half of its width falls outside the page.
    canvas.Line(12.0);
}

void Blob(PageCanvas& canvas, std::span<const Disc> discs) {
    const int count = static_cast<int>(discs.size());
    Point middle{0, 0};
    for (const Disc& disc : discs) middle = {middle.x + disc.cx / count, middle.y + disc.cy / count};
    cairo_t* context = canvas.Context();
    cairo_new_sub_path(context);
    for (int i = 0; i < count; ++i) {
        const Disc& disc = discs[i];
        // Adding count before the remainder keeps the index from going negative: for the first of
        // seven discs it gives 6, the last one.
        const Point in = OuterCrossing(discs[(i + count - 1) % count], disc, middle);
        const Point out = OuterCrossing(disc, discs[(i + 1) % count], middle);
        // cairo_arc runs towards growing angles, adding a full turn if the end is smaller than the
        // start. With the discs in clockwise order this traces the outer side of the disc, and the
        // arc ends where the next one begins.
        cairo_arc(context, disc.cx, disc.cy, disc.r, Angle(disc, in.x, in.y), Angle(disc, out.x, out.y));
    }
    cairo_close_path(context);
}

void Cloud(PageCanvas& canvas, double cx, double cy, double w, double h) {
    // Seven puffs on an ellipse, starting at the left and going over the top; the top ones bigger.
    constexpr int kPuffs = 7;
    const double r = h * 0.34;
    Disc puffs[kPuffs];
    for (int i = 0; i < kPuffs; ++i) {
        const double angle = -std::numbers::pi + i * 2 * std::numbers::pi / kPuffs;
        // The sine is negative in the upper half, so puffs there grow to nearly 1.2 r while the
        // lower ones shrink towards 0.8 r.
        const double size = r * (1.0 - 0.2 * std::sin(angle));
        // The offsets leave room for the puff itself: at w = 130 and h = 60, r is 20.4 and the
        // first puff's left edge lies at cx - 65, half the width.
        puffs[i] = {cx + (w / 2 - r) * std::cos(angle), cy + (h / 2 - r * 1.1) * std::sin(angle), size};
    }
    Blob(canvas, puffs);
    canvas.Outline();
}

void Tube(PageCanvas& canvas, const std::vector<Point>& centre, double from, double to) {
    const int count = static_cast<int>(centre.size());
    std::vector<Point> left;
    std::vector<Point> right;
    for (int i = 0; i < count; ++i) {
        // An inner point takes its direction from both neighbours; an end point stands in for its
        // missing one. This needs at least two points, and the two used must not coincide.
        const Point before = centre[std::max(i - 1, 0)];
        const Point after = centre[std::min(i + 1, count - 1)];
        const double length = std::hypot(after.x - before.x, after.y - before.y);
        // The width changes evenly by point number, not by distance: 16 to 14 over three points
        // gives halves of 8, 7.5 and 7.
        const double half = (from + (to - from) * i / (count - 1)) / 2;
        const double nx = -(after.y - before.y) / length * half;
        const double ny = (after.x - before.x) / length * half;
        left.push_back({centre[i].x + nx, centre[i].y + ny});
        right.push_back({centre[i].x - nx, centre[i].y - ny});
    }
    const Point end = centre[count - 1];
    const Point last = centre[count - 2];
    const double length = std::hypot(end.x - last.x, end.y - last.y);
    std::vector<Point> outline = left;
    // One extra point, half the end width beyond the last centre point, rounds the tip.
    outline.push_back({end.x + (end.x - last.x) / length * to / 2, end.y + (end.y - last.y) / length * to / 2});
    // The right side is added backwards so the outline returns to its start without crossing
    // itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    canvas.SmoothClosed(outline);
}

void Ring(PageCanvas& canvas, Point middle, Point outerRadii, Point innerRadii, double degrees) {
    cairo_t* context = canvas.Context();
    canvas.Ellipse(middle.x, middle.y, outerRadii.x, outerRadii.y, degrees);
    canvas.Ellipse(middle.x, middle.y, innerRadii.x, innerRadii.y, degrees);
    // With the even-odd rule the area inside both ellipses stays unfilled. The winding rule would
    // fill it, and must be put back afterwards because the context is shared with later shapes.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.Outline();
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
}

void Leaf(PageCanvas& canvas, Point base, Point tip, double lift, double width) {
    const double dx = tip.x - base.x;
    const double dy = tip.y - base.y;
    const double length = std::hypot(dx, dy);
    // A quadratic curve covers half the way to its control point at the middle, so raising that
    // point by 2 * lift raises the middle by lift. With ends at y = 430 and 400 and a lift of 14,
    // the control is at 387 and the middle at 401.
    const Point control{(base.x + tip.x) / 2, (base.y + tip.y) / 2 - 2 * lift};
    const auto along = [&](double t, double side) {
        // A point of the quadratic middle line, moved sideways by side.
        const double u = 1 - t;
        return Point{u * u * base.x + 2 * u * t * control.x + t * t * tip.x - side * dy / length,
                     u * u * base.y + 2 * u * t * control.y + t * t * tip.y + side * dx / length};
    };
    const double half = width / 2;
    canvas.SmoothClosed({base, along(0.25, 0.75 * half), along(0.5, half), along(0.75, 0.7 * half), tip,
                         along(0.75, -0.7 * half), along(0.5, -half), along(0.25, -0.75 * half)});
}

void Star(PageCanvas& canvas, double cx, double cy, double r, double inner, int points, double degrees) {
    cairo_t* context = canvas.Context();
    cairo_new_sub_path(context);
    for (int i = 0; i < 2 * points; ++i) {
        // Subtracting 90 degrees points the first tip up. Tips and inner corners then alternate
        // every half step, 36 degrees for five points.
        const double angle = (degrees - 90.0) * std::numbers::pi / 180.0 + i * std::numbers::pi / points;
        const double radius = i % 2 == 0 ? r : inner;
        cairo_line_to(context, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(context);
    canvas.Outline();
}

void SmilingSun(PageCanvas& canvas, double cx, double cy, double r) {
    for (int i = 0; i < 10; ++i) {
        const double angle = i * std::numbers::pi / 5 + 0.2;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        canvas.Segment({cx + 1.26 * r * dx, cy + 1.26 * r * dy}, {cx + 1.62 * r * dx, cy + 1.62 * r * dy});
        canvas.Line(6.0);
    }
    canvas.Circle(cx, cy, r);
    canvas.Outline();
    Eye(canvas, cx - 0.32 * r, cy - 0.2 * r, 0.12 * r);
    Eye(canvas, cx + 0.32 * r, cy - 0.2 * r, 0.12 * r);
    Smile(canvas, cx, cy + 0.16 * r, 0.34 * r, 0.26 * r);
}

void Eye(PageCanvas& canvas, double cx, double cy, double r) {
    canvas.Ellipse(cx, cy, r, r * 1.3);
    canvas.Ink();
}

void Smile(PageCanvas& canvas, double cx, double cy, double halfWidth, double depth, double width) {
    // The arc of the circle through both corners of the mouth and its lowest point.
    const double radius = (halfWidth * halfWidth + depth * depth) / (2 * depth);
    const double centreY = cy + depth - radius;
    cairo_t* context = canvas.Context();
    cairo_new_sub_path(context);
    // Going from the right corner to the left one with growing angles passes through the bottom,
    // so the mouth curves upwards at its ends.
    cairo_arc(context, cx, centreY, radius, std::atan2(cy - centreY, halfWidth), std::atan2(cy - centreY, -halfWidth));
    canvas.Line(width);
}

void Cheek(PageCanvas& canvas, double cx, double cy, double r) {
    canvas.Circle(cx, cy, r);
    canvas.Outline(4.0);
}
