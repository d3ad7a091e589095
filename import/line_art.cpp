// The conversion of a picture into line art: threshold, fit, and the mending that makes every region fillable.
#include "import/line_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "page/load_pages.h"
#include "page/palette.h"

namespace {

constexpr int kWidth = kPageWidth;
constexpr int kHeight = kPageHeight;
constexpr int kPixels = kWidth * kHeight;
// Under this many grey levels between the paper and the darkest pixels there
// are no lines, only paper (or only ink).
constexpr int kLeastContrast = 64;

using Mask = std::vector<uint8_t>;  // 1 = ink, per pixel of a kWidth x kHeight page, top row first

// Grey over white paper: transparent parts of a picture are paper.
std::vector<uint8_t> Greys(const platform::RgbaPicture& picture) {
    std::vector<uint8_t> greys(static_cast<size_t>(picture.width) * picture.height);
    const uint8_t* in = picture.rgba.data();
    for (size_t i = 0; i < greys.size(); ++i, in += 4) {
        const int luma = (in[0] * 299 + in[1] * 587 + in[2] * 114 + 500) / 1000;
        greys[i] = static_cast<uint8_t>((luma * in[3] + 255 * (255 - in[3]) + 127) / 255);
    }
    return greys;
}

// The grey at which a fraction of the picture is darker.
int Percentile(const std::array<int64_t, 256>& histogram, int64_t total, double fraction) {
    const int64_t wanted = static_cast<int64_t>(fraction * total);
    int64_t seen = 0;
    for (int grey = 0; grey < 256; ++grey) {
        seen += histogram[grey];
        if (seen > wanted) return grey;
    }
    return 255;
}

// The grey below which a pixel is ink. Paper is the commonest grey, as line
// art is mostly paper, and its noise is measured by the median distance from
// it; the threshold lies halfway to the ink but clear of the noise, so that a
// greyish scan's paper stays paper.
int InkThreshold(const std::array<int64_t, 256>& histogram, int64_t total, int paper, int darkest) {
    std::array<int64_t, 256> distances{};
    for (int grey = 0; grey < 256; ++grey) distances[std::abs(grey - paper)] += histogram[grey];
    const double noise = 1.4826 * Percentile(distances, total, 0.5);  // the spread of a normal noise
    const double halfway = (paper + darkest) / 2.0;
    const double clearOfNoise = paper - 4 * noise;
    const double lowest = darkest + (paper - darkest) / 4.0;  // faint lines on noisy paper still count
    return static_cast<int>(std::lround(std::max(lowest, std::min(halfway, clearOfNoise))));
}

struct Placement {
    int left, top, width, height;
    double scale;  // page pixels per picture pixel
};

Placement Fit(int width, int height) {
    const int boxWidth = kWidth - 2 * kFrameWidth;
    const int boxHeight = kHeight - 2 * kFrameWidth;
    const double scale = std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
    const int fittedWidth = std::clamp(static_cast<int>(std::lround(width * scale)), 1, boxWidth);
    const int fittedHeight = std::clamp(static_cast<int>(std::lround(height * scale)), 1, boxHeight);
    return {(kWidth - fittedWidth) / 2, (kHeight - fittedHeight) / 2, fittedWidth, fittedHeight, scale};
}

// Enlarging: the greys are interpolated, then thresholded, so that curves stay smooth.
void PlaceEnlarged(const std::vector<uint8_t>& greys, int width, int height, int threshold, const Placement& at,
                   Mask& ink) {
    for (int y = 0; y < at.height; ++y) {
        const double sy = std::clamp((y + 0.5) / at.scale - 0.5, 0.0, height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < at.width; ++x) {
            const double sx = std::clamp((x + 0.5) / at.scale - 0.5, 0.0, width - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, width - 1);
            const double fx = sx - x0;
            auto grey = [&](int gx, int gy) {
                return static_cast<double>(greys[static_cast<size_t>(gy) * width + gx]);
            };
            const double value = (grey(x0, y0) * (1 - fx) + grey(x1, y0) * fx) * (1 - fy) +
                                 (grey(x0, y1) * (1 - fx) + grey(x1, y1) * fx) * fy;
            ink[(at.top + y) * kWidth + at.left + x] = value < threshold;
        }
    }
}

// Shrinking: a page pixel is ink when any picture pixel it covers is, so a
// thin line of a large scan is never averaged away into the paper.
void PlaceShrunk(const std::vector<uint8_t>& greys, int width, int height, int threshold, const Placement& at,
                 Mask& ink) {
    for (int sy = 0; sy < height; ++sy) {
        const int y = std::min(static_cast<int>(sy * at.scale), at.height - 1);
        const uint8_t* row = &greys[static_cast<size_t>(sy) * width];
        uint8_t* out = &ink[(at.top + y) * kWidth + at.left];
        for (int sx = 0; sx < width; ++sx)
            if (row[sx] < threshold) out[std::min(static_cast<int>(sx * at.scale), at.width - 1)] = 1;
    }
}

// Connected parts of the pixels whose mask value is `value`: 8 neighbours for
// ink, which then blocks a fill spreading to 4; 4 neighbours for paper, as
// the fill spreads.
struct Parts {
    std::vector<int> labelOf;  // per pixel, -1 where the mask has the other value
    std::vector<int> sizes;
};

Parts FindParts(const Mask& mask, uint8_t value, bool eightNeighbours) {
    Parts parts{std::vector<int>(kPixels, -1), {}};
    std::vector<int> pending;
    for (int start = 0; start < kPixels; ++start) {
        if (mask[start] != value || parts.labelOf[start] >= 0) continue;
        const int label = static_cast<int>(parts.sizes.size());
        int size = 0;
        parts.labelOf[start] = label;
        pending.push_back(start);
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            ++size;
            const int x = at % kWidth, y = at / kWidth;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (!eightNeighbours && dx != 0 && dy != 0)) continue;
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
                    const int next = ny * kWidth + nx;
                    if (mask[next] != value || parts.labelOf[next] >= 0) continue;
                    parts.labelOf[next] = label;
                    pending.push_back(next);
                }
        }
        parts.sizes.push_back(size);
    }
    return parts;
}

// Sets every pixel of the parts under kSmallestRegion to `to`; how many parts.
int ReplaceSmallParts(Mask& mask, uint8_t value, bool eightNeighbours, uint8_t to) {
    const Parts parts = FindParts(mask, value, eightNeighbours);
    int small = 0;
    for (int size : parts.sizes) small += size < kSmallestRegion;
    if (small == 0) return 0;
    for (int i = 0; i < kPixels; ++i) {
        const int label = parts.labelOf[i];
        if (label >= 0 && parts.sizes[label] < kSmallestRegion) mask[i] = to;
    }
    return small;
}

// One step of a 3 x 3 square: `grow` inks every pixel next to ink, else
// only pixels whose whole square is ink stay. Off the page counts as ink
// when shrinking, so that the edge does not eat into lines.
Mask Square(const Mask& mask, bool grow) {
    Mask out(kPixels, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            bool any = false, all = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    const bool inked =
                        nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight ? !grow : mask[ny * kWidth + nx];
                    any = any || inked;
                    all = all && inked;
                }
            out[y * kWidth + x] = grow ? any : all;
        }
    return out;
}

// A closing by one pixel all round bridges every gap of up to 2 pixels.
int CloseGaps(Mask& ink) {
    const Mask closed = Square(Square(ink, true), false);
    Mask added(kPixels, 0);
    for (int i = 0; i < kPixels; ++i) added[i] = closed[i] && !ink[i];
    ink = closed;
    return static_cast<int>(FindParts(added, 1, true).sizes.size());
}

// Inks the 3 x 3 block round every ink pixel that lies in no solid 3 x 3
// block of ink; how many paper pixels it inked.
int ThickenThinLines(Mask& ink) {
    // solid[p]: the block whose top-left corner is p is all ink.
    Mask solid(kPixels, 0);
    for (int y = 0; y + kThinnestLine <= kHeight; ++y)
        for (int x = 0; x + kThinnestLine <= kWidth; ++x) {
            bool all = true;
            for (int dy = 0; dy < kThinnestLine && all; ++dy)
                for (int dx = 0; dx < kThinnestLine && all; ++dx) all = ink[(y + dy) * kWidth + x + dx];
            solid[y * kWidth + x] = all;
        }
    std::vector<int> thin;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!ink[y * kWidth + x]) continue;
            bool covered = false;
            for (int top = std::max(0, y - 2); top <= y && !covered; ++top)
                for (int left = std::max(0, x - 2); left <= x && !covered; ++left) covered = solid[top * kWidth + left];
            if (!covered) thin.push_back(y * kWidth + x);
        }
    int inked = 0;
    for (int at : thin) {
        // The block round the pixel, moved inwards where it would leave the page.
        const int left = std::clamp(at % kWidth - 1, 0, kWidth - kThinnestLine);
        const int top = std::clamp(at / kWidth - 1, 0, kHeight - kThinnestLine);
        for (int dy = 0; dy < kThinnestLine; ++dy)
            for (int dx = 0; dx < kThinnestLine; ++dx) {
                uint8_t& pixel = ink[(top + dy) * kWidth + left + dx];
                inked += !pixel;
                pixel = 1;
            }
    }
    return inked;
}

void DrawFrame(Mask& ink) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (x < kFrameWidth || y < kFrameWidth || x >= kWidth - kFrameWidth || y >= kHeight - kFrameWidth)
                ink[y * kWidth + x] = 1;
}

}  // namespace

LineArt MakeLineArt(const platform::RgbaPicture& picture) {
    LineArt art;
    const std::vector<uint8_t> greys = Greys(picture);
    std::array<int64_t, 256> histogram{};
    for (uint8_t grey : greys) ++histogram[grey];
    const int64_t total = static_cast<int64_t>(greys.size());
    if (total == 0) {
        art.problem = LineArtProblem::NoLines;
        return art;
    }
    // The darkest end is taken a little inside, so that a few stray pixels of
    // dirt on white paper do not count as lines.
    const int paper = Percentile(histogram, total, 0.5);
    const int darkest = Percentile(histogram, total, 0.0005);
    if (paper - darkest < kLeastContrast) {
        art.problem = paper >= 128 ? LineArtProblem::NoLines : LineArtProblem::AllDark;
        return art;
    }
    const int threshold = InkThreshold(histogram, total, paper, darkest);

    Mask ink(kPixels, 0);
    const Placement at = Fit(picture.width, picture.height);
    if (at.scale >= 1) {
        PlaceEnlarged(greys, picture.width, picture.height, threshold, at, ink);
    } else {
        PlaceShrunk(greys, picture.width, picture.height, threshold, at, ink);
    }

    LineArtReport& report = art.report;
    report.specksRemoved = ReplaceSmallParts(ink, 1, true, 0);
    if (std::find(ink.begin(), ink.end(), 1) == ink.end()) {
        art.problem = LineArtProblem::NoLines;
        return art;
    }
    report.linesJoined = CloseGaps(ink);
    DrawFrame(ink);
    // Thickening can cut off a sliver of paper, and inking a sliver can leave
    // a thin line, so both go on until neither changes anything.
    for (bool changed = true; changed;) {
        const int thickened = ThickenThinLines(ink);
        const int filledIn = ReplaceSmallParts(ink, 0, false, 1);
        report.pixelsThickened += thickened;
        report.regionsFilledIn += filledIn;
        changed = thickened > 0 || filledIn > 0;
    }

    const Parts regions = FindParts(ink, 0, false);
    if (regions.sizes.empty()) {
        art.problem = LineArtProblem::AllDark;
        return art;
    }
    report.regions = static_cast<int>(regions.sizes.size());
    report.smallestRegion = *std::min_element(regions.sizes.begin(), regions.sizes.end());
    art.indices.resize(kPixels);
    for (int i = 0; i < kPixels; ++i) art.indices[i] = ink[i] ? kOutlineIndex : kBlankIndex;
    return art;
}
