// The ring over a highlighted control, in bands filled one rectangle each.
#include "screen/button_highlight.h"

#include <algorithm>

#include "page/palette.h"
#include "platform/gdi/gdi.h"
#include "screen/colour_picker.h"

namespace {

constexpr int kLightBand = 2;
constexpr int kAccentBand = 3;
constexpr int kColourBand = 4;
constexpr int kDarkBand = 2;
// The orange of the selected tab and swatch.
constexpr PaletteColour kAccent{255, 159, 28};

std::vector<HWND> highlighted;

// A rectangle of one colour: a one-pixel picture stretched over it.
void FillColour(HDC dc, const RECT& r, const PaletteColour& colour) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[1];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = 1;
    info.header.biHeight = 1;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = 1;
    info.colours[0] = RGBQUAD{colour.blue, colour.green, colour.red, 0};
    const BYTE pixel[4] = {0, 0, 0, 0};
    StretchDIBits(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, 1, 1, pixel,
                  reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}

// A frame `width` thick just inside `r`.
void Frame(HDC dc, const RECT& r, int width, const PaletteColour& colour) {
    FillColour(dc, RECT{r.left, r.top, r.right, r.top + width}, colour);
    FillColour(dc, RECT{r.left, r.bottom - width, r.right, r.bottom}, colour);
    FillColour(dc, RECT{r.left, r.top + width, r.left + width, r.bottom - width}, colour);
    FillColour(dc, RECT{r.right - width, r.top + width, r.right, r.bottom - width}, colour);
}

RECT Inside(const RECT& r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void Redraw(HWND button) { InvalidateRect(button, nullptr, FALSE); }

}  // namespace

void HighlightButtons(const std::vector<HWND>& buttons) {
    for (HWND b : highlighted)
        if (std::find(buttons.begin(), buttons.end(), b) == buttons.end()) Redraw(b);
    for (HWND b : buttons)
        if (std::find(highlighted.begin(), highlighted.end(), b) == highlighted.end()) Redraw(b);
    highlighted = buttons;
}

void DrawButtonHighlight(const DRAWITEMSTRUCT* record) {
    if (std::find(highlighted.begin(), highlighted.end(), record->hwndItem) == highlighted.end()) return;
    const RECT& r = record->rcItem;
    Frame(record->hDC, r, kLightBand, PaletteColour{255, 255, 255});
    Frame(record->hDC, Inside(r, kLightBand), kAccentBand, kAccent);
    Frame(record->hDC, Inside(r, kLightBand + kAccentBand), kColourBand,
          builtInColours[std::clamp(currentColor, 1, 224)]);
    Frame(record->hDC, Inside(r, kLightBand + kAccentBand + kColourBand), kDarkBand, PaletteColour{0, 0, 0});
}

void ResetButtonHighlight() { highlighted.clear(); }
