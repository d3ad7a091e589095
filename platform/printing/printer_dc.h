// What a printer DC is inside the platform: the printer, the sheet as it is
// turned now, and the document being made on it.
#pragma once

#include <memory>

#include "platform/printing/printer_driver.h"
#include "platform/printing/printing.h"

namespace platform::printing {

struct PrinterState {
    PrinterInfo printer;
    PageGeometry page;
    std::unique_ptr<PrintDocument> document;
    bool pageOpen = false;
};

// A DC for the printer, turned and set up as the device mode says.
HDC NewPrinterDC(const PrinterInfo& printer, const DEVMODEA& mode);
// Ends a printer DC's life: an unfinished document is cancelled, never sent.
void ReleasePrinterState(PrinterState* state);
// The printer side of StretchDIBits: `pixels` fill `target` (printer pixels)
// on the open page. The lines placed, or 0 with the last error set.
int PlaceImageOnPage(HDC dc, const RECT& target, Framebuffer pixels);

}  // namespace platform::printing
