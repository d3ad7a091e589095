// The program palette and the page colour table that InitPalette makes of it.
#include <gtest/gtest.h>

#include "page/load_pages.h"
#include "page/palette.h"

namespace {

struct Colour {
    uint8_t red, green, blue;
    bool operator==(const Colour&) const = default;
};

Colour TableColour(int index) {
    const RGBQUAD& entry = GetLoadPages().m_bmp.bmiColors[index];
    EXPECT_EQ(entry.rgbReserved, 0) << index;
    return Colour{entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
}

TEST(PaletteTest, InitPaletteFillsThePaletteAndThePageColourTable) {
    ResetLoadPages();
    ASSERT_EQ(GetLoadPages().InitPalette(), 1);
    EXPECT_EQ(programPalette.palVersion, 0x300);
    EXPECT_EQ(programPalette.palNumEntries, 256);
    for (int i = 0; i < kPaletteSize; ++i) {
        SCOPED_TRACE(i);
        const PaletteEntry& entry = programPalette.palPalEntry[i];
        EXPECT_EQ(entry.peFlags, 2);
        const Colour colour{entry.peRed, entry.peGreen, entry.peBlue};
        EXPECT_EQ(TableColour(i), colour);
        if (i < kBuiltInColours) {
            EXPECT_EQ(colour, (Colour{builtInColours[i].red, builtInColours[i].green, builtInColours[i].blue}));
        } else {
            EXPECT_EQ(colour, i == 255 ? (Colour{255, 255, 255}) : (Colour{0, 0, 0}));
        }
    }
    ResetLoadPages();
}

TEST(PaletteTest, TheIndicesThatHaveARoleHaveTheirColours) {
    ResetLoadPages();
    GetLoadPages().InitPalette();
    struct Case {
        int index;
        Colour colour;
    };
    const Case cases[] = {
        {kOutlineIndex, {0, 0, 0}},
        {kStartColourIndex, {32, 32, 34}},
        {PaintColourIndex(3, 0), {0, 0, 0}},  // black paint, not outline
        {kPrintWhiteIndex, {255, 255, 255}},
        {PaintColourIndex(7, 27), {255, 253, 208}},
        {kBlankIndex, {239, 239, 239}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(TableColour(c.index), c.colour);
    }
    EXPECT_EQ(PaintColourIndex(3, 0), 85);
    EXPECT_EQ(PaintColourIndex(7, 27), 224) << "no swatch reaches the blank index";
    ResetLoadPages();
}

}  // namespace
