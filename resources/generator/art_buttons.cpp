// The push buttons: a rounded, raised face with a picture and a word; pressed,
// the face sinks 2 pixels down and right, darker, with an inner shadow.
#include <algorithm>

#include "resources/generator/art_pictograms.h"
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"

namespace art {

namespace {

struct ButtonLook {
    Colour face;
    const char* word;
    void (*picture)(cairo_t*, double cx, double cy, double size);
};

void UpArrow(cairo_t* cr, double cx, double cy, double s) { DrawArrow(cr, cx, cy, s, true); }
void DownArrow(cairo_t* cr, double cx, double cy, double s) { DrawArrow(cr, cx, cy, s, false); }

ButtonLook LookOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Quit: return {kRed, "Quit", DrawDoor};
        case ButtonKind::Print: return {kPurple, "Print", DrawPrinter};
        case ButtonKind::Clear: return {kTeal, "Clear", DrawSponge};
        case ButtonKind::Info: return {kBlue, "Info", DrawInfoSign};
        case ButtonKind::Up: return {kGreen, nullptr, UpArrow};
        case ButtonKind::Down: return {kGreen, nullptr, DownArrow};
        case ButtonKind::Ok: return {kGreen, "OK", DrawTick};
        case ButtonKind::Goodbye: return {kOrange, "Bye!", DrawHeart};
    }
    return {kBlue, nullptr, nullptr};
}

constexpr double kMargin = 2.5;  // tray showing around the button
constexpr double kLip = 4.0;     // depth of the raised face

}  // namespace

std::unique_ptr<Canvas> DrawButton(ButtonKind kind, bool pressed, int width, int height) {
    auto canvas = std::make_unique<Canvas>(width, height);
    cairo_t* cr = canvas->Cr();
    Fill(cr, kTray);
    const ButtonLook look = LookOf(kind);
    const double w = width - 2 * kMargin, h = height - 2 * kMargin - kLip;
    const double radius = std::min(w, h) * 0.32;

    // The lip under the face; pressed, the face sits down on it.
    RoundedRect(cr, kMargin, kMargin + kLip, w, h, radius);
    FillAndOutline(cr, Darker(look.face, 0.35), kInk, kOutline);

    const double shift = pressed ? 2.0 : 0.0;
    const double x = kMargin + shift, y = kMargin + shift;
    const Colour face = pressed ? Darker(look.face, 0.18) : look.face;
    RoundedRect(cr, x, y, w - shift, h, radius);
    FillAndOutline(cr, face, kInk, kOutline);
    if (pressed) {
        // Inner shadow along the top and left edges: the face is pushed in.
        cairo_save(cr);
        RoundedRect(cr, x, y, w - shift, h, radius);
        cairo_clip(cr);
        RoundedRect(cr, x + 4, y + 4, w - shift + 6, h + 6, radius);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        RoundedRect(cr, x - 20, y - 20, w + 40, h + 40, 0);
        SetColour(cr, kInk, 0.35);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        // A soft shine on the upper half.
        RoundedRect(cr, x + kOutline + 3, y + kOutline + 1.5, w - 2 * kOutline - 6, h * 0.36, radius * 0.6);
        SetColour(cr, kPaper, 0.3);
        cairo_fill(cr);
    }

    const double cx = x + (w - shift) / 2, cy = y + h / 2;
    const bool wide = width > 2 * height;
    if (wide) {
        const double pictureSize = h * 0.8;
        const double pictureX = x + kOutline + 6 + pictureSize / 2;
        if (look.picture) look.picture(cr, pictureX, cy, pictureSize);
        const double textLeft = pictureX + pictureSize / 2 + 2;
        const double textRight = x + w - shift - kOutline - 6;
        Text(cr, look.word, Font(static_cast<int>(h * 0.62)), (textLeft + textRight) / 2, cy, kPaper,
             textRight - textLeft, kInk, 2.5);
    } else if (look.word) {
        look.picture(cr, cx, y + h * 0.4, h * 0.52);
        Text(cr, look.word, Font(12), cx, y + h * 0.83, kPaper, w - 10, kInk, 2.0);
    } else {
        look.picture(cr, cx, cy, h * 0.7);
    }
    return canvas;
}

}  // namespace art
