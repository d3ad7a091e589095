// The scanning highlight on the controls: the same ring as on the page
// (light, orange, the chosen colour, dark, inwards), drawn over each control
// of the highlighted set after the control has drawn itself.
#pragma once

#include <vector>

#include "platform/ui/ui.h"

// The controls the ring is on now; each one that gains or loses it is
// redrawn.
void HighlightButtons(const std::vector<HWND>& buttons);
// Draws the ring over a control just drawn, when it is in the set.
void DrawButtonHighlight(const DRAWITEMSTRUCT* record);
// No control highlighted, as at process start.
void ResetButtonHighlight();
