// Turns a line of text into an alpha mask; the window system and the fonts
// draw through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TextMask {
    int width = 0;
    int height = 0;
    int baseline = 0;             // rows from the top to the baseline
    std::vector<uint8_t> alpha;   // width * height coverage values, top row first
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // face is a family name as the program gives it ("arial", "arial bold");
    // pixelHeight is the height of the font's cell. Empty mask when no font
    // can be had.
    virtual TextMask Render(const std::string& face, int pixelHeight, bool bold,
                            const std::string& utf8) = 0;
};

// The installed rasterizer; until a backend installs one (and after
// InstallTextRasterizer(nullptr)) every Render gives an empty mask.
TextRasterizer& CurrentTextRasterizer();
void InstallTextRasterizer(TextRasterizer* rasterizer);

}  // namespace platform
