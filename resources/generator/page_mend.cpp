// Makes drawn line art safe for the fill: thick ink, no paper specks.
#include "resources/generator/page_mend.h"

#include <algorithm>

#include "page/palette.h"
#include "resources/generator/page_canvas.h"

namespace {

// Alternates two repairs on the page's palette indices until a round changes nothing. One pass
// gives thin ink a full block, the other finds the connected paper areas and inks over the small
// ones. They are repeated together because thickening can cut paper into new specks, and ink laid
// over specks has to pass the thickness test as well. Both passes only add ink, so the loop comes
// to an end.
constexpr int kWidth = PageCanvas::kWidth;
constexpr int kHeight = PageCanvas::kHeight;

// Off the page counts as not ink, so a block that crosses the edge never passes as solid.
bool IsInk(const std::vector<uint8_t>& pixels, int x, int y) {
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight && pixels[y * kWidth + x] == kOutlineIndex;
}

bool InsideInkBlock(const std::vector<uint8_t>& pixels, int x, int y) {
    // Tries the nine blocks that contain the pixel: for x = 10 their left columns are 8, 9 and 10.
    for (int top = y - 2; top <= y; ++top)
        for (int left = x - 2; left <= x; ++left) {
            bool solid = true;
            for (int dy = 0; dy < 3 && solid; ++dy)
                for (int dx = 0; dx < 3 && solid; ++dx) solid = IsInk(pixels, left + dx, top + dy);
            if (solid) return true;
        }
    return false;
}

// Returns whether anything changed.
bool ThickenThinInk(std::vector<uint8_t>& pixels) {
    // Thin pixels are collected before any is thickened, so new ink cannot influence the test of
    // later pixels.
    std::vector<int> thin;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (IsInk(pixels, x, y) && !InsideInkBlock(pixels, x, y)) thin.push_back(y * kWidth + x);
    for (int at : thin) {
        // The block around the pixel, moved inwards where it would leave the page.
        const int left = std::clamp(at % kWidth - 1, 0, kWidth - 3);
        const int top = std::clamp(at / kWidth - 1, 0, kHeight - 3);
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) pixels[(top + dy) * kWidth + left + dx] = kOutlineIndex;
    }
    // A thin pixel had paper in its block, so a filled list means that ink was really added.
    return !thin.empty();
}

// Drawing a long, nearly flat curve without smoothing leaves a short run of pixels standing on the line;
// thickened, it would become a speck stuck to the line. A thin pixel that touches thick ink, with paper of one
// region only around it, closes nothing off, so it goes back to paper (and the next one of the run after it).
void TrimFringe(std::vector<uint8_t>& pixels) {
    PaperRegions regions = FindPaperRegions(pixels);
    bool changed = true;
    while (changed) {
        changed = false;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!IsInk(pixels, x, y) || InsideInkBlock(pixels, x, y)) continue;
                const int neighbours[4][2] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
                int paperRegion = -1;
                bool onePaperRegion = true, touchesThickInk = false;
                for (const auto& [nx, ny] : neighbours) {
                    if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
                    if (IsInk(pixels, nx, ny)) {
                        touchesThickInk = touchesThickInk || InsideInkBlock(pixels, nx, ny);
                        continue;
                    }
                    const int label = regions.labelOf[ny * kWidth + nx];
                    if (paperRegion >= 0 && label != paperRegion) onePaperRegion = false;
                    paperRegion = label;
                }
                if (!touchesThickInk || !onePaperRegion || paperRegion < 0) continue;
                pixels[y * kWidth + x] = kBlankIndex;
                regions.labelOf[y * kWidth + x] = paperRegion;
                changed = true;
            }
    }
}

bool InkOverSpecks(std::vector<uint8_t>& pixels) {
    const PaperRegions regions = FindPaperRegions(pixels);
    bool changed = false;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const int label = regions.labelOf[i];
        // The label test comes first because ink has label -1, which must not index sizes. A
        // region of 29 pixels goes, one of 30 stays.
        if (label >= 0 && regions.sizes[label] < kSmallestPaperRegion) {
            pixels[i] = kOutlineIndex;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

PaperRegions FindPaperRegions(const std::vector<uint8_t>& pixels) {
    PaperRegions regions{std::vector<int>(pixels.size(), -1), {}};
    std::vector<int> pending;
    for (int start = 0; start < kWidth * kHeight; ++start) {
        if (pixels[start] == kOutlineIndex || regions.labelOf[start] >= 0) continue;
        const int label = static_cast<int>(regions.sizes.size());
        int size = 0;
        regions.labelOf[start] = label;
        pending.push_back(start);
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            ++size;
            const int x = at % kWidth;
            const int y = at / kWidth;
            const int neighbours[4][2] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
            for (const auto& [nx, ny] : neighbours) {
                // Checked on x and y, since the index alone would run from the end of one row into
                // the next.
                if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
                const int next = ny * kWidth + nx;
                if (pixels[next] == kOutlineIndex || regions.labelOf[next] >= 0) continue;
                // Labelled when pushed, not when popped, so a pixel enters the stack and the count
                // once.
                regions.labelOf[next] = label;
                pending.push_back(next);
            }
        }
        regions.sizes.push_back(size);
    }
    return regions;
}

void MendLineArt(std::vector<uint8_t>& pixels) {
    TrimFringe(pixels);
    bool changed = true;
    while (changed) {
        changed = ThickenThinInk(pixels);
        changed = InkOverSpecks(pixels) || changed;
    }
}
