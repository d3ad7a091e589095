// The desktop icon at each hicolor size: the program's icon (a tile with paint splashes and a crayon), with its
// lines fitted to that size's pixels rather than scaled from one drawing.
#include "resources/generator/desktop_icons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "resources/generator/art_pictograms.h"
#include "resources/generator/art_style.h"

namespace art {
namespace {

// How the icon is drawn at one size, in that size's pixels.
struct IconDetail {
    double outline;    // the tile's and the splashes' outline
    bool secondSplash; // the small pink splash, half behind the crayon, is a smudge below 32 pixels
    bool crayonWrapper;
};

IconDetail DetailFor(int side) {
    if (side <= 16) return {1, false, false};
    if (side <= 24) return {1, false, false};
    if (side <= 48) return {2, true, true};
    return {std::round(side * 3.0 / 64.0), true, true};
}

// A crayon as a body and a tip only, for sizes where the wrapper's stripes would be a smudge.
void DrawPlainCrayon(cairo_t* cr, double x0, double y0, double x1, double y1, double w, double outline) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w * 1.3, -w / 2);
    cairo_line_to(cr, length, -w / 2);
    cairo_line_to(cr, length, w / 2);
    cairo_line_to(cr, w * 1.3, w / 2);
    cairo_close_path(cr);
    FillAndOutline(cr, kRed, kInk, outline);
    cairo_restore(cr);
}

}  // namespace

std::unique_ptr<Canvas> DrawDesktopIcon(int side) {
    auto canvas = std::make_unique<Canvas>(side, side);
    cairo_t* cr = canvas->Cr();
    const IconDetail detail = DetailFor(side);
    const double unit = side / 64.0;  // the design's grid is 64 units
    const double w = detail.outline;

    // The tile, its outline on whole pixels so its edges stay sharp.
    RoundedRect(cr, w / 2, w / 2, side - w, side - w, std::max(3.0, 14 * unit));
    FillGradient(cr, side, Hex(0x8CD9FF), Hex(0x59B3FA));
    SetColour(cr, kInk);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);

    // At the smallest sizes the splash and the crayon grow a little so they keep their shape.
    const double grow = side <= 24 ? 1.15 : 1.0;
    cairo_arc(cr, 26 * unit, 36 * unit, 17 * unit * grow, 0, 2 * M_PI);
    FillAndOutline(cr, kYellow, kInk, std::max(1.0, w * 0.85));
    if (detail.secondSplash) {
        cairo_arc(cr, 40 * unit, 24 * unit, 9 * unit * grow, 0, 2 * M_PI);
        FillAndOutline(cr, kPink, kInk, std::max(1.0, w * 0.85));
    }
    if (detail.crayonWrapper)
        DrawCrayon(cr, 22 * unit, 42 * unit, 56 * unit, 8 * unit, 11 * unit, kRed);
    else
        DrawPlainCrayon(cr, 22 * unit, 42 * unit, 56 * unit, 8 * unit, 12 * unit, 1);
    cairo_surface_flush(canvas->Surface());
    return canvas;
}

bool WriteDesktopIcons(const std::filesystem::path& folder) {
    for (int side : kDesktopIconSides) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const std::filesystem::path target = folder / "hicolor" / size / "apps";
        std::error_code error;
        std::filesystem::create_directories(target, error);
        const std::unique_ptr<Canvas> icon = DrawDesktopIcon(side);
        if (error || cairo_surface_write_to_png(icon->Surface(), (target / "tintwell17.png").c_str()) !=
                         CAIRO_STATUS_SUCCESS)
            return false;
    }
    return true;
}

}  // namespace art
