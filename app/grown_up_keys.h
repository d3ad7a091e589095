// Keys for grown-ups on the coloring screen: Ctrl+Z takes back the page's
// last fill or Clear, Ctrl+Y or Ctrl+Shift+Z puts it back, Q held quits
// when the lock is on.
#pragma once

#include "platform/ui/ui.h"

// True when the key was one of them and nothing else should act on it.
bool OnGrownUpKeyDown(HWND window, WPARAM key);
bool OnGrownUpKeyUp(HWND window, WPARAM key);
