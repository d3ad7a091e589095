// Pages of pictures drawn with cairo into a PDF held in memory.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/framebuffer.h"

namespace platform::cups {

// A rectangle in PDF points, from the sheet's top-left corner.
struct PointRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

class PdfPages {
public:
    // Every page is a sheet of this size in points.
    PdfPages(double sheetWidth, double sheetHeight, const std::string& title);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // Puts `pixels` on the current page so that they fill `target`, showing
    // only what lies inside `clip`; every pixel a sharp-edged block, never
    // smoothed. False when cairo fails.
    bool Draw(const Framebuffer& pixels, const PointRect& target, const PointRect& clip);
    // Ends the current page; the next drawing starts a new one.
    bool EndPage();
    // Ends the document: the PDF's bytes, or nothing when it could not be
    // made. Nothing can be drawn afterwards.
    std::optional<std::vector<unsigned char>> Finish();

private:
    static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length);

    std::vector<unsigned char> m_bytes;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
};

}  // namespace platform::cups
