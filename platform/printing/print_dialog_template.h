// The print dialog as an in-memory dialog template for the dialog manager.
#pragma once

#include "platform/printing/print_dialog_layout.h"
#include "platform/win/types.h"

namespace platform::printing {

// A global block holding the template of a dialog captioned "Print" with an
// owner-drawn button for every control of the layout; null when memory
// runs out. The caller frees it.
HGLOBAL BuildPrintDialogTemplate(const PrintDialogLayout& layout);

}  // namespace platform::printing
