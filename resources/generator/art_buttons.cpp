// The push buttons: a rounded, raised face with a picture and a word; pressed,
// the face sinks 2 pixels down and right, darker, with an inner shadow.
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "resources/generator/art_pictograms.h"
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"
#include "resources/generator/screen_layout.h"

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
        case ButtonKind::Quit: return {kRed, Words("Quit"), DrawDoor};
        case ButtonKind::Print: return {kPurple, Words("Print"), DrawPrinter};
        case ButtonKind::Clear: return {kTeal, Words("Clear"), DrawSponge};
        case ButtonKind::Info: return {kBlue, Words("Info"), DrawInfoSign};
        case ButtonKind::Up: return {kGreen, Words("Up"), UpArrow};
        case ButtonKind::Down: return {kGreen, Words("Down"), DownArrow};
        case ButtonKind::Ok: return {kGreen, Words("OK"), DrawTick};
        case ButtonKind::Goodbye: return {kOrange, Words("Bye!"), DrawHeart};
    }
    return {kBlue, nullptr, nullptr};
}

constexpr double kMargin = 2.5;  // tray showing around the button
constexpr double kLip = 4.0;     // depth of the raised face
constexpr double kLabelOutline = 2.0;
constexpr double kLabelGap = 4.5;  // across, between the face's outline and the word
constexpr double kPictureGap = 2.0;  // up and down, between the picture, the word and the outline
constexpr double kPictureToWord = 5;  // across, on a wide button
constexpr int kLargestLabel = 28;
constexpr int kSmallestLabel = 9;

// The face of a button, outline included, before it is pressed.
struct Face {
    double x, y, w, h;
};
Face FaceOf(int width, int height) { return {kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin - kLip}; }

// A wide button has its picture on the left and its word beside it; the
// others have the picture above the word.
bool IsWide(int width, int height) { return width > 2 * height; }
double WidePictureSize(const Face& f) { return f.h * 0.8; }
double PictureLeft(const Face& f) { return f.x + kOutline + 6; }

// Room for the word, across.
double LabelWidth(int width, int height) {
    const Face f = FaceOf(width, height);
    if (IsWide(width, height)) {
        return f.x + f.w - kOutline - 6 - (PictureLeft(f) + WidePictureSize(f) + kPictureToWord);
    }
    return f.w - 2 * (kOutline + kLabelGap);
}

bool IsCommand(ButtonKind kind) { return static_cast<int>(kind) <= static_cast<int>(ButtonKind::Down); }

// The six command buttons share one type size, the largest at which each
// word fits on its own button, and one baseline on the upright buttons, low
// enough for a descender.
struct CommandLabels {
    int pixels = kLargestLabel;
    double lowest = 0;  // the deepest ink below the baseline
};

// Worked out once for each language.
const CommandLabels& Commands() {
    static std::map<std::string, CommandLabels> byLanguage;
    auto known = byLanguage.find(DrawingLanguage());
    if (known != byLanguage.end()) return known->second;
    const CommandLabels labels = [] {
        Canvas scratch(1, 1);
        CommandLabels result;
        constexpr std::array kinds{ButtonKind::Quit, ButtonKind::Print, ButtonKind::Clear,
                                   ButtonKind::Info, ButtonKind::Up,    ButtonKind::Down};
        for (ButtonKind kind : kinds) {
            const Box& box = kCommandButtons[static_cast<int>(kind)].box;
            result.pixels = std::min(result.pixels, FittingPixels(scratch.Cr(), LookOf(kind).word, kLabelOutline,
                                                                  LabelWidth(box.width, box.height), kLargestLabel,
                                                                  kSmallestLabel, Font));
        }
        for (ButtonKind kind : kinds) {
            result.lowest =
                std::max(result.lowest, SetWords(scratch.Cr(), LookOf(kind).word, Font(result.pixels), kLabelOutline).bottom);
        }
        return result;
    }();
    return byLanguage.emplace(DrawingLanguage(), labels).first->second;
}

int LabelPixels(ButtonKind kind, int width, int height) {
    if (IsCommand(kind)) return Commands().pixels;
    Canvas scratch(1, 1);
    return FittingPixels(scratch.Cr(), LookOf(kind).word, kLabelOutline, LabelWidth(width, height), kLargestLabel,
                         kSmallestLabel, Font);
}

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

    const std::string font = Font(LabelPixels(kind, width, height));
    const SetLine label = SetWords(cr, look.word, font, kLabelOutline);
    if (!pressed)
        NoteWords(cr, std::string("button ") + look.word, look.word, font, label.width, LabelWidth(width, height));
    const double cy = y + h / 2;
    if (IsWide(width, height)) {
        // Picture and word side by side, the pair in the middle of the face.
        const Face f = FaceOf(width, height);
        const double pictureSize = WidePictureSize(f);
        const double pair = pictureSize + kPictureToWord + label.width;
        const double left = std::max(PictureLeft(f), f.x + (f.w - pair) / 2) + shift;
        look.picture(cr, left + pictureSize / 2, cy, pictureSize);
        DrawSetLine(cr, label, left + pictureSize + kPictureToWord, cy - (label.top + label.bottom) / 2, kPaper, kInk,
                    kLabelOutline);
    } else {
        // The word low on the face, the picture filling the room above it.
        const double lowest = IsCommand(kind) ? Commands().lowest : label.bottom;
        const double baseline = y + h - kOutline - kPictureGap - lowest;
        const double roomTop = y + kOutline + kPictureGap, roomBottom = baseline + label.top - kPictureGap;
        const double pictureSize = roomBottom - roomTop;
        look.picture(cr, x + (w - shift) / 2, (roomTop + roomBottom) / 2, pictureSize);
        DrawSetLine(cr, label, x + (w - shift - label.width) / 2, baseline, kPaper, kInk, kLabelOutline);
    }
    return canvas;
}

}  // namespace art
