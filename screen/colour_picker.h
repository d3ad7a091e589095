// The colour picker: which tab and swatch are selected, the paint colour
// they choose, and what choosing a tab or a swatch does.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

// currentColor = groupBase + currentSwatch - 2007 = 1 + 28 x group + swatch
// holds after every selection.
extern int32_t currentGroup;   // id of the selected tab, 2000-2007
extern int32_t currentSwatch;  // id of the selected swatch, 2008-2035
extern int32_t groupBase;      // (currentGroup - 2000) x 28
extern int32_t currentColor;   // the palette index the fill paints, 1-224

// For commands 2000-2007: selects the group and redraws the old tab and
// every swatch in the new group's colours; 0.
LRESULT SelectGroup(int id);
// For commands 2008-2035: selects the swatch and redraws the old one; 0.
LRESULT SelectSwatch(int id);

// Redraws the tab or swatch `id` in the look of the selection: a click's
// press redraws the button it chose, a choice made by key must do it itself.
void RedrawPickerButton(int id);

// Group 1, swatch 0, colour 29, as at process start.
void ResetSelection();
