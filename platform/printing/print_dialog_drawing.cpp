// Paints the print dialog in calm blues on near-white, with the text in the
// machine's sans face through the text rasterizer.
#include "platform/printing/print_dialog_drawing.h"

#include <algorithm>

#include "platform/gdi/text_drawing.h"
#include "platform/gdi/text_rasterizer.h"

namespace platform::printing {

namespace {

constexpr const char* kFace = "sans";
constexpr int kCaptionText = 30;
constexpr int kHeadingText = 20;
constexpr int kRowText = 22;
constexpr int kButtonText = 24;
constexpr int kMarkRadius = 11;
constexpr int kMarkDotRadius = 6;
constexpr int kMarkInset = 30;  // from a row's left edge to the mark's centre
constexpr int kTextInset = 56;  // from a row's left edge to its text
constexpr int kTextEndInset = 14;

constexpr COLORREF kFaceColour = RGB(246, 248, 252);
constexpr COLORREF kAccent = RGB(66, 104, 176);
constexpr COLORREF kAccentPressed = RGB(48, 80, 140);
constexpr COLORREF kFrame = RGB(44, 70, 130);
constexpr COLORREF kInk = RGB(25, 30, 45);
constexpr COLORREF kHeadingInk = RGB(70, 80, 105);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kIdle = RGB(255, 255, 255);
constexpr COLORREF kIdlePressed = RGB(228, 236, 250);
constexpr COLORREF kChosen = RGB(214, 230, 252);
constexpr COLORREF kEdge = RGB(196, 204, 220);
constexpr COLORREF kMarkIdle = RGB(150, 158, 175);
constexpr COLORREF kUnusable = RGB(196, 200, 210);

TextMask Render(const std::string& text, int height, bool bold) {
    return CurrentTextRasterizer().Render(kFace, height, bold, text);
}

// Text starting at x, centred on the rectangle's height.
void DrawTextAt(HDC dc, int x, const RECT& r, const std::string& text, int height, bool bold, COLORREF colour) {
    const TextMask mask = Render(text, height, bold);
    gdi::DrawTextMask(dc, x, r.top + (r.bottom - r.top - mask.height) / 2, mask, colour);
}

void DrawTextCentred(HDC dc, const RECT& r, const std::string& text, int height, bool bold, COLORREF colour) {
    const TextMask mask = Render(text, height, bold);
    gdi::DrawTextMask(dc, r.left + (r.right - r.left - mask.width) / 2, r.top + (r.bottom - r.top - mask.height) / 2,
                      mask, colour);
}

// A disc centred on the corner point (cx, cy), its edge smoothed: each
// pixel's coverage is counted on a 4 x 4 grid inside it.
void FillDisc(HDC dc, int cx, int cy, int radius, COLORREF colour) {
    constexpr int kGrid = 4;
    TextMask disc;
    disc.width = disc.height = 2 * radius;
    disc.alpha.resize(static_cast<size_t>(disc.width) * disc.height);
    const double limit = static_cast<double>(radius) * radius;
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kGrid; ++sy) {
                for (int sx = 0; sx < kGrid; ++sx) {
                    const double dx = x + (sx + 0.5) / kGrid - radius;
                    const double dy = y + (sy + 0.5) / kGrid - radius;
                    if (dx * dx + dy * dy <= limit) ++inside;
                }
            }
            disc.alpha[static_cast<size_t>(y) * disc.width + x] = static_cast<uint8_t>(inside * 255 / (kGrid * kGrid));
        }
    }
    gdi::DrawTextMask(dc, cx - radius, cy - radius, disc, colour);
}

// The round mark of a choice: a ring, with a dot in it when chosen.
void DrawMark(HDC dc, const RECT& r, bool chosen, COLORREF inside) {
    const int cx = r.left + kMarkInset;
    const int cy = (r.top + r.bottom) / 2;
    FillDisc(dc, cx, cy, kMarkRadius, chosen ? kAccent : kMarkIdle);
    FillDisc(dc, cx, cy, kMarkRadius - 2, inside);
    if (chosen) FillDisc(dc, cx, cy, kMarkDotRadius, kAccent);
}

// The ground of a choice: tinted and framed in the accent when chosen.
COLORREF DrawChoiceGround(HDC dc, const RECT& r, bool chosen, bool pressed) {
    const COLORREF ground = chosen ? kChosen : pressed ? kIdlePressed : kIdle;
    gdi::FillSolidRect(dc, r, ground);
    if (chosen) gdi::FrameRect(dc, r, kAccent, 3);
    else gdi::FrameRect(dc, r, kEdge, 1);
    return ground;
}

size_t CodePointCount(const std::string& utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first `count` code points.
std::string Prefix(const std::string& utf8, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (seen++ == count) return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace

std::string FitText(const std::string& utf8, int pixelHeight, bool bold, int maxWidth) {
    if (Render(utf8, pixelHeight, bold).width <= maxWidth) return utf8;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    // The longest prefix that fits with the ellipsis: widths grow with length.
    size_t fits = 0;
    size_t tooLong = CodePointCount(utf8);
    while (tooLong - fits > 1) {
        const size_t middle = (fits + tooLong) / 2;
        if (Render(Prefix(utf8, middle) + kEllipsis, pixelHeight, bold).width <= maxWidth) fits = middle;
        else tooLong = middle;
    }
    return Prefix(utf8, fits) + kEllipsis;
}

void DrawDialogFace(HDC dc, const PrintDialogLayout& layout) {
    const RECT all{0, 0, layout.width, layout.height};
    gdi::FillSolidRect(dc, all, kFaceColour);
    gdi::FillSolidRect(dc, layout.caption, kAccent);
    DrawTextAt(dc, layout.printerHeading.left, layout.caption, "Print", kCaptionText, true, kWhite);
    DrawTextAt(dc, layout.printerHeading.left, layout.printerHeading, "Printer", kHeadingText, true, kHeadingInk);
    DrawTextAt(dc, layout.orientationHeading.left, layout.orientationHeading, "Orientation", kHeadingText, true,
               kHeadingInk);
    gdi::FrameRect(dc, all, kFrame, 2);
}

void DrawPrinterRow(HDC dc, const RECT& r, const std::string& label, bool chosen, bool pressed) {
    const COLORREF ground = DrawChoiceGround(dc, r, chosen, pressed);
    DrawMark(dc, r, chosen, ground);
    const int x = r.left + kTextInset;
    DrawTextAt(dc, x, r, FitText(label, kRowText, chosen, r.right - kTextEndInset - x), kRowText, chosen, kInk);
}

void DrawOrientation(HDC dc, const RECT& r, const std::string& text, bool landscape, bool chosen, bool pressed) {
    const COLORREF ground = DrawChoiceGround(dc, r, chosen, pressed);
    DrawMark(dc, r, chosen, ground);
    // A small sheet, upright or on its side.
    const int sheetWidth = landscape ? 42 : 30;
    const int sheetHeight = landscape ? 30 : 42;
    const int sheetLeft = r.left + kTextInset;
    const int sheetTop = (r.top + r.bottom - sheetHeight) / 2;
    const RECT sheet{sheetLeft, sheetTop, sheetLeft + sheetWidth, sheetTop + sheetHeight};
    gdi::FillSolidRect(dc, sheet, kWhite);
    gdi::FrameRect(dc, sheet, chosen ? kAccent : kMarkIdle, 2);
    DrawTextAt(dc, sheet.right + 16, r, text, kRowText, chosen, kInk);
}

void DrawScrollButton(HDC dc, const RECT& r, bool up, bool usable, bool pressed) {
    gdi::FillSolidRect(dc, r, pressed && usable ? kIdlePressed : kIdle);
    gdi::FrameRect(dc, r, kEdge, 1);
    // A triangle 32 pixels wide, pointing the way the list moves.
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    constexpr int kHalfWidth = 16;
    constexpr int kHalfHeight = 9;
    for (int row = 0; row <= 2 * kHalfHeight; ++row) {
        const int fromTip = up ? row : 2 * kHalfHeight - row;
        const int half = fromTip * kHalfWidth / (2 * kHalfHeight);
        const int y = cy - kHalfHeight + row;
        gdi::FillSolidRect(dc, RECT{cx - half, y, cx + half + 1, y + 1}, usable ? kAccent : kUnusable);
    }
}

void DrawActionButton(HDC dc, const RECT& r, const std::string& text, bool primary, bool pressed) {
    if (primary) {
        gdi::FillSolidRect(dc, r, pressed ? kAccentPressed : kAccent);
        DrawTextCentred(dc, r, text, kButtonText, true, kWhite);
    } else {
        gdi::FillSolidRect(dc, r, pressed ? kIdlePressed : kIdle);
        gdi::FrameRect(dc, r, kMarkIdle, 2);
        DrawTextCentred(dc, r, text, kButtonText, false, kInk);
    }
}

}  // namespace platform::printing
