// A monochrome cursor as a colour image at the device's scale, so the
// pointer keeps its size against the picture on any monitor.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/screen_backend.h"

namespace platform {

struct CursorImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, top row first
};

// Nearest neighbour keeps every edge hard. Pixels that would invert the
// screen, which a colour cursor cannot do, are drawn black.
CursorImage ScaledCursorImage(const CursorShape& shape, double scale);

}  // namespace platform
