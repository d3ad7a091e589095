// A page of line art drawn with cairo, ink on paper without smoothing.
#include "resources/generator/page_canvas.h"

#include <cmath>
#include <numbers>

#include "page/palette.h"
#include "resources/generator/art_kit.h"

// Builds cairo paths on an alpha-only surface, where opaque is ink and clear is paper, and turns
// the result into palette indices. Path methods add to the current path until Outline, Line, Ink
// or Clip uses it up, so several pieces can share one finishing call. Later shapes cover earlier
// ones because Outline erases its inside first. Scale and Clip change the context for everything
// that follows, until Unscale and Unclip.
PageCanvas::PageCanvas()
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight)), m_context(cairo_create(m_surface)) {
    cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(m_context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(m_context, 0, 0, 0, 1);
}

PageCanvas::~PageCanvas() {
    cairo_destroy(m_context);
    cairo_surface_destroy(m_surface);
}

void PageCanvas::Circle(double cx, double cy, double r) {
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(m_context);
    cairo_arc(m_context, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(m_context);
}

void PageCanvas::Ellipse(double cx, double cy, double rx, double ry, double degrees) {
    cairo_save(m_context);
    cairo_translate(m_context, cx, cy);
    cairo_rotate(m_context, degrees * std::numbers::pi / 180.0);
    cairo_scale(m_context, rx, ry);
    Circle(0, 0, 1);
    cairo_restore(m_context);  // the path keeps its shape; the line width is not scaled with it
}

void PageCanvas::RoundedBox(double x, double y, double w, double h, double r) {
    art::RoundedRect(m_context, x, y, w, h, r);
}

void PageCanvas::Polygon(const std::vector<Point>& corners) {
    cairo_new_sub_path(m_context);
    // With no current point, the first cairo_line_to acts as a move, so the first corner needs no
    // special case.
    for (const Point& corner : corners) cairo_line_to(m_context, corner.x, corner.y);
    cairo_close_path(m_context);
}

void PageCanvas::SmoothClosed(const std::vector<Point>& points) { Smooth(points, true); }

void PageCanvas::SmoothOpen(const std::vector<Point>& points) { Smooth(points, false); }

void PageCanvas::Segment(Point from, Point to) {
    cairo_move_to(m_context, from.x, from.y);
    cairo_line_to(m_context, to.x, to.y);
}

// Catmull-Rom through the points, as cubic Bezier pieces.
void PageCanvas::Smooth(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // Neighbours past the ends wrap round on a closed curve and repeat the end point on an open
    // one. With 5 points, at(-1) is point 4 when closed and point 0 when open.
    const auto at = [&](int i) {
        if (closed) return points[(i % count + count) % count];
        return points[i < 0 ? 0 : (i >= count ? count - 1 : i)];
    };
    cairo_new_sub_path(m_context);
    // The list must not be empty, as the first point is read unchecked.
    cairo_move_to(m_context, points[0].x, points[0].y);
    const int pieces = closed ? count : count - 1;
    for (int i = 0; i < pieces; ++i) {
        const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The tangent at a point is half the step between its neighbours, and a Bezier handle is a
        // third of that, hence the 6. For x values 0, 30, 60, 90 the middle piece gets handles at
        // 40 and 50.
        cairo_curve_to(m_context, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(m_context);
}

void PageCanvas::Outline(double width) {
    // CLEAR erases whatever lies inside, and the path is preserved for the stroke. OVER must be
    // back before Line, or the stroke would erase too.
    cairo_set_operator(m_context, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(m_context);
    cairo_set_operator(m_context, CAIRO_OPERATOR_OVER);
    Line(width);
}

void PageCanvas::Line(double width) {
    double across = width, down = 0;
    // Cairo scales pen widths with the drawing, so the width is converted back first: under Scale
    // 0.8, 5 pixels become 6.25 units. hypot also removes the minus sign that mirroring gives.
    cairo_device_to_user_distance(m_context, &across, &down);
    cairo_set_line_width(m_context, std::hypot(across, down));
    cairo_stroke(m_context);
}

void PageCanvas::Ink() { cairo_fill(m_context); }

void PageCanvas::Scale(Point about, double factor, bool mirrored) {
    cairo_save(m_context);
    // Moving `about` to the origin and back keeps it fixed: about x 700 mirrored at factor 1, x
    // 758 lands on 642. Each call saves the context state, so it needs its own Unscale.
    cairo_translate(m_context, about.x, about.y);
    cairo_scale(m_context, mirrored ? -factor : factor, factor);
    cairo_translate(m_context, -about.x, -about.y);
}

void PageCanvas::Unscale() { cairo_restore(m_context); }

void PageCanvas::Clip() { cairo_clip(m_context); }

// Removes the whole clip, not just the latest one, so clips cannot be nested with these two calls.
void PageCanvas::Unclip() { cairo_reset_clip(m_context); }

std::vector<uint8_t> PageCanvas::Indices() {
    // Cairo must finish pending drawing before the pixels are read directly. Rows are stride bytes
    // apart, which need not equal the width.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y) * kWidth + x] = data[y * stride + x] >= 128 ? kOutlineIndex : kBlankIndex;
    return pixels;
}
