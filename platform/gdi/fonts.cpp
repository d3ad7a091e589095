// Fonts and text: making fonts, the DC's text colour and background mode,
// and TextOutA drawing through the installed text rasterizer.
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/gdi/gdi.h"
#include "platform/gdi/painting.h"
#include "platform/gdi/text_drawing.h"
#include "platform/gdi/text_rasterizer.h"

namespace {

// Keeps a font as a face, a pixel height and a bold flag, and turns it into pixels only when text
// is drawn. CreateFontA registers the new object so that LiveFont, and through it FontFaceOf and
// TextOutA, accepts the handle. The setters store state in the DC and return the previous value.
// TextOutA combines that state with the DC's font, has the rasterizer make a mask and paints it.
constexpr int kMaxFontHeight = 1000;
// What the system font looks like when a DC or control has no font of its own.
constexpr const char* kSystemFace = "sans";
constexpr int kSystemHeight = 16;

const FontObject* LiveFont(HGDIOBJ object) {
    if (!platform::gdi::IsLiveObject(object) || object->kind != GdiObject::Kind::Font) return nullptr;
    return static_cast<const FontObject*>(object);
}

}  // namespace

HFONT CreateFontA(int height, int, int, int, int weight, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  LPCSTR face) {
    // The longest face accepted has 31 characters; heights of 1000 and -1000 pass, 1001 fails.
    if (!face || std::strlen(face) >= LF_FACESIZE || std::abs(height) > kMaxFontHeight) return nullptr;
    FontObject* font = new (std::nothrow) FontObject;
    if (!font) return nullptr;
    font->face = face;
    // The sign is dropped, so -24 and 24 both give 24 pixels; 0 gives the system height of 16.
    font->pixelHeight = height == 0 ? kSystemHeight : std::abs(height);
    font->bold = weight >= FW_BOLD;
    platform::gdi::AdoptObject(font);
    return font;
}

std::string FontFaceOf(HGDIOBJ object) {
    const FontObject* font = LiveFont(object);
    return font ? font->face : std::string{};
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    if (!platform::gdi::IsLiveDC(dc)) return CLR_INVALID;
    COLORREF before = dc->textColor;
    dc->textColor = color;
    return before;
}

COLORREF GetTextColor(HDC dc) { return platform::gdi::IsLiveDC(dc) ? dc->textColor : CLR_INVALID; }

COLORREF SetBkColor(HDC dc, COLORREF color) {
    if (!platform::gdi::IsLiveDC(dc)) return CLR_INVALID;
    COLORREF before = dc->bkColor;
    dc->bkColor = color;
    return before;
}

int SetBkMode(HDC dc, int mode) {
    if (!platform::gdi::IsLiveDC(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int before = dc->bkMode;
    dc->bkMode = mode;
    return before;
}

int GetBkMode(HDC dc) { return platform::gdi::IsLiveDC(dc) ? dc->bkMode : 0; }

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    if (!platform::gdi::IsLiveDC(dc) || !text || length < 0) return FALSE;
    const FontObject* font = LiveFont(dc->font);
    // A font made with an empty face also counts as the system font, so its own height and weight
    // are ignored.
    const bool system = !font || font->face.empty();
    const std::string face = system ? kSystemFace : font->face;
    const int height = system ? kSystemHeight : font->pixelHeight;
    const bool bold = system || font->bold;
    platform::TextMask mask =
        platform::CurrentTextRasterizer().Render(face, height, bold, std::string(text, static_cast<size_t>(length)));
    // The cell is filled before the glyphs, which it would otherwise cover.
    if (dc->bkMode == OPAQUE)
        platform::gdi::FillSolidRect(dc, RECT{x, y, x + mask.width, y + height}, dc->bkColor);
    platform::gdi::DrawTextMask(dc, x, y, mask, dc->textColor);
    return TRUE;
}
