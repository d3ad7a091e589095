// Where the parts of the print dialog sit, in pixels of the dialog, and the
// ids of its controls.
#pragma once

#include <vector>

#include "platform/win/types.h"

namespace platform::printing {

// Controls besides Print (IDOK) and Cancel (IDCANCEL).
constexpr int kFirstPrinterRowId = 100;  // one a visible row, top to bottom
constexpr int kPortraitId = 200;
constexpr int kLandscapeId = 201;
constexpr int kScrollUpId = 300;  // only when there are more printers than rows
constexpr int kScrollDownId = 301;

constexpr int kMostVisibleRows = 6;

struct PrintDialogLayout {
    int width = 0;
    int height = 0;
    RECT caption{};
    RECT printerHeading{};
    std::vector<RECT> rows;  // the visible printer rows
    bool scrolls = false;
    RECT scrollUp{};
    RECT scrollDown{};
    RECT orientationHeading{};
    RECT portrait{};
    RECT landscape{};
    RECT cancel{};
    RECT print{};
};

// Every coordinate is even, so that it is a whole number of dialog units.
PrintDialogLayout LayoutFor(int printerCount);

}  // namespace platform::printing
