// The installed printer driver, and the sheet geometry every driver shares.
#include <atomic>

#include "platform/printing/printer_driver.h"

namespace platform::printing {

namespace {

std::atomic<PrinterDriver*> installed{nullptr};

// Hundredths of a millimetre to printer pixels, truncated.
int ToPixels(int hundredthsOfMm, int dpi) {
    return static_cast<int>(int64_t{hundredthsOfMm} * dpi / 2540);
}

}  // namespace

void InstallPrinterDriver(PrinterDriver* driver) { installed = driver; }
PrinterDriver* CurrentPrinterDriver() { return installed; }

PageGeometry GeometryFor(const PrinterInfo& printer, bool landscape) {
    PageGeometry page;
    page.dpi = printer.dpi > 0 ? printer.dpi : 300;
    page.landscape = landscape;
    const int width = ToPixels(printer.mediaWidth, page.dpi);
    const int length = ToPixels(printer.mediaLength, page.dpi);
    const int left = ToPixels(printer.marginLeft, page.dpi);
    const int right = ToPixels(printer.marginRight, page.dpi);
    const int top = ToPixels(printer.marginTop, page.dpi);
    const int bottom = ToPixels(printer.marginBottom, page.dpi);
    if (!landscape) {
        page.sheetWidth = width;
        page.sheetHeight = length;
        page.printable = RECT{left, top, width - right, length - bottom};
    } else {
        // The upright sheet turned a quarter to the left: its top edge
        // becomes the left edge, its right edge the top.
        page.sheetWidth = length;
        page.sheetHeight = width;
        page.printable = RECT{top, right, length - bottom, width - left};
    }
    if (page.printable.right < page.printable.left) page.printable.right = page.printable.left;
    if (page.printable.bottom < page.printable.top) page.printable.bottom = page.printable.top;
    return page;
}

}  // namespace platform::printing
