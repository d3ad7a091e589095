// The real printers through the printing module, which holds the print
// service's client and the PDF drawing: loaded at the first Print, so that a
// start does not load the libraries behind them.
#pragma once

#include "platform/printing/printer_driver.h"

namespace platform::printing {

PrinterDriver& LoadedPrinterDriver();

// The module's name beside the binary, and its entry: given a way to tell the
// grown-up a line once, it answers its driver.
constexpr const char* kPrintingModule = "tintwell17-printing";
constexpr const char* kPrintingFunction = "TintwellPrinterDriver";

}  // namespace platform::printing
