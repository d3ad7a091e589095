// The window procedure's handlers that work on the page.
#pragma once

#include "platform/ui/ui.h"

// Fills the region at the client point in lParam with currentColor; 0.
LRESULT OnLButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A press at the client point in lParam, recorded as one undo step: what a
// left click does, and a fill chosen without the mouse too.
LRESULT OnFillPress(HWND window, LPARAM lParam);
// Command 1003: the page wiped in a wave; nothing at all on a page that is
// already blank. 0.
LRESULT OnClear(HWND window);
// Command 1007. Saves the page, shows the next page that loads and its
// title, and gives the window the focus. When none of the six loads, the
// page on screen stays. 0.
LRESULT OnNextPage(HWND window);
// Command 1006: the same towards the previous page.
LRESULT OnPreviousPage(HWND window);
