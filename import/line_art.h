// Turns a parent's picture into a colouring page: dark lines become outline, the rest paper, and the result
// is mended until every region is closed and big enough to fill.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image/image.h"

// Regions and specks under this many pixels are too small for a child's click.
constexpr int kSmallestRegion = 30;
// Lines are thickened until every outline pixel lies in a block of this many
// pixels square, so that a fill never slips through a thin line.
constexpr int kThinnestLine = 3;
// The outline drawn round the page edge.
constexpr int kFrameWidth = 3;
// The paper left between the frame and the drawing on every side.
constexpr int kDrawingMargin = 12;
// Fewer regions than this is no page to colour.
constexpr int kFewestRegions = 3;

struct LineArtReport {
    int regions = 0;          // paper regions on the finished page
    int smallestRegion = 0;   // in pixels
    int specksRemoved = 0;    // bits of dirt or noise, under kSmallestRegion pixels of ink
    int linesJoined = 0;      // places where a gap of up to 2 pixels in a line was closed
    int pixelsThickened = 0;  // paper pixels inked to make thin lines kThinnestLine wide
    int regionsFilledIn = 0;  // paper regions under kSmallestRegion pixels, inked over
};

enum class LineArtProblem {
    None,
    NoLines,     // nothing dark enough to be a line: blank or very faint
    AllDark,     // dark all over: no paper left to colour
    Photo,       // many tones, or ink in wide patches rather than lines: a photo or a painting
    FewRegions,  // under kFewestRegions regions to colour (report.regions says how many)
};

// What the picture is like, measured on its way to a page.
struct LineArtJudgement {
    double midTones = 0;  // share of the picture in the middle half between paper and ink
    double inkShare = 0;  // share of the page inside the frame that is ink
    double lineShare = 0; // share of the ink that lies near paper, as lines do
};

struct LineArt {
    LineArtProblem problem = LineArtProblem::None;
    std::vector<uint8_t> indices;  // kPageWidth x kPageHeight, top row first: 0 outline, 225 paper
    LineArtReport report;
    LineArtJudgement judgement;
};

// The drawing, the box round its ink, fitted into the page inside the frame and margin, aspect kept,
// centred. Ink is what stands out from the paper around it. With `force` a picture that does not look like
// line art (Photo, FewRegions) is made into a page all the same.
LineArt MakeLineArt(const platform::RgbaPicture& picture, bool force = false);
