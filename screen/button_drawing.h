// Drawing the owner-drawn controls from their bitmaps.
#pragma once

#include "platform/ui/ui.h"

// Draws a control of the main window in its state; 1, or 0 for the OK
// button and for an id that is none of the controls.
LRESULT DrawButtonItem(const DRAWITEMSTRUCT* record);
// Draws a button from the named bitmap for its state, loaded for this draw
// only (the OK buttons keep no bitmaps); 0.
LRESULT DrawBitmapButton(const DRAWITEMSTRUCT* record, LPCSTR pressedName, LPCSTR releasedName);
