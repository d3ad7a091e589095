// Text drawn with the machine's own fonts: fontconfig picks the face that
// stands in for the name the program asks for, SDL_ttf renders it.
#pragma once

#include "platform/gdi/text_rasterizer.h"

namespace platform::sdl {

// One instance for the process; safe to call from any thread.
TextRasterizer& TtfTextRasterizer();

}  // namespace platform::sdl
