// A parent's picture read and made into line art in a child process, under limits on time and memory, so
// that no picture can hang the command or abort it.
#pragma once

#include <string>

#include "import/line_art.h"
#include "platform/image/image.h"
#include "platform/kernel/limited_work.h"

// Enough for the largest PNG or JPEG taken (kMaxPicturePixels, turned
// upright) with room to spare; an SVG that needs more is refused.
constexpr platform::WorkLimits kPictureLimits{10, 30, size_t{1} << 30};

struct LimitedLineArt {
    platform::WorkEnd end = platform::WorkEnd::Failed;
    platform::WorkLimits limits;  // those it was read under
    platform::PictureRead read;  // its problem, detail and size; no pixels
    LineArt art;                 // made only when the picture was read
};

// ReadPicture fitted to the page, then MakeLineArt (with `force` as it takes it), within `limits`.
LimitedLineArt ReadLineArtWithinLimits(const std::string& path, const platform::WorkLimits& limits = kPictureLimits,
                                       bool force = false);
