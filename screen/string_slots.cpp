// The string slots.
#include "screen/string_slots.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"

namespace {
// Loads string-table texts into static buffers, so loading a slot again changes the text behind
// pointers returned earlier.
char stringSlots[kStringSlots][kStringSlotSize];
}

// slot must be 0 to 2.
char* LoadResourceString(WORD id, int slot) {
    LoadStringA(GetModuleHandleA(nullptr), id, stringSlots[slot], kStringSlotSize - 1);
    return stringSlots[slot];
}
