// The frame around the drawing area: a sky-blue ground, cream trays under
// every control and the title, and a bold rim round the page.
#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"
#include "resources/generator/screen_layout.h"

namespace art {

namespace {

constexpr double kTrayMargin = 5.0;
// Small enough that a tray's rounded corner stays clear of the control's.
constexpr double kTrayRadius = 9.0;

struct Spot {
    double x;
    double y;
};

// A closed polygon with its corners rounded off.
void RoundedPolygon(cairo_t* cr, const std::vector<Spot>& corners, double radius) {
    const size_t n = corners.size();
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        const Spot& previous = corners[(i + n - 1) % n];
        const Spot& corner = corners[i];
        const Spot& next = corners[(i + 1) % n];
        auto toward = [&](const Spot& other) {
            const double dx = other.x - corner.x, dy = other.y - corner.y;
            const double length = std::hypot(dx, dy);
            const double r = std::min(radius, length / 2);
            return Spot{corner.x + dx / length * r, corner.y + dy / length * r};
        };
        const Spot in = toward(previous), out = toward(next);
        if (i == 0) cairo_move_to(cr, in.x, in.y);
        else cairo_line_to(cr, in.x, in.y);
        cairo_curve_to(cr, (in.x + 2 * corner.x) / 3, (in.y + 2 * corner.y) / 3, (out.x + 2 * corner.x) / 3,
                       (out.y + 2 * corner.y) / 3, out.x, out.y);
    }
    cairo_close_path(cr);
}

void Tray(cairo_t* cr) {
    SoftShadow(cr, 2.5, 3.0, 0.35);
    FillAndOutline(cr, kTray, kInk, kOutline);
}

void BoxTray(cairo_t* cr, double left, double top, double right, double bottom) {
    RoundedRect(cr, left - kTrayMargin, top - kTrayMargin, right - left + 2 * kTrayMargin,
                bottom - top + 2 * kTrayMargin, kTrayRadius);
    Tray(cr);
}

// The swatches down the left, along the bottom with Up, the title and Down,
// and up the right sit in one U-shaped tray.
void SwatchTray(cairo_t* cr) {
    const double m = kTrayMargin;
    const double top = kSwatchSpots[0].y - m;
    const double left = kSwatchSpots[0].x - m, innerLeft = kSwatchSpots[0].x + kSwatchSide + m - 1;
    const double right = kSwatchSpots[27].x + kSwatchSide + m, innerRight = kSwatchSpots[27].x - m;
    const double bottom = kSwatchSpots[9].y + kSwatchSide + m, innerBottom = kSwatchSpots[9].y - m;
    RoundedPolygon(cr,
                   {{left, top}, {innerLeft, top}, {innerLeft, innerBottom}, {innerRight, innerBottom},
                    {innerRight, top}, {right, top}, {right, bottom}, {left, bottom}},
                   kTrayRadius);
    Tray(cr);
}

void Sky(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 1024, 768);
    FillGradient(cr, 768, Hex(0x73CCFA), Hex(0x9EDEFA));
    cairo_new_path(cr);
}

// The page's rim, just outside the page: an orange band between ink edges.
void Rim(cairo_t* cr) {
    const Box& page = kDrawingArea;
    RoundedRect(cr, page.x - 6, page.y - 6, page.width + 12, page.height + 12, 7);
    FillAndOutline(cr, kOrange, kInk, 2.0);
    cairo_rectangle(cr, page.x - 1, page.y - 1, page.width + 2, page.height + 2);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

std::unique_ptr<Canvas> DrawFrame() {
    auto canvas = std::make_unique<Canvas>(1024, 768);
    cairo_t* cr = canvas->Cr();
    Sky(cr);
    Rim(cr);
    // Quit, Print with Clear, and Info along the top; Up and Down sit in the swatch tray.
    const Box& quit = kCommandButtons[0].box;
    const Box& print = kCommandButtons[1].box;
    const Box& clear = kCommandButtons[2].box;
    const Box& info = kCommandButtons[3].box;
    BoxTray(cr, quit.x, quit.y, quit.x + quit.width, quit.y + quit.height);
    BoxTray(cr, print.x, print.y, clear.x + clear.width, clear.y + clear.height);
    BoxTray(cr, info.x, info.y, info.x + info.width, info.y + info.height);
    BoxTray(cr, kTabX[0], kTabY, kTabX[3] + kTabWidth, kTabY + kTabHeight);
    BoxTray(cr, kTabX[4], kTabY, kTabX[7] + kTabWidth, kTabY + kTabHeight);
    SwatchTray(cr);
    return canvas;
}

}  // namespace art
