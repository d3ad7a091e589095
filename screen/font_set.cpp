// The font sets and their entries: each entry makes and frees one font.
#include "screen/font_set.h"

#include <new>

namespace {

// Makes a face's fonts up front, one for each point size, and hands them out by index. A FontSet
// owns its entries, and each entry deletes its font with itself. GetFont only lends the handle, so
// callers must not delete it.
constexpr int kPointSizes[kFontSizeCount] = {8, 10, 11, 12, 18, 24, 36};

}  // namespace

// points indexes a table of 73 heights, so it must be 0 to 72; 10 points give -13.
FontEntry::FontEntry(int points, const char* face)
    : m_heights(fontHeights.data()),
      m_font(CreateFontA(m_heights[points], 0, 0, 0, FW_DONTCARE, 0, 0, 0, 0, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face)) {}

FontEntry::~FontEntry() {
    if (m_font) DeleteObject(m_font);
    m_font = nullptr;
}

FontSet::FontSet(const char* face) : m_face(face) {
    // With nothrow, a failed allocation leaves a null entry, which GetFont checks for.
    for (int i = 0; i < kFontSizeCount; ++i) m_entries[i] = new (std::nothrow) FontEntry(kPointSizes[i], face);
}

FontSet::~FontSet() {
    for (FontEntry* entry : m_entries) delete entry;
}

HFONT FontSet::GetFont(int index) const {
    if (index < 0 || index >= kFontSizeCount || !m_entries[index]) return nullptr;
    return m_entries[index]->Font();
}

FontSet arialFonts{"arial"};
FontSet arialBoldFonts{"arial bold"};
