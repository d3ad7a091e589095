// The edit cursor.
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"

namespace art {

std::unique_ptr<Canvas> DrawEditCursor() {
    // Black and white only: a pencil pointing up and left, its tip the hot
    // spot at the very first pixel. Drawn crisp, so no pixel is half there.
    auto canvas = std::make_unique<Canvas>(32, 32);
    cairo_t* cr = canvas->Cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const Colour black{0, 0, 0};
    // The body, outlined in black.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 12, 4);
    cairo_line_to(cr, 28, 20);
    cairo_line_to(cr, 20, 28);
    cairo_line_to(cr, 4, 12);
    cairo_close_path(cr);
    SetColour(cr, kPaper);
    cairo_fill_preserve(cr);
    SetColour(cr, black);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The lead at the tip, the line where the wood ends, and the end cap.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 6, 2);
    cairo_line_to(cr, 2, 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 12, 4);
    cairo_line_to(cr, 4, 12);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 16);
    cairo_line_to(cr, 29, 21);
    cairo_line_to(cr, 21, 29);
    cairo_line_to(cr, 16, 24);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    return canvas;
}

}  // namespace art
