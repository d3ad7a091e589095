// Paints the print dialog in the program's own look: a cream tray in a dark
// ink frame under a sky-blue caption, white rounded cards for the choices
// with an orange ring and a green tick on the chosen one, and raised, rounded
// buttons with a picture and a word, all in the program's round face.
#include "platform/printing/print_dialog_drawing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gdi/text_drawing.h"
#include "platform/kernel/translation.h"
#include "platform/printing/print_dialog_shapes.h"

namespace platform::printing {

namespace {

constexpr int kCaptionText = 30;
constexpr int kHeadingText = 20;
constexpr int kRowText = 22;
constexpr int kButtonText = 24;
constexpr int kMarkRadius = 12;
constexpr int kMarkInset = 30;  // from a row's left edge to the mark's centre
constexpr int kTextInset = 56;  // from a row's left edge to its text
constexpr int kTextEndInset = 14;
constexpr double kCardRadius = 10;
constexpr double kButtonRadius = 14;
constexpr int kLip = 4;  // how far a button stands up from its tray

constexpr COLORREF kTray = RGB(255, 244, 214);
constexpr COLORREF kInk = RGB(51, 38, 77);
// Lines through a card's middle stay lighter than the words on it.
constexpr COLORREF kSoftInk = RGB(140, 125, 170);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kPressedCard = RGB(250, 238, 214);
constexpr COLORREF kChosenCard = RGB(255, 240, 184);
constexpr COLORREF kOrange = RGB(255, 159, 28);
constexpr COLORREF kGreen = RGB(59, 178, 115);
constexpr COLORREF kYellow = RGB(255, 210, 63);
constexpr COLORREF kRed = RGB(242, 84, 91);
constexpr COLORREF kBlue = RGB(58, 134, 255);
constexpr COLORREF kPurple = RGB(143, 91, 215);
constexpr COLORREF kPrinterBody = RGB(138, 148, 166);
constexpr COLORREF kUnusable = RGB(200, 196, 210);
constexpr COLORREF kSkyTop = RGB(127, 209, 245);
constexpr COLORREF kSkyBottom = RGB(185, 233, 255);

COLORREF Mix(COLORREF a, COLORREF b, double t) {
    const auto channel = [t](int from, int to) { return static_cast<BYTE>(from + (to - from) * t + 0.5); };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}
COLORREF Darker(COLORREF c, double amount) { return Mix(c, RGB(0, 0, 0), amount); }
COLORREF Lighter(COLORREF c, double amount) { return Mix(c, kPaper, amount); }

int MiddleOf(const RECT& r) { return (r.top + r.bottom) / 2; }

// A rounded card on the tray, as the program's swatches sit on theirs.
COLORREF DrawCard(HDC dc, const RECT& r, bool chosen, bool pressed) {
    gdi::FillSolidRect(dc, r, kTray);
    const COLORREF ground = chosen ? kChosenCard : pressed ? kPressedCard : kPaper;
    if (chosen) FillOutlinedRoundedRect(dc, r, kCardRadius, 3, ground, kOrange);
    else FillOutlinedRoundedRect(dc, r, kCardRadius, 2, ground, kSoftInk);
    return ground;
}

// The round mark of a choice: an empty ring, or a green disc with a tick.
void DrawMark(HDC dc, const RECT& r, bool chosen) {
    const Spot centre{r.left + kMarkInset + 0.0, MiddleOf(r) + 0.0};
    if (!chosen) {
        FillDisc(dc, centre, kMarkRadius, kSoftInk);
        FillDisc(dc, centre, kMarkRadius - 2, kPaper);
        return;
    }
    FillDisc(dc, centre, kMarkRadius, kGreen);
    FillBar(dc, {centre.x - 5.5, centre.y + 0.5}, {centre.x - 1.5, centre.y + 4.5}, 3.5, kPaper);
    FillBar(dc, {centre.x - 1.5, centre.y + 4.5}, {centre.x + 5.5, centre.y - 4.5}, 3.5, kPaper);
}

// The program's printer: paper going in, the body, a coloured page coming out.
void DrawPrinterPicture(HDC dc, double cx, double cy, double size) {
    const auto box = [&](double l, double t, double r, double b) {
        return RECT{static_cast<LONG>(cx + l * size), static_cast<LONG>(cy + t * size),
                    static_cast<LONG>(cx + r * size), static_cast<LONG>(cy + b * size)};
    };
    FillOutlinedRoundedRect(dc, box(-0.28, -0.5, 0.28, -0.1), size * 0.05, 2, kPaper, kInk);
    FillOutlinedRoundedRect(dc, box(-0.48, -0.22, 0.48, 0.22), size * 0.12, 2, kPrinterBody, kInk);
    FillDisc(dc, {cx + size * 0.32, cy - size * 0.08}, size * 0.05, kGreen);
    FillOutlinedRoundedRect(dc, box(-0.32, 0.06, 0.32, 0.5), size * 0.05, 2, kPaper, kInk);
    const COLORREF lines[] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i) {
        const double y = cy + size * (0.19 + 0.1 * i);
        FillBar(dc, {cx - size * 0.18, y}, {cx + size * (0.18 - 0.07 * i), y}, size * 0.06, lines[i]);
    }
}

// A white cross, for going back without printing.
void DrawCrossPicture(HDC dc, double cx, double cy, double size) {
    const double reach = size * 0.3;
    for (const auto& [width, colour] : {std::pair{size * 0.34, kInk}, std::pair{size * 0.18, kPaper}}) {
        FillBar(dc, {cx - reach, cy - reach}, {cx + reach, cy + reach}, width, colour);
        FillBar(dc, {cx - reach, cy + reach}, {cx + reach, cy - reach}, width, colour);
    }
}

// A raised, rounded face on the tray; pressed, it sits down on its lip.
// Returns the face's rectangle.
RECT DrawRaisedFace(HDC dc, const RECT& r, COLORREF face, bool pressed) {
    gdi::FillSolidRect(dc, r, kTray);
    FillOutlinedRoundedRect(dc, RECT{r.left, r.top + kLip, r.right, r.bottom}, kButtonRadius, 3,
                            Darker(face, 0.35), kInk);
    const int sink = pressed ? kLip / 2 : 0;
    const RECT top{r.left, r.top + sink, r.right, r.bottom - kLip + sink};
    FillOutlinedRoundedRect(dc, top, kButtonRadius, 3, pressed ? Darker(face, 0.18) : face, kInk);
    if (!pressed) {
        const RECT shine{top.left + 7, top.top + 5, top.right - 7, top.top + (top.bottom - top.top) * 2 / 5};
        FillRoundedRect(dc, shine, kButtonRadius * 0.6, Lighter(face, 0.3));
    }
    return top;
}

// The largest type from `largest` down to two thirds of it in which the
// words take at most `room`: a language with longer words gets smaller type.
int FittingHeight(const std::string& text, int largest, bool bold, int outline, int room) {
    int height = largest;
    while (height > largest * 2 / 3 && WordsWidth(text, height, bold, outline) > room) --height;
    return height;
}

}  // namespace

std::string FitText(const std::string& utf8, int pixelHeight, bool bold, int maxWidth) {
    if (WordsWidth(utf8, pixelHeight, bold) <= maxWidth) return utf8;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    const auto codePoints = [](const std::string& s) {
        return static_cast<size_t>(
            std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    // The first `count` code points.
    const auto prefix = [&utf8](size_t count) {
        size_t seen = 0;
        for (size_t i = 0; i < utf8.size(); ++i) {
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
            if (seen++ == count) return utf8.substr(0, i);
        }
        return utf8;
    };
    // The longest prefix that fits with the ellipsis: widths grow with length.
    size_t fits = 0;
    size_t tooLong = codePoints(utf8);
    while (tooLong - fits > 1) {
        const size_t middle = (fits + tooLong) / 2;
        if (WordsWidth(prefix(middle) + kEllipsis, pixelHeight, bold) <= maxWidth) fits = middle;
        else tooLong = middle;
    }
    return prefix(fits) + kEllipsis;
}

void DrawDialogFace(HDC dc, const PrintDialogLayout& layout) {
    const RECT all{0, 0, layout.width, layout.height};
    gdi::FillSolidRect(dc, all, kTray);
    const RECT& caption = layout.caption;
    const int captionHeight = std::max<int>(1, caption.bottom - caption.top);
    for (int y = caption.top; y < caption.bottom; ++y) {
        gdi::FillSolidRect(dc, RECT{caption.left, y, caption.right, y + 1},
                           Mix(kSkyTop, kSkyBottom, static_cast<double>(y - caption.top) / captionHeight));
    }
    gdi::FillSolidRect(dc, RECT{caption.left, caption.bottom - 3, caption.right, caption.bottom}, kInk);
    const int pictureSize = 38;
    const int left = layout.printerHeading.left;
    DrawPrinterPicture(dc, left + pictureSize / 2.0, MiddleOf(caption) - 1.0, pictureSize);
    const int captionLeft = left + pictureSize + 12, captionRoom = caption.right - left - captionLeft;
    const std::string title = Translated("Print");
    DrawWords(dc, captionLeft, MiddleOf(caption) - 1, title, FittingHeight(title, kCaptionText, true, 3, captionRoom),
              true, kPaper, kInk, 3);
    for (const auto& [heading, words] : {std::pair{layout.printerHeading, Translated("Printer")},
                                         std::pair{layout.orientationHeading, Translated("Orientation")}}) {
        const int room = layout.width - 2 * heading.left;
        DrawWords(dc, heading.left, MiddleOf(heading), words, FittingHeight(words, kHeadingText, true, 0, room), true,
                  kInk);
    }
    gdi::FrameRect(dc, all, kInk, 4);
}

void DrawPrinterRow(HDC dc, const RECT& r, const std::string& label, bool chosen, bool pressed) {
    DrawCard(dc, r, chosen, pressed);
    DrawMark(dc, r, chosen);
    const int x = r.left + kTextInset;
    DrawWords(dc, x, MiddleOf(r), FitText(label, kRowText, chosen, r.right - kTextEndInset - x), kRowText, chosen,
              kInk);
}

void DrawOrientation(HDC dc, const RECT& r, const std::string& text, bool landscape, bool chosen, bool pressed) {
    DrawCard(dc, r, chosen, pressed);
    DrawMark(dc, r, chosen);
    // A small sheet, upright or on its side, with a sun on it.
    const int sheetWidth = landscape ? 44 : 32;
    const int sheetHeight = landscape ? 32 : 44;
    const int sheetLeft = r.left + kTextInset;
    const int sheetTop = (r.top + r.bottom - sheetHeight) / 2;
    const RECT sheet{sheetLeft, sheetTop, sheetLeft + sheetWidth, sheetTop + sheetHeight};
    FillOutlinedRoundedRect(dc, sheet, 4, 2, kPaper, chosen ? kOrange : kSoftInk);
    FillDisc(dc, {sheet.left + 11.0, sheet.top + 11.0}, 5, kYellow);
    const int room = r.right - kTextEndInset - (sheet.right + 16);
    DrawWords(dc, sheet.right + 16, MiddleOf(r), text, FittingHeight(text, kRowText, chosen, 0, room), chosen, kInk);
}

void DrawScrollButton(HDC dc, const RECT& r, bool up, bool usable, bool pressed) {
    const RECT face = DrawRaisedFace(dc, r, usable ? kGreen : kUnusable, pressed && usable);
    const double cx = (face.left + face.right) / 2.0, cy = (face.top + face.bottom) / 2.0;
    const std::vector<Spot> arrow = up ? std::vector<Spot>{{cx, cy - 13}, {cx + 18, cy + 11}, {cx - 18, cy + 11}}
                                       : std::vector<Spot>{{cx - 18, cy - 11}, {cx + 18, cy - 11}, {cx, cy + 13}};
    FillPolygon(dc, arrow, 0, usable ? kInk : kSoftInk);
    FillPolygon(dc, arrow, 2.5, kPaper);
}

void DrawActionButton(HDC dc, const RECT& r, const std::string& text, bool primary, bool pressed) {
    const RECT face = DrawRaisedFace(dc, r, primary ? kPurple : kRed, pressed);
    // The picture and the word side by side in the middle of the face.
    constexpr int kPicture = 30;
    constexpr int kGap = 8;
    constexpr int kOutline = 2;
    constexpr int kEdge = 10;  // between the face's edge and the picture or the word
    const int room = face.right - face.left - 2 * kEdge - kPicture - kGap;
    const int height = FittingHeight(text, kButtonText, true, kOutline, room);
    const int word = WordsWidth(text, height, true, kOutline);
    const int left = (face.left + face.right - (kPicture + kGap + word)) / 2;
    const int cy = MiddleOf(face);
    if (primary) DrawPrinterPicture(dc, left + kPicture / 2.0, cy, kPicture);
    else DrawCrossPicture(dc, left + kPicture / 2.0, cy, kPicture);
    DrawWords(dc, left + kPicture + kGap, cy, text, height, true, kPaper, kInk, kOutline);
}

}  // namespace platform::printing
