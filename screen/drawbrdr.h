// The coloring screen's frame: the four border strips around the drawing area.
#pragma once

#include "platform/gdi/gdi.h"

// The whole 1024 x 768 area of `target`; the drawing area gets what a fresh
// bitmap holds, for the page to cover.
void DrawBorders(HDC target);
