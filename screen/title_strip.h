// The title under the drawing area: one strip of the "Titles" bitmap.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

// Every page's title, 40 rows each; loaded by the main window when it is made.
extern HBITMAP hbmTitles;

// Strip `titleIndex` (rows 40 t to 40 t + 39 of hbmTitles) to (414, 705) of `target`.
void DrawTitleStrip(HDC target, int32_t titleIndex);

// Page `pageNumber`'s strip: its own title drawn on a blank strip of its slot's colour when it has one,
// else its slot's strip.
void DrawPageTitleStrip(HDC target, int pageNumber);
