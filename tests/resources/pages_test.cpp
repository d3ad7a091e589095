// The six pages that come with the program, loaded as the program loads them: blank 8-bit pages in the
// program palette, each of line art for small hands: thick outlines on blank paper, enough regions to
// colour, none too small to hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/palette.h"
#include "platform/kernel/native_path.h"

namespace {

// Loads each shipped page through LoadPages and checks its header, palette and pixels. The fixture
// copies the pixels of every page into m_images, and the drawing tests work on those copies with
// two helpers: a flood fill that measures the blank regions and a search for lines that are too
// thin. The format test loads the pages again, because it needs the headers and colour table that
// the copies leave out.
struct PagePixels {
    std::vector<uint8_t> index;  // bottom row first, as loaded
    // Row 0 is the bottom of the picture. The helpers only compare neighbouring pixels, so the
    // direction of the rows makes no difference to them.
    uint8_t At(int x, int y) const { return index[static_cast<size_t>(y) * kPageWidth + x]; }
};

// In the program's own spelling, as LoadCOL takes it.
std::string ShippedFile(int page) { return std::string(TW_DATA_DIR) + "/" + pageFileNames[page]; }

// The 4-connected areas of blank paper, what one click of the fill would colour: each one's size, and the
// side of the largest square of paper inside it (how thick it is where it is thickest).
struct BlankRegions {
    std::vector<int> sizes;
    std::vector<int> thickness;
};

BlankRegions FindBlankRegions(const PagePixels& page) {
    std::vector<int> label(page.index.size(), -1);
    BlankRegions regions;
    std::vector<int> queue;
    for (int start = 0; start < kPageWidth * kPageHeight; ++start) {
        if (label[start] >= 0 || page.index[start] != kBlankIndex) continue;
        const int region = static_cast<int>(regions.sizes.size());
        label[start] = region;
        queue.assign(1, start);
        for (size_t next = 0; next < queue.size(); ++next) {
            const int x = queue[next] % kPageWidth, y = queue[next] / kPageWidth;
            for (const auto& [dx, dy] : {std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= kPageWidth || ny >= kPageHeight) continue;
                const int at = ny * kPageWidth + nx;
                if (label[at] < 0 && page.index[at] == kBlankIndex) {
                    label[at] = region;
                    queue.push_back(at);
                }
            }
        }
        regions.sizes.push_back(static_cast<int>(queue.size()));
    }
    // The largest all-paper square ending at each pixel, row by row.
    regions.thickness.assign(regions.sizes.size(), 0);
    std::vector<int> square(page.index.size(), 0);
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            const int at = y * kPageWidth + x;
            if (label[at] < 0) continue;
            square[at] = x == 0 || y == 0
                             ? 1
                             : 1 + std::min({square[at - 1], square[at - kPageWidth], square[at - kPageWidth - 1]});
            regions.thickness[label[at]] = std::max(regions.thickness[label[at]], square[at]);
        }
    return regions;
}

// Outline pixels that lie in no 3 x 3 block of outline: where a line is thinner than 3 pixels.
int ThinOutlinePixels(const PagePixels& page) {
    const auto solidBlockAt = [&](int left, int top) {
        // A block that sticks out of the page does not count, so a line along the edge needs its
        // three pixels inside the page.
        if (left < 0 || top < 0 || left + 3 > kPageWidth || top + 3 > kPageHeight) return false;
        for (int y = top; y < top + 3; ++y)
            for (int x = left; x < left + 3; ++x)
                if (page.At(x, y) != kOutlineIndex) return false;
        return true;
    };
    int thin = 0;
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            if (page.At(x, y) != kOutlineIndex) continue;
            bool covered = false;
            // Tries the nine blocks that contain the pixel: for (10, 20) their corners run from
            // (8, 18) to (10, 20). A line two pixels wide fits no such block, so all its pixels
            // are counted.
            for (int top = y - 2; top <= y && !covered; ++top)
                for (int left = x - 2; left <= x && !covered; ++left) covered = solidBlockAt(left, top);
            thin += covered ? 0 : 1;
        }
    }
    return thin;
}

class ShippedPages : public ::testing::Test {
protected:
    void SetUp() override {
        BuildProgramPalette();
        for (int page = 0; page < kPageCount; ++page) {
            // The loader lives for one round of the loop, so the pixels are copied out before it
            // goes.
            LoadPages image;
            ASSERT_EQ(image.LoadCOL(ShippedFile(page).c_str()), 1) << ShippedFile(page);
            m_images[page].index.assign(image.m_lpDib.get(), image.m_lpDib.get() + kPagePixels);
        }
    }

    PagePixels m_images[kPageCount];
};

TEST_F(ShippedPages, AreBlankEightBitPagesInTheProgramPalette) {
    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(ShippedFile(page));
        LoadPages image;
        ASSERT_EQ(image.LoadCOL(ShippedFile(page).c_str()), 1);
        // 1078 bytes come before the pixels, which leaves 496272, one byte for each of 844 x 588.
        // The width is a multiple of four, so the rows need no padding.
        EXPECT_EQ(std::filesystem::file_size(platform::NativePath(ShippedFile(page).c_str())), 497350u);
        // The file header is packed as in the file: its fields are read by value.
        EXPECT_EQ(WORD{image.m_bmfhead.bfType}, BFTYPE);
        // 14 bytes of file header, 40 of info header and 256 colour entries of 4 bytes each.
        EXPECT_EQ(DWORD{image.m_bmfhead.bfOffBits}, 1078u);
        EXPECT_EQ(DWORD{image.m_bmfhead.bfSize}, 497350u);
        EXPECT_EQ(image.IsPageBlank(), 1) << "a fresh page counts as blank, so Clear does nothing on it";
        const BITMAPINFOHEADER& info = image.m_bmp.bmiHeader;
        EXPECT_EQ(info.biWidth, kPageWidth);
        EXPECT_EQ(info.biHeight, kPageHeight) << "bottom row first";
        EXPECT_EQ(info.biBitCount, 8);
        EXPECT_EQ(info.biCompression, 0u);
        EXPECT_EQ(info.biSizeImage, kPagePixels);
        for (int i = 0; i < kColourTableSize; ++i) {
            const RGBQUAD entry = image.m_bmp.bmiColors[i];
            const PaletteEntry& expected = programPalette.palPalEntry[i];
            // Compared by named channel, since RGBQUAD stores blue first. A wrong entry ends the
            // test, which avoids a long list of failures for one shifted table.
            ASSERT_EQ(std::vector<int>({entry.rgbRed, entry.rgbGreen, entry.rgbBlue}),
                      std::vector<int>({expected.peRed, expected.peGreen, expected.peBlue}))
                << "colour table entry " << i;
        }
    }
}

TEST_F(ShippedPages, HoldOnlyOutlineOnBlankPaper) {
    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(ShippedFile(page));
        const std::vector<uint8_t>& index = m_images[page].index;
        const auto outline = std::count(index.begin(), index.end(), kOutlineIndex);
        // The two counts add up to the page's size only if no pixel has a third index.
        EXPECT_EQ(outline + std::count(index.begin(), index.end(), kBlankIndex), static_cast<long>(index.size()));
        EXPECT_GT(outline, static_cast<long>(index.size() / 50)) << "there is a drawing";
    }
}

TEST_F(ShippedPages, HaveOutlinesAtLeastThreePixelsThick) {
    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(ShippedFile(page));
        EXPECT_EQ(ThinOutlinePixels(m_images[page]), 0);
    }
}

// A region a child is meant to colour is at least a small detail (an eye, a hoof) and never a sliver left
// between two lines: too thin to hit with the pointer, or too small to see filled.
TEST_F(ShippedPages, HaveEnoughRegionsAndNoneTooSmallToColour) {
    constexpr int kSmallest = 150;
    constexpr int kThinnest = 7;
    constexpr int kComfortable = 200;
    constexpr int kMostSmallDetails = 6;
    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(ShippedFile(page));
        const BlankRegions regions = FindBlankRegions(m_images[page]);
        const std::vector<int>& sizes = regions.sizes;
        EXPECT_GE(sizes.size(), 25u);
        EXPECT_LE(sizes.size(), 80u);
        ASSERT_FALSE(sizes.empty());
        EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), kSmallest);
        EXPECT_GE(*std::min_element(regions.thickness.begin(), regions.thickness.end()), kThinnest)
            << "a region no thicker than a line is a sliver, not a place to click";
        EXPECT_LE(std::count_if(sizes.begin(), sizes.end(), [](int size) { return size < kComfortable; }),
                  kMostSmallDetails)
            << "regions under " << kComfortable << " pixels are a few details only";
    }
}

TEST_F(ShippedPages, AreSixDifferentDrawings) {
    // Starting b after a compares each pair once, 15 pairs for six pages.
    for (int a = 0; a < kPageCount; ++a) {
        for (int b = a + 1; b < kPageCount; ++b) {
            const std::vector<uint8_t>& one = m_images[a].index;
            const std::vector<uint8_t>& other = m_images[b].index;
            long differ = 0;
            for (size_t i = 0; i < one.size(); ++i) differ += one[i] != other[i];
            // At least a twentieth of the page must differ, about 24800 pixels, so a copy with
            // small changes fails.
            EXPECT_GT(differ, static_cast<long>(one.size() / 20)) << "pages " << a << " and " << b;
        }
    }
}

}  // namespace
