// Colouring without a pointer: the arrows, a gamepad's pad and stick move the
// highlight from region to region; Space, Enter or A fill the highlighted
// region as a click there would; Tab, Shift+Tab and the shoulder buttons
// choose the next and previous swatch, the triggers the next and previous tab.
#pragma once

#include "platform/ui/ui.h"

// On the coloring screen with `keyboard = on`, the highlight starts on the
// page's largest region. Called as the coloring screen is composed.
void ShowHighlightIfWanted(HWND window);
// True when the key was one of these and was handled. With keyboard off, a
// gamepad's first press switches the highlight on.
bool OnColouringKeyDown(HWND window, WPARAM key);
// The ring takes on the colour just chosen.
void OnColourChosen(HWND window);

// The fill a click at the highlighted region's middle would start.
void FillHighlightedRegion(HWND window);
// The next (+1) or previous (-1) swatch, on to the next or previous tab
// past the end of this one.
void StepSwatch(HWND window, int step);
void StepTab(HWND window, int step);
