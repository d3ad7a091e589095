// The colour picker's pictures: a tab for each colour group showing its
// colours, and a swatch for each paint colour in exactly that colour.
#include "page/palette.h"
#include "resources/generator/art_pictograms.h"
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"

namespace art {

namespace {

Colour PaletteColourOf(int index) {
    const PaletteColour& c = builtInColours[index];
    return FromBytes(c.red, c.green, c.blue);
}

constexpr int kTabLookHeight = 65;
constexpr int kSwatchLookWidth = 64;

void DrawTabLook(cairo_t* cr, int group, bool selected) {
    // Released: a soft tinted tile. Selected: lifted, white, with a bright
    // ring, so the child sees which group the swatches show.
    const double lift = selected ? 0.0 : 5.0;
    const double x = 3, y = 3 + lift, w = 54, h = kTabLookHeight - 6 - lift;
    const Colour middle = PaletteColourOf(PaintColourIndex(group, 14));
    if (selected) {
        RoundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, 15);
        SetColour(cr, kOrange);
        cairo_fill(cr);
        RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, 12);
        FillAndOutline(cr, kPaper, kInk, kOutline);
    } else {
        RoundedRect(cr, x, y, w, h, 13);
        FillAndOutline(cr, Mix(middle, kTray, 0.6), kInk, 2.0);
    }
    // Nine colours of the group as paint dots, three by three.
    const double dot = selected ? 13.0 : 11.5;
    const double gap = selected ? 3.5 : 3.0;
    const double gridW = 3 * dot + 2 * gap;
    const double left = x + (w - gridW) / 2, top = y + (h - gridW) / 2;
    for (int k = 0; k < 9; ++k) {
        const int swatch = (k * 27 + 4) / 8;
        const double dx = left + (k % 3) * (dot + gap), dy = top + (k / 3) * (dot + gap);
        RoundedRect(cr, dx, dy, dot, dot, dot * 0.4);
        FillAndOutline(cr, PaletteColourOf(PaintColourIndex(group, swatch)), kInk, 1.5);
    }
}

void DrawSwatchLook(cairo_t* cr, Colour colour, bool selected) {
    if (selected) {
        // A big tile in a thick ring with a tick on it: this is the colour.
        RoundedRect(cr, 1.5, 1.5, 61, 61, 17);
        SetColour(cr, kOrange);
        cairo_fill(cr);
        RoundedRect(cr, 5, 5, 54, 54, 14);
        FillAndOutline(cr, kPaper, kInk, kOutline);
        RoundedRect(cr, 10, 10, 44, 44, 10);
        FillAndOutline(cr, colour, kInk, 2.0);
        cairo_arc(cr, 50, 14, 9.5, 0, 6.2832);
        FillAndOutline(cr, kGreen, kInk, 2.0);
        DrawTick(cr, 50, 14.5, 11);
    } else {
        RoundedRect(cr, 8, 8, 48, 48, 12);
        FillAndOutline(cr, colour, kInk, kOutline);
    }
}

}  // namespace

std::unique_ptr<Canvas> DrawGroupTab(int group) {
    auto canvas = std::make_unique<Canvas>(60, 2 * kTabLookHeight);
    cairo_t* cr = canvas->Cr();
    Fill(cr, kTray);
    DrawTabLook(cr, group, false);
    cairo_translate(cr, 0, kTabLookHeight);
    DrawTabLook(cr, group, true);
    return canvas;
}

std::unique_ptr<Canvas> DrawSwatch(int colourIndex) {
    auto canvas = std::make_unique<Canvas>(2 * kSwatchLookWidth, 64);
    cairo_t* cr = canvas->Cr();
    Fill(cr, kTray);
    const Colour colour = PaletteColourOf(colourIndex);
    DrawSwatchLook(cr, colour, false);
    cairo_translate(cr, kSwatchLookWidth, 0);
    DrawSwatchLook(cr, colour, true);
    return canvas;
}

}  // namespace art
