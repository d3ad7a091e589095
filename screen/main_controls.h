// The controls of the two screens: the intro screen's OK button, and the
// coloring screen's command buttons, tabs and swatches with their bitmaps.
#pragma once

#include "platform/ui/ui.h"

// Creates the OK button (row 0 of mainButtons); 0.
LRESULT CreateIntroControls(HWND window);
// Destroys the OK button if it is there.
void DestroyIntroControls();
// Creates the coloring screen's controls, loads their bitmaps and
// invalidates the window so that the coloring screen is composed; 0.
LRESULT CreateMainControls(HWND window);
