// Text drawn with the machine's own fonts: fontconfig picks the face that
// stands in for the name the program asks for, SDL_ttf renders it.
#pragma once

#include <string>

#include "platform/gdi/text_rasterizer.h"

namespace platform::sdl {

// One instance for the process; safe to call from any thread.
TextRasterizer& TtfTextRasterizer();

// How many letters of the line the face that Render chooses for it has no
// glyph for: what a check of the words drawn at run time looks at.
int LettersWithoutGlyph(const std::string& face, int pixelHeight, bool bold, const std::string& utf8);

}  // namespace platform::sdl
