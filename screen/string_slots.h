// The three buffers that texts of the string table are loaded into for
// captions and messages.
#pragma once

#include "platform/win/types.h"

constexpr int kStringSlots = 3;
constexpr int kStringSlotSize = 512;
// String `id` in slot `slot`, which keeps it until the slot is loaded again.
char* LoadResourceString(WORD id, int slot);
