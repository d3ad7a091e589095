// The about box's note for grown-ups of the ways of colouring without a
// mouse that the settings switched on, in the free corner left of OK.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

// One short line each; none leaves the about box as it always was.
void SetAboutModes(std::vector<std::string> lines);
// Over the about box's background, at the dialog's own coordinates.
void DrawAboutModes(HDC dc);
