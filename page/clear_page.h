// The Clear command: the page wiped back to blank paper in a wave from its
// centre.
#pragma once

#include "platform/ui/ui.h"

// Nothing at all on a page that is already blank; 0.
LRESULT OnClear(HWND window);
