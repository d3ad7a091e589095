// Reads a parent's picture: PNG and JPEG with gdk-pixbuf, SVG with librsvg drawn through cairo.
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/image/image.h"
#include "platform/kernel/translation.h"

namespace platform {

namespace {

// Pictures are read in stages: FileProblem checks the path, gdk-pixbuf identifies the format, and
// then either ReadRaster or ReadSvg decodes. Both decoders end in the same tightly packed,
// non-premultiplied RGBA. A failure comes back as a PictureRead whose problem is set, not as an
// exception. The GLib errors, pixbufs and SVG handles sit in unique_ptr aliases, so early returns
// release them, while the cairo objects are released by hand.
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
using PixbufPtr = std::unique_ptr<GdkPixbuf, GObjectUnref>;
using SvgPtr = std::unique_ptr<RsvgHandle, GObjectUnref>;

// Makes a library message fit inside a longer sentence: "Bad data.\n" becomes "Bad data".
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
    return text;
}

// The declared size stays 0 and the picture empty in a result made here.
PictureRead Problem(PictureProblem problem, std::string detail) {
    PictureRead read;
    read.problem = problem;
    read.detail = std::move(detail);
    return read;
}

// What is wrong with the file itself, before any decoder looks at it. The
// open does not wait: a FIFO or a device is refused, never read.
PictureProblem FileProblem(const std::string& path, std::string& detail) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        detail = std::strerror(error);
        return error == ENOENT || error == ENOTDIR ? PictureProblem::Missing : PictureProblem::Unreadable;
    }
    struct stat info {};
    const bool known = fstat(fd, &info) == 0;
    close(fd);
    if (!known) {
        detail = std::strerror(errno);
        return PictureProblem::Unreadable;
    }
    if (S_ISDIR(info.st_mode)) {
        detail = N_("it is a folder");
        return PictureProblem::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        detail = N_("it is not a regular file");
        return PictureProblem::Unreadable;
    }
    if (info.st_size == 0) return PictureProblem::Empty;
    return PictureProblem::None;
}

// gdk-pixbuf's rows carry padding and sometimes no alpha; ours do neither.
RgbaPicture FromPixbuf(GdkPixbuf* pixbuf) {
    RgbaPicture picture;
    picture.width = gdk_pixbuf_get_width(pixbuf);
    picture.height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* rows = gdk_pixbuf_read_pixels(pixbuf);
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    uint8_t* out = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        // Each row starts at a multiple of the stride, not of the pixel bytes: 3 RGB pixels take 9
        // bytes, but with a stride of 12 the second row begins at byte 12.
        const guchar* in = rows + static_cast<size_t>(y) * stride;
        for (int x = 0; x < picture.width; ++x, in += channels, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = alpha ? in[3] : 255;
        }
    }
    return picture;
}

PictureRead ReadRaster(const std::string& path, int width, int height) {
    PictureRead read;
    read.fileWidth = width;
    read.fileHeight = height;
    if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > kMaxPicturePixels) {
        read.problem = PictureProblem::TooLarge;
        return read;
    }
    GError* error = nullptr;
    PixbufPtr pixbuf(gdk_pixbuf_new_from_file(path.c_str(), &error));
    ErrorPtr owned(error);
    if (!pixbuf) return Problem(PictureProblem::NotAPicture, owned ? OneLine(owned->message) : "");
    // A phone photo of a drawing is stored sideways with a note to turn it.
    PixbufPtr upright(gdk_pixbuf_apply_embedded_orientation(pixbuf.get()));
    if (upright) pixbuf.reset();  // the two at once would double the largest picture's memory
    read.picture = FromPixbuf(upright ? upright.get() : pixbuf.get());
    return read;
}

// The SVG's own proportions: its size in pixels, else its view box.
bool SvgAspect(RsvgHandle* svg, double& width, double& height) {
    // A size given as a percentage has no pixel value, so the call returns false and the view box
    // decides.
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) && width > 0 && height > 0) return true;
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
    width = viewBox.width;
    height = viewBox.height;
    return true;
}

PictureRead ReadSvg(RsvgHandle* svg, int fitWidth, int fitHeight) {
    double width = fitWidth, height = fitHeight;
    if (!SvgAspect(svg, width, height)) return Problem(PictureProblem::NotAPicture, "the SVG has no size");
    const double scale = std::min(fitWidth / width, fitHeight / height);
    // A width of 1e-300 or 1e300 fits no page.
    if (!std::isfinite(scale) || scale <= 0) return Problem(PictureProblem::NotAPicture, "the SVG's size is unusable");
    PictureRead read;
    read.fileWidth = static_cast<int>(std::lround(std::min(width, 1e9)));
    read.fileHeight = static_cast<int>(std::lround(std::min(height, 1e9)));
    const int drawnWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int drawnHeight = std::max(1, static_cast<int>(std::lround(height * scale)));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawnWidth, drawnHeight);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawnWidth), static_cast<double>(drawnHeight)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
    ErrorPtr owned(error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (!drawn || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return Problem(PictureProblem::NotAPicture, owned ? OneLine(owned->message) : "the SVG could not be drawn");
    }
    // cairo keeps premultiplied native-endian 0xAARRGGBB words.
    RgbaPicture& picture = read.picture;
    picture.width = drawnWidth;
    picture.height = drawnHeight;
    picture.rgba.resize(static_cast<size_t>(drawnWidth) * drawnHeight * 4);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    uint8_t* out = picture.rgba.data();
    for (int y = 0; y < drawnHeight; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < drawnWidth; ++x, out += 4) {
            const uint32_t word = row[x];
            const uint32_t alpha = word >> 24;
            auto straight = [alpha](uint32_t channel) {
                return static_cast<uint8_t>(alpha == 0 ? 0
                                                       : std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
            };
            out[0] = straight((word >> 16) & 0xFF);
            out[1] = straight((word >> 8) & 0xFF);
            out[2] = straight(word & 0xFF);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    cairo_surface_destroy(surface);
    return read;
}

// The name is a fresh copy that must be freed here. A null format matches no name, so callers need
// not test for it first.
bool IsFormat(GdkPixbufFormat* format, const char* name) {
    if (!format) return false;
    gchar* formatName = gdk_pixbuf_format_get_name(format);
    const bool same = formatName && std::strcmp(formatName, name) == 0;
    g_free(formatName);
    return same;
}

}  // namespace

PictureRead ReadPicture(const std::string& path, int fitWidth, int fitHeight) {
    // librsvg's filters start a thread for every core, each with a stack of
    // its own: on a large machine that alone would fill a memory limit.
    setenv("RAYON_NUM_THREADS", "2", 0);
    std::string detail;
    if (PictureProblem problem = FileProblem(path, detail); problem != PictureProblem::None) {
        return Problem(problem, detail);
    }
    int width = 0, height = 0;
    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &width, &height);
    if (IsFormat(format, "png") || IsFormat(format, "jpeg")) return ReadRaster(path, width, height);
    // Other formats gdk-pixbuf knows are not taken: only these three are
    // promised, and the rarer decoders are the least looked after.
    if (format && !IsFormat(format, "svg")) {
        gchar* name = gdk_pixbuf_format_get_name(format);
        PictureRead read = Problem(PictureProblem::NotAPicture, std::string("a ") + (name ? name : "") + " picture");
        g_free(name);
        return read;
    }
    // What the SVG parser says of a file that was never meant to be one only
    // confuses, so it is not passed on.
    GError* error = nullptr;
    SvgPtr svg(rsvg_handle_new_from_file(path.c_str(), &error));
    ErrorPtr owned(error);
    if (!svg) return Problem(PictureProblem::NotAPicture, "");
    return ReadSvg(svg.get(), fitWidth, fitHeight);
}

}  // namespace platform
