// The intro screen: the dot tile everywhere, its shadow band 8 pixels off
// the picture's right and bottom edges, and the intro picture at (282, 150).
#include <cstring>

#include "resources/generator/pack_writer.h"
#include "screen/intro_screen.h"
#include "tests/screen/screen_fixture.h"

namespace {

// An 8 x 8 24-bit DIB whose every pixel differs, so each tile copy shows
// where it was put.
std::vector<uint8_t> PatternedTile() {
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = 8;
    info.biHeight = 8;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::vector<uint8_t> dib(sizeof(info) + 8 * 8 * 3);
    std::memcpy(dib.data(), &info, sizeof(info));
    for (size_t i = 0; i < 64; ++i) {
        dib[sizeof(info) + 3 * i] = static_cast<uint8_t>(i * 4);
        dib[sizeof(info) + 3 * i + 1] = static_cast<uint8_t>(255 - i * 4);
        dib[sizeof(info) + 3 * i + 2] = 0x80;
    }
    return dib;
}

std::vector<uint8_t> ShippedBitmap(const char* name) {
    HRSRC resource = FindResourceA(nullptr, name, RT_BITMAP);
    const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, resource)));
    return {bytes, bytes + SizeofResource(nullptr, resource)};
}

class IntroScreenTest : public ScreenTest {
protected:
    void TearDown() override {
        platform::InstallModuleResources(ProgramResources());
        ScreenTest::TearDown();
    }

    // The shipped picture with a tile whose pixels all differ.
    void InstallPatternedTile() {
        PackWriter writer;
        writer.Add(ResourceKey::Id(2), ResourceKey::Named("IntroScr"), ShippedBitmap("IntroScr"));
        writer.Add(ResourceKey::Id(2), ResourceKey::Named("DotPattern"), PatternedTile());
        m_pack = writer.Bytes();
        ASSERT_EQ(platform::InstallModuleResources({m_pack.data(), m_pack.size()}), 2u);
    }

    std::vector<uint8_t> m_pack;
};

TEST_F(IntroScreenTest, EveryPixelIsTileShadowOrPicture) {
    for (bool patterned : {false, true}) {
        SCOPED_TRACE(patterned ? "a tile whose pixels differ" : "the shipped tile");
        if (patterned) InstallPatternedTile();
        HBITMAP tile = LoadBitmapByName("DotPattern");
        HBITMAP picture = LoadBitmapByName("IntroScr");
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(picture, nullptr);
        Paint([](HDC dc) { IntroScreen{dc}; });

        // The shadow's tiles start off the background's 8-pixel grid, so each
        // band is checked against a tile grid of its own.
        const auto expected = [&](int x, int y) {
            if (x >= 282 && x < 742 && y >= 150 && y < 618) return BitmapAt(picture, x - 282, y - 150);
            // The bottom band is copied last and so lies over the corner they share.
            if (x >= 290 && x < 746 && y >= 618 && y < 626) return BitmapAt(tile, (x - 290) % 8, (y - 618) % 8);
            if (x >= 742 && x < 750 && y >= 158 && y < 622) return BitmapAt(tile, (x - 742) % 8, (y - 158) % 8);
            return BitmapAt(tile, x % 8, y % 8);
        };
        EXPECT_EQ(WrongPixels(0, 0, 1024, 768, expected), 0);
        if (!patterned) {
            // The shipped tile is one colour, the band's too.
            EXPECT_EQ(ScreenAt(745, 400), 0x96C7D6u);
            EXPECT_EQ(ScreenAt(500, 621), 0x96C7D6u);
        }
        DeleteObject(tile);
        DeleteObject(picture);
    }
}

}  // namespace
