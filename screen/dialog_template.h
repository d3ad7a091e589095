// Turning a row of the dialog table into an in-memory dialog template.
#pragma once

#include "platform/kernel/kernel.h"

// A global block of 4096 bytes holding dialog n's template with its items,
// sizes converted from table units through the dialog base units; null when
// n is not a dialog, the block cannot be had, or the template does not fit.
HGLOBAL BuildDialogTemplate(int n);
