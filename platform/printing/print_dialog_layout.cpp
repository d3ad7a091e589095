// Lays out the print dialog: a caption band, the printer rows, the two
// orientations and the Cancel and Print buttons, sized for a grown-up's
// finger on a 1024 x 768 screen.
#include "platform/printing/print_dialog_layout.h"

#include <algorithm>

namespace platform::printing {

namespace {

// Stacks the dialog from the top down: LayoutFor moves one running y past each section and records
// a rectangle for it, so a change in one height shifts whatever sits below. The printer count
// decides the total height and whether the list gives up width to two scroll buttons. The sizes
// must stay even, and so must the halves taken from them, to keep the header's promise of whole
// dialog units.
constexpr int kWidth = 600;
constexpr int kMargin = 28;
constexpr int kCaptionHeight = 60;
constexpr int kHeadingHeight = 28;
constexpr int kHeadingGap = 6;
constexpr int kRowHeight = 52;
constexpr int kScrollWidth = 56;
constexpr int kScrollGap = 8;
constexpr int kSectionGap = 22;
constexpr int kOrientationHeight = 72;
constexpr int kOrientationGap = 16;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 56;
constexpr int kButtonGap = 16;

}  // namespace

PrintDialogLayout LayoutFor(int printerCount) {
    PrintDialogLayout layout;
    layout.width = kWidth;
    const int left = kMargin;
    const int right = kWidth - kMargin;
    layout.caption = RECT{0, 0, kWidth, kCaptionHeight};

    // One heading gap is taken off: 60 + 22 - 6 puts the heading at 76 and the first row at 110.
    int y = kCaptionHeight + kSectionGap - kHeadingGap;
    layout.printerHeading = RECT{left, y, right, y + kHeadingHeight};
    y += kHeadingHeight + kHeadingGap;
    const int visible = std::clamp(printerCount, 0, kMostVisibleRows);
    layout.scrolls = printerCount > kMostVisibleRows;
    // Scrolling costs the rows 56 + 8 pixels, so they end at 508 instead of 572.
    const int rowRight = layout.scrolls ? right - kScrollWidth - kScrollGap : right;
    for (int i = 0; i < visible; ++i)
        layout.rows.push_back(RECT{left, y + i * kRowHeight, rowRight, y + (i + 1) * kRowHeight});
    const int listBottom = y + visible * kRowHeight;
    if (layout.scrolls) {
        const int middle = y + visible * kRowHeight / 2;
        layout.scrollUp = RECT{right - kScrollWidth, y, right, middle};
        layout.scrollDown = RECT{right - kScrollWidth, middle, right, listBottom};
    }

    y = listBottom + kSectionGap;
    layout.orientationHeading = RECT{left, y, right, y + kHeadingHeight};
    y += kHeadingHeight + kHeadingGap;
    const int half = (right - left - kOrientationGap) / 2;
    layout.portrait = RECT{left, y, left + half, y + kOrientationHeight};
    layout.landscape = RECT{right - half, y, right, y + kOrientationHeight};

    y += kOrientationHeight + kSectionGap + kSectionGap;
    layout.print = RECT{right - kButtonWidth, y, right, y + kButtonHeight};
    const int cancelRight = right - kButtonWidth - kButtonGap;
    layout.cancel = RECT{cancelRight - kButtonWidth, y, cancelRight, y + kButtonHeight};
    // Two printers give a height of 470; six or more give 678, which still fits 768 lines.
    layout.height = y + kButtonHeight + kMargin;
    return layout;
}

}  // namespace platform::printing
