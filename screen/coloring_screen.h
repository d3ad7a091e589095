// The coloring screen: frame, page and the page's title, composed off-screen.
#pragma once

#include "platform/gdi/gdi.h"

// Reaches `paintDC` in one 1024 x 768 copy.
void ComposeColoringScreen(HDC paintDC);
