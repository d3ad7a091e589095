// The real text rasterizer: a line in a script that neither the face asked
// for nor the program's language covers is drawn in a face that has its
// letters, not as the missing-letter box.
#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two letters the other way round give another mask, unless both are drawn
// as the same box.
TEST(TtfTextRasterizer, ATitleInAnyScriptFindsAFaceWithItsLetters) {
    struct Case {
        const char* script;
        std::string line;
        std::string turned;
    } cases[] = {
        {"Japanese", "\xE3\x81\x8B\xE3\x81\x88", "\xE3\x81\x88\xE3\x81\x8B"},  // kae / eka
        {"Hindi", "\xE0\xA4\x95\xE0\xA4\xAE", "\xE0\xA4\xAE\xE0\xA4\x95"},      // ka ma / ma ka
        {"Korean", "\xEA\xB0\x80\xEB\x82\x98", "\xEB\x82\x98\xEA\xB0\x80"},      // ga na / na ga
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const platform::TextMask line = platform::sdl::TtfTextRasterizer().Render("Comfortaa", 24, true, c.line);
        const platform::TextMask turned = platform::sdl::TtfTextRasterizer().Render("Comfortaa", 24, true, c.turned);
        ASSERT_GT(line.width, 0);
        EXPECT_NE(line.alpha, turned.alpha) << "the letters are drawn as boxes";
    }
}

}  // namespace
