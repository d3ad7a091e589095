// The left-button press on the coloring screen: the animated fill of the
// region under the pointer.
#pragma once

#include "platform/ui/ui.h"

// Fills the region at the client point in lParam with currentColor; 0.
LRESULT OnLButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
