// The bitmaps of the coloring screen's controls, loaded with the controls
// and kept until the main window is destroyed.
#pragma once

#include "platform/gdi/gdi.h"
#include "screen/control_tables.h"

constexpr int kCommandBitmapCount = 7;  // indexed by id - 1001; 1004 has no button and stays null
constexpr int kSwatchBitmapCount = kGroupCount * kSwatchCount;

extern HBITMAP buttonUpBitmaps[kCommandBitmapCount];
extern HBITMAP buttonDownBitmaps[kCommandBitmapCount];
// Each 60 x 130: the released look above the selected look.
extern HBITMAP groupBitmaps[kGroupCount];
// Indexed by 28 x group + swatch; each 128 x 64: the released look beside
// the selected look.
extern HBITMAP swatchBitmaps[kSwatchBitmapCount];

// Deletes every bitmap that is loaded (up, down, swatch, group, in this
// order) and forgets it.
void DeleteControlBitmaps();
