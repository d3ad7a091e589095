// The page file of a blank page.
#include "resources/generator/page_file.h"

#include "page/palette.h"
#include "resources/generator/page_canvas.h"

namespace {

// Builds a page file in memory: a bitmap layout with its own type mark, an 8-bit palette and
// uncompressed rows stored bottom first. LittleEndianWriter only appends, so the order of the Put
// calls is the file layout, and the offset and size constants must agree with it.
constexpr uint16_t kPageFileType = 0x5754;  // "TW"
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * kPaletteSize;  // 1078
// The width of 844 divides by 4, so the rows need none of the padding that bitmap rows otherwise
// take.
constexpr uint32_t kPixelBytes = PageCanvas::kWidth * PageCanvas::kHeight;
constexpr uint16_t kBlankFlag = 1;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dots an inch

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<uint8_t>& out) : m_out(out) {}
    // Writes the low byte first, so 0x5754 in two bytes comes out as T, W. bytes must not exceed
    // 4, the size of the value.
    LittleEndianWriter& Put(uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) m_out.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }

private:
    std::vector<uint8_t>& m_out;
};

}  // namespace

std::vector<uint8_t> BlankPageFileImage(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> file;
    file.reserve(kPixelOffset + kPixelBytes);
    LittleEndianWriter write(file);
    write.Put(kPageFileType, 2).Put(kPixelOffset + kPixelBytes, 4).Put(kBlankFlag, 2).Put(0, 2).Put(kPixelOffset, 4);
    write.Put(kInfoHeaderSize, 4).Put(PageCanvas::kWidth, 4).Put(PageCanvas::kHeight, 4);
    write.Put(1, 2).Put(8, 2).Put(0, 4).Put(kPixelBytes, 4);           // planes, bits, BI_RGB, image size
    write.Put(kPixelsPerMetre, 4).Put(kPixelsPerMetre, 4).Put(0, 4).Put(0, 4);  // resolution, all colours used
    // The palette must be built before the loop below copies it, in the blue, green, red, zero
    // order of a bitmap.
    BuildProgramPalette();
    for (const PaletteEntry& entry : programPalette.palPalEntry) file.insert(file.end(), {entry.peBlue, entry.peGreen, entry.peRed, 0});
    // pixels has its top row first and must hold kPixelBytes values, so copying starts at row 587.
    for (int y = PageCanvas::kHeight - 1; y >= 0; --y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * PageCanvas::kWidth;
        file.insert(file.end(), row, row + PageCanvas::kWidth);
    }
    return file;
}
