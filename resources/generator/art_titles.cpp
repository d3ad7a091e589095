// The 51 title strips, a bright rounded label with the page's name, and the same labels blank, one of each
// colour, for the names that the program draws on them itself.
#include <iterator>

#include "page/title_names.h"
#include "resources/generator/art_pictograms.h"
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"

namespace art {

namespace {

// The contact sheet cuts strip t out at y = 40 * t as a 196 by 40 area with its own literal
// numbers, so a change to either size here must be made there too.
constexpr int kStripWidth = 196;
constexpr int kStripHeight = 40;

// DrawTitles draws kTitleCount strips and DrawStrip indexes the names by strip, so a name added
// without raising the count, or the reverse, stops the build.
static_assert(std::size(kTitleNames) == kTitleCount);

constexpr Colour kStripColours[] = {kRed, kOrange, kGreen, kBlue, kPurple, kPink, kTeal};
static_assert(std::size(kStripColours) == kTitleStripColours);

constexpr double kStarRadius = 6.5;
constexpr double kStarInset = 15;
constexpr double kTitleOutline = 3.0;
// The title keeps this far from the stars; long titles get smaller type.
constexpr double kTitleMargin = 5;
// The room between the stars: 196 - 2 * (15 + 6.5 + 1 + 5) = 141 pixels.
constexpr double kTitleWidth = kStripWidth - 2 * (kStarInset + kStarRadius + 1 + kTitleMargin);
constexpr int kTitlePixels = 21;
constexpr int kSmallestTitlePixels = 13;

void DrawBlankStrip(cairo_t* cr, Colour colour) {
    RoundedRect(cr, 1.5, 1.5, kStripWidth - 3, kStripHeight - 3, 17);
    FillAndOutline(cr, colour, kInk, kOutline);
    RoundedRect(cr, 8, 5, kStripWidth - 16, 11, 5);
    SetColour(cr, kPaper, 0.25);
    cairo_fill(cr);
    DrawStar(cr, kStarInset, kStripHeight / 2.0, kStarRadius, kYellow);
    DrawStar(cr, kStripWidth - kStarInset, kStripHeight / 2.0, kStarRadius, kYellow);
}

void DrawStrip(cairo_t* cr, int strip) {
    DrawBlankStrip(cr, kStripColours[strip % kTitleStripColours]);
    const char* title = Words(kTitleNames[strip]);
    const int pixels = FittingPixels(cr, title, kTitleOutline, kTitleWidth, kTitlePixels, kSmallestTitlePixels, Font);
    const SetLine line = SetWords(cr, title, Font(pixels), kTitleOutline);
    NoteWords(cr, "title strip " + std::to_string(strip), title, Font(pixels), line.width, kTitleWidth);
    // Centred on its ink, up and down as across.
    DrawSetLine(cr, line, (kStripWidth - line.width) / 2, kStripHeight / 2.0 - (line.top + line.bottom) / 2, kPaper,
                kInk, kTitleOutline);
}

}  // namespace

// `count` strips one under another, each drawn by `draw` clipped to its own.
template <typename Draw>
std::unique_ptr<Canvas> DrawStrips(int count, Draw draw) {
    auto canvas = std::make_unique<Canvas>(kStripWidth, kStripHeight * count);
    cairo_t* cr = canvas->Cr();
    Fill(cr, kTray);
    for (int strip = 0; strip < count; ++strip) {
        cairo_save(cr);
        cairo_translate(cr, 0, strip * kStripHeight);
        cairo_rectangle(cr, 0, 0, kStripWidth, kStripHeight);
        cairo_clip(cr);
        draw(cr, strip);
        cairo_restore(cr);
    }
    return canvas;
}

std::unique_ptr<Canvas> DrawTitles() { return DrawStrips(kTitleCount, DrawStrip); }

std::unique_ptr<Canvas> DrawBlankTitles() {
    return DrawStrips(kTitleStripColours, [](cairo_t* cr, int strip) { DrawBlankStrip(cr, kStripColours[strip]); });
}

}  // namespace art
