// Making an owner-drawn push button from its table row.
#include "screen/button_rows.h"

#include "platform/kernel/kernel.h"

void CreateButtonFromRow(ButtonRow& row, HWND parent) {
    row.window = CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, row.x, row.y, row.width,
                                 row.height, parent, reinterpret_cast<void*>(intptr_t{row.id}),
                                 GetModuleHandleA(nullptr), nullptr);
}
