// What a printer DC is inside the platform: the printer, the sheet as it is
// turned now, and the document being made on it.
#pragma once

#include <memory>

#include "platform/gdi/device_context.h"
#include "platform/printing/printer_driver.h"
#include "platform/printing/printing.h"

namespace platform::printing {

struct PrinterState final : gdi::PrinterPage {
    // An unfinished document is cancelled, never sent.
    ~PrinterState() override;
    // The printer side of StretchDIBits, on the open page.
    int PlaceImage(const RECT& target, Framebuffer pixels) override;

    PrinterInfo printer;
    PageGeometry page;
    std::unique_ptr<PrintDocument> document;
    bool pageOpen = false;
};

// A DC for the printer, turned and set up as the device mode says.
HDC NewPrinterDC(const PrinterInfo& printer, const DEVMODEA& mode);

}  // namespace platform::printing
