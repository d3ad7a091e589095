// The full pictures: the intro picture and its background tile, the goodbye
// screen and the about box.
#include <cmath>

#include "resources/generator/art_pictograms.h"
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"
#include "resources/generator/screen_layout.h"

namespace art {

namespace {

// Composes whole pictures from the kit's fills and text and the pictograms, painting from the
// background forwards: sky, rainbow, sun and clouds, hills, then flowers, lettering and the place
// for a button. Positions are mostly fixed pixels tuned to one picture size, while the boxes from
// screen_layout.h set the canvas sizes and the button places. FillGradient keeps its path, so it
// is followed by cairo_new_path before the next shape begins.
constexpr Colour kIntroBackground = Hex(0x96C7D6);  // RGB (150, 199, 214)
constexpr Colour kLetterColours[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple, kPink};
// Taken from the array, so adding a colour needs no second change; LetterText wraps round at this
// count.
constexpr int kLetterColourCount = sizeof(kLetterColours) / sizeof(kLetterColours[0]);

void Rainbow(cairo_t* cr, double cx, double cy, double radius, double band) {
    const Colour bands[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    // Flat ends stop the bands exactly on the line through cy; round ones would bulge below it.
    // Round caps, which Canvas starts with, are set again at the end.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < 6; ++i) {
        // pi to 2 pi is the upper half, as y grows downwards. `radius` is the middle of the
        // outermost band: with radius 180 and band 13 the rainbow spans 186.5 down to 108.5.
        cairo_arc(cr, cx, cy, radius - i * band, M_PI, 2 * M_PI);
        SetColour(cr, bands[i]);
        cairo_set_line_width(cr, band);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// Rolling green hills from y to the bottom of a picture `width` wide.
void Hills(cairo_t* cr, double width, double y, double bottom) {
    // The shape goes 10 beyond the left, right and bottom edges, so its ink line falls outside the
    // picture there and only the crest shows one.
    cairo_move_to(cr, -10, bottom + 10);
    cairo_line_to(cr, -10, y + 20);
    cairo_curve_to(cr, width * 0.2, y - 30, width * 0.4, y + 30, width * 0.6, y + 5);
    cairo_curve_to(cr, width * 0.75, y - 15, width * 0.9, y - 5, width + 10, y + 15);
    cairo_line_to(cr, width + 10, bottom + 10);
    cairo_close_path(cr);
    FillAndOutline(cr, kGreen, kInk, kOutline);
}

struct Flower {
    double x, y;
    Colour petals;
};

void DrawFlower(cairo_t* cr, const Flower& flower) {
    // Five petals 72 degrees apart, reaching 12.5 from the centre. The middle is painted last to
    // cover where they meet.
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5;
        cairo_arc(cr, flower.x + std::cos(a) * 7, flower.y + std::sin(a) * 7, 5.5, 0, 2 * M_PI);
        FillAndOutline(cr, flower.petals, kInk, 1.5);
    }
    cairo_arc(cr, flower.x, flower.y, 4.5, 0, 2 * M_PI);
    FillAndOutline(cr, kOrange, kInk, 1.5);
}

// Flowers along hills at y, a picture `width` wide; the middle stays clear for a button.
void HillFlowers(cairo_t* cr, double width, double y) {
    const Colour petals[] = {kPink, kYellow, kRed, kPaper, kPurple};
    for (int i = 0; i < 7; ++i) {
        // Slot 3 would stand at 0.07 + 3 * 0.145 = 0.505 of the width, almost exactly in the
        // middle.
        if (i == 3) continue;
        DrawFlower(cr, {width * (0.07 + i * 0.145), y + 38 + (i % 2) * 14, petals[i % 5]});
    }
}

// A cream tray with a soft shadow where a button goes.
void ButtonTray(cairo_t* cr, const Box& button) {
    // Leaves a margin of 6 around the button, so a 100 x 40 button gets a 112 x 52 tray.
    // SoftShadow keeps the path, which is then filled as the tray itself.
    RoundedRect(cr, button.x - 6, button.y - 6, button.width + 12, button.height + 12, 16);
    SoftShadow(cr, 2.5, 3, 0.35);
    FillAndOutline(cr, kTray, kInk, kOutline);
}

}  // namespace

// The tile is one flat colour, the same one DrawIntroPicture leaves in its corners, so the two
// must change together.
std::unique_ptr<Canvas> DrawDotPattern() {
    auto canvas = std::make_unique<Canvas>(8, 8);
    Fill(canvas->Cr(), kIntroBackground);
    return canvas;
}

std::unique_ptr<Canvas> DrawIntroPicture() {
    const Box& place = kIntroPicture;
    auto canvas = std::make_unique<Canvas>(place.width, place.height);
    cairo_t* cr = canvas->Cr();
    const double w = place.width, h = place.height;
    // The OK button lies on the picture, so it is drawn in the picture's own coordinates.
    const Box ok{kIntroOk.x - place.x, kIntroOk.y - place.y, kIntroOk.width, kIntroOk.height};
    Fill(cr, kIntroBackground);
    RoundedRect(cr, 3, 3, w - 6, h - 6, 30);
    // Everything up to the matching restore is cut to the rounded card, so hills and path can run
    // past its edges.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillGradient(cr, h, Hex(0x9BE3FF), Hex(0xE8F8FF));
    // Otherwise the rainbow's first arc would be joined to the card's outline and stroked with it.
    cairo_new_path(cr);
    Rainbow(cr, w / 2, 232, 180, 13);
    DrawSun(cr, 50, 50, 25);
    // The clouds sit over the flat feet of the rainbow, so they must come after it.
    DrawCloud(cr, w / 2 - 168, 228, 96);
    DrawCloud(cr, w / 2 + 170, 228, 96);
    Hills(cr, w, 360, h);
    // A sandy path up to OK, so the green button stands out from the grass.
    const double left = ok.x, right = ok.x + ok.width, top = ok.y - 46;
    cairo_move_to(cr, left - 84, h + 10);
    // The path narrows from 84 beside the button at the bottom to 34 at its sides and arches over
    // it. `top` is only where the control points lie; the arch itself peaks at ok.y - 30.5.
    cairo_curve_to(cr, left - 44, h - 20, left - 36, ok.y + 34, left - 34, ok.y + 16);
    cairo_curve_to(cr, left - 32, top, right + 32, top, right + 34, ok.y + 16);
    cairo_curve_to(cr, right + 36, ok.y + 34, right + 44, h - 20, right + 84, h + 10);
    cairo_close_path(cr);
    FillAndOutline(cr, kTray, kInk, kOutline);
    // Flowers in the grass on either side of the clearing.
    const Flower flowers[] = {{36, 398, kPink},    {100, 414, kYellow}, {62, 446, kRed},
                              {364, 414, kPurple}, {426, 398, kPaper},  {400, 446, kPink}};
    for (const Flower& flower : flowers) DrawFlower(cr, flower);
    cairo_restore(cr);
    // The border is stroked after the clip is lifted, which would have cut away its outer half.
    // The path was used up, so it is built again; set in by 3 and 5 wide, the line stays within
    // the canvas.
    RoundedRect(cr, 3, 3, w - 6, h - 6, 30);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);

    // The name on the rainbow, the star under it, the crayons below, each clear of the others.
    LetterText(cr, "Tintwell", Font(72), w / 2, 116, kLetterColours, kLetterColourCount, kInk, 5);
    DrawStar(cr, w / 2, 214, 50, kYellow);
    Text(cr, "17", Font(36), w / 2, 220, kPaper, 60, kInk, 3.5);
    const Colour crayons[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink};
    for (int i = 0; i < 7; ++i) {
        const double x = 70 + i * 53.0;
        // Tips and blunt ends shift opposite ways, so the crayons fan out from the upright middle
        // one. The first has its tip at 58 and its end at 76, the last 400 and 382.
        DrawCrayon(cr, x + (i - 3) * 4.0, 282, x - (i - 3) * 2.0, 350, 20, crayons[i]);
    }
    return canvas;
}

std::unique_ptr<Canvas> DrawEndingScreen() {
    auto canvas = std::make_unique<Canvas>(1024, 768);
    cairo_t* cr = canvas->Cr();
    cairo_rectangle(cr, 0, 0, 1024, 768);
    FillGradient(cr, 768, Hex(0x7FD1F5), Hex(0xFFF1C1));
    cairo_new_path(cr);
    Rainbow(cr, 512, 640, 470, 26);
    DrawSun(cr, 860, 130, 62);
    DrawCloud(cr, 150, 120, 200);
    DrawCloud(cr, 620, 80, 150);
    Hills(cr, 1024, 600, 768);
    HillFlowers(cr, 1024, 600);
    // Long words shrink to fit, down to half their size.
    const char* byeBye = Words("Bye-bye!");
    constexpr double kByeByeRoom = 960, kSeeYouRoom = 900;
    LetterText(cr, byeBye, Font(150), 512, 340, kLetterColours, kLetterColourCount, kInk, 7, kByeByeRoom);
    NoteWords(cr, "goodbye screen", byeBye, Font(75), InkWidth(cr, byeBye, Font(75)), kByeByeRoom);
    const char* seeYou = Words("See you soon!");
    Text(cr, seeYou, Font(56), 512, 480, kPaper, kSeeYouRoom, kInk, 5);
    NoteWords(cr, "goodbye screen", seeYou, Font(28), InkWidth(cr, seeYou, Font(28)), kSeeYouRoom);
    for (const auto& star : {std::pair{140.0, 440.0}, {884.0, 440.0}, {300.0, 560.0}, {724.0, 560.0}}) {
        DrawStar(cr, star.first, star.second, 30, kYellow);
    }
    ButtonTray(cr, kEndingButton);
    return canvas;
}

std::unique_ptr<Canvas> DrawAboutFrame(const std::string& version) {
    auto canvas = std::make_unique<Canvas>(kAboutBox.width, kAboutBox.height);
    cairo_t* cr = canvas->Cr();
    const double w = kAboutBox.width, h = kAboutBox.height;
    Fill(cr, kTray);
    cairo_rectangle(cr, 0, 0, w, 74);
    FillGradient(cr, 74, Hex(0x7FD1F5), Hex(0xB9E9FF));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 74);
    cairo_line_to(cr, w, 74);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    LetterText(cr, "Tintwell 17", Font(40), w / 2, 34, kLetterColours, kLetterColourCount, kInk, 3.5);
    const std::string versionLine = platform::WithValue(Words("Version %s"), version);
    Text(cr, versionLine, Font(13), w / 2, 62, kInk, w - 40);
    NoteWords(cr, "about box", versionLine, Font(13), InkWidth(cr, versionLine, Font(13)), w - 40);

    struct KeyRow {
        const char* keys;
        const char* does;
    };
    const KeyRow rows[] = {
        {"C", N_("Clear the page")},
        {"I", N_("Show this box")},
        {"P", N_("Print the page")},
        {"Q", N_("Quit")},
        {"PgUp  \xE2\x86\x91", N_("Previous page")},
        {"PgDn  \xE2\x86\x93", N_("Next page")},
        {"Enter", N_("Start colouring")},
        {"M", N_("Music off / on")},
        {"Ctrl+Z", N_("Undo")},
        {"Ctrl+Y", N_("Redo")},
        {"Ctrl+Shift+Z", N_("Redo")},
    };
    // Eleven rows fit above the OK button at this spacing, in type as large as the room allows.
    constexpr double kRowSpacing = 19.0, kKeyLeft = 22, kKeyWidth = 112, kWordsLeft = kKeyLeft + kKeyWidth + 12;
    // What a key does has the room from kWordsLeft to kRowRoomEnd from the
    // right edge, in smaller type where a language needs more.
    constexpr int kRowPixels = 16, kSmallestRowPixels = 10;
    constexpr double kRowRoomEnd = 12;
    const double rowRoom = w - kWordsLeft - kRowRoomEnd;
    double y = 86;
    for (const KeyRow& row : rows) {
        RoundedRect(cr, kKeyLeft, y - 9, kKeyWidth, 18, 7);
        FillAndOutline(cr, kPaper, kInk, 2.0);
        Text(cr, row.keys, Font(14), kKeyLeft + kKeyWidth / 2, y, kInk, kKeyWidth - 10);
        const char* does = Words(row.does);
        int pixels = kRowPixels;
        while (pixels > kSmallestRowPixels && InkWidth(cr, does, Font(pixels)) > rowRoom) --pixels;
        const double width = InkWidth(cr, does, Font(pixels));
        TextAt(cr, does, Font(pixels), RightToLeft() ? w - kRowRoomEnd - width : kWordsLeft,
               y - 10 + (kRowPixels - pixels) / 2.0, kInk);
        NoteWords(cr, "about box key list", does, Font(pixels), width, rowRoom);
        y += kRowSpacing;
    }
    ButtonTray(cr, kAboutOk);
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return canvas;
}

}  // namespace art
