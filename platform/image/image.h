// Pictures as files: a parent's PNG, JPEG or SVG read into pixels, and a page encoded as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// 8-bit red, green, blue, alpha (not premultiplied), top row first, no padding.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

enum class PictureProblem {
    None,
    Missing,      // no file at that path
    Unreadable,   // there, but it cannot be opened or read (rights, a folder)
    Empty,        // zero bytes
    NotAPicture,  // not a PNG, JPEG or SVG, or one too damaged to decode
    TooLarge,     // a raster picture over kMaxPicturePixels
};

// A 600 dpi scan of an A4 sheet is about 35 million pixels; far larger
// pictures are refused before decoding, as they would take gigabytes.
constexpr int64_t kMaxPicturePixels = 50'000'000;

struct PictureRead {
    PictureProblem problem = PictureProblem::None;
    std::string detail;  // the decoder's own words, when it gave any
    int fileWidth = 0;   // the size the file declares, also for a refused one
    int fileHeight = 0;
    RgbaPicture picture;
};

// A PNG or JPEG comes at its own size. An SVG is drawn, aspect kept, as large
// as fits in fitWidth x fitHeight, since its lines are sharpest drawn there.
PictureRead ReadPicture(const std::string& path, int fitWidth, int fitHeight);

// The program's picture reader is kept in a module of this name beside the
// binary, which has this function: ReadPicture into its last argument.
constexpr const char* kPictureReaderModule = "tintwell17-pictures";
constexpr const char* kPictureReaderFunction = "TintwellReadPicture";

struct PngColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// An image of palette indices (top row first) as the bytes of an 8-bit
// palette PNG with these 256 colours. Empty when encoding fails.
std::vector<uint8_t> EncodeIndexedPng(int width, int height, const uint8_t* indices, const PngColour (&colours)[256]);

}  // namespace platform
