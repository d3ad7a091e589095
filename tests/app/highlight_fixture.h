// The running program on a page of three regions, for the ways of colouring
// without a pointer: where the highlight is, and the screen and page under it.
#pragma once

#include "app/grown_up_settings.h"
#include "page/page_highlight.h"
#include "screen/colour_picker.h"
#include "tests/page/fill_page_fixture.h"

// Three regions: the left part, the largest, and the right part cut in two.
constexpr int kUpright = 500, kAcross = 200, kLine = 4;
inline uint8_t ThreeRegions(int x, int y) {
    if (x >= kUpright && x < kUpright + kLine) return 0;
    if (x >= kUpright + kLine && y >= kAcross && y < kAcross + kLine) return 0;
    return 225;
}
constexpr POINT kLeft{100, 300}, kTopRight{700, 100}, kBottomRight{700, 400};

class HighlightTest : public PageAnimationTest {
protected:
    // Pages 0 and 1 both of three regions, so that the page keys have somewhere to go.
    void StartOnThreeRegions(const GrownUpSettings& settings) {
        UseGrownUpSettings(settings);
        std::filesystem::remove_all("SaveTW17");
        std::filesystem::create_directory("SaveTW17");
        page_file_bytes::Bytes pixels(page_file_bytes::kPixels);
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) pixels[Offset(x, y)] = ThreeRegions(x, y);
        for (int page : {0, 1})
            ASSERT_TRUE(page_file_bytes::WriteBytes(
                platform::NativePath(pageFileNames[page]),
                page_file_bytes::EightBitPage(pixels, page_file_bytes::OwnColourTable())));
        Start();
        EnterColoring();
        platform::headless::TheRecordedSounds().Clear();
    }

    static bool HighlightOn(POINT p) {
        PageHighlight& highlight = ThePageHighlight();
        return highlight.Shown() == PageHighlight::Target::Region &&
               highlight.Region() == highlight.Regions(GetLoadPages()).RegionAt(p.x, p.y);
    }

    static uint32_t Colour(uint8_t index) {
        const RGBQUAD& c = GetLoadPages().m_bmp.bmiColors[index];
        return (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue;
    }
    static uint32_t ScreenAtPage(int x, int y) { return platform::ui::Screen().At(x + kPageOrigin, y + kPageOrigin); }
};
