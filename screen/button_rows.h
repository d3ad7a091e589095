// One row of a control table, and how every control of the program is made
// from its row.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

struct ButtonRow {
    HWND window;  // null until created
    int32_t id;   // control id, also the child-window id
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// An owner-drawn push button at the row's place, child of `parent`; its
// window is stored in the row. Failures are not reported: the row stays null.
void CreateButtonFromRow(ButtonRow& row, HWND parent);
