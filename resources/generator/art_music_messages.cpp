// The card of the print messages, at their size, with two beamed notes large
// on it: on, they sing out in sound waves; off, a red ring and bar strike them.
#include "resources/generator/art_music_messages.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "resources/generator/art_print_messages.h"
#include "resources/generator/art_style.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Two eighth notes joined by a beam, the pair about `size` tall, centred at (cx, cy).
void DrawNotes(cairo_t* cr, double cx, double cy, double size) {
    const double headW = size * 0.34, headH = size * 0.24;
    const double gap = size * 0.5;
    const double stemTop = cy - size * 0.5, beam = size * 0.17;
    const double leftX = cx - gap / 2 - headW * 0.2, rightX = cx + gap / 2 + headW * 0.2;
    const double leftY = cy + size * 0.34, rightY = cy + size * 0.26;
    cairo_new_path(cr);
    // Stems on the heads' right sides, a beam across their tops rising to the right.
    const double stemW = size * 0.085;
    const double leftStem = leftX + headW * 0.42, rightStem = rightX + headW * 0.42;
    const double leftTop = stemTop + size * 0.08, rightTop = stemTop;
    cairo_move_to(cr, leftStem - stemW, leftY);
    cairo_line_to(cr, leftStem - stemW, leftTop);
    cairo_line_to(cr, rightStem, rightTop);
    cairo_line_to(cr, rightStem, rightY);
    cairo_line_to(cr, rightStem - stemW, rightY);
    cairo_line_to(cr, rightStem - stemW, rightTop + beam);
    cairo_line_to(cr, leftStem, leftTop + beam);
    cairo_line_to(cr, leftStem, leftY);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 0.25);
    FillAndOutline(cr, kPurple, kInk, kOutline);
    for (const auto& [x, y] : {std::pair{leftX, leftY}, std::pair{rightX, rightY}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.42);
        cairo_scale(cr, headW / 2, headH / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SoftShadow(cr, 2, 3, 0.25);
        FillAndOutline(cr, kPurple, kInk, kOutline);
    }
}

// Three arcs that open to the right of (cx, cy), growing outwards.
void DrawSoundWaves(cairo_t* cr, double cx, double cy, double size) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double r = size * (0.25 + 0.22 * i);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, -0.7, 0.7);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, kOutline * 2.6);
        cairo_stroke_preserve(cr);
        SetColour(cr, kTeal);
        cairo_set_line_width(cr, kOutline * 1.2);
        cairo_stroke(cr);
    }
}

// A red ring with a bar from its top left to its bottom right, in ink outline.
void DrawStrike(cairo_t* cr, double cx, double cy, double r) {
    const double band = r * 0.2;
    const double along = r - band / 2;
    const double dx = along * std::cos(kPi / 4), dy = along * std::sin(kPi / 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    auto strokeShape = [&](double width, Colour colour) {
        SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, along, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - dx, cy - dy);
        cairo_line_to(cr, cx + dx, cy + dy);
        cairo_stroke(cr);
    };
    strokeShape(band + 2 * kOutline, kInk);
    strokeShape(band, kRed);
}

}  // namespace

std::unique_ptr<Canvas> DrawMusicMessage(bool on) {
    auto canvas = DrawMessageCard();
    cairo_t* cr = canvas->Cr();
    const double w = kPrintMessageWidth, h = kPrintMessageHeight;
    if (on) {
        DrawNotes(cr, w * 0.42, h * 0.5, 110);
        DrawSoundWaves(cr, w * 0.6, h * 0.46, 110);
    } else {
        DrawNotes(cr, w * 0.5, h * 0.5, 110);
        DrawStrike(cr, w * 0.5, h * 0.5, 74);
    }
    return canvas;
}

}  // namespace art
