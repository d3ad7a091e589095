// The one look of every picture: its colours, its outline and its fonts.
#pragma once

#include <string>

#include "resources/generator/art_kit.h"
#include "resources/generator/art_language.h"

namespace art {

// The dark, soft ink of every outline and of most text.
constexpr Colour kInk = Hex(0x33264D);
constexpr double kOutline = 3.0;
// The calm cream of the trays under the controls; every control's own
// corners are this colour, so a rounded control sits seamlessly on its tray.
constexpr Colour kTray = Hex(0xFFF4D6);
constexpr Colour kPaper = Hex(0xFFFFFF);

// Bright and cheerful, for buttons, titles and decorations.
constexpr Colour kRed = Hex(0xF2545B);
constexpr Colour kOrange = Hex(0xFF9F1C);
constexpr Colour kYellow = Hex(0xFFD23F);
constexpr Colour kGreen = Hex(0x3BB273);
constexpr Colour kTeal = Hex(0x2EC4B6);
constexpr Colour kBlue = Hex(0x3A86FF);
constexpr Colour kPurple = Hex(0x8F5BD7);
constexpr Colour kPink = Hex(0xFF70A6);
constexpr Colour kSky = Hex(0x7FD1F5);

// A rounded, clear face from the machine's fonts, with fallbacks that every
// Debian desktop has, then the faces of the drawing language's script.
inline std::string Font(int pixels) {
    return std::string("Comfortaa, DejaVu Sans, ") + ScriptFamilies() + " Bold " + std::to_string(pixels) + "px";
}

}  // namespace art
