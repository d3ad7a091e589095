// The resource pack holds every resource the program loads, under its name or
// id, with its type, size and format; the swatches and tabs show the palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "page/palette.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resource_pack_format.h"
#include "platform/kernel/resources.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"

namespace {

HMODULE Module() { return GetModuleHandleA(nullptr); }

class Catalogue : public ::testing::Test {
protected:
    // All lookups go through the module, so the pack is installed before each test. If nothing is
    // installed, the fatal assertion keeps the test body from running.
    void SetUp() override { ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u); }
};

struct BitmapEntry {
    std::string name;  // empty: found by id
    int id;
    int width;
    int height;
};

// Lists the bitmaps with a name and two runs of ids: 91 to 98 are the eight group tabs, 101 to 324
// the swatches of colours 1 to 224. A tab holds two looks of 60 x 65 one above the other, a swatch
// two of 64 x 64 side by side.
std::vector<BitmapEntry> EveryBitmap() {
    std::vector<BitmapEntry> all = {
        {"TopBottomBorder", 0, 1024, 180}, {"LeftRightBorder", 0, 180, 588}, {"Titles", 0, 196, 2040},
        {"QuitBtn", 0, 128, 50},           {"QuitBtnDn", 0, 128, 50},        {"PrintBtn", 0, 64, 60},
        {"PrintBtnDn", 0, 64, 60},         {"ClearBtn", 0, 64, 60},          {"ClearBtnDn", 0, 64, 60},
        {"InfoBtn", 0, 128, 50},           {"InfoBtnDn", 0, 128, 50},        {"UpBtn", 0, 64, 60},
        {"UpBtnDn", 0, 64, 60},            {"DownBtn", 0, 64, 60},           {"DownBtnDn", 0, 64, 60},
        {"OKButtonUp", 0, 128, 50},        {"OKButtonDown", 0, 128, 50},     {"QuitBtnUpEnd", 0, 124, 52},
        {"QuitBtnDnEnd", 0, 124, 52},      {"AboutTextFrame", 0, 360, 360},  {"EndingScrn", 0, 1024, 768},
        {"DotPattern", 0, 8, 8},           {"IntroScr", 0, 460, 468},
    };
    for (int id = 91; id <= 98; ++id) all.push_back({"", id, 60, 130});
    for (int id = 101; id <= 324; ++id) all.push_back({"", id, 128, 64});
    return all;
}

// The returned pointer may point into the entry's own string, so the entry must outlive its use.
// An id is packed into the pointer value itself and must not be read as text.
LPCSTR KeyOf(const BitmapEntry& entry) { return entry.name.empty() ? MAKEINTRESOURCEA(entry.id) : entry.name.c_str(); }
std::string Describe(const BitmapEntry& entry) { return entry.name.empty() ? std::to_string(entry.id) : entry.name; }

// A loaded bitmap and its pixels, freed at the end of the scope.
struct Loaded {
    // Width and height of 0 ask for no scaling, so the bitmap has the size stored in the pack.
    explicit Loaded(LPCSTR key) : bitmap(LoadImageA(Module(), key, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE)) {}
    ~Loaded() {
        // The handle is null after a failed load, as with a name that does not exist, and then
        // there is nothing to delete.
        if (bitmap) DeleteObject(bitmap);
    }
    // Needs a bitmap that was loaded, and the reference lasts only as long as this object.
    const platform::Framebuffer& Pixels() const { return *platform::gdi::BitmapSurface(bitmap); }
    HBITMAP bitmap;
};

// Gives 0xRRGGBB, the form in which the pixels are read: red 150, green 199 and blue 214 make
// 0x96C7D6.
uint32_t PaletteRgb(int index) {
    const PaletteColour& c = builtInColours[index];
    return (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
}

TEST_F(Catalogue, EveryBitmapIsAnUncompressed24BitBottomUpDibOfItsSize) {
    for (const BitmapEntry& entry : EveryBitmap()) {
        SCOPED_TRACE(Describe(entry));
        HRSRC resource = FindResourceA(Module(), KeyOf(entry), RT_BITMAP);
        ASSERT_NE(resource, nullptr);
        const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(Module(), resource)));
        ASSERT_NE(bytes, nullptr);
        BITMAPINFOHEADER info;
        // A bitmap resource starts directly with the info header, without a file header. It is
        // copied out so that the bytes need no particular alignment.
        std::memcpy(&info, bytes, sizeof(info));
        EXPECT_EQ(info.biSize, 40u);
        EXPECT_EQ(info.biWidth, entry.width);
        EXPECT_EQ(info.biHeight, entry.height) << "positive: bottom row first";
        EXPECT_EQ(info.biBitCount, 24);
        EXPECT_EQ(info.biCompression, BI_RGB);
        EXPECT_EQ(entry.width * 3 % 4, 0) << "rows need no padding";
        // At 24 bits there is no colour table, so the size is the header plus three bytes a pixel:
        // an 8 x 8 tile takes 40 + 192 = 232 bytes. This holds only because the rows need no
        // padding.
        EXPECT_EQ(SizeofResource(Module(), resource), 40u + 3u * entry.width * entry.height);

        Loaded loaded(KeyOf(entry));
        ASSERT_NE(loaded.bitmap, nullptr);
        BITMAP described{};
        ASSERT_EQ(GetObjectA(loaded.bitmap, sizeof(described), &described), static_cast<int>(sizeof(described)));
        EXPECT_EQ(described.bmWidth, entry.width);
        EXPECT_EQ(described.bmHeight, entry.height);
        // The stored data has 24 bits a pixel, but the loaded bitmap has 32.
        EXPECT_EQ(described.bmBitsPixel, 32);
    }
}

// Finding a resource compares keys: with all of them ahead of the data, that
// brings in the few pages of keys and not a page of every language's pictures.
TEST_F(Catalogue, EveryKeyLiesAheadOfAllTheData) {
    const platform::ResourcePack pack = ProgramResources();
    platform::pack::Header header;
    std::memcpy(&header, pack.data, sizeof(header));
    size_t keysEnd = 0, dataStart = pack.size;
    for (uint32_t i = 0; i < header.entryCount; ++i) {
        platform::pack::Entry entry;
        std::memcpy(&entry, pack.data + header.entriesOffset + i * sizeof(entry), sizeof(entry));
        keysEnd = std::max<size_t>(
            {keysEnd, entry.typeNameOffset + entry.typeNameLength, entry.nameOffset + entry.nameLength});
        dataStart = std::min<size_t>(dataStart, entry.dataOffset);
    }
    EXPECT_GT(header.entryCount, 500u) << "the pictures of every language";
    EXPECT_LE(keysEnd, dataStart);
    EXPECT_LT(keysEnd, 64u * 1024) << "the keys fit in a few pages";
}

TEST_F(Catalogue, NamesAreFoundWhateverTheirCase) {
    for (const char* name : {"topbottomborder", "TOPBOTTOMBORDER", "TopBottomBorder", "okbuttonup"}) {
        SCOPED_TRACE(name);
        Loaded loaded(name);
        EXPECT_NE(loaded.bitmap, nullptr);
    }
}

// Tries the ids just outside both runs, 90 and 99 around the tabs, 100 and 325 around the
// swatches, so a run that is one too long is noticed.
TEST_F(Catalogue, WhatIsNotInTheCatalogueIsNotFound) {
    EXPECT_EQ(FindResourceA(Module(), MAKEINTRESOURCEA(100), RT_BITMAP), nullptr) << "colours start at 101";
    EXPECT_EQ(FindResourceA(Module(), MAKEINTRESOURCEA(325), RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceA(Module(), MAKEINTRESOURCEA(90), RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceA(Module(), MAKEINTRESOURCEA(99), RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceA(Module(), "YesBtn", RT_BITMAP), nullptr);
    // Read straight after the failed lookup, before another call can change the last error.
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    Loaded missing("NoSuchPicture");
    EXPECT_EQ(missing.bitmap, nullptr);
}

TEST_F(Catalogue, TheThirtyEightSoundsAreWaveResourcesByNumber) {
    for (int id = 1; id <= 38; ++id) {
        SCOPED_TRACE(id);
        // The type is a string here, not one of the predefined numbers, so sound ids may overlap
        // with those of other resource types.
        HRSRC resource = FindResourceA(Module(), MAKEINTRESOURCEA(id), "WAVE");
        ASSERT_NE(resource, nullptr);
        const auto* riff = static_cast<const char*>(LockResource(LoadResource(Module(), resource)));
        ASSERT_NE(riff, nullptr);
        // The two tags take the first 12 bytes, "RIFF", a four-byte size and "WAVE", so the length
        // is checked before they are read.
        ASSERT_GE(SizeofResource(Module(), resource), 12u);
        EXPECT_EQ(std::string(riff, 4), "RIFF");
        EXPECT_EQ(std::string(riff + 8, 4), "WAVE");
    }
    EXPECT_EQ(FindResourceA(Module(), MAKEINTRESOURCEA(39), "wave"), nullptr);
}

TEST_F(Catalogue, TheStringsAreThoseTheProgramShows) {
    char slot[512];
    const std::pair<UINT, const char*> strings[] = {{1, "Start Up"}, {2, "Could not start timer."}, {5, "Tintwell"}};
    for (const auto& [id, text] : strings) {
        EXPECT_EQ(LoadStringA(Module(), id, slot, 511), static_cast<int>(std::strlen(text)));
        EXPECT_STREQ(slot, text);
    }
    EXPECT_EQ(LoadStringA(Module(), 3, slot, 511), 0);
    // The buffer still held the last string, so an empty one shows that a missing id also clears
    // it.
    EXPECT_STREQ(slot, "");
    // A size of 6 leaves room for five characters and the closing zero, so the text is cut and the
    // result is the number copied.
    EXPECT_EQ(LoadStringA(Module(), 2, slot, 6), 5) << "at most size - 1 characters";
    EXPECT_STREQ(slot, "Could");
}

// Each swatch shows its colour exactly, in the middle of both looks.
TEST_F(Catalogue, EverySwatchShowsItsPaletteColour) {
    for (int colour = 1; colour <= 224; ++colour) {
        SCOPED_TRACE(colour);
        Loaded swatch(MAKEINTRESOURCEA(100 + colour));
        ASSERT_NE(swatch.bitmap, nullptr);
        EXPECT_EQ(swatch.Pixels().At(32, 32), PaletteRgb(colour)) << "released";
        EXPECT_EQ(swatch.Pixels().At(96, 32), PaletteRgb(colour)) << "selected";
    }
}

// Compares two areas of w x h within one picture, pixel by pixel, and both must lie wholly inside
// it. Each comparison adds 0 or 1.
int CountDiffering(const platform::Framebuffer& pixels, int ax, int ay, int bx, int by, int w, int h) {
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) differing += pixels.At(ax + x, ay + y) != pixels.At(bx + x, by + y);
    }
    return differing;
}

// A child must see which colour is chosen and which button is held down.
TEST_F(Catalogue, SelectedAndPressedLooksClearlyDiffer) {
    // A step of 37 takes seven samples: 1, 38, 75, 112, 149, 186 and 223. The two halves must
    // differ in more than a fifth of their pixels, 4096 / 5 = 819.
    for (int colour = 1; colour <= 224; colour += 37) {
        SCOPED_TRACE(colour);
        Loaded swatch(MAKEINTRESOURCEA(100 + colour));
        EXPECT_GT(CountDiffering(swatch.Pixels(), 0, 0, 64, 0, 64, 64), 64 * 64 / 5);
    }
    for (int group = 0; group < 8; ++group) {
        Loaded tab(MAKEINTRESOURCEA(91 + group));
        // The looks of a tab lie one above the other, so the second area starts 65 rows down.
        EXPECT_GT(CountDiffering(tab.Pixels(), 0, 0, 0, 65, 60, 65), 60 * 65 / 5) << "tab " << group;
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"QuitBtn", "QuitBtnDn"}, {"PrintBtn", "PrintBtnDn"},     {"ClearBtn", "ClearBtnDn"},
        {"InfoBtn", "InfoBtnDn"}, {"UpBtn", "UpBtnDn"},           {"DownBtn", "DownBtnDn"},
        {"OKButtonUp", "OKButtonDown"}, {"QuitBtnUpEnd", "QuitBtnDnEnd"},
    };
    for (const auto& [up, down] : buttons) {
        Loaded released(up), pressed(down);
        const platform::Framebuffer& a = released.Pixels();
        const platform::Framebuffer& b = pressed.Pixels();
        int differing = 0;
        // A button's looks are two separate bitmaps walked by one index, so both must have the
        // same size, as EveryBitmap lists them.
        for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
        EXPECT_GT(differing, static_cast<int>(a.pixels.size()) / 3) << up;
    }
}

// A tab shows its own group's colours, in both looks.
TEST_F(Catalogue, EveryTabShowsColoursOfItsGroup) {
    for (int group = 0; group < 8; ++group) {
        SCOPED_TRACE(group);
        Loaded tab(MAKEINTRESOURCEA(91 + group));
        for (int look = 0; look < 2; ++look) {
            std::set<uint32_t> shown;
            // The first look covers rows 0 to 64 and the second rows 65 to 129. The set keeps each
            // colour once, however many pixels show it.
            for (int y = 65 * look; y < 65 * (look + 1); ++y) {
                for (int x = 0; x < 60; ++x) shown.insert(tab.Pixels().At(x, y));
            }
            int groupColours = 0;
            for (int swatch = 0; swatch < kSwatchesPerGroup; ++swatch) {
                // Counts swatches of the group whose exact colour occurs somewhere in this look.
                // Blended or shaded pixels do not count, and six matches are enough.
                groupColours += shown.count(PaletteRgb(PaintColourIndex(group, swatch))) ? 1 : 0;
            }
            EXPECT_GE(groupColours, 6) << (look ? "selected" : "released");
        }
    }
}

TEST_F(Catalogue, TheIntroTileIsOneColour) {
    Loaded tile("DotPattern");
    for (uint32_t pixel : tile.Pixels().pixels) EXPECT_EQ(pixel, 0x96C7D6u) << "RGB (150, 199, 214)";
}

}  // namespace
