// The dialog table and the item tables that the dialog templates are built from.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

constexpr int DIALOG_ABOUT = 0;
constexpr int DIALOG_ENDING = 3;
constexpr int kDialogCount = 4;

#pragma pack(push, 1)
struct DialogRow {
    uint32_t style;
    uint8_t reserved;
    uint16_t x;
    uint16_t y;
    uint16_t width;   // table units
    uint16_t height;  // table units
    const char16_t* menu;
    const char16_t* windowClass;
    const char16_t* caption;
    uint16_t pointSize;  // only with DS_SETFONT
    const char16_t* face;  // only with DS_SETFONT
};

struct DialogItemRow {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t id;
    uint32_t style;  // WS_CHILD is added when the template is built
    const char16_t* windowClass;  // null ends the table
    const char16_t* text;
    uint8_t extraCount;
    uint8_t extraData[10];
};
#pragma pack(pop)

extern DialogRow dialogTable[kDialogCount];
// One item table a dialog, each ended by a row with a null class; null until
// the main window is created.
extern const DialogItemRow* dialogItemTables[kDialogCount];

// Points dialogItemTables at the item tables.
void ConnectDialogItemTables();
