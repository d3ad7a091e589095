// Making an owner-drawn push button from its table row.
#include "screen/button_rows.h"

#include "platform/kernel/kernel.h"

void CreateButtonFromSpec(ButtonSpec& spec, HWND parent) {
    spec.window = CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, spec.x, spec.y, spec.width,
                                  spec.height, parent, reinterpret_cast<void*>(intptr_t{spec.id}),
                                  GetModuleHandleA(nullptr), nullptr);
}
