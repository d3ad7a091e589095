// The first load, when the coloring screen is entered: the first page from
// the current one on that loads.
#pragma once

#include "platform/ui/ui.h"

// Also clears away what saves that died left beside the page files. When the
// page that loads is not page 0, the whole window is invalidated.
void LoadFirstPage(HWND window);
