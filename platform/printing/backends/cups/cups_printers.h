// The real machine's printers: the print service's destinations, each job
// sent to it as one PDF.
#pragma once

#include <string>

#include "platform/printing/printer_driver.h"

namespace platform::cups {

// A fault the grown-up should hear of is told through tellOnce, once a run
// for each line: the driver may live in a module of its own, apart from the
// program's notices.
using TellOnce = void (*)(const std::string& line);
printing::PrinterDriver& CupsPrinters(TellOnce tellOnce);

}  // namespace platform::cups
