// The drawing kit: canvas, colours, rounded shapes and text.
#include "resources/generator/art_kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/kernel/utf8.h"

namespace art {

// Turns plain numbers into cairo and pango drawing: colour sums, an owned image with its context,
// path helpers and lines of text. Shapes are built as the context's current path and then painted,
// so what a helper does with that path matters: FillGradient and SoftShadow keep it, while
// FillAndOutline uses it up. Text goes through LayoutOf, whose result the caller releases, and
// outlined lettering through StrokeOrFill. SetWords measures a line without painting it;
// DrawSetLine paints that result later, and FittingPixels repeats the measuring to choose a size.
Colour FromBytes(uint8_t r, uint8_t g, uint8_t b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Moves each channel from a towards b: t 0 gives a, t 1 gives b. t isn't clamped, so values
// outside 0 to 1 overshoot. Lighter by 0.45 takes a channel of 0.2 to 0.2 + 0.8 * 0.45 = 0.56.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Darker(Colour c, double amount) { return Mix(c, {0, 0, 0}, amount); }
Colour Lighter(Colour c, double amount) { return Mix(c, {1, 1, 1}, amount); }

// The members are initialised in the order the class declares them, so the surface exists before
// the context is made on it. Keep m_surface declared ahead of m_cr.
Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

uint32_t Canvas::At(int x, int y) const {
    // Cairo may still hold drawing back; the flush puts it into the memory read below.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // Rows are stride bytes apart, which may be more than 4 * width, so y is scaled by the stride
    // and only x by the pixel size. Nothing checks the range: x and y must lie inside the canvas.
    return *reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride + 4 * static_cast<size_t>(x));
}

void SetColour(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Paints the whole clip area and ignores the current path.
void Fill(cairo_t* cr, Colour c) {
    SetColour(cr, c);
    cairo_paint(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap; capped there, the
    // ends become half circles.
    r = std::min({r, w / 2, h / 2});
    constexpr double kQuarter = std::numbers::pi / 2;
    // Without a new sub-path the first arc would be joined by a line to wherever the path last
    // stood. It also lets several rectangles share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

// The gradient is laid out in the context's coordinates, not the shape's: y 0 is the top colour
// even if the shape starts lower, and beyond `height` the bottom colour goes on. The path is still
// there afterwards, so callers who are done with it must call cairo_new_path.
void FillGradient(cairo_t* cr, double height, Colour top, Colour bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so only ours is dropped.
    cairo_pattern_destroy(gradient);
}

void FillAndOutline(cairo_t* cr, Colour fill, Colour line, double width) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // A stroke straddles the path. Clipping to the shape cuts off the outer half, so a line of 2 *
    // width shows exactly `width`, all of it inside. The restore lifts the clip again.
    cairo_clip_preserve(cr);
    SetColour(cr, line);
    cairo_set_line_width(cr, 2 * width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void SoftShadow(cairo_t* cr, double dx, double dy, double alpha) {
    cairo_save(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    // Goes from the farthest and widest copy to the nearest. With dy 3 and alpha 0.35 the copies
    // lie 3, 2 and 1 down, their strokes are 4.5, 3 and 1.5 wide, and each is painted at 0.175, so
    // the shade builds up where they overlap.
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, dx * i / 3.0, dy * i / 3.0);
        cairo_append_path(cr, path);
        // Points are fixed when they are appended, so the shift can be undone before painting and
        // doesn't add up over the rounds.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.2, alpha / 2.0);
        cairo_set_line_width(cr, i * 1.5);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
    // The last round consumed the path; the copy is put back for the caller to fill.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

namespace {

// The caller owns the layout and must g_object_unref it. The layout copies the font description,
// so ours is freed at once.
PangoLayout* LayoutOf(cairo_t* cr, const std::string& text, const std::string& font) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Outlined text is drawn in two passes over its letters: pass 0 strokes the
// outline of the current path, pass 1 fills it.
void StrokeOrFill(cairo_t* cr, int pass, Colour outline, double outlineWidth, Colour fill) {
    if (pass == 0) {
        SetColour(cr, outline);
        // Doubled because half of the stroke falls inside the letter, where pass 1 paints over it.
        cairo_set_line_width(cr, 2 * outlineWidth);
        cairo_stroke(cr);
    } else {
        SetColour(cr, fill);
        cairo_fill(cr);
    }
}

}  // namespace

double Text(cairo_t* cr, const std::string& text, const std::string& font, double cx, double cy, Colour fill,
            double maxWidth, Colour outline, double outlineWidth) {
    PangoLayout* layout = LayoutOf(cr, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Only ever shrinks: ink 120 wide with maxWidth 84 gives 0.7. The outline isn't counted,
    // neither here nor in the returned width.
    const double scale = ink.width > maxWidth ? maxWidth / ink.width : 1.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Centres the visible ink rather than the layout box, whose side bearings and line height
    // would push the text off centre.
    cairo_move_to(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    pango_cairo_layout_path(cr, layout);
    if (outlineWidth > 0) {
        SetColour(cr, outline);
        // Dividing by the scale cancels the shrinking, so the outline keeps its thickness on the
        // canvas.
        cairo_set_line_width(cr, 2 * outlineWidth / scale);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
    g_object_unref(layout);
    return ink.width * scale;
}

void LetterText(cairo_t* cr, const std::string& text, const std::string& font, double cx, double cy,
                const Colour* colours, int colourCount, Colour outline, double outlineWidth, double maxWidth) {
    PangoLayout* layout = LayoutOf(cr, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double scale = ink.width > maxWidth ? maxWidth / ink.width : 1.0;
    // The colours change at each letter as a reader sees it (a cursor
    // position), set on the whole line so joined and combined letters keep
    // their shapes.
    int attrCount = 0;
    const PangoLogAttr* letters = pango_layout_get_log_attrs_readonly(layout, &attrCount);
    PangoAttrList* attributes = pango_attr_list_new();
    int letter = 0;
    size_t start = 0;
    for (size_t at = 0, character = 0; at <= text.size(); ++character) {
        size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        const bool boundary = at == text.size() || (character > 0 && static_cast<int>(character) < attrCount &&
                                                    letters[character].is_cursor_position);
        if (boundary && at > start) {
            const Colour c = colours[letter % colourCount];
            PangoAttribute* colour = pango_attr_foreground_new(static_cast<guint16>(c.r * 65535),
                                                               static_cast<guint16>(c.g * 65535),
                                                               static_cast<guint16>(c.b * 65535));
            colour->start_index = static_cast<guint>(start);
            colour->end_index = static_cast<guint>(at);
            pango_attr_list_insert(attributes, colour);
            if (text.compare(start, at - start, " ") != 0) ++letter;
            start = at;
        }
        if (at == text.size()) break;
        at = next;
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    // The whole outline first, so a letter's outline never covers its neighbour.
    pango_cairo_layout_path(cr, layout);
    SetColour(cr, outline);
    cairo_set_line_width(cr, 2 * outlineWidth / scale);
    cairo_stroke(cr);
    cairo_move_to(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

double InkWidth(cairo_t* cr, const std::string& text, const std::string& font) {
    PangoLayout* layout = LayoutOf(cr, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    return ink.width;
}

int MissingGlyphs(cairo_t* cr, const std::string& text, const std::string& font) {
    PangoLayout* layout = LayoutOf(cr, text, font);
    const int missing = pango_layout_get_unknown_glyphs_count(layout);
    g_object_unref(layout);
    return missing;
}

SetLine SetWords(cairo_t* cr, const std::string& text, const std::string& font, double outlineWidth) {
    SetLine line;
    line.font = font;
    double x = 0;
    double pixels = 0;
    std::vector<double> inkWidths;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            PangoLayout* layout = LayoutOf(cr, text.substr(at, end - at), font);
            PangoRectangle ink, logical;
            pango_layout_get_extents(layout, &ink, &logical);
            const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
            pixels = pango_font_description_get_size(pango_layout_get_font_description(layout)) /
                     static_cast<double>(PANGO_SCALE);
            g_object_unref(layout);
            const double inkX = ink.x / static_cast<double>(PANGO_SCALE);
            const double inkWidth = ink.width / static_cast<double>(PANGO_SCALE);
            if (!line.words.empty()) x += pixels * 0.16;
            line.words.push_back({text.substr(at, end - at), x + outlineWidth, inkX});
            inkWidths.push_back(inkWidth);
            x += inkWidth + 2 * outlineWidth;
            line.top = std::min(line.top, ink.y / static_cast<double>(PANGO_SCALE) - baseline - outlineWidth);
            line.bottom = std::max(line.bottom,
                                   (ink.y + ink.height) / static_cast<double>(PANGO_SCALE) - baseline + outlineWidth);
        }
        at = end + 1;
    }
    line.width = x;
    // Words of a right-to-left line go from the right end.
    if (platform::ReadsRightToLeft(text)) {
        for (size_t i = 0; i < line.words.size(); ++i) line.words[i].left = x - (line.words[i].left + inkWidths[i]);
    }
    return line;
}

void DrawSetLine(cairo_t* cr, const SetLine& line, double x, double baseline, Colour fill, Colour outline,
                 double outlineWidth) {
    // Without an outline the stroking pass is left out. The outline width should be the one given
    // to SetWords, as the word positions already have room for it.
    for (int pass = outlineWidth > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const SetLine::Word& word : line.words) {
            PangoLayout* layout = LayoutOf(cr, word.text, line.font);
            const double layoutBaseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
            // Taking off inkX puts the ink, not the layout's origin, at word.left; taking off the
            // layout's baseline lines up all words on one.
            cairo_move_to(cr, x + word.left - word.inkX, baseline - layoutBaseline);
            pango_cairo_layout_path(cr, layout);
            g_object_unref(layout);
            StrokeOrFill(cr, pass, outline, outlineWidth, fill);
        }
    }
}

int FittingPixels(cairo_t* cr, const std::string& text, double outlineWidth, double maxWidth, int largest,
                  int smallest, std::string (*font)(int pixels)) {
    int pixels = largest;
    while (pixels > smallest && SetWords(cr, text, font(pixels), outlineWidth).width > maxWidth) --pixels;
    // `smallest` is returned without being measured, so the result may still be too wide.
    return pixels;
}

void TextAt(cairo_t* cr, const std::string& text, const std::string& font, double x, double y, Colour fill) {
    PangoLayout* layout = LayoutOf(cr, text, font);
    cairo_move_to(cr, x, y);
    SetColour(cr, fill);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

}  // namespace art
