// A page's own title, a parent's picture's name, drawn at run time on a blank title strip in the look of the
// strips that come with the program.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text_rasterizer.h"

// One blank strip of each strip colour, 40 rows each; loaded by the main window with hbmTitles.
extern HBITMAP hbmBlankTitles;

// The title set as the shipped strips set theirs: in the title font, its outline included no wider than the
// room between the stars, at the largest size from 21 pixels down to 13 that fits, and cut at a word with
// an ellipsis where even 13 is too wide. The mask of the letters and that of their outline, the same size.
struct SetTitle {
    platform::TextMask letters;
    platform::TextMask outline;
    int emPixels = 0;
    std::string shown;  // the title as far as it fits
};
SetTitle SetOwnTitle(const std::string& title);

// The blank strip of title strip `titleIndex`'s colour with `title` centred on it, at (414, 705) of `target`.
void DrawOwnTitleStrip(HDC target, int32_t titleIndex, const std::string& title);
