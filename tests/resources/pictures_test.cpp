// Details of the pictures that a glance at 1:1 catches: every title sits
// inside its pill with its words apart, the command buttons' words are of one
// size, and the intro's OK button sits on a calm ground of its own with
// nothing peeping out around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "page/title_names.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "resources/resource_pack.h"

namespace {

// A loaded bitmap and its pixels, freed at the end of the scope.
struct Loaded {
    explicit Loaded(LPCSTR key)
        : bitmap(LoadImageA(GetModuleHandleA(nullptr), key, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE)) {}
    ~Loaded() {
        if (bitmap) DeleteObject(bitmap);
    }
    const platform::Framebuffer& Pixels() const { return *platform::gdi::BitmapSurface(bitmap); }
    HBITMAP bitmap;
};

class Pictures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u); }
};

constexpr int kStripWidth = 196;
constexpr int kStripHeight = 40;
// The pill's outline, the stars at either end and the plain pill between
// a star and the title.
constexpr int kPillInsideTop = 5;
constexpr int kPillInsideBottom = 34;
constexpr int kPlainColumn = 24;
constexpr int kFirstTitleColumn = 26;
constexpr int kLastTitleColumn = kStripWidth - 1 - kFirstTitleColumn;

// Which columns of a strip hold any of its title: a pixel that differs
// from the plain pill on its row.
std::vector<bool> TitleColumns(const platform::Framebuffer& titles, int strip) {
    std::vector<bool> columns(kStripWidth, false);
    for (int y = kPillInsideTop; y <= kPillInsideBottom; ++y) {
        const int row = strip * kStripHeight + y;
        const uint32_t plain = titles.At(kPlainColumn, row);
        EXPECT_EQ(titles.At(kStripWidth - 1 - kPlainColumn, row), plain) << "the pill is even at both ends, row " << y;
        for (int x = kPlainColumn + 1; x < kStripWidth - 1 - kPlainColumn; ++x) {
            if (titles.At(x, row) != plain) columns[x] = true;
        }
    }
    return columns;
}

TEST_F(Pictures, EveryTitleSitsBetweenTheStarsWithItsWordsApart) {
    Loaded titles("Titles");
    ASSERT_NE(titles.bitmap, nullptr);
    for (int strip = 0; strip < 51; ++strip) {
        const std::string name = kTitleNames[strip];
        SCOPED_TRACE(std::to_string(strip) + " " + name);
        const std::vector<bool> columns = TitleColumns(titles.Pixels(), strip);
        int first = -1, last = -1;
        for (int x = 0; x < kStripWidth; ++x) {
            if (!columns[x]) continue;
            if (first < 0) first = x;
            last = x;
        }
        ASSERT_GE(first, 0) << "a title is drawn";
        EXPECT_GE(first, kFirstTitleColumn) << "clear of the left star";
        EXPECT_LE(last, kLastTitleColumn) << "clear of the right star";
        EXPECT_LE(std::abs(first + last - (kStripWidth - 1)), 2) << "in the middle";
        // Each space shows as an open gap right through the title.
        int gaps = 0;
        for (int x = first; x <= last; ++x) {
            if (!columns[x] && columns[x - 1]) {
                int width = 0;
                while (!columns[x + width]) ++width;
                EXPECT_GE(width, 2) << "gap at column " << x;
                ++gaps;
            }
        }
        EXPECT_EQ(gaps, static_cast<int>(std::count(name.begin(), name.end(), ' ')));
    }
}

// The letters are white, their outlines dark; their edges blend the two.
// The cream tray at the corners is light too, but no letter.
bool IsWhite(uint32_t rgb) {
    constexpr uint32_t kTray = 0xFFF4D6;
    return (rgb & 0xFFFFFF) != kTray && (rgb >> 16 & 0xFF) >= 200 && (rgb >> 8 & 0xFF) >= 200 && (rgb & 0xFF) >= 200;
}

// Inside a button's outline, clear of the blends at its rounded corners.
constexpr int kInsideFace = 4;
constexpr int kInsideCorners = 9;

// The columns of the white letters of a button's word, each letter a run of
// columns holding white between rows top and bottom, left to right; the
// picture's white comes first on a wide button.
std::vector<std::pair<int, int>> WhiteRuns(const platform::Framebuffer& b, int top, int bottom) {
    std::vector<std::pair<int, int>> runs;
    for (int x = kInsideCorners; x < b.width - kInsideCorners; ++x) {
        bool white = false;
        for (int y = top; y <= bottom && !white; ++y) white = IsWhite(b.At(x, y));
        if (!white) continue;
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.push_back({x, x});
    }
    return runs;
}

// The height of the white of the word's first letter, a capital.
int CapitalHeight(const platform::Framebuffer& b, const std::string& word, bool upright) {
    // The middle rows of a wide face, clear of its rounded corners.
    int top = b.height / 5, bottom = b.height * 3 / 4;
    if (upright) {
        // The word is the lowest band of rows holding white; the picture is above it.
        const auto rowHasWhite = [&b](int y) {
            for (int x = kInsideCorners; x < b.width - kInsideCorners; ++x)
                if (IsWhite(b.At(x, y))) return true;
            return false;
        };
        bottom = b.height - kInsideFace;
        while (bottom > 0 && !rowHasWhite(bottom)) --bottom;
        top = bottom;
        while (top > 0 && rowHasWhite(top - 1)) --top;
    }
    const std::vector<std::pair<int, int>> runs = WhiteRuns(b, top, bottom);
    if (runs.size() < word.size()) return -1;
    const auto [left, right] = runs[runs.size() - word.size()];
    int first = b.height, last = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (!IsWhite(b.At(x, y))) continue;
            first = std::min(first, y);
            last = std::max(last, y);
        }
    }
    return last - first + 1;
}

TEST_F(Pictures, TheSixCommandButtonsWordsAreOfOneSize) {
    struct Button {
        const char* bitmap;
        std::string word;
        bool upright;  // the word under the picture, not beside it
    } buttons[] = {
        {"QuitBtn", "Quit", false}, {"PrintBtn", "Print", true}, {"ClearBtn", "Clear", true},
        {"InfoBtn", "Info", false}, {"UpBtn", "Up", true},       {"DownBtn", "Down", true},
    };
    std::vector<int> heights;
    for (const Button& button : buttons) {
        Loaded bitmap(button.bitmap);
        ASSERT_NE(bitmap.bitmap, nullptr) << button.bitmap;
        heights.push_back(CapitalHeight(bitmap.Pixels(), button.word, button.upright));
        EXPECT_GE(heights.back(), 10) << button.word << ": big enough to read";
    }
    // Round capitals overshoot the flat ones by a pixel or so.
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*highest - *lowest, 2) << "capitals " << ::testing::PrintToString(heights);
}

// OK lies at (450, 538) on the screen, over the picture at (282, 150).
TEST_F(Pictures, TheIntroOkSitsOnACalmGroundOfItsCornerColour) {
    constexpr int kOkX = 450 - 282, kOkY = 538 - 150, kOkWidth = 128, kOkHeight = 50;
    constexpr int kClear = 10;
    Loaded picture("IntroScr"), ok("OKButtonUp");
    ASSERT_NE(picture.bitmap, nullptr);
    ASSERT_NE(ok.bitmap, nullptr);
    const uint32_t corner = ok.Pixels().At(0, 0);
    ASSERT_EQ(ok.Pixels().At(kOkWidth - 1, kOkHeight - 1), corner);
    int other = 0;
    for (int y = kOkY - kClear; y < kOkY + kOkHeight + kClear; ++y) {
        for (int x = kOkX - kClear; x < kOkX + kOkWidth + kClear; ++x) other += picture.Pixels().At(x, y) != corner;
    }
    EXPECT_EQ(other, 0) << "grass, flowers or crayons within " << kClear << " pixels of OK";
}

}  // namespace
