// The about box's small print of the modes without a mouse, in every language
// of the pack and with the faces the real text rasterizer picks: each line
// has a glyph for every letter and ends left of the OK button.
#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <string>
#include <tuple>

#include "app/grown_up_settings.h"
#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "resources/resource_pack.h"
#include "screen/about_modes.h"
#include "tests/e2e/sdl/noting_rasterizer.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/catalogue_texts.h"
#include "tests/support/mode_lines.h"

namespace {

// The box's size, and the left edge of its OK button, as the generator draws them.
constexpr int kBox = 360;
constexpr int kOkLeft = 114;

class AboutModesWords : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u);
        platform::InstallTextRasterizer(&m_noting);
    }
    void TearDown() override {
        platform::InstallTextRasterizer(nullptr);
        platform::UseLanguage("en");
        UseGrownUpSettings(GrownUpSettings{});
        WindowSystemTest::TearDown();
    }

    // The box's corner as the mode lines `lines` leave it.
    static std::vector<COLORREF> Drawn(const std::vector<std::string>& lines) {
        SetAboutModes(lines);
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, kBox, kBox);
        HGDIOBJ before = SelectObject(dc, bitmap);
        DrawAboutModes(dc);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kBox; ++y)
            for (int x = 0; x < kBox; ++x) pixels.push_back(GetPixel(dc, x, y));
        SelectObject(dc, before);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return pixels;
    }

    // The columns at or right of `column` where the lines leave ink.
    static int InkColumnsFrom(const std::vector<std::string>& lines, int column) {
        const std::vector<COLORREF> with = Drawn(lines), without = Drawn({});
        int columns = 0;
        for (int x = column; x < kBox; ++x) {
            bool ink = false;
            for (int y = 0; y < kBox && !ink; ++y) ink = with[y * kBox + x] != without[y * kBox + x];
            columns += ink;
        }
        return columns;
    }

    NotingRasterizer m_noting;
};

TEST_F(AboutModesWords, EveryLanguagesModeLinesHaveTheirGlyphsAndEndLeftOfOk) {
    struct Modes {
        bool keyboard;
        int scanning;
        int scanMs;
    };
    // Every line there is, with the longest number of seconds.
    const Modes modes[] = {{true, 1, 2250}, {false, 2, 1500}};
    for (const std::string& code : EveryLanguage()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(platform::UseLanguage(code));
        for (const Modes& m : modes) {
            const std::vector<std::string> lines = ModeLinesFor(m.keyboard, m.scanning, m.scanMs);
            ASSERT_FALSE(lines.empty());
            ASSERT_GT(InkColumnsFrom(lines, 0), 0) << "the lines are drawn";
            EXPECT_EQ(InkColumnsFrom(lines, kOkLeft - 2), 0)
                << lines.front() << (lines.size() > 1 ? " / " + lines[1] : "");
        }
        for (const auto& [face, height, bold, text] : m_noting.lines)
            EXPECT_EQ(platform::sdl::LettersWithoutGlyph(face, height, bold, text), 0) << text << " in " << face;
        m_noting.lines.clear();
    }
    SetAboutModes({});
}

}  // namespace
