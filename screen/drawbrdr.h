// The coloring screen's frame: the four border strips around the drawing area.
#pragma once

#include "platform/gdi/gdi.h"

// The border strips, loaded by the main window when it is made.
extern HBITMAP hbmTopBottomBorder;
extern HBITMAP hbmLeftRightBorder;

// The whole 1024 x 768 area of `target`; the drawing area gets what a fresh
// bitmap holds, for the page to cover.
void DrawBorders(HDC target);
