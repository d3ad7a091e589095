// The program's 256-colour palette: the outline, the 224 paint colours in
// eight groups of 28, the blank paper, and the entries with no role. The one
// table that pages, swatches and printing take their colours from.
#pragma once

#include <cstdint>

struct PaletteColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

constexpr int kPaletteSize = 256;
constexpr int kBuiltInColours = 226;
constexpr int kGroupCount = 8;
constexpr int kSwatchesPerGroup = 28;

constexpr uint8_t kOutlineIndex = 0;
constexpr uint8_t kBlankIndex = 225;
constexpr uint8_t kPrintWhiteIndex = 56;
constexpr uint8_t kStartColourIndex = 29;

// Index 1 + 28 x group + swatch.
constexpr int PaintColourIndex(int group, int swatch) { return 1 + kSwatchesPerGroup * group + swatch; }

// Index 0, the 224 paint colours, index 225.
extern const PaletteColour builtInColours[kBuiltInColours];

// The palette in the layout of a logical palette: version, count, entries.
struct PaletteEntry {
    uint8_t peRed;
    uint8_t peGreen;
    uint8_t peBlue;
    uint8_t peFlags;
};

struct ProgramPalette {
    uint16_t palVersion;
    uint16_t palNumEntries;
    PaletteEntry palPalEntry[kPaletteSize];
};

// What the page colour tables are made from; never selected into a DC.
extern ProgramPalette programPalette;

// Fills programPalette: the built-in colours, black in the entries with no
// role, white in the last one; every entry with flags 2.
void BuildProgramPalette();
