// Cursors made from the program file's cursor resources.
#pragma once

#include "platform/win/types.h"

namespace platform::ui {

// A new cursor from the RT_CURSOR resource `name`: its hot spot, then a
// 1-bit DIB of twice the cursor's height (the XOR image above the AND mask,
// bottom row first). Null when there is none or its bytes do not fit.
HCURSOR LoadCursorResource(HINSTANCE instance, LPCSTR name);

}  // namespace platform::ui
