// The print dialog shown to the user: the printers, the orientation, Print
// and Cancel; a modal dialog of the dialog manager over its owner.
#pragma once

#include <vector>

#include "platform/printing/printer_driver.h"
#include "platform/win/types.h"

namespace platform::printing {

struct PrintChoice {
    int printer = 0;  // index in the list
    bool landscape = false;
};

// Opens with `choice` chosen; true on Print, with `choice` as the user left
// it, false on Cancel, Escape, a close, or when there is no printer to list.
bool ShowPrintDialog(HWND owner, const std::vector<PrinterInfo>& printers, PrintChoice& choice);

}  // namespace platform::printing
