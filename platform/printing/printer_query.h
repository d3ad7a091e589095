// Asking the machine for its printers without letting a print service that
// never answers hold the program.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "platform/printing/printer_driver.h"
#include "platform/win/types.h"

namespace platform::printing {

// Long enough for a live service with network printers, short enough for a
// child waiting at the screen.
constexpr std::chrono::milliseconds kPrinterQueryTimeout{4000};

// The driver's printers, asked on a thread of their own. Meanwhile this
// thread keeps dispatching its messages, with `owner` disabled so that no
// input reaches it, and the screen keeps drawing. Nullopt, with a line on
// stderr, when no answer came within the timeout or a question asked
// earlier has not been answered yet.
std::optional<std::vector<PrinterInfo>> AskForPrinters(PrinterDriver& driver, HWND owner,
                                                       std::chrono::milliseconds timeout = kPrinterQueryTimeout);

}  // namespace platform::printing
