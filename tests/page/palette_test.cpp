// The program palette and the page colour table that InitPalette makes of it.
#include <gtest/gtest.h>

#include "page/load_pages.h"
#include "page/palette.h"

namespace {

// The expected and actual colours are both turned into this type, so the tests can compare a whole
// colour at once.
struct Colour {
    uint8_t red, green, blue;
    bool operator==(const Colour&) const = default;
};

// Red, green and blue of index 1 + 28 x group + swatch: a row a swatch, a
// column a colour-group tab, written out here so that the code's own table
// cannot agree with itself.
const Colour kPaintColours[28][8] = {
    {{25, 25, 25}, {32, 32, 34}, {203, 199, 196}, {0, 0, 0},  // swatch 0
     {205, 57, 55}, {0, 51, 102}, {0, 86, 32}, {199, 80, 38}},
    {{43, 61, 99}, {1, 53, 131}, {160, 179, 218}, {81, 81, 81},  // swatch 1
     {221, 1, 63}, {0, 50, 136}, {0, 102, 0}, {231, 92, 49}},
    {{65, 83, 49}, {0, 104, 39}, {163, 192, 138}, {142, 142, 142},  // swatch 2
     {237, 10, 63}, {71, 89, 155}, {0, 121, 50}, {233, 116, 81}},
    {{193, 39, 29}, {205, 33, 11}, {253, 181, 181}, {135, 140, 143},  // swatch 3
     {239, 64, 80}, {5, 102, 176}, {68, 140, 61}, {240, 78, 55}},
    {{56, 81, 132}, {1, 72, 179}, {186, 200, 228}, {139, 144, 134},  // swatch 4
     {255, 0, 0}, {0, 125, 181}, {0, 117, 94}, {253, 80, 51}},
    {{110, 142, 82}, {0, 152, 57}, {182, 204, 162}, {183, 176, 168},  // swatch 5
     {245, 89, 77}, {75, 114, 209}, {47, 147, 95}, {252, 106, 28}},
    {{218, 169, 0}, {255, 147, 19}, {254, 216, 172}, {201, 192, 187},  // swatch 6
     {248, 146, 134}, {106, 147, 239}, {1, 163, 104}, {247, 118, 37}},
    {{136, 96, 166}, {144, 38, 160}, {231, 194, 238}, {69, 56, 56},  // swatch 7
     {144, 68, 70}, {0, 153, 255}, {95, 167, 119}, {242, 131, 42}},
    {{223, 48, 39}, {243, 29, 13}, {255, 203, 203}, {83, 57, 41},  // swatch 8
     {169, 42, 71}, {1, 171, 230}, {0, 204, 153}, {255, 160, 49}},
    {{81, 114, 183}, {1, 103, 255}, {183, 211, 233}, {114, 88, 65},  // swatch 9
     {227, 11, 92}, {45, 187, 247}, {50, 174, 76}, {255, 177, 16}},
    {{123, 160, 91}, {0, 180, 68}, {158, 228, 196}, {130, 94, 84},  // swatch 10
     {215, 5, 138}, {158, 207, 239}, {98, 187, 70}, {254, 191, 56}},
    {{255, 204, 0}, {255, 169, 57}, {255, 230, 201}, {121, 107, 72},  // swatch 11
     {255, 1, 180}, {190, 236, 255}, {115, 192, 68}, {234, 185, 54}},
    {{155, 122, 180}, {191, 48, 208}, {234, 208, 232}, {102, 0, 0},  // swatch 12
     {146, 62, 101}, {97, 118, 163}, {102, 204, 102}, {255, 217, 15}},
    {{141, 106, 83}, {163, 106, 55}, {225, 195, 171}, {114, 48, 37},  // swatch 13
     {155, 41, 103}, {115, 134, 177}, {124, 142, 94}, {254, 225, 62}},
    {{255, 126, 101}, {254, 102, 153}, {255, 199, 217}, {166, 59, 15},  // swatch 14
     {231, 145, 172}, {139, 157, 197}, {153, 169, 123}, {253, 233, 118}},
    {{142, 164, 210}, {89, 155, 255}, {195, 219, 255}, {191, 123, 84},  // swatch 15
     {224, 141, 185}, {143, 157, 184}, {113, 137, 38}, {255, 241, 148}},
    {{149, 180, 122}, {0, 230, 85}, {156, 244, 189}, {152, 87, 29},  // swatch 16
     {109, 38, 113}, {148, 178, 242}, {110, 154, 55}, {245, 167, 84}},
    {{243, 233, 40}, {255, 253, 49}, {255, 254, 147}, {187, 133, 93},  // swatch 17
     {162, 57, 169}, {4, 122, 108}, {125, 164, 54}, {253, 191, 116}},
    {{113, 94, 162}, {101, 45, 193}, {201, 185, 241}, {187, 141, 4},  // swatch 18
     {217, 106, 224}, {61, 168, 148}, {150, 187, 91}, {255, 153, 102}},
    {{180, 145, 122}, {204, 153, 102}, {236, 215, 200}, {212, 166, 89},  // swatch 19
     {118, 72, 147}, {62, 136, 142}, {153, 175, 88}, {255, 170, 133}},
    {{255, 186, 170}, {255, 171, 199}, {251, 207, 222}, {185, 151, 103},  // swatch 20
     {202, 154, 202}, {73, 157, 164}, {185, 203, 64}, {255, 192, 151}},
    {{186, 200, 228}, {151, 193, 255}, {202, 221, 250}, {199, 167, 108},  // swatch 21
     {112, 91, 165}, {78, 202, 202}, {196, 226, 124}, {255, 255, 0}},
    {{177, 200, 156}, {29, 255, 114}, {165, 245, 195}, {239, 209, 137},  // swatch 22
     {143, 125, 183}, {113, 217, 226}, {137, 140, 71}, {255, 255, 102}},
    {{250, 241, 140}, {255, 253, 127}, {255, 254, 179}, {237, 185, 138},  // swatch 23
     {165, 130, 202}, {89, 164, 159}, {153, 153, 51}, {232, 235, 32}},
    {{137, 123, 179}, {136, 99, 221}, {223, 215, 247}, {255, 204, 153},  // swatch 24
     {190, 155, 223}, {0, 157, 196}, {153, 255, 51}, {228, 245, 71}},
    {{240, 199, 134}, {255, 207, 123}, {255, 231, 193}, {235, 168, 141},  // swatch 25
     {73, 50, 140}, {56, 172, 197}, {194, 255, 41}, {220, 254, 76}},
    {{140, 142, 140}, {176, 175, 182}, {205, 204, 214}, {239, 177, 138},  // swatch 26
     {102, 109, 171}, {106, 173, 189}, {153, 255, 153}, {239, 255, 136}},
    {{247, 248, 242}, {255, 255, 255}, {222, 215, 223}, {247, 221, 204},  // swatch 27
     {133, 136, 191}, {153, 255, 255}, {200, 236, 183}, {255, 253, 208}},
};

// Every index of the palette: the outline, the paint colours, the blank
// paper, the indices without a role and the white at the end.
Colour ExpectedColour(int index) {
    // Index 0 must be handled before the table lookup: 0 - 1 gives a remainder of -1, which is
    // outside the table.
    if (index == 0) return {0, 0, 0};
    // The 224 paint colours are 8 groups of 28, counted from index 1. Taking 1 away leaves the
    // swatch as the remainder and the group as the quotient. Index 2 is swatch 1 of group 0, {43,
    // 61, 99}; index 29 is swatch 0 of group 1, {32, 32, 34}; index 224 is swatch 27 of group 7,
    // {255, 253, 208}.
    if (index <= 224) return kPaintColours[(index - 1) % 28][(index - 1) / 28];
    if (index == 225) return {239, 239, 239};
    if (index == 255) return {255, 255, 255};
    // What is left is 226 to 254, the indices without a role, which are black.
    return {0, 0, 0};
}

// This reads the colour table of the shared page, so InitPalette must have run on it first. The
// reserved byte is checked here, so every lookup covers it; a failure names the index and the
// colour is still returned.
Colour TableColour(int index) {
    const RGBQUAD& entry = GetLoadPages().m_bmp.bmiColors[index];
    EXPECT_EQ(entry.rgbReserved, 0) << index;
    return Colour{entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
}

TEST(PaletteTest, InitPaletteFillsThePaletteAndThePageColourTable) {
    // The page is shared by the whole process. Resetting it first means that the table checked
    // below was filled by this call, not by an earlier test.
    ResetLoadPages();
    ASSERT_EQ(GetLoadPages().InitPalette(), 1);
    EXPECT_EQ(programPalette.palVersion, 0x300);
    EXPECT_EQ(programPalette.palNumEntries, 256);
    for (int i = 0; i < kPaletteSize; ++i) {
        SCOPED_TRACE(i);
        const PaletteEntry& entry = programPalette.palPalEntry[i];
        // All 256 entries carry the same flag value, including those without a role.
        EXPECT_EQ(entry.peFlags, 2);
        const Colour colour{entry.peRed, entry.peGreen, entry.peBlue};
        // The page table is checked against the palette, and the palette against the colours
        // written out above. Together the two show that the page table is right as well, and a
        // failure tells which of the two steps went wrong.
        EXPECT_EQ(TableColour(i), colour);
        EXPECT_EQ(colour, ExpectedColour(i));
    }
    // The reset leaves no page state behind for later tests.
    ResetLoadPages();
}

TEST(PaletteTest, TheIndicesThatHaveARoleHaveTheirColours) {
    ResetLoadPages();
    GetLoadPages().InitPalette();
    struct Case {
        int index;
        Colour colour;
    };
    // These tie the named indices to colours, where the test above goes by plain numbers. The
    // start colour is swatch 0 of group 1. White stands at index 56, swatch 27 of group 1, as well
    // as at 255. Outline and black paint share a colour but not an index, so only the index tells
    // them apart.
    const Case cases[] = {
        {kOutlineIndex, {0, 0, 0}},
        {kStartColourIndex, {32, 32, 34}},
        {PaintColourIndex(3, 0), {0, 0, 0}},  // black paint, not outline
        {kPrintWhiteIndex, {255, 255, 255}},
        {PaintColourIndex(7, 27), {255, 253, 208}},
        {kBlankIndex, {239, 239, 239}},
    };
    for (const Case& c : cases) {
        // The trace gives the index, because the cases have no names.
        SCOPED_TRACE(c.index);
        EXPECT_EQ(TableColour(c.index), c.colour);
    }
    // The index is 1 + 28 x group + swatch: 1 + 84 + 0 is 85.
    EXPECT_EQ(PaintColourIndex(3, 0), 85);
    // The last swatch of the last group gives 1 + 196 + 27, which is 224, one below the blank
    // paper at 225. A further group or a longer one would run into that index, and paint would
    // then be taken for blank paper.
    EXPECT_EQ(PaintColourIndex(7, 27), 224) << "no swatch reaches the blank index";
    ResetLoadPages();
}

}  // namespace
