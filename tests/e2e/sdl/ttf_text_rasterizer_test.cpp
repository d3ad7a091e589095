// The real text rasterizer: a line in a script that neither the face asked
// for nor the program's language covers is drawn in a face that has its
// letters, not as the missing-letter box; a line of both directions is drawn
// in the order it is read.
#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/backends/sdl/direction_runs.h"
#include "platform/kernel/utf8.h"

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

namespace {

// The masks side by side on one baseline, left to right.
platform::TextMask SideBySide(const std::vector<platform::TextMask>& pieces) {
    platform::TextMask line{0, 0, pieces.front().baseline, {}};
    for (const platform::TextMask& piece : pieces) line.width += piece.width, line.height = std::max(line.height, piece.height);
    line.alpha.assign(static_cast<size_t>(line.width) * line.height, 0);
    int left = 0;
    for (const platform::TextMask& piece : pieces) {
        for (int y = 0; y < piece.height; ++y)
            for (int x = 0; x < piece.width; ++x)
                line.alpha[static_cast<size_t>(y) * line.width + left + x] = piece.alpha[static_cast<size_t>(y) * piece.width + x];
        left += piece.width;
    }
    return line;
}

// A number and a Latin name inside a right-to-left line read left to right
// where they stand: the line is its pieces, each drawn alone, placed from the
// right in the order they are written. DejaVu Sans has every letter here, so
// the pieces and the line are drawn in the one face.
TEST(TtfTextRasterizer, NumbersAndLatinNamesInsideARightToLeftLineKeepTheirOwnOrder) {
    const std::string arabicPrinter = "\xD8\xB7\xD8\xA7\xD8\xA8\xD8\xB9\xD8\xA9";     // taabi'a, printer
    const std::string arabicFrom = "\xD9\x85\xD9\x86";                               // min, from
    const std::string hebrewPrinter = "\xD7\x9E\xD7\x93\xD7\xA4\xD7\xA1\xD7\xAA";  // madpeset, printer
    struct Case {
        const char* what;
        std::string line;
        std::vector<std::string> fromTheLeft;
    } cases[] = {
        {"Arabic, a number, a Latin name", arabicPrinter + " 12 " + arabicFrom + " HP LaserJet",
         {"HP LaserJet", " " + arabicFrom + " ", "12", arabicPrinter + " "}},
        {"Hebrew and a number", hebrewPrinter + " 12", {"12", hebrewPrinter + " "}},
        {"a Latin name, then Arabic", "HP 4 " + arabicPrinter, {"HP 4 ", arabicPrinter}},
    };
    auto& text = platform::sdl::TtfTextRasterizer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<platform::TextMask> pieces;
        for (const std::string& piece : c.fromTheLeft) {
            pieces.push_back(text.Render("DejaVu Sans", 24, false, piece));
            ASSERT_GT(pieces.back().width, 0) << piece;
        }
        const platform::TextMask line = text.Render("DejaVu Sans", 24, false, c.line);
        const platform::TextMask expected = SideBySide(pieces);
        ASSERT_EQ(line.width, expected.width);
        ASSERT_EQ(line.height, expected.height);
        EXPECT_TRUE(line.alpha == expected.alpha) << "the pieces are not where they are read";
    }
}

// A line with no right-to-left letter stays one run, drawn as it always was,
// and never needs the bidi library.
TEST(DirectionRuns, ALineWithoutRightToLeftLettersIsOneRunLeftToRight) {
    for (const char* line : {"Printer 12 (HP LaserJet 4), 50%!", "\xE3\x81\x8B\xE3\x81\x88 12", ""}) {
        const std::vector<platform::sdl::DirectionRun> runs = platform::sdl::VisualRuns(platform::CodePoints(line));
        ASSERT_EQ(runs.size(), 1u) << line;
        EXPECT_FALSE(runs[0].rightToLeft) << line;
        EXPECT_EQ(runs[0].end, platform::CodePoints(line).size()) << line;
    }
}

}  // namespace
