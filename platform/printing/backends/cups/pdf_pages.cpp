// Pictures on PDF pages with cairo, scaled without smoothing.
#include "platform/printing/backends/cups/pdf_pages.h"

#include <cairo-pdf.h>

#include <cstring>
#include <new>

namespace platform::cups {

PdfPages::PdfPages(double sheetWidth, double sheetHeight, const std::string& title)
    : m_surface(cairo_pdf_surface_create_for_stream(&PdfPages::Append, &m_bytes, sheetWidth, sheetHeight)),
      m_cairo(cairo_create(m_surface)) {
    cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

PdfPages::~PdfPages() {
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

cairo_status_t PdfPages::Append(void* closure, const unsigned char* data, unsigned int length) {
    // cairo is C: running out of memory must come back as a status, not unwind through it.
    try {
        auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

bool PdfPages::Draw(const Framebuffer& pixels, const PointRect& target, const PointRect& clip) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.pixels.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height))
        return false;
    // An empty target shows nothing; scaling by zero would break the cairo context for good.
    if (target.width == 0 || target.height == 0 || clip.width <= 0 || clip.height <= 0) return true;

    // RGB24 is 0x00RRGGBB in native order, the framebuffer's own layout.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width, pixels.height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    cairo_surface_flush(image);
    unsigned char* rows = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const size_t rowBytes = static_cast<size_t>(pixels.width) * sizeof(uint32_t);
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(rows + static_cast<size_t>(y) * static_cast<size_t>(stride),
                    pixels.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width), rowBytes);
    cairo_surface_mark_dirty(image);

    cairo_save(m_cairo);
    cairo_rectangle(m_cairo, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(m_cairo);
    cairo_translate(m_cairo, target.x, target.y);
    cairo_scale(m_cairo, target.width / pixels.width, target.height / pixels.height);
    cairo_set_source_surface(m_cairo, image, 0, 0);
    // Nearest also marks the PDF image as not to be interpolated by the viewer or printer.
    cairo_pattern_set_filter(cairo_get_source(m_cairo), CAIRO_FILTER_NEAREST);
    cairo_paint(m_cairo);
    cairo_restore(m_cairo);
    cairo_surface_destroy(image);
    return cairo_status(m_cairo) == CAIRO_STATUS_SUCCESS;
}

bool PdfPages::EndPage() {
    cairo_show_page(m_cairo);
    return cairo_status(m_cairo) == CAIRO_STATUS_SUCCESS;
}

std::optional<std::vector<unsigned char>> PdfPages::Finish() {
    cairo_surface_finish(m_surface);
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS || cairo_status(m_cairo) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return std::move(m_bytes);
}

}  // namespace platform::cups
