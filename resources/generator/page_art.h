// The line art of the six pages, each drawn on a fresh canvas.
#pragma once

#include "resources/generator/page_canvas.h"

void DrawHappyFarm(PageCanvas& canvas);
void DrawUnderTheSea(PageCanvas& canvas);
void DrawSpaceTrip(PageCanvas& canvas);
void DrawDinoPark(PageCanvas& canvas);
void DrawTheCastle(PageCanvas& canvas);
void DrawMyGarden(PageCanvas& canvas);
