// A font without font files for the headless backend: every character a box,
// so that tests know exactly which pixels text covers.
#pragma once

#include "platform/gdi/text_rasterizer.h"

namespace platform::headless {

// Each character is a solid box pixelHeight / 2 wide and pixelHeight high,
// one blank column between characters; a space is a blank box. The face and
// bold do not change the boxes.
TextRasterizer& BlockTextRasterizer();

}  // namespace platform::headless
