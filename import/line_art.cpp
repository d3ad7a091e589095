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

// The grey below which a pixel is ink wherever it is: halfway to the ink but
// clear of the paper's noise, so that a greyish scan's paper stays paper.
// Paper is the commonest grey, as line art is mostly paper, and its noise is
// measured by the median distance from it.
struct Thresholds {
    int dark;      // darker than this is ink anywhere
    int contrast;  // this much darker than the paper around it is ink too
};

Thresholds InkThresholds(const std::array<int64_t, 256>& histogram, int64_t total, int paper, int darkest) {
    std::array<int64_t, 256> distances{};
    for (int grey = 0; grey < 256; ++grey) distances[std::abs(grey - paper)] += histogram[grey];
    const double noise = 1.4826 * Percentile(distances, total, 0.5);  // the spread of a normal noise
    const double range = paper - darkest;
    const double halfway = (paper + darkest) / 2.0;
    const double clearOfNoise = paper - 4 * noise;
    const double lowest = darkest + range / 4;  // faint lines on noisy paper still count
    // A grey or coloured line is far lighter than the black ones, yet well
    // clear of the paper beside it; texture and JPEG noise are not.
    const double contrast = std::min(0.75 * range, std::max(5 * noise, 0.2 * range));
    return {static_cast<int>(std::lround(std::max(lowest, std::min(halfway, clearOfNoise)))),
            static_cast<int>(std::lround(contrast))};
}

// The paper's grey around every pixel: the light end of each small block,
// the lightest of the blocks near it, blended between block centres. A line
// is narrower than the blocks round it, so the paper shows there.
std::vector<uint8_t> PaperAround(const std::vector<uint8_t>& greys, int width, int height) {
    const int block = std::max(4, std::max(width, height) / 48);
    const int columns = (width + block - 1) / block, rows = (height + block - 1) / block;
    std::vector<int> light(static_cast<size_t>(columns) * rows);
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx) {
            std::array<int, 256> histogram{};
            int count = 0;
            for (int y = by * block; y < std::min(height, (by + 1) * block); ++y)
                for (int x = bx * block; x < std::min(width, (bx + 1) * block); ++x, ++count)
                    ++histogram[greys[static_cast<size_t>(y) * width + x]];
            int seen = 0, grey = 255;
            while (grey > 0 && (seen += histogram[grey]) < count / 10) --grey;
            light[by * columns + bx] = grey;
        }
    std::vector<int> near(light.size());
    constexpr int kReach = 2;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx) {
            int lightest = 0;
            for (int y = std::max(0, by - kReach); y <= std::min(rows - 1, by + kReach); ++y)
                for (int x = std::max(0, bx - kReach); x <= std::min(columns - 1, bx + kReach); ++x)
                    lightest = std::max(lightest, light[y * columns + x]);
            near[by * columns + bx] = lightest;
        }
    std::vector<uint8_t> paper(greys.size());
    for (int y = 0; y < height; ++y) {
        const double fy = std::clamp((y + 0.5) / block - 0.5, 0.0, rows - 1.0);
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, rows - 1);
        for (int x = 0; x < width; ++x) {
            const double fx = std::clamp((x + 0.5) / block - 0.5, 0.0, columns - 1.0);
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, columns - 1);
            const double top = near[y0 * columns + x0] * (1 - (fx - x0)) + near[y0 * columns + x1] * (fx - x0);
            const double bottom = near[y1 * columns + x0] * (1 - (fx - x0)) + near[y1 * columns + x1] * (fx - x0);
            paper[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(std::lround(top + (bottom - top) * (fy - y0)));
        }
    }
    return paper;
}

// The greys turned in place into levels under kInkLevel where there is ink,
// by either rule, so that placing can blend and compare them as greys.
constexpr int kInkLevel = 128;

void ToInkLevels(std::vector<uint8_t>& greys, int width, int height, const Thresholds& thresholds) {
    const std::vector<uint8_t> paper = PaperAround(greys, width, height);
    for (size_t i = 0; i < greys.size(); ++i) {
        const int grey = greys[i];
        const int below = std::min(grey - thresholds.dark, grey - (paper[i] - thresholds.contrast));
        greys[i] = static_cast<uint8_t>(std::clamp(kInkLevel + below, 0, 255));
    }
}

struct Placement {
    int left, top, width, height;
    double scale;  // page pixels per picture pixel
};

// Inside the frame and `inset` pixels more on every side.
Placement Fit(int width, int height, int inset) {
    const int boxWidth = kWidth - 2 * (kFrameWidth + inset);
    const int boxHeight = kHeight - 2 * (kFrameWidth + inset);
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

// One step of a square reaching `radius` pixels each way: `grow` inks every
// pixel with ink in its square, else only pixels whose whole square is ink
// stay. Off the page counts as ink when shrinking, so that the edge does not
// eat into lines. Done a row and then a column at a time, as a square is.
Mask Square(const Mask& mask, bool grow, int radius) {
    auto pass = [grow, radius](const Mask& in, int step, int count, int lines, int lineStep) {
        Mask out(kPixels, 0);
        for (int line = 0; line < lines; ++line) {
            const int first = line * lineStep;
            // How many inked pixels in the window; off the page as said above.
            int inked = 0;
            auto at = [&](int i) { return i < 0 || i >= count ? !grow : in[first + i * step] != 0; };
            for (int i = -radius; i <= radius; ++i) inked += at(i);
            for (int i = 0; i < count; ++i) {
                out[first + i * step] = grow ? inked > 0 : inked == 2 * radius + 1;
                inked += at(i + radius + 1) - at(i - radius);
            }
        }
        return out;
    };
    return pass(pass(mask, 1, kWidth, kHeight, kWidth), kWidth, kHeight, kWidth, 1);
}

// A closing by `radius` pixels all round bridges every gap of up to twice
// that; how many places it bridged.
int CloseGaps(Mask& ink, int radius) {
    const Mask closed = Square(Square(ink, true, radius), false, radius);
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

// Where the picture goes on the page, as ink.
Mask Place(const std::vector<uint8_t>& levels, int width, int height, const Placement& at) {
    Mask ink(kPixels, 0);
    if (at.scale >= 1) {
        PlaceEnlarged(levels, width, height, kInkLevel, at, ink);
    } else {
        PlaceShrunk(levels, width, height, kInkLevel, at, ink);
    }
    return ink;
}

struct Box {
    int left, top, right, bottom;  // right and bottom just outside
};

// The box round the ink; empty (right 0) when there is none.
Box InkBox(const Mask& ink) {
    Box box{kWidth, kHeight, 0, 0};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (ink[y * kWidth + x]) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// The part of the picture whose pixels were placed in a box of the page, as
// the placing maps them: shrunk, picture pixel s lands on page pixel
// floor(s scale); enlarged, page pixel p is ink from the picture pixel
// nearest (p + 0.5) / scale - 0.5. `origin` is where the placed part starts.
Box PictureBox(const Box& onPage, const Placement& at, const Box& origin) {
    const double s = at.scale;
    auto shrunk = [s](int page) { return static_cast<int>(std::ceil(page / s - 1e-9)); };
    auto enlarged = [s](double page) { return (page + 0.5) / s - 0.5; };
    const int x0 = onPage.left - at.left, x1 = onPage.right - at.left;
    const int y0 = onPage.top - at.top, y1 = onPage.bottom - at.top;
    Box box = s < 1 ? Box{shrunk(x0), shrunk(y0), shrunk(x1), shrunk(y1)}
                    : Box{static_cast<int>(std::lround(enlarged(x0))), static_cast<int>(std::lround(enlarged(y0))),
                          static_cast<int>(std::lround(enlarged(x1 - 1))) + 1,
                          static_cast<int>(std::lround(enlarged(y1 - 1))) + 1};
    const int width = origin.right - origin.left, height = origin.bottom - origin.top;
    return {origin.left + std::clamp(box.left, 0, width - 1), origin.top + std::clamp(box.top, 0, height - 1),
            origin.left + std::clamp(box.right, 1, width), origin.top + std::clamp(box.bottom, 1, height)};
}

// The box made smaller while a side of it holds no ink: the mapping back
// from the page is a pixel out where an edge fell between two.
Box TrimToInk(const std::vector<uint8_t>& levels, int width, Box box) {
    auto inkIn = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (levels[static_cast<size_t>(y) * width + x] < kInkLevel) return true;
        return false;
    };
    while (box.bottom - box.top > 1 && !inkIn(box.left, box.top, box.right, box.top + 1)) ++box.top;
    while (box.bottom - box.top > 1 && !inkIn(box.left, box.bottom - 1, box.right, box.bottom)) --box.bottom;
    while (box.right - box.left > 1 && !inkIn(box.left, box.top, box.left + 1, box.bottom)) ++box.left;
    while (box.right - box.left > 1 && !inkIn(box.right - 1, box.top, box.right, box.bottom)) --box.right;
    return box;
}

std::vector<uint8_t> Crop(const std::vector<uint8_t>& levels, int width, const Box& box) {
    const int cropWidth = box.right - box.left;
    std::vector<uint8_t> crop(static_cast<size_t>(cropWidth) * (box.bottom - box.top));
    for (int y = box.top; y < box.bottom; ++y)
        std::copy_n(&levels[static_cast<size_t>(y) * width + box.left], cropWidth,
                    &crop[static_cast<size_t>(y - box.top) * cropWidth]);
    return crop;
}

// The share of the ink inside the frame that lies within `reach` pixels of
// paper (chamfer distances, 3 a step across and 4 a diagonal one).
double LineShare(const Mask& ink, double reach) {
    constexpr int kFar = 1 << 20;
    std::vector<int> distance(kPixels);
    for (int i = 0; i < kPixels; ++i) distance[i] = ink[i] ? kFar : 0;
    auto relax = [&](int at, int x, int y, int dx, int dy, int step) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight)
            distance[at] = std::min(distance[at], distance[ny * kWidth + nx] + step);
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int at = y * kWidth + x;
            relax(at, x, y, -1, 0, 3), relax(at, x, y, 0, -1, 3), relax(at, x, y, -1, -1, 4), relax(at, x, y, 1, -1, 4);
        }
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = kWidth - 1; x >= 0; --x) {
            const int at = y * kWidth + x;
            relax(at, x, y, 1, 0, 3), relax(at, x, y, 0, 1, 3), relax(at, x, y, 1, 1, 4), relax(at, x, y, -1, 1, 4);
        }
    int64_t inked = 0, nearPaper = 0;
    for (int y = kFrameWidth; y < kHeight - kFrameWidth; ++y)
        for (int x = kFrameWidth; x < kWidth - kFrameWidth; ++x) {
            const int d = distance[y * kWidth + x];
            if (d == 0) continue;
            ++inked;
            nearPaper += d <= reach * 3;
        }
    return inked == 0 ? 1.0 : static_cast<double>(nearPaper) / inked;
}

double InkShare(const Mask& ink) {
    int64_t inked = 0;
    for (int y = kFrameWidth; y < kHeight - kFrameWidth; ++y)
        for (int x = kFrameWidth; x < kWidth - kFrameWidth; ++x) inked += ink[y * kWidth + x];
    return static_cast<double>(inked) / ((kWidth - 2 * kFrameWidth) * (kHeight - 2 * kFrameWidth));
}

// Line art is lines on paper: few greys between the two, and ink that
// lies in strokes, not in wide patches covering much of the page. Solid
// black patches with no greys round them are a drawing's (a panda's), not
// a photo's shadows.
bool LooksLikeLineArt(const LineArtJudgement& judged) {
    const bool patchy = judged.lineShare < 0.3 && judged.inkShare > 0.08 && judged.midTones > 0.05;
    return judged.midTones <= 0.25 && judged.inkShare <= 0.5 && !patchy;
}

}  // namespace

LineArt MakeLineArt(const platform::RgbaPicture& picture, bool force) {
    LineArt art;
    std::vector<uint8_t> greys = Greys(picture);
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
    // Tones are measured from the light end, not from the commonest grey: a
    // photo's commonest grey is often a mid one.
    LineArtJudgement& judged = art.judgement;
    const int light = Percentile(histogram, total, 0.95);
    int64_t middle = 0;
    for (int grey = darkest + (light - darkest) / 4 + 1; grey < light - (light - darkest) / 4; ++grey)
        middle += histogram[grey];
    judged.midTones = static_cast<double>(middle) / total;
    ToInkLevels(greys, picture.width, picture.height, InkThresholds(histogram, total, paper, darkest));

    // Placed once as a whole to find the drawing without its specks, then
    // the drawing alone, fitted; placed larger, its box is known closer, so
    // once more from there.
    Box part{0, 0, picture.width, picture.height};
    Placement at = Fit(picture.width, picture.height, 0);
    Mask ink = Place(greys, picture.width, picture.height, at);
    for (int pass = 0; pass < 3; ++pass) {
        ReplaceSmallParts(ink, 1, true, 0);
        const Box drawn = InkBox(ink);
        if (drawn.right == 0) break;
        part = TrimToInk(greys, picture.width, PictureBox(drawn, at, part));
        const int partWidth = part.right - part.left, partHeight = part.bottom - part.top;
        at = Fit(partWidth, partHeight, kDrawingMargin);
        ink = Place(Crop(greys, picture.width, part), partWidth, partHeight, at);
    }
    LineArtReport& report = art.report;
    report.specksRemoved = ReplaceSmallParts(ink, 1, true, 0);
    if (std::find(ink.begin(), ink.end(), 1) == ink.end()) {
        art.problem = LineArtProblem::NoLines;
        return art;
    }
    // Gaps of up to 2 pixels are closed, counted in the picture's own pixels
    // where it is enlarged, since its drawer's pen made them at that size.
    report.linesJoined = CloseGaps(ink, std::max(1, static_cast<int>(std::lround(at.scale))));
    judged.inkShare = InkShare(ink);
    // A stroke of the picture is as wide on the page as the enlargement makes it.
    judged.lineShare = LineShare(ink, std::max(3.0, 3 * at.scale));
    if (!force && !LooksLikeLineArt(judged)) {
        art.problem = LineArtProblem::Photo;
        return art;
    }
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
    if (!force && report.regions < kFewestRegions) {
        art.problem = LineArtProblem::FewRegions;
        return art;
    }
    art.indices.resize(kPixels);
    for (int i = 0; i < kPixels; ++i) art.indices[i] = ink[i] ? kOutlineIndex : kBlankIndex;
    return art;
}
