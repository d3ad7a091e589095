// A page of line art drawn with cairo: ink on paper, 844 x 588, without smoothing so each pixel is one or the other.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

struct Point {
    double x;
    double y;
};

class PageCanvas {
public:
    static constexpr int kWidth = 844;
    static constexpr int kHeight = 588;
    static constexpr double kLine = 5.0;  // the usual outline: bold enough for small hands

    PageCanvas();
    ~PageCanvas();
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    // The context, for paths that the pieces below do not cover.
    cairo_t* Context() { return m_context; }

    // Path pieces; each starts a new sub-path.
    void Circle(double cx, double cy, double r);
    void Ellipse(double cx, double cy, double rx, double ry, double degrees = 0.0);
    void RoundedBox(double x, double y, double w, double h, double r);
    void Polygon(const std::vector<Point>& corners);
    // A smooth curve through the points, closed back to the first or left open.
    void SmoothClosed(const std::vector<Point>& points);
    void SmoothOpen(const std::vector<Point>& points);
    void Segment(Point from, Point to);

    // Finishing the path. Outline: a shape in front, paper inside (hiding what lies behind) and ink
    // around. Line: ink along the path only. Ink: solid ink.
    void Outline(double width = kLine);
    void Line(double width = kLine);
    void Ink();

    // Draws what comes next `factor` times its size about `about`, turned left for right when
    // mirrored, until Unscale; outlines keep their width in pixels, so a smaller figure is drawn
    // with the same pen.
    void Scale(Point about, double factor, bool mirrored = false);
    void Unscale();

    // Keeps what is drawn next inside the current path (which is used up), until Unclip.
    void Clip();
    void Unclip();

    // One byte a pixel, top row first: 0 ink, 225 paper.
    std::vector<uint8_t> Indices();

private:
    void Smooth(const std::vector<Point>& points, bool closed);

    cairo_surface_t* m_surface;
    cairo_t* m_context;
};
