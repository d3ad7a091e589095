// Up and Down: leave the current page for the previous or next one that loads.
#pragma once

#include "platform/ui/ui.h"

// Command 1007. Saves the page, shows the next page that loads and its
// title, and gives the window the focus. When none of the six loads, the
// page on screen stays. 0.
LRESULT OnNextPage(HWND window);
// Command 1006: the same towards the previous page.
LRESULT OnPreviousPage(HWND window);
