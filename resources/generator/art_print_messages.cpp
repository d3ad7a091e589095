// A cream card framed in ink, like the about box: the printer of the Print
// button large on it, and a round badge that says yes or no without words.
#include "resources/generator/art_print_messages.h"

#include <numbers>

#include "resources/generator/art_pictograms.h"
#include "resources/generator/art_style.h"

namespace art {

std::unique_ptr<Canvas> DrawMessageCard() {
    auto canvas = std::make_unique<Canvas>(kPrintMessageWidth, kPrintMessageHeight);
    cairo_t* cr = canvas->Cr();
    const double w = kPrintMessageWidth, h = kPrintMessageHeight;
    Fill(cr, kInk);
    RoundedRect(cr, 5, 5, w - 10, h - 10, 18);
    FillGradient(cr, h, kTray, Hex(0xFFE7A8));
    cairo_new_path(cr);
    return canvas;
}

std::unique_ptr<Canvas> DrawPrintMessage(bool sent) {
    auto canvas = DrawMessageCard();
    cairo_t* cr = canvas->Cr();
    const double w = kPrintMessageWidth, h = kPrintMessageHeight;

    // A printer that could not print has its lamp red, like the cross beside it.
    DrawPrinter(cr, w * 0.4, h * 0.5, 124, sent ? kGreen : kRed);

    const double bx = w * 0.74, by = h * 0.64, r = 36;
    cairo_arc(cr, bx, by, r, 0, 2 * std::numbers::pi);
    SoftShadow(cr, 2, 3, 0.25);
    SetColour(cr, sent ? kGreen : kRed);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    if (sent) DrawTick(cr, bx, by, r * 1.1);
    else DrawCross(cr, bx, by, r * 1.1);
    return canvas;
}

}  // namespace art
