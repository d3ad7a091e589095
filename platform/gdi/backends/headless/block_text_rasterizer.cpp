// Boxes in place of glyphs: a deterministic font for tests.
#include "platform/gdi/backends/headless/block_text_rasterizer.h"

#include <algorithm>

namespace platform::headless {

namespace {

// Renders text as solid rectangles whose size follows from the pixel height alone; no state is
// kept between calls, and a height of zero or less gives an empty mask.
class BlockRasterizer final : public TextRasterizer {
public:
    TextMask Render(const std::string&, int pixelHeight, bool, const std::string& utf8) override {
        TextMask mask;
        if (pixelHeight <= 0) return mask;
        const int boxWidth = std::max(1, pixelHeight / 2);
        // One box per code point: count the bytes that start one.
        std::string characters;
        // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte letter adds one entry
        // here, not two.
        for (char c : utf8) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) characters.push_back(c);
        }
        const int count = static_cast<int>(characters.size());
        // No blank column follows the last box, hence the minus 1: at height 10, two characters
        // take 2 * (5 + 1) - 1 = 11 columns.
        mask.width = count == 0 ? 0 : count * (boxWidth + 1) - 1;
        mask.height = pixelHeight;
        mask.baseline = pixelHeight - pixelHeight / 5;
        mask.alpha.assign(static_cast<size_t>(mask.width) * mask.height, 0);
        for (int i = 0; i < count; ++i) {
            if (characters[i] == ' ') continue;
            for (int y = 0; y < mask.height; ++y) {
                auto start = mask.alpha.begin() + y * mask.width + i * (boxWidth + 1);
                std::fill(start, start + boxWidth, uint8_t{255});
            }
        }
        return mask;
    }
};

}  // namespace

TextRasterizer& BlockTextRasterizer() {
    static BlockRasterizer rasterizer;
    return rasterizer;
}

}  // namespace platform::headless
