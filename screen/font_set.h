// One font face in the seven point sizes the dialogs may use.
#pragma once

#include <array>
#include <string>

#include "platform/gdi/gdi.h"

// -floor(p * 96 / 72 + 0.5) for p = 0..72 points: the character height in
// pixels at 96 dots an inch, negated as CreateFontA takes it.
constexpr std::array<int, 73> MakeFontHeights() {
    std::array<int, 73> heights{};
    for (int p = 0; p <= 72; ++p) heights[p] = -((p * 96 + 36) / 72);
    return heights;
}
inline constexpr std::array<int, 73> fontHeights = MakeFontHeights();

class FontEntry {
public:
    FontEntry(int points, const char* face);
    virtual ~FontEntry();
    FontEntry(const FontEntry&) = delete;
    FontEntry& operator=(const FontEntry&) = delete;

    HFONT Font() const { return m_font; }

private:
    const int* m_heights;
    HFONT m_font;  // null when the font could not be made
};

constexpr int kFontSizeCount = 7;

class FontSet {
public:
    explicit FontSet(const char* face);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font of size index 0-6 (8, 10, 11, 12, 18, 24, 36 points); null
    // for another index or a size that could not be made.
    HFONT GetFont(int index) const;

private:
    std::string m_face;
    FontEntry* m_entries[kFontSizeCount];
};

// Built before the program starts and kept to its end; the dialogs use the
// bold set's 10 points.
extern FontSet arialFonts;
extern FontSet arialBoldFonts;
