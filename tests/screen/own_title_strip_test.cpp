// A page's own title on its strip: set at the largest size from 21 to 13 that fits between the stars, cut at a
// word with an ellipsis when even 13 is too wide, drawn on the blank strip of the slot's colour with letters
// and outline of their own colours; a page without one shows its slot's strip.
#include <fstream>

#include "page/page_counter.h"
#include "page/title_names.h"
#include "screen/own_title_strip.h"
#include "screen/title_strip.h"
#include "tests/screen/screen_fixture.h"

namespace {

// Columns of the outline's ink, which must stay between the strip's stars.
int InkWidth(const platform::TextMask& mask) {
    int left = mask.width, right = -1;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.alpha[static_cast<size_t>(y) * mask.width + x]) left = std::min(left, x), right = std::max(right, x);
    return right - left + 1;
}

class OwnTitleStripTest : public ScreenTest {};

TEST_F(OwnTitleStripTest, TitlesShrinkToFitAndTheLongestAreCutAtAWord) {
    const SetTitle shortOne = SetOwnTitle("Froggy");
    EXPECT_EQ(shortOne.emPixels, 21);
    EXPECT_EQ(shortOne.shown, "Froggy");

    const SetTitle longer = SetOwnTitle("Fifteen letters");
    EXPECT_GT(longer.emPixels, 13);
    EXPECT_LT(longer.emPixels, 21);
    EXPECT_EQ(longer.shown, "Fifteen letters");
    EXPECT_LE(InkWidth(longer.outline), 141);

    const SetTitle longest = SetOwnTitle("A Very Long Title For A Very Small Strip");
    EXPECT_EQ(longest.emPixels, 13);
    EXPECT_EQ(longest.shown.rfind("A Very", 0), 0u) << longest.shown;
    EXPECT_EQ(longest.shown.substr(longest.shown.size() - 3), "\xE2\x80\xA6") << longest.shown;
    EXPECT_LE(InkWidth(longest.outline), 141);
    EXPECT_GT(InkWidth(longest.outline), 100) << "as many words as fit";
}

TEST_F(OwnTitleStripTest, APageWithItsOwnTitleShowsItOnABlankStripOfItsSlotsColour) {
    std::filesystem::create_directory("SaveTW17");
    const int strip = pageTitleIndex[0] % kTitleStripColours;
    auto blank = [strip](int x, int y) { return BitmapAt(hbmBlankTitles, x, 40 * strip + y); };

    Draw([](HDC dc) { DrawPageTitleStrip(dc, 0); });
    EXPECT_EQ(WrongPixels(414, 705, 196, 40, [](int x, int y) { return BitmapAt(hbmTitles, x, 40 * pageTitleIndex[0] + y); }),
              0)
        << "without a title of its own, the slot's strip";

    std::ofstream("SaveTW17/p0004.t17.title") << "Froggy\n";
    Draw([](HDC dc) { DrawPageTitleStrip(dc, 0); });
    EXPECT_EQ(WrongPixels(414, 705, 30, 40, blank), 0) << "the left end and star are the blank strip's";
    EXPECT_EQ(WrongPixels(414 + 166, 705, 30, 40, [&](int x, int y) { return blank(166 + x, y); }), 0)
        << "the right end and star";
    int letters = 0, outline = 0;
    for (int y = 705; y < 745; ++y)
        for (int x = 444; x < 580; ++x) {
            letters += ScreenAt(x, y) == 0xFFFFFFu;
            outline += ScreenAt(x, y) == 0x33264Du;
        }
    EXPECT_GT(letters, 200) << "white letters";
    EXPECT_GT(outline, 200) << "in a dark outline";
    EXPECT_GT(WrongPixels(414, 705, 196, 40, blank), 400);
}

}  // namespace
