// The real machine's printers: the print service's destinations, each job
// sent to it as one PDF.
#pragma once

#include <string>
#include <vector>

#include "platform/printing/printer_driver.h"

namespace platform::cups {

// A fault the grown-up should hear of is told through `tell`, with `once` a
// single time in a run for each line: the driver may live in a module of its
// own, apart from the program's notices and its catalogue. The line is the
// marked English `pattern` with `values` filled in, which the program
// translates.
using TellGrownUpLine = void (*)(const char* pattern, const std::vector<std::string>& values, bool once);
printing::PrinterDriver& CupsPrinters(TellGrownUpLine tell);

}  // namespace platform::cups
