// The drawing kit of the program's pictures: a cairo canvas, colours, rounded
// shapes with soft thick outlines, and text set with pango.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Colour {
    double r;
    double g;
    double b;
};

constexpr Colour Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
Colour FromBytes(uint8_t r, uint8_t g, uint8_t b);
Colour Mix(Colour a, Colour b, double t);
Colour Darker(Colour c, double amount);
Colour Lighter(Colour c, double amount);

// An image being drawn, ARGB, owned.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return m_cr; }
    cairo_surface_t* Surface() const { return m_surface; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixel at (x, y), 0xAARRGGBB premultiplied, after drawing is done.
    uint32_t At(int x, int y) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);
void Fill(cairo_t* cr, Colour c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with colours going from `top` at y 0 to `bottom`
// at y `height`.
void FillGradient(cairo_t* cr, double height, Colour top, Colour bottom);
// Fills the current path and draws its outline of `width` inside the same
// shape's edge area, so shapes of one size look alike whatever their colour.
void FillAndOutline(cairo_t* cr, Colour fill, Colour line, double width);
// A soft shadow under the current path: it is filled a few times, offset
// and faint; the path stays.
void SoftShadow(cairo_t* cr, double dx, double dy, double alpha);

// Text in one line, centred on (cx, cy), in `font` (a pango description such
// as "Comfortaa Bold 20"), shrunk until it is at most maxWidth wide; with an
// outline when outlineWidth > 0. Returns the width it took.
double Text(cairo_t* cr, const std::string& text, const std::string& font, double cx, double cy, Colour fill,
            double maxWidth = 1e9, Colour outline = {0, 0, 0}, double outlineWidth = 0.0);
// Text centred on (cx, cy) with each letter in the next of `colours`,
// shrunk until it is at most maxWidth wide.
void LetterText(cairo_t* cr, const std::string& text, const std::string& font, double cx, double cy,
                const Colour* colours, int colourCount, Colour outline, double outlineWidth, double maxWidth = 1e9);
// The width of the text's ink in one line, unshrunk.
double InkWidth(cairo_t* cr, const std::string& text, const std::string& font);
// How many of the text's characters no font on the machine can draw.
int MissingGlyphs(cairo_t* cr, const std::string& text, const std::string& font);
// A line of text set word by word, so the gap between words stays open
// even where thick outlines meet: a sixth of the type size between the
// words' outlines. Extents are of the ink, outline included, in pixels from
// the left end and from the baseline (negative is above it).
struct SetLine {
    struct Word {
        std::string text;
        double left;  // where its ink starts
        double inkX;  // ink offset inside its own layout
    };
    std::string font;
    std::vector<Word> words;
    double width = 0;
    double top = 0;
    double bottom = 0;
};
SetLine SetWords(cairo_t* cr, const std::string& text, const std::string& font, double outlineWidth);
// The line with its ink's left end at x and its baseline at y; all outlines
// first, so an outline never covers a neighbouring letter.
void DrawSetLine(cairo_t* cr, const SetLine& line, double x, double baseline, Colour fill, Colour outline,
                 double outlineWidth);
// The largest whole pixel size from `largest` down to `smallest` at which
// the line is at most maxWidth wide (the smallest if none is).
int FittingPixels(cairo_t* cr, const std::string& text, double outlineWidth, double maxWidth, int largest,
                  int smallest, std::string (*font)(int pixels));
// Text left-aligned from (x, y) top.
void TextAt(cairo_t* cr, const std::string& text, const std::string& font, double x, double y, Colour fill);

}  // namespace art
