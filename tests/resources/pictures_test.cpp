// Details of the pictures that a glance at 1:1 catches: every title sits
// inside its pill with its words apart, and the intro's OK button sits on a
// calm ground of its own with nothing peeping out around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "resources/generator/title_names.h"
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
