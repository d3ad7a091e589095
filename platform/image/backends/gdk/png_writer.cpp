// Encodes a page as an 8-bit palette PNG with libpng.
#include <png.h>

#include "platform/image/image.h"

namespace platform {

std::vector<uint8_t> EncodeIndexedPng(int width, int height, const uint8_t* indices, const PngColour (&colours)[256]) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 256;
    // The page is turned while this runs: speed over the last few per cent of size.
    image.flags = PNG_IMAGE_FLAG_FAST;

    static_assert(sizeof(PngColour) == 3);
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, indices, width, colours)) return {};
    std::vector<uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, indices, width, colours)) return {};
    png.resize(size);
    return png;
}

}  // namespace platform
