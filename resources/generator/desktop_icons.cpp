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

// The crayon ends well inside the tile's rounded corner, clear of its outline.
constexpr double kCrayonEndX = 51, kCrayonEndY = 13;

// A crayon as a body and a short tip only, for sizes where the wrapper's stripes would be a smudge.
void DrawPlainCrayon(cairo_t* cr, double x0, double y0, double x1, double y1, double w, double outline) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w * 0.8, -w / 2);
    cairo_line_to(cr, length, -w / 2);
    cairo_line_to(cr, length, w / 2);
    cairo_line_to(cr, w * 0.8, w / 2);
    cairo_close_path(cr);
    FillAndOutline(cr, kRed, kInk, outline);
    cairo_restore(cr);
}

// The tile, its outline on whole pixels so its edges stay sharp.
void DrawTile(cairo_t* cr, int side, double outline, double radius) {
    RoundedRect(cr, outline / 2, outline / 2, side - outline, side - outline, radius);
    FillGradient(cr, side, Hex(0x8CD9FF), Hex(0x59B3FA));
    SetColour(cr, kInk);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// At 16 and 24 pixels a crayon inside a splash is one blob: the splash and the crayon stand apart, the crayon's
// tip just touching the splash, each a plain shape on whole pixels.
void DrawSmallIcon(cairo_t* cr, int side) {
    const double unit = side / 16.0;
    DrawTile(cr, side, 1, 3 * unit);
    cairo_arc(cr, 5 * unit, 11 * unit, 3.2 * unit, 0, 2 * M_PI);
    FillAndOutline(cr, kYellow, kInk, 1);
    DrawPlainCrayon(cr, 6.8 * unit, 9.2 * unit, 12.6 * unit, 3.4 * unit, 4.4 * unit, 1);
}

}  // namespace

std::unique_ptr<Canvas> DrawDesktopIcon(int side) {
    auto canvas = std::make_unique<Canvas>(side, side);
    cairo_t* cr = canvas->Cr();
    if (side <= 24) {
        DrawSmallIcon(cr, side);
        cairo_surface_flush(canvas->Surface());
        return canvas;
    }
    const double unit = side / 64.0;  // the design's grid is 64 units
    const double w = side <= 48 ? 2 : std::round(side * 3.0 / 64.0);
    DrawTile(cr, side, w, 14 * unit);
    // A splash of paint, a smaller one half behind the crayon, and the crayon colouring them.
    cairo_arc(cr, 26 * unit, 36 * unit, 17 * unit, 0, 2 * M_PI);
    FillAndOutline(cr, kYellow, kInk, std::max(1.0, w * 0.85));
    cairo_arc(cr, 45 * unit, 33 * unit, 8.5 * unit, 0, 2 * M_PI);
    FillAndOutline(cr, kPink, kInk, std::max(1.0, w * 0.85));
    DrawCrayon(cr, 22 * unit, 42 * unit, kCrayonEndX * unit, kCrayonEndY * unit, 11 * unit, kRed);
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
