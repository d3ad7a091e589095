// The control tables of the two screens: the command buttons with the intro
// screen's OK, the colour-group tabs and the swatches.
#pragma once

#include "screen/button_rows.h"

constexpr int kMainButtonCount = 7;  // row 0 the intro screen's OK, rows 1-6 the coloring screen's
constexpr int kGroupCount = 8;
constexpr int kSwatchCount = 28;

extern ButtonRow mainButtons[kMainButtonCount];
extern ButtonRow groupTabs[kGroupCount];
extern ButtonRow swatchButtons[kSwatchCount];

// The row of mainButtons with this id; null when there is none.
ButtonRow* FindMainButton(int id);

// Forgets every control's window, as at process start; the tests run the
// program many times in one process.
void ResetControlTables();
