// The JPEG fixture writer on gdk-pixbuf, kept apart from the program's headers, whose TRUE and FALSE glib's
// macros would clash with.
#include "tests/support/jpeg_writer.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

bool WriteJpeg(const std::string& path, const platform::RgbaPicture& picture) {
    // JPEG has no alpha, so only red, green and blue are handed over.
    std::vector<guchar> rgb(static_cast<size_t>(picture.width) * picture.height * 3);
    for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) {
        rgb[i] = picture.rgba[j], rgb[i + 1] = picture.rgba[j + 1], rgb[i + 2] = picture.rgba[j + 2];
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, picture.width,
                                                 picture.height, picture.width * 3, nullptr, nullptr);
    const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "jpeg", nullptr, "quality", "75", nullptr);
    g_object_unref(pixbuf);
    return saved;
}
