// The contact sheet: mock-ups of the screens and every picture on one PNG.
#include "resources/generator/contact_sheet.h"

#include <cstring>

#include "page/palette.h"
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_style.h"
#include "resources/generator/screen_layout.h"

namespace {

using art::Canvas;

constexpr int kGap = 24;

// A w x h area of a picture, copied to (x, y) of the target.
void Place(Canvas& target, const Canvas& source, int sx, int sy, int w, int h, double x, double y) {
    cairo_t* cr = target.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // As in CopyArea the offset puts (sx, sy) on (x, y), but the default operator blends, so
    // transparent parts let the sheet show through. The clip hides the rest of the source, such as
    // the other title strips.
    cairo_set_source_surface(cr, source.Surface(), x - sx, y - sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PlaceWhole(Canvas& target, const Canvas& source, double x, double y) {
    Place(target, source, 0, 0, source.Width(), source.Height(), x, y);
}

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    // Too short a buffer gives 0, which PagePicture then rejects as a width or height. The copy by
    // memcpy allows the unaligned offsets of a bitmap file and takes the bytes in the machine's
    // own order.
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The page file's pixels in the palette's colours (8-bit or 1-bit pages);
// a blank page when the file is not one.
std::unique_ptr<Canvas> PagePicture(const PageFile* page) {
    auto canvas = std::make_unique<Canvas>(844, 588);
    const PaletteColour& blank = builtInColours[kBlankIndex];
    // Filled before any check, so every early return below hands back a blank page.
    art::Fill(canvas->Cr(), art::FromBytes(blank.red, blank.green, blank.blue));
    if (!page) return canvas;
    const std::vector<uint8_t>& b = page->bytes;
    // Fixed places in a BMP file: the offset of the pixels at 10, width at 18, height at 22 and
    // bits a pixel at 28.
    const uint32_t offBits = Read32(b, 10);
    const auto width = static_cast<int32_t>(Read32(b, 18)), height = static_cast<int32_t>(Read32(b, 22));
    const uint16_t bits = b.size() > 29 ? static_cast<uint16_t>(b[28] | (b[29] << 8)) : 0;
    // The height must be positive, which in a BMP means the bottom row comes first. A top-down
    // file has a negative height and shows as blank.
    if (width != 844 || height != 588 || (bits != 8 && bits != 1)) return canvas;
    // BMP rows are padded to 4 bytes. 844 is already a multiple of 4; at 1 bit a row needs 106
    // bytes and is padded to 108.
    const size_t stride = bits == 8 ? 844 : 108;
    // All 588 rows must lie inside the file, 496,272 bytes at 8 bits or 63,504 at 1 bit, since the
    // loop below reads without further checks.
    if (offBits + stride * 588 > b.size()) return canvas;
    // Cairo needs the flush before its pixels are written directly, and the mark_dirty after the
    // loop to notice the change.
    cairo_surface_flush(canvas->Surface());
    unsigned char* data = cairo_image_surface_get_data(canvas->Surface());
    const int rowBytes = cairo_image_surface_get_stride(canvas->Surface());
    for (int y = 0; y < 588; ++y) {
        // Turns the picture the right way up: y = 0 reads file row 587, the last one stored.
        const uint8_t* row = b.data() + offBits + stride * static_cast<size_t>(587 - y);
        for (int x = 0; x < 844; ++x) {
            // In a 1-bit page a set bit is blank paper and a clear one outline, with the leftmost
            // pixel in the top bit: x = 10 is byte 1 shifted right by 5. The file's own colour
            // table is not used.
            int index = bits == 8 ? row[x] : ((row[x / 8] >> (7 - x % 8)) & 1 ? kBlankIndex : kOutlineIndex);
            // An index past the built-in colours is drawn black. Pixels are written with full
            // alpha, so premultiplied and straight colour are the same.
            const PaletteColour c = index < kBuiltInColours ? builtInColours[index] : PaletteColour{0, 0, 0};
            *reinterpret_cast<uint32_t*>(data + y * rowBytes + 4 * x) =
                0xFF000000u | (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
        }
    }
    cairo_surface_mark_dirty(canvas->Surface());
    return canvas;
}

// The coloring screen at start: group 1 chosen, its first swatch selected.
std::unique_ptr<Canvas> ColoringScreen(const Catalogue& catalogue, const std::vector<PageFile>& pages) {
    auto screen = std::make_unique<Canvas>(1024, 768);
    const Canvas& topBottom = catalogue.Bitmap("TopBottomBorder");
    const Canvas& leftRight = catalogue.Bitmap("LeftRightBorder");
    // The reverse of AddBorders: each double strip is split again and its halves go to opposite
    // edges, around the 844 by 588 page.
    Place(*screen, topBottom, 0, 0, 1024, 90, 0, 0);
    Place(*screen, topBottom, 0, 90, 1024, 90, 0, 678);
    Place(*screen, leftRight, 0, 0, 90, 588, 0, 90);
    Place(*screen, leftRight, 90, 0, 90, 588, 934, 90);
    // Without pages the null pointer gives a blank page instead of failing.
    PlaceWhole(*screen, *PagePicture(pages.empty() ? nullptr : &pages[0]), art::kDrawingArea.x, art::kDrawingArea.y);
    // Strip index 4 of the titles is shown whichever page comes first in the list.
    Place(*screen, catalogue.Bitmap("Titles"), 0, 40 * 4, 196, 40, art::kTitleStrip.x, art::kTitleStrip.y);
    for (const art::PlacedButton& button : art::kCommandButtons) {
        PlaceWhole(*screen, catalogue.Bitmap(button.upName), button.box.x, button.box.y);
    }
    // Counted from 0, so this is the second tab, bitmap 92, with swatches 129 to 156.
    constexpr int kGroup = 1;
    for (int g = 0; g < 8; ++g) {
        // A tab bitmap holds two 65-pixel states one above the other; the chosen tab shows the
        // lower one.
        Place(*screen, catalogue.Bitmap(91 + g), 0, g == kGroup ? 65 : 0, 60, 65, art::kTabX[g], art::kTabY);
    }
    for (int s = 0; s < 28; ++s) {
        // A swatch holds its states side by side: released at column 0, selected at column 64.
        Place(*screen, catalogue.Bitmap(101 + 28 * kGroup + s), s == 0 ? 64 : 0, 0, 64, 64, art::kSwatchSpots[s].x,
              art::kSwatchSpots[s].y);
    }
    return screen;
}

std::unique_ptr<Canvas> IntroScreen(const Catalogue& catalogue) {
    auto screen = std::make_unique<Canvas>(1024, 768);
    const Canvas& tile = catalogue.Bitmap("DotPattern");
    // Steps of 8 in both directions cover the screen with 128 by 96 tiles, so the tile must be at
    // least 8 by 8 to leave no gaps.
    for (int y = 0; y < 768; y += 8) {
        for (int x = 0; x < 1024; x += 8) PlaceWhole(*screen, tile, x, y);
    }
    PlaceWhole(*screen, catalogue.Bitmap("IntroScr"), art::kIntroPicture.x, art::kIntroPicture.y);
    PlaceWhole(*screen, catalogue.Bitmap("OKButtonUp"), art::kIntroOk.x, art::kIntroOk.y);
    return screen;
}

void Label(Canvas& sheet, const std::string& text, double x, double y) {
    art::TextAt(sheet.Cr(), text, "DejaVu Sans Bold 16px", x, y, art::kInk);
}

}  // namespace

bool WriteContactSheet(const Catalogue& catalogue, const std::vector<PageFile>& pages, const std::string& path) {
    const int width = 2 * 1024 + 3 * kGap;
    const int pagesHeight = static_cast<int>((pages.size() + 1) / 2) * (588 + 40);
    const int height = 2 * (768 + 40) + 70 + 150 + 16 * 68 + 40 + 6 * 44 + 40 + pagesHeight + 2 * kGap;
    Canvas sheet(width, height);
    art::Fill(sheet.Cr(), art::Hex(0xDDDDDD));

    std::unique_ptr<Canvas> coloring = ColoringScreen(catalogue, pages);
    Label(sheet, "Coloring screen", kGap, 8);
    PlaceWhole(sheet, *coloring, kGap, 32);
    Label(sheet, "Intro screen", 2 * kGap + 1024, 8);
    PlaceWhole(sheet, *IntroScreen(catalogue), 2 * kGap + 1024, 32);

    const int row2 = 32 + 768 + 40;
    Label(sheet, "About box over the coloring screen", kGap, row2 - 24);
    PlaceWhole(sheet, *coloring, kGap, row2);
    PlaceWhole(sheet, catalogue.Bitmap("AboutTextFrame"), kGap + art::kAboutBox.x, row2 + art::kAboutBox.y);
    PlaceWhole(sheet, catalogue.Bitmap("OKButtonUp"), kGap + art::kAboutBox.x + art::kAboutOk.x,
               row2 + art::kAboutBox.y + art::kAboutOk.y);
    Label(sheet, "Goodbye screen", 2 * kGap + 1024, row2 - 24);
    PlaceWhole(sheet, catalogue.Bitmap("EndingScrn"), 2 * kGap + 1024, row2);
    PlaceWhole(sheet, catalogue.Bitmap("QuitBtnUpEnd"), 2 * kGap + 1024 + art::kEndingButton.x,
               row2 + art::kEndingButton.y);

    // Every button released and pressed, the tabs, the cursor and the icons.
    int y = row2 + 768 + 40;
    double x = kGap;
    Label(sheet, "Buttons (released, pressed), tabs, cursor (4x), icons", kGap, y - 24);
    for (const CataloguePicture& picture : catalogue.bitmaps) {
        if (!picture.name.empty() && picture.image->Width() <= 128 && picture.image->Height() <= 60 &&
            picture.name != "DotPattern") {
            if (x + picture.image->Width() > width - kGap) {
                x = kGap;
                y += 64;
            }
            PlaceWhole(sheet, catalogue.Bitmap(picture.name), x, y);
            x += picture.image->Width() + 8;
        }
    }
    x = kGap;
    y += 70;
    for (int g = 0; g < 8; ++g, x += 70) PlaceWhole(sheet, catalogue.Bitmap(91 + g), x, y);
    cairo_t* cr = sheet.Cr();
    cairo_save(cr);
    cairo_translate(cr, x + 20, y);
    cairo_scale(cr, 4, 4);
    cairo_rectangle(cr, 0, 0, 32, 32);
    art::SetColour(cr, art::kSky);
    cairo_fill(cr);
    cairo_set_source_surface(cr, catalogue.editCursor->Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    x += 180;
    for (const auto& icon : catalogue.icons) {
        PlaceWhole(sheet, *icon, x, y);
        x += icon->Width() + 16;
    }
    // The swatches, 14 a row, then the titles, 10 a row, then the pages.
    y += 150;
    Label(sheet, "Swatches 101 to 324 (released, selected)", kGap, y - 24);
    for (int c = 1; c <= 224; ++c) {
        PlaceWhole(sheet, catalogue.Bitmap(100 + c), kGap + ((c - 1) % 14) * 132, y + ((c - 1) / 14) * 68);
    }
    y += 16 * 68 + 40;
    Label(sheet, "The 51 title strips", kGap, y - 24);
    const Canvas& titles = catalogue.Bitmap("Titles");
    for (int t = 0; t < art::kTitleCount; ++t) {
        Place(sheet, titles, 0, 40 * t, 196, 40, kGap + (t % 10) * 204, y + (t / 10) * 44);
    }
    // The six pages at 1:1, two a row.
    y += 6 * 44 + 40;
    for (size_t p = 0; p < pages.size(); ++p) {
        const int px = kGap + static_cast<int>(p % 2) * (844 + kGap), py = y + static_cast<int>(p / 2) * (588 + 40);
        Label(sheet, "Page " + pages[p].name, px, py - 24);
        PlaceWhole(sheet, *PagePicture(&pages[p]), px, py);
    }
    return cairo_surface_write_to_png(sheet.Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
