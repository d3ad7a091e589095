// Looking at the window system from outside it: the screen as drawn, windows
// by title, the text of a message box.
#pragma once

#include <string>

#include "platform/gdi/framebuffer.h"
#include "platform/win/types.h"

namespace platform::ui {

// The 1024 x 768 screen the windows draw on.
const Framebuffer& Screen();
// Top-level windows by title; null when none.
HWND FindTopLevelWindow(const std::string& title);
// The text of a message box window made by MessageBoxA.
std::string MessageBoxText(HWND box);

}  // namespace platform::ui
