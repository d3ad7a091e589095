// A session that ends by itself after the minutes a grown-up set: the page
// saved, the goodbye screen, exit 0, as Quit does, whatever the lock says.
#pragma once

#include "platform/ui/ui.h"

// Once the window shows; nothing without a limit.
void StartSessionLimit(HWND window);
// True when `id` was the limit's timer.
bool OnSessionLimitTimer(HWND window, UINT_PTR id);
