// The real machine's printers: the print service's destinations, each job
// sent to it as one PDF.
#pragma once

#include "platform/printing/printer_driver.h"

namespace platform::cups {

printing::PrinterDriver& CupsPrinters();

}  // namespace platform::cups
